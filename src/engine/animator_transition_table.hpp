#pragma once

#include <optional>
#include <vector>

#include "engine/animator_controller.hpp"

namespace engine {

// A controller's transitions with their states, parameters and condition modes resolved to
// indices once, so that an animator's frame compares no names.
class AnimatorTransitionTable {
  public:
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual, Unknown };

    struct Condition {
        int parameter = -1;  // -1: the controller has no parameter of that name
        Mode mode = Mode::Unknown;
        float threshold = 0;
        bool trigger = false;  // consumed when its transition runs
    };

    struct Transition {
        bool fromAnyState = false;
        int from = -1;  // the first state of the name; -1 when there is none
        int to = -1;
        bool hasExitTime = false;
        float exitTime = 1;
        std::vector<Condition> conditions;
    };

    void Build(const AnimatorController& controller);

    const std::vector<Transition>& transitions() const { return transitions_; }
    // The transitions an animator in the state of this name id tries, in the order it tries
    // them: those from any state, then those from this state, each in the controller's order.
    const std::vector<int>& CandidatesOf(int nameId) const { return candidates_[nameId]; }
    // The first state with the name of `state`: states that share a name share transitions.
    int NameIdOf(int state) const { return stateNameIds_[state]; }
    std::optional<AnimatorParameterType> KindOf(int parameter) const {
        return parameterKinds_[parameter];
    }

  private:
    std::vector<Transition> transitions_;
    std::vector<int> stateNameIds_;
    std::vector<std::vector<int>> candidates_;  // by state
    std::vector<std::optional<AnimatorParameterType>> parameterKinds_;
};

}  // namespace engine
