/*
 * Runs animators frame by frame and checks which state they are in, which clip events reached a
 * component and which state behaviours were entered. The fixture registers handlers and behaviours
 * by name, reads a controller from JSON and hands it over; a test then sets parameters or calls
 * Play, and transitions are taken as the engine's frames run. Clip events end up in StepCounter's
 * tallies and state entries in a static sum in EnterCounter. The later tests swap the controller
 * or destroy the object from inside such a callback, and try the condition modes on a copied
 * animator.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"

using namespace engine;

namespace {

class StepCounter : public Component {
  public:
    std::map<std::string, int> calls;
    int lastInt = 0;
};

// The controller's own instance is made from a type name in the JSON, so the tests hold no pointer
// to it and read a static sum instead. That sum outlives a test and has to be reset before it is
// used again.
class EnterCounter : public StateMachineBehaviour {
  public:
    int step = 1;
    static inline int entered = 0;
    // Lets the JSON reader fill step: the entry under Jump sets 10, while one made directly in a
    // test keeps 1.
    template <class V>
    void Fields(V& v) {
        v("step", step);
    }
    void OnStateEnter(Animator&, const AnimatorState&) override { entered += step; }
};

// Idle <-> Walk on "Speed"; any state jumps on the "Jump" trigger and the jump lands back in Idle
// when its clip ends; a wave starts from Idle at half a loop while "Waving" is set.
constexpr const char* kController = R"({
  "defaultState": "Idle",
  "parameters": [
    {"name": "Speed", "type": "Float"}, {"name": "Jump", "type": "Trigger"},
    {"name": "Waving", "type": "Bool"}, {"name": "Pose", "type": "Int", "default": 3}
  ],
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Walk", "length": 1, "loop": true,
     "events": [{"time": 0.5, "functionName": "Step", "intParameter": 7}]},
    {"name": "Jump", "length": 1, "events": [{"time": 1, "functionName": "Land"}],
     "behaviours": [{"type": "EnterCounter", "step": 10}]},
    {"name": "Wave", "length": 2, "loop": true}
  ],
  "transitions": [
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]},
    {"from": "AnyState", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
    {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Idle", "to": "Wave", "hasExitTime": true, "exitTime": 0.5,
     "conditions": [{"parameter": "Waving", "mode": "If"}]}
  ]
})";

struct AnimatorFixture {
    Engine engine;
    GameObject& object = GameObject::Create("Hero");
    Animator& animator = object.AddComponent<Animator>();
    StepCounter& counter = object.AddComponent<StepCounter>();

    AnimatorFixture() {
        // A handler belongs to a function name and a component type. Each fixture registers the
        // same ones again, and the exact counts below hold only if a repeat does not add a second
        // call.
        AnimationEventHandlers::Register<StepCounter>("Step",
                                                      [](StepCounter& c, const AnimationEvent& e) {
                                                          ++c.calls["Step"];
                                                          c.lastInt = e.intParameter;
                                                      });
        AnimationEventHandlers::Register<StepCounter>(
            "Land", [](StepCounter& c, const AnimationEvent&) { ++c.calls["Land"]; });
        // Has to come before the controller is read and set, because its Jump state names this
        // type.
        StateBehaviourRegistry::Register<EnterCounter>("EnterCounter");
        AnimatorController controller;
        EXPECT_TRUE(json::Read(kController, controller).ok());
        animator.SetController(std::move(controller));
        // The sum still holds whatever earlier tests entered.
        EnterCounter::entered = 0;
    }
    // Frames of 0.125 s keep every sum exact.
    void Run(double seconds) { engine.RunFor(seconds, 0.125f); }
};

// steps and lands are exact numbers of Step and Land events, so an event that fires twice or too
// early fails the case.
struct AnimatorCase {
    const char* name;
    std::function<void(AnimatorFixture&)> act;
    const char* state;
    int steps;
    int lands;
};

TEST(Animator, TransitionsAndEvents) {
    const AnimatorCase cases[] = {
        {"stays in the default state", [](auto& f) { f.Run(2); }, "Idle", 0, 0},
        {"a condition moves on in the same frame",
         [](auto& f) {
             f.animator.SetFloat("Speed", 1);
             f.Run(0.125);
         },
         "Walk", 0, 0},
        {"a looping clip fires its event every loop",
         [](auto& f) {
             f.animator.SetFloat("Speed", 1);
             // Step sits at 0.5 of a 1 s loop, so 2 s of Walk pass it at 0.5 and at 1.5.
             f.Run(2.125);  // one frame in Idle, then 2 s of Walk
         },
         "Walk", 2, 0},
        {"the way back when the condition turns",
         [](auto& f) {
             f.animator.SetFloat("Speed", 1);
             // One frame to reach Walk and one inside it, too short for the Step at 0.5.
             f.Run(0.25);
             f.animator.SetFloat("Speed", 0);
             f.Run(0.125);
         },
         "Idle", 0, 0},
        {"a trigger is used up by its transition and the clip's exit time returns",
         [](auto& f) {
             f.animator.SetFloat("Speed", 1);
             f.Run(0.25);
             // With Speed at 0 as well, both the way to Idle and the jump are open from Walk. The
             // jump has to be taken in the first frame: a frame spent in Idle would leave its 1 s
             // clip at 0.875 when the run ends.
             f.animator.SetTrigger("Jump");
             f.animator.SetFloat("Speed", 0);
             f.Run(1.125);  // one frame to jump, 1 s of jump
         },
         "Idle", 0, 1},
        {"an exit time below one waits for the loop to pass it",
         [](auto& f) {
             f.animator.SetBool("Waving", true);
             // At 0.375 the exit time of 0.5 is still ahead; the next frame lands on it exactly,
             // and that is enough.
             f.Run(0.375);
             EXPECT_EQ(f.animator.currentState(), "Idle");
             f.Run(0.125);
         },
         "Wave", 0, 0},
        {"a condition set after the exit time waits for the next loop",
         [](auto& f) {
             // Idle is past 0.5 when the condition comes true, so the next chance is at 1.5: 0.625
             // and 0.75 make 1.375, and one more frame gets there.
             f.Run(0.625);
             f.animator.SetBool("Waving", true);
             f.Run(0.75);
             EXPECT_EQ(f.animator.currentState(), "Idle");
             f.Run(0.125);
         },
         "Wave", 0, 0},
        {"play by name, and an unknown name changes nothing",
         [](auto& f) {
             // Without this, Walk would go back to Idle on its Less condition. Entered at 0.25,
             // the clip runs on to 0.5 and fires Step once.
             f.animator.SetFloat("Speed", 1);
             f.animator.Play("Walk", 0.25f);
             f.animator.Play("Swim");
             f.Run(0.25);
         },
         "Walk", 1, 0},
        {"speed zero holds the clip",
         [](auto& f) {
             f.animator.SetFloat("Speed", 1);
             f.Run(0.125);
             // This is the playback speed, not the Speed parameter, which stays at 1 and keeps the
             // animator in Walk while the clip stands short of its event.
             f.animator.speed = 0;
             f.Run(3);
         },
         "Walk", 0, 0},
    };
    for (const AnimatorCase& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatorFixture f;
        c.act(f);
        EXPECT_EQ(f.animator.currentState(), c.state);
        EXPECT_EQ(f.counter.calls["Step"], c.steps);
        EXPECT_EQ(f.counter.calls["Land"], c.lands);
    }
}

TEST(Animator, ParametersTimeAndHooks) {
    AnimatorFixture f;
    EXPECT_EQ(f.animator.GetInteger("Pose"), 3);
    f.animator.SetInteger("Missing", 1);
    EXPECT_TRUE(Logger::ConsoleContains("no parameter \"Missing\"", LogLevel::Warning));

    f.animator.SetFloat("Speed", 1);
    f.Run(1.625);  // 1.5 s of Walk
    // The whole part counts finished loops; the time is not wrapped back to 0.5.
    EXPECT_FLOAT_EQ(f.animator.normalizedTime(), 1.5f);
    EXPECT_EQ(f.counter.lastInt, 7);

    f.animator.SetTrigger("Jump");
    f.Run(0.125);
    EXPECT_EQ(f.animator.currentState(), "Jump");
    // One entry adds the 10 read from the JSON; the class default would have added 1.
    EXPECT_EQ(EnterCounter::entered, 10);
    EXPECT_FALSE(f.animator.GetBool("Waving"));

    // One whose object has not been active has no controller yet: writes are no fault.
    Logger::ClearConsole();
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Animator>().SetBool("Walk", true);
    EXPECT_FALSE(Logger::ConsoleContains("no parameter", LogLevel::Warning));
}

TEST(Animator, EventsWithoutReceiverAreLogged) {
    AnimatorFixture f;
    // A disabled component does not count as a receiver, even though its type has a handler for
    // Step.
    f.counter.set_enabled(false);
    f.animator.SetFloat("Speed", 1);
    f.animator.Play("Walk");
    f.Run(0.5);
    EXPECT_TRUE(Logger::ConsoleContains("\"Step\" on \"Hero\" has no receiver", LogLevel::Warning));
}

// Runs `reaction` on its object's animator when a clip calls "React".
class EventReactor : public Component {
  public:
    std::function<void(Animator&)> reaction;
};

// Swaps its animator's controller for an empty one on entering its state.
class SwapOnEnter : public StateMachineBehaviour {
  public:
    // The swap comes while the animator is still going through the behaviours of the state it
    // enters, this one among them, so it must not carry on with the old state afterwards.
    void OnStateEnter(Animator& animator, const AnimatorState&) override {
        animator.SetController({});
    }
};

// One looping state that calls "React", then "Step".
constexpr const char* kReacting = R"({
  "states": [{"name": "Wait", "length": 1, "loop": true, "events": [
    {"time": 0.25, "functionName": "React"}, {"time": 0.5, "functionName": "Step"}]}]
})";

AnimatorController Parse(const char* text) {
    AnimatorController controller;
    EXPECT_TRUE(json::Read(text, controller).ok());
    return controller;
}

TEST(Animator, HandlersMaySwapTheControllerOrDestroyTheObjectDuringAnEvent) {
    // Both receive "React", the reactor first.
    AnimationEventHandlers::Register<EventReactor>(
        "React",
        [](EventReactor& r, const AnimationEvent&) { r.reaction(*r.GetComponent<Animator>()); });
    AnimationEventHandlers::Register<StepCounter>(
        "React", [](StepCounter& c, const AnimationEvent&) { ++c.calls["React"]; });
    const struct {
        const char* name;
        std::function<void(Animator&)> reaction;
        const char* state;  // nullptr: the object is gone
        // Not checked where the object is gone, since its counter went with it.
        int reacts;
    } cases[] = {
        {"another controller", [](Animator& a) { a.SetController(Parse(kController)); }, "Idle", 1},
        {"an empty controller", [](Animator& a) { a.SetController({}); }, "", 1},
        {"the object destroyed at once",
         [](Animator& a) { Engine::Current().DestroyImmediate(&a.gameObject()); }, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatorFixture f;
        // Has to be set before React fires, because calling an empty std::function throws.
        f.object.AddComponent<EventReactor>().reaction = c.reaction;
        // Replaces the fixture's controller. The text names no default state, and its only state,
        // Wait, is the one that plays.
        f.animator.SetController(Parse(kReacting));
        // Taken before the run, because f.object, f.animator and f.counter all dangle once a
        // handler has destroyed the object.
        const Ref<GameObject> object(f.object);
        // React comes at 0.25 and the old clip's Step would follow at 0.5, well inside this run;
        // Idle in the new controller has no events of its own.
        f.Run(1);
        ASSERT_EQ(object == nullptr, c.state == nullptr);
        if (!c.state) continue;
        EXPECT_EQ(f.animator.currentState(), c.state);
        EXPECT_EQ(f.counter.calls["React"], c.reacts);
        EXPECT_EQ(f.counter.calls["Step"], 0);  // the old clip's later event is not fired
    }

    // The same from a state behaviour: the behaviours after it are not entered.
    AnimatorFixture f;
    // Behaviours are entered in the order they were added, so the swap runs ahead of the counter.
    f.animator.AddBehaviour("Walk", std::make_unique<SwapOnEnter>());
    f.animator.AddBehaviour("Walk", std::make_unique<EnterCounter>());
    f.animator.Play("Walk");
    // An empty controller has no current state, which reads as an empty name.
    EXPECT_EQ(f.animator.currentState(), "");
    EXPECT_EQ(EnterCounter::entered, 0);
    // The animator still gets its frames, now with no state to play.
    f.Run(1);
}

}  // namespace

// Every condition mode against an int, in a copy of the animator: the copy keeps the original's
// resolved transitions. An unknown mode never holds.
TEST(Animator, ConditionModesHoldInACopy) {
    const struct {
        const char* mode;
        // Compared with a threshold of 2. Greater and Less are strict, so a pose of 2 meets
        // neither; If and IfNot ignore the threshold and ask whether the pose is 0.
        int pose;
        bool moves;
    } cases[] = {
        {"If", 1, true},         {"If", 0, false},      {"IfNot", 0, true},
        {"IfNot", 2, false},     {"Greater", 3, true},  {"Greater", 2, false},
        {"Less", 1, true},       {"Less", 2, false},    {"Equals", 2, true},
        {"Equals", 3, false},    {"NotEqual", 3, true}, {"NotEqual", 2, false},
        {"Sometimes", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.pose));
        Engine engine;
        GameObject& original = GameObject::Create("Original");
        // The mode is spliced into the JSON text, so the reading of its name is tested along with
        // its meaning.
        const std::string controller =
            std::string(R"({"parameters": [{"name": "Pose", "type": "Int"}],
              "states": [{"name": "Stand"}, {"name": "Kneel"}],
              "transitions": [{"from": "Stand", "to": "Kneel", "conditions":
                [{"parameter": "Pose", "mode": ")") +
            c.mode + R"(", "threshold": 2}]}]})";
        original.AddComponent<Animator>().SetController(Parse(controller.c_str()));
        Animator& copy = *Instantiate(original).GetComponent<Animator>();
        // Set on the copy alone, so the move checked below comes from the copy's own parameters.
        copy.SetInteger("Pose", c.pose);
        // One frame is enough, as this transition has no exit time to wait for.
        engine.StepFrame(0.125f);
        EXPECT_EQ(copy.currentState(), c.moves ? "Kneel" : "Stand");
    }
}
