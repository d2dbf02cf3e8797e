/*
 * Turns the names in a controller into indices and lists, for each state, the transitions to try.
 * The result holds only for the controller it was built from, so a changed controller needs a new
 * Build.
 */
#include "engine/animator_transition_table.hpp"

#include <string_view>

namespace engine {
namespace {

AnimatorTransitionTable::Mode ModeNamed(std::string_view mode) {
    using Mode = AnimatorTransitionTable::Mode;
    if (mode == "If") return Mode::If;
    if (mode == "IfNot") return Mode::IfNot;
    if (mode == "Greater") return Mode::Greater;
    if (mode == "Less") return Mode::Less;
    if (mode == "Equals") return Mode::Equals;
    if (mode == "NotEqual") return Mode::NotEqual;
    return Mode::Unknown;
}

}  // namespace

void AnimatorTransitionTable::Build(const AnimatorController& controller) {
    // Filled before the transitions, whose conditions look up here whether their parameter is a
    // trigger.
    parameterKinds_.clear();
    for (const AnimatorParameter& p : controller.parameters)
        parameterKinds_.push_back(p.kind());
    stateNameIds_.clear();
    // States named Idle, Run, Idle get the ids 0, 1, 0.
    for (const AnimatorState& s : controller.states)
        stateNameIds_.push_back(controller.FindState(s.name));
    transitions_.clear();
    for (const AnimatorTransition& t : controller.transitions) {
        Transition resolved;
        resolved.fromAnyState = t.from == "AnyState";
        resolved.from = controller.FindState(t.from);
        resolved.to = controller.FindState(t.to);
        resolved.hasExitTime = t.hasExitTime;
        resolved.exitTime = t.exitTime;
        for (const AnimatorCondition& c : t.conditions) {
            const int p = controller.FindParameter(c.parameter);
            resolved.conditions.push_back(
                {p, ModeNamed(c.mode), c.threshold,
                 p >= 0 && parameterKinds_[p] == AnimatorParameterType::Trigger});
        }
        transitions_.push_back(std::move(resolved));
    }
    candidates_.assign(controller.states.size(), {});
    for (std::size_t state = 0; state < candidates_.size(); ++state) {
        // Two passes put the transitions from any state first: with Idle to Run at 0 and AnyState
        // to Hit at 1, Idle gets 1, 0. A later state of the same name lacks the named ones, which
        // is why lookups go through NameIdOf.
        for (std::size_t i = 0; i < transitions_.size(); ++i)
            if (transitions_[i].fromAnyState) candidates_[state].push_back(static_cast<int>(i));
        for (std::size_t i = 0; i < transitions_.size(); ++i)
            if (transitions_[i].from == static_cast<int>(state))
                candidates_[state].push_back(static_cast<int>(i));
    }
}

}  // namespace engine
