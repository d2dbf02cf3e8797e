#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator_controller.hpp"
#include "engine/animator_transition_table.hpp"
#include "engine/component.hpp"

namespace engine {

// Runs an animation state machine on its object: the current state's clip advances with scaled
// time × `speed` × the state's speed, its curves write their values to the objects below (see
// animation_clip.hpp), clip events call their handlers on the object's components, and
// transitions move to the next state (at most one per frame; "AnyState" transitions first).
class Animator : public Cloneable<Animator> {
  public:
    std::string controllerPath;  // resource of the controller, read when the animator wakes
    float speed = 1;

    template <class V>
    void Fields(V& v) {
        v("controller", controllerPath);
        v("speed", speed);
    }

    Animator() = default;
    // Copies the controller and the parameter values; the state behaviours are made anew.
    Animator(const Animator& other);

    // Uses `controller` from now on and enters its default state.
    void SetController(AnimatorController controller);
    const AnimatorController& controller() const { return controller_; }
    // Attaches a behaviour to a state in code.
    void AddBehaviour(std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour);

    // Enters the state at once, at a normalised time; an unknown name is logged and ignored.
    void Play(std::string_view state, float normalizedTime = 0);

    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // The current state's name, or the empty text without a controller.
    const std::string& currentState() const;
    bool IsInState(std::string_view name) const { return currentState() == name; }
    // Time in the state divided by its clip length; a looping state counts on past 1.
    float normalizedTime() const;

    void Awake() override;
    void Update() override;

  private:
    // The controller of `controllerPath`, unless one is set.
    void LoadController();
    void Enter(int state, float normalizedTime);
    void Advance(double seconds);
    // False when a handler destroyed the animator or moved it to another state.
    bool FireEvents(double from, double to, bool includeFrom);
    // Writes the current state's clip at its time; false when a callback of an active flag
    // destroyed the animator or moved it to another state.
    bool SampleClip();
    void LogClipErrors() const;
    bool Holds(const AnimatorTransitionTable::Transition& transition,
               double previousNormalized) const;
    int ParameterOf(std::string_view name, AnimatorParameterType type) const;
    void BuildBehaviours();
    void BuildClipBindings();

    AnimatorController controller_;
    AnimatorTransitionTable table_;  // built from controller_ with it
    std::vector<float> values_;      // one per parameter
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    std::vector<ClipBinding> clipBindings_;  // one per state
    int state_ = -1;
    double elapsed_ = 0;  // seconds in the current state
    bool justEntered_ = false;
    // Counts state entries and controller swaps, so that event firing and state behaviours notice
    // that the state they work on was left.
    std::uint64_t entries_ = 0;
};

}  // namespace engine
