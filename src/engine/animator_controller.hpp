#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_clip.hpp"
#include "engine/animation_event.hpp"
#include "engine/json.hpp"

namespace engine {

class Animator;
struct AnimatorState;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    std::string type = "Float";  // "Float", "Int", "Bool" or "Trigger"
    float defaultValue = 0;      // a bool or trigger is set when not 0

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("default", defaultValue);
    }
    // The type named by `type`; nothing for an unknown name.
    std::optional<AnimatorParameterType> kind() const;
};

// A test on one parameter: "If" and "IfNot" for bools and triggers; "Greater", "Less", "Equals"
// and "NotEqual" against the threshold for numbers.
struct AnimatorCondition {
    std::string parameter;
    std::string mode = "If";
    float threshold = 0;

    template <class V>
    void Fields(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

// From a state ("AnyState" for every state) to another, when all conditions hold and, with
// `hasExitTime`, once the state's normalised time has reached `exitTime`.
struct AnimatorTransition {
    std::string from;
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1;
    std::vector<AnimatorCondition> conditions;

    template <class V>
    void Fields(V& v) {
        v("from", from);
        v("to", to);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
        v("conditions", conditions);
    }
};

// A behaviour attached to a state, told when the animator enters it.
class StateMachineBehaviour {
  public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
};

// A behaviour as content names it: {"type": <registered name>, <fields>...}.
struct StateBehaviourSpec {
    std::string type;
    json::Json fields;
};
void ReadValue(const json::Json& j, StateBehaviourSpec& out, const std::string& path,
               json::Errors& errors);

class StateBehaviourRegistry {
  public:
    template <class T>
    static void Register(std::string typeName) {
        Add(std::move(typeName),
            [](const json::Json& fields, const std::string& where,
               json::Errors& errors) -> std::unique_ptr<StateMachineBehaviour> {
                auto behaviour = std::make_unique<T>();
                if constexpr (json::Record<T>) {
                    json::FieldReader reader(fields, where, errors);
                    behaviour->Fields(reader);
                }
                return behaviour;
            });
    }
    // A new behaviour of a registered type, or nothing (with a log line).
    static std::unique_ptr<StateMachineBehaviour> Create(const StateBehaviourSpec& spec);

  private:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(
        const json::Json&, const std::string&, json::Errors&)>;
    static void Add(std::string typeName, Factory factory);
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of the state's clip
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;
    std::vector<StateBehaviourSpec> behaviours;
    AnimationClip clip;  // what the state moves while it plays

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("speed", speed);
        v("events", events);
        v("behaviours", behaviours);
        v("clip", clip);
    }
};

// An animation state machine as data. A controller file under resources/ holds one such record.
struct AnimatorController {
    std::string name;  // the resource path it was read from, for log lines; not part of the file
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    template <class V>
    void Fields(V& v) {
        v("defaultState", defaultState);
        v("parameters", parameters);
        v("states", states);
        v("transitions", transitions);
    }

    // The controller at a resource path, or nothing (with a log line).
    static std::optional<AnimatorController> Load(std::string_view path);

    // -1 when there is no state of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
};

}  // namespace engine
