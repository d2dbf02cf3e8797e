#pragma once

#include <string>
#include <vector>

#include "engine/animator_controller.hpp"

// A behaviour of an animation state: on entering the state, sets an integer parameter of the
// animator to one of the given values, picked uniformly at random (0 when there are none).
class radomani : public engine::StateMachineBehaviour {
  public:
    std::string M_parametersName = "State";
    std::vector<int> M_stateIDArray;

    template <class V>
    void Fields(V& v) {
        v("M_parametersName", M_parametersName);
        v("M_stateIDArray", M_stateIDArray);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;

    static void RegisterType();
};
