/*
 * Draws a new value on each entry into the state, so repeated entries can differ.
 */
#include "ui/animations/radomani.hpp"

#include "engine/animator.hpp"
#include "engine/random.hpp"

void radomani::OnStateEnter(engine::Animator& animator, const engine::AnimatorState& /*state*/) {
    int value = 0;
    // The upper bound is exclusive: three entries give index 0, 1 or 2.
    if (!M_stateIDArray.empty())
        value = M_stateIDArray[engine::Random::Current().Range(
            0, static_cast<int>(M_stateIDArray.size()))];
    animator.SetInteger(M_parametersName, value);
}

void radomani::RegisterType() {
    engine::StateBehaviourRegistry::Register<radomani>("radomani");
}
