/*
 * Steps a state machine once per frame: time is added to the current state, its clip is sampled,
 * the events in the span just passed fire, and the first transition that holds is entered. Active
 * flags, event handlers and state behaviours run outside code that may destroy the animator, enter
 * another state or swap the controller. Each such step therefore keeps a Ref and the entry count
 * from before the call and returns as soon as either has changed. Values are indexed by parameter,
 * and behaviours and clip bindings by state, so all of them are rebuilt when the controller is
 * set.
 */
#include "engine/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/time.hpp"

namespace engine {
namespace {

constexpr std::string_view kAnyState = "AnyState";
constexpr double kMaxEventCycles = 1000;  // a huge step fires no more loops of events than this

// Parameters of all types are stored as floats, so bools and triggers are tested against zero and
// integers are compared as floats.
bool ConditionHolds(const AnimatorTransitionTable::Condition& condition, float value) {
    using Mode = AnimatorTransitionTable::Mode;
    switch (condition.mode) {
        case Mode::If:
            return value != 0;
        case Mode::IfNot:
            return value == 0;
        case Mode::Greater:
            return value > condition.threshold;
        case Mode::Less:
            return value < condition.threshold;
        case Mode::Equals:
            return value == condition.threshold;
        case Mode::NotEqual:
            return value != condition.threshold;
        // An unrecognised mode fails its condition, and one failed condition is enough to keep the
        // transition from running.
        case Mode::Unknown:
            return false;
    }
    return false;
}

}  // namespace

// The copy carries on in the same state at the same time, without a new OnStateEnter. Behaviours
// are rebuilt from the controller's specs, so those attached through AddBehaviour stay with the
// original.
Animator::Animator(const Animator& other)
    : Cloneable<Animator>(other),
      controllerPath(other.controllerPath),
      speed(other.speed),
      controller_(other.controller_),
      table_(other.table_),
      values_(other.values_),
      state_(other.state_),
      elapsed_(other.elapsed_),
      justEntered_(other.justEntered_) {
    BuildBehaviours();
    BuildClipBindings();
}

void Animator::Awake() {
    LoadController();
}

// A controller with states is kept, so one set in code before Awake wins over the path, and both
// Awake and Play can call this. After a failed load the next call tries again.
void Animator::LoadController() {
    if (controller_.states.empty() && !controllerPath.empty()) {
        if (auto loaded = AnimatorController::Load(controllerPath))
            SetController(std::move(*loaded));
    }
}

// Entering the first state comes last because it samples the clip and runs behaviours, which need
// the table, values, behaviours and bindings of the new controller. Content errors are logged and
// do not stop the controller from being used.
void Animator::SetController(AnimatorController controller) {
    controller_ = std::move(controller);
    table_.Build(controller_);
    ++entries_;  // the old states are gone: whatever walked them stops
    values_.clear();
    for (const AnimatorParameter& p : controller_.parameters) {
        // A parameter of unknown type gets a slot too, so that values_ keeps the same indices as
        // FindParameter.
        values_.push_back(p.defaultValue);
        if (!p.kind())
            LogError("Animator: parameter \"" + p.name + "\" has the unknown type \"" + p.type +
                     "\"");
    }
    // This loop only reports. The table still holds these transitions, with -1 for names it could
    // not find, and they are passed over at run time.
    for (const AnimatorTransition& t : controller_.transitions) {
        bool knownFrom = t.from == kAnyState || controller_.FindState(t.from) >= 0;
        if (!knownFrom || controller_.FindState(t.to) < 0)
            LogError("Animator: transition \"" + t.from + "\" -> \"" + t.to +
                     "\" names an unknown state");
        else if (!t.hasExitTime && t.conditions.empty())
            LogError("Animator: transition \"" + t.from + "\" -> \"" + t.to +
                     "\" has neither exit time nor conditions and never runs");
        for (const AnimatorCondition& c : t.conditions)
            if (controller_.FindParameter(c.parameter) < 0)
                LogError("Animator: transition \"" + t.from + "\" -> \"" + t.to +
                         "\" tests the unknown parameter \"" + c.parameter + "\"");
    }
    LogClipErrors();
    BuildBehaviours();
    BuildClipBindings();
    // Without states this stays -1, the value that makes Advance do nothing and the state queries
    // return their defaults.
    state_ = -1;
    if (controller_.states.empty()) return;
    int first =
        controller_.defaultState.empty() ? 0 : controller_.FindState(controller_.defaultState);
    if (first < 0) {
        LogError("Animator: no default state \"" + controller_.defaultState + "\"");
        first = 0;
    }
    Enter(first, 0);
}

void Animator::LogClipErrors() const {
    for (const AnimatorState& s : controller_.states)
        for (const ClipCurve& c : s.clip.curves)
            if (!c.target())
                LogError("Animator: controller \"" + controller_.name + "\" state \"" + s.name +
                         "\": the curve of \"" + c.path + "\" " +
                         (c.keys.empty() ? "has no keys"
                                         : "has the unknown property \"" + c.property + "\"") +
                         " and is skipped");
}

// States with an empty clip get a binding too, because SampleClip looks it up by state index.
void Animator::BuildClipBindings() {
    clipBindings_.clear();
    for (const AnimatorState& s : controller_.states)
        clipBindings_.emplace_back(s.clip);
}

// The outer list has an entry for each state, even one without behaviours. A spec whose type is
// not registered is left out, so an inner list can be shorter than its specs.
void Animator::BuildBehaviours() {
    behaviours_.clear();
    behaviours_.resize(controller_.states.size());
    for (std::size_t i = 0; i < controller_.states.size(); ++i)
        for (const StateBehaviourSpec& spec : controller_.states[i].behaviours)
            if (auto behaviour = StateBehaviourRegistry::Create(spec))
                behaviours_[i].push_back(std::move(behaviour));
}

// The behaviour is first told at the next entry of the state, even if that state is current now.
// Setting another controller discards it.
void Animator::AddBehaviour(std::string_view state,
                            std::unique_ptr<StateMachineBehaviour> behaviour) {
    int index = controller_.FindState(state);
    if (index < 0) {
        LogError("Animator: no state \"" + std::string(state) + "\" for a behaviour");
        return;
    }
    behaviours_[index].push_back(std::move(behaviour));
}

// Naming the current state restarts it at the given time, and its behaviours are told again.
void Animator::Play(std::string_view state, float normalizedTime) {
    LoadController();  // a figure told to play before it was ever shown
    int index = controller_.FindState(state);
    if (index < 0) {
        LogWarning("Animator: no state \"" + std::string(state) + "\" on \"" + gameObject().name() +
                   "\"");
        return;
    }
    Enter(index, normalizedTime);
}

// Needs a valid state index. The normalised time is scaled by the length: 0.5 in a state of 2
// seconds starts at 1 second. The clip is sampled before the behaviours run, so they find the
// objects already posed for the new state.
void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    const AnimatorState& s = controller_.states[state];
    elapsed_ = static_cast<double>(normalizedTime) * s.length;
    justEntered_ = true;
    ++entries_;
    // Taken after the increment, so that only a later entry or controller swap makes the
    // comparison below fail.
    const std::uint64_t entry = entries_;
    const Ref<Animator> alive(this);
    if (!SampleClip()) return;
    for (const auto& behaviour : behaviours_[state]) {
        behaviour->OnStateEnter(*this, s);
        // The behaviour destroyed the animator, moved on to another state or swapped the
        // controller.
        if (!alive || entries_ != entry) return;
    }
}

int Animator::ParameterOf(std::string_view name, AnimatorParameterType type) const {
    // An animator whose controller is not read yet (its object has not been active) has no
    // parameters to set; that is no fault of the caller's.
    if (controller_.states.empty()) return -1;
    int index = controller_.FindParameter(name);
    // A parameter of unknown type has an empty kind, which equals none of the requested types, so
    // it can be neither set nor read by name.
    if (index < 0 || table_.KindOf(index) != type) {
        LogWarning("Animator: no parameter \"" + std::string(name) + "\" of that type");
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterOf(name, AnimatorParameterType::Bool); i >= 0) values_[i] = value ? 1 : 0;
}
// The value shares the float storage, which holds whole numbers exactly up to 16777216.
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParameterOf(name, AnimatorParameterType::Int); i >= 0)
        values_[i] = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParameterOf(name, AnimatorParameterType::Float); i >= 0) values_[i] = value;
}
// The trigger stays set across frames until a transition that tests it runs, ResetTrigger clears
// it or a new controller resets the values.
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParameterOf(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterOf(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0;
}
bool Animator::GetBool(std::string_view name) const {
    int i = ParameterOf(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[i] != 0;
}
int Animator::GetInteger(std::string_view name) const {
    int i = ParameterOf(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParameterOf(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[i] : 0;
}

const std::string& Animator::currentState() const {
    // Gives the returned reference something lasting to refer to when there is no state.
    static const std::string none;
    return state_ >= 0 ? controller_.states[state_].name : none;
}

float Animator::normalizedTime() const {
    if (state_ < 0) return 0;
    float length = controller_.states[state_].length;
    // A state without length counts as finished. The elapsed time is not clamped, so a state that
    // does not loop also goes past 1.
    return length > 0 ? static_cast<float>(elapsed_ / length) : 1.0f;
}

void Animator::Update() {
    Advance(static_cast<double>(Time::deltaTime()) * speed);
}

void Animator::Advance(double seconds) {
    if (state_ < 0) return;
    const double before = elapsed_;
    const double normalizedBefore = normalizedTime();
    // The speeds multiply: a frame of 0.1 seconds at animator speed 2 and state speed 0.5 adds 0.1
    // seconds.
    elapsed_ += seconds * controller_.states[state_].speed;
    // The first step after an entry also fires events lying exactly at the entry time. The flag is
    // cleared before any callback runs, because a callback may enter a state and set it again.
    const bool fromEntry = justEntered_;
    justEntered_ = false;
    if (!SampleClip()) return;
    if (!FireEvents(before, elapsed_, fromEntry)) return;

    for (const int candidate : table_.CandidatesOf(table_.NameIdOf(state_))) {
        const AnimatorTransitionTable::Transition& t = table_.transitions()[candidate];
        if (!Holds(t, normalizedBefore)) continue;
        // A transition to an unknown state gives way to the next candidate and leaves its triggers
        // set.
        if (t.to < 0) continue;
        // Only the transition that is taken uses up its triggers. They are cleared before Enter,
        // so a trigger that a behaviour sets during the entry survives.
        for (const AnimatorTransitionTable::Condition& c : t.conditions)
            if (c.trigger) values_[c.parameter] = 0;
        Enter(t.to, 0);
        // Enter may have replaced the table that the loop and t refer to, so nothing here may be
        // read afterwards.
        return;
    }
}

// Conditions are tested first, and the exit time is then an extra demand. In a loop with an exit
// time below 1, both must be met in the frame that crosses it; otherwise the next chance is a loop
// later.
bool Animator::Holds(const AnimatorTransitionTable::Transition& transition,
                     double normalizedBefore) const {
    if (!transition.hasExitTime && transition.conditions.empty()) return false;
    for (const AnimatorTransitionTable::Condition& c : transition.conditions)
        if (c.parameter < 0 || !ConditionHolds(c, values_[c.parameter])) return false;
    if (!transition.hasExitTime) return true;
    const double now = normalizedTime();
    const double exit = transition.exitTime;
    // With exit time 0.75, a step from 0.7 to 0.8 raises the floor from -1 to 0 and holds. A step
    // from 0.8 to 0.9 stays at 0 and does not, until 1.75 is reached.
    if (controller_.states[state_].loop && exit < 1)  // every loop passes the exit time once
        return std::floor(now - exit) > std::floor(normalizedBefore - exit);
    // Exit times of 1 or more in a loop also come here: 2 holds from the end of the second loop
    // onwards.
    return now >= exit;
}

bool Animator::SampleClip() {
    const AnimatorState& s = controller_.states[state_];
    if (s.clip.empty()) return true;
    double time = elapsed_;
    const double length = s.length;
    if (s.loop && length > 0) {
        time = std::fmod(time, length);
        // fmod keeps the sign of the time, so at -0.5 in a loop of 2 seconds this gives 1.5.
        if (time < 0) time += length;
    } else {
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow.
        time = std::clamp(time, 0.0, std::max(0.0, length));
    }
    const auto activeFlags = clipBindings_[state_].Apply(
        s.clip, transform(), static_cast<float>(time), [&](const std::string& path) {
            LogError("Animator: controller \"" + controller_.name + "\" state \"" + s.name +
                     "\": no object \"" + path + "\" below \"" + gameObject().name() +
                     "\"; its curves are skipped");
        });
    if (activeFlags.empty()) return true;
    const std::uint64_t entry = entries_;
    const Ref<Animator> alive(this);
    // The list is local, so it outlives a controller swap made by SetActive. The Ref is tested
    // before entries_, which belongs to the animator and may be gone.
    for (const auto& [object, active] : activeFlags) {
        if (object) object->SetActive(active);
        if (!alive || entries_ != entry) return false;
    }
    return true;
}

// Fires the events of the current state's clip between two times in the state; looping clips fire
// each loop's events.
bool Animator::FireEvents(double from, double to, bool includeFrom) {
    const AnimatorState& s = controller_.states[state_];
    // Playing backwards fires no events.
    if (s.events.empty() || to < from) return true;
    const std::uint64_t entry = entries_;
    const Ref<Animator> alive(this);
    auto fire = [&](double lo, double hi, bool inclusive) {
        for (const AnimationEvent& e : s.events) {
            // The span leaves out its start and includes its end: an event at 0.5 fires in the
            // step from 0.4 to 0.5 and not again from 0.5 to 0.6. Events within a span fire in
            // list order.
            if (e.time > hi || e.time < lo || (e.time == lo && !inclusive)) continue;
            const AnimationEvent event = e;  // a handler may swap the controller that holds e
            AnimationEventHandlers::Dispatch(gameObject(), event);
            if (!alive || entries_ != entry) return false;
        }
        return true;
    };
    const double length = s.length;
    // A state without length fires its events at time 0 once, in the first step after the entry.
    if (length <= 0) return !includeFrom || fire(0, 0, true);
    if (!s.loop) {
        // Once the end is passed nothing more fires. Entering exactly at the end still fires the
        // events placed there.
        if (from < length || (includeFrom && from <= length))
            return fire(from, std::min(to, length), includeFrom);
        return true;
    }
    const double first = std::floor(from / length);
    const double last = std::min(std::floor(to / length), first + kMaxEventCycles);
    // For a length of 2, a step from 1.5 to 4.5 covers 1.5 to 2, then 0 to 2, then 0 to 0.5. Later
    // cycles include their start, so an event at 0 fires whenever a new loop begins.
    for (double cycle = first; cycle <= last; ++cycle) {
        double lo = std::max(0.0, from - cycle * length);
        double hi = std::min(length, to - cycle * length);
        if (!fire(lo, hi, cycle > first || includeFrom)) return false;
    }
    return true;
}

}  // namespace engine
