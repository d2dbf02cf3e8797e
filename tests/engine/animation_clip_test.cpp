/*
 * Drives animators over a small tree of Lift, Coffin and Lid and checks what their clips write
 * into transforms and active flags. Controllers come from JSON, either parsed and handed to
 * SetController or read from a resource path when the animator wakes. Play samples the entered
 * clip at once and the engine's frames move it on, so a test picks a state, runs a fixed time and
 * compares the result with the value worked out from the keys. The later tests cover curves that
 * can't be played and objects destroyed or copied while a clip is playing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/transform.hpp"
#include "temp_resources.hpp"

using namespace engine;

namespace {

// A lift whose coffin rises and sinks, sways, and a turn of the lift itself.
constexpr const char* kLift = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle"},
    {"name": "Rise", "clip": {"curves": [
      {"path": "Coffin/Lid", "property": "localPosition.y", "keys": [[1, 2.5], [0, 0]]}]}},
    {"name": "Sway", "loop": true, "clip": {"curves": [
      {"path": "Coffin/Lid", "property": "localPosition.x", "keys": [[0, 0], [0.5, 1], [1, 0]]}]}},
    {"name": "Up", "clip": {"curves": [
      {"path": "Coffin/Lid", "property": "localPosition.y", "keys": [[0, 0], [1, 2.5]]}]}},
    {"name": "Down", "speed": 2, "clip": {"curves": [
      {"path": "Coffin/Lid", "property": "localPosition.y", "keys": [[0, 2.5], [1, 0]]}]}},
    {"name": "Turn", "length": 2, "clip": {"curves": [
      {"path": "", "property": "localEulerAngles.x", "keys": [[0, 0], [2, 240]]},
      {"path": "", "property": "localEulerAngles.y", "keys": [[0, 0], [2, 90]]},
      {"path": "", "property": "localScale.z", "keys": [[0, 1], [2, 3]]},
      {"path": "Coffin", "property": "active", "keys": [[0, 0], [0.5, 1]]}]}}
  ],
  "transitions": [{"from": "Up", "to": "Down", "hasExitTime": true, "exitTime": 1}]
})";

// A failed read is reported as a test failure, but the controller is still returned and the case
// goes on with whatever was read. The name is set by hand because the text has none.
AnimatorController Parse(std::string_view text) {
    AnimatorController controller;
    EXPECT_TRUE(json::Read(text, controller).ok());
    controller.name = "Animators/Lift";
    return controller;
}

// Members are built in the order they are declared: the engine has to exist before the objects,
// and each child needs its parent's transform.
struct LiftFixture {
    Engine engine;
    GameObject& lift = GameObject::Create("Lift");
    GameObject& coffin = GameObject::Create("Coffin", &lift.transform());
    GameObject& lid = GameObject::Create("Lid", &coffin.transform());
    Animator& animator = lift.AddComponent<Animator>();

    explicit LiftFixture(std::string_view controller = kLift) {
        animator.SetController(Parse(controller));
    }
    // Frames of 0.125 s keep every sum exact.
    void Run(double seconds) { engine.RunFor(seconds, 0.125f); }
    Vector3 lidAt() const { return lid.transform().localPosition(); }
};

TEST(AnimationClip, KeysRunInStraightLinesAndHoldAtBothEnds) {
    ClipCurve curve;
    // The keys arrive out of time order, so the samples below are right only if the curve puts
    // them in order itself.
    const json::ReadResult read =
        json::Read(R"({"property": "localScale.x", "keys": [[2, -2], [0, 0], [1, 2]]})", curve);
    ASSERT_TRUE(read.ok()) << read.Describe();
    const struct {
        // -1 and 3 lie outside the keys and take the nearest end's value; 1.5 is halfway from 2
        // down to -2 and gives 0.
        float time, value;
    } samples[] = {{-1, 0}, {0, 0}, {0.25f, 0.5f}, {1, 2}, {1.5f, 0}, {2, -2}, {3, -2}};
    for (const auto& s : samples)
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at " << s.time;

    // The first key has no value and the second has text in its place; either one makes the whole
    // read fail.
    for (const char* bad : {R"({"keys": [[0]]})", R"({"keys": [[0, "up"]]})"}) {
        ClipCurve broken;
        EXPECT_FALSE(json::Read(bad, broken).ok()) << bad;
        EXPECT_FALSE(broken.target()) << bad;  // no keys: nothing to play
    }
}

TEST(AnimationClip, StatesWriteTheirCurvesAtTheirTime) {
    const struct {
        const char* name;
        std::function<void(LiftFixture&)> act;
        const char* state;
        Vector3 lid;
    } cases[] = {
        {"entering samples at the start, before any frame",
         [](auto& f) {
             // The lid is moved away first, so reading 0 afterwards proves that Play itself wrote
             // the clip's first value.
             f.lid.transform().set_localPosition({0, 7, 0});
             f.animator.Play("Rise");
         },
         "Rise",
         {0, 0, 0}},
        {"entering at a normalised time samples there",
         [](auto& f) { f.animator.Play("Rise", 0.5f); },
         "Rise",
         {0, 1.25f, 0}},
        {"between keys",
         [](auto& f) {
             f.animator.Play("Rise");
             f.Run(0.25);
         },
         "Rise",
         {0, 0.625f, 0}},
        {"a state that does not loop holds its end",
         [](auto& f) {
             f.animator.Play("Rise");
             f.Run(3);
         },
         "Rise",
         {0, 2.5f, 0}},
        {"a looping state starts over",
         [](auto& f) {
             // 1.25 s into a 1 s loop is 0.25 s into the second round, halfway to the key at 0.5,
             // so x is 0.5.
             f.animator.Play("Sway");
             f.Run(1.25);
         },
         "Sway",
         {0.5f, 0, 0}},
        {"the animator's speed scales the clip's time",
         [](auto& f) {
             // At half speed, 1 s of frames moves the clip by 0.5 s, halfway to 2.5.
             f.animator.speed = 0.5f;
             f.animator.Play("Rise");
             f.Run(1);
         },
         "Rise",
         {0, 1.25f, 0}},
        {"a transition hands over to the next clip, played at its state's speed",
         [](auto& f) {
             f.animator.Play("Up");
             // After 1 s Up reaches its exit time, and the same frame enters Down at its start,
             // where y is still 2.5.
             f.Run(1);
             EXPECT_EQ(f.animator.currentState(), "Down");
             EXPECT_FLOAT_EQ(f.lidAt().y, 2.5f);
             // Down plays at speed 2, so 0.25 s of frames is 0.5 s of clip and y has fallen by
             // half.
             f.Run(0.25);
         },
         "Down",
         {0, 1.25f, 0}},
        {"a state without a clip leaves the objects where they are",
         [](auto& f) {
             f.animator.Play("Rise");
             // Rise has got to 1.25 here; Idle neither carries the lid on nor puts it back.
             f.Run(0.5);
             f.animator.Play("Idle");
             f.Run(1);
         },
         "Idle",
         {0, 1.25f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiftFixture f;
        c.act(f);
        EXPECT_EQ(f.animator.currentState(), c.state);
        EXPECT_NEAR(f.lidAt().x, c.lid.x, 1e-5f);
        EXPECT_NEAR(f.lidAt().y, c.lid.y, 1e-5f);
        EXPECT_NEAR(f.lidAt().z, c.lid.z, 1e-5f);
    }
}

TEST(AnimationClip, TurnsScalesAndActiveFlags) {
    LiftFixture f;
    // Entering samples the active curve at its first key, 0, which switches the coffin off before
    // a frame has run.
    f.animator.Play("Turn");
    EXPECT_FALSE(f.coffin.activeSelf());
    // Past 90 degrees about x the rotation reads back as another triple of angles; the clip keeps
    // turning from its own.
    for (const float seconds : {0.5f, 1.0f, 1.5f}) {
        f.Run(0.5);
        // The curves turn 240 degrees about x and 90 about y in 2 s, which is 120 and 45 a second;
        // after 1.5 s x stands at 180.
        const Quaternion expected = Quaternion::Euler(120 * seconds, 45 * seconds, 0);
        const Quaternion actual = f.lift.transform().localRotation();
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped; a size of 1 means equal.
        EXPECT_NEAR(std::abs(Quaternion::Dot(expected, actual)), 1.0f, 1e-5f) << seconds;
    }
    EXPECT_FLOAT_EQ(f.lift.transform().localScale().z, 2.5f);
    EXPECT_TRUE(f.coffin.activeSelf());
}

TEST(AnimationClip, UnknownPathsAndPropertiesAreLoggedOnceAndSkipped) {
    TempResources resources;
    // Three of the four curves have nothing to play: one names an unknown property, one has no
    // keys and one points at an object that does not exist yet. The fourth has to play in spite of
    // them.
    resources.Write("Animators/Broken", R"({"states": [
      {"name": "Lift", "loop": true, "clip": {"curves": [
        {"path": "Coffin/Lid", "property": "localPosition.w", "keys": [[0, 5]]},
        {"path": "Coffin/Lid", "property": "localPosition.z"},
        {"path": "Coffin/Handle", "property": "localPosition.y", "keys": [[0, 3]]},
        {"path": "Coffin/Lid", "property": "localPosition.y", "keys": [[0, 1], [1, 2]]}]}},
      {"name": "Rest"}]})");
    // Errors left by earlier tests would otherwise add to the counts below.
    Logger::ClearConsole();
    Engine engine;
    GameObject& lift = GameObject::Create("Lift");
    GameObject& coffin = GameObject::Create("Coffin", &lift.transform());
    GameObject& lid = GameObject::Create("Lid", &coffin.transform());
    // The object is off while the component is added, so the animator does not wake before its
    // controllerPath is set.
    lift.SetActive(false);
    Animator& animator = lift.AddComponent<Animator>();
    animator.controllerPath = "Animators/Broken";
    lift.SetActive(true);  // wakes the animator, which reads its controller
    // Going to Rest and back enters Lift again in each round, so a message given at each entry
    // would pile up.
    for (int i = 0; i < 3; ++i) {
        engine.RunFor(0.5, 0.125f);
        animator.Play("Rest");
        animator.Play("Lift", 0.5f);
    }
    // Counts matching errors, since finding the text somewhere would not show that it was logged
    // just once.
    auto lines = [](std::string_view fragment) {
        int n = 0;
        for (const LogLine& line : Logger::Console())
            if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(lines("controller \"Animators/Broken\" state \"Lift\": the curve of \"Coffin/Lid\" "
                    "has the unknown property \"localPosition.w\""),
              1);
    EXPECT_EQ(lines("the curve of \"Coffin/Lid\" has no keys"), 1);
    EXPECT_EQ(lines("controller \"Animators/Broken\" state \"Lift\": no object \"Coffin/Handle\" "
                    "below \"Lift\""),
              1);
    // The last Play entered at 0.5, halfway from 1 to 2.
    EXPECT_FLOAT_EQ(lid.transform().localPosition().y, 1.5f);  // the good curve plays on
    EXPECT_FLOAT_EQ(lid.transform().localPosition().z, 0);

    // An object that turns up at the path is moved from then on.
    GameObject& handle = GameObject::Create("Handle", &coffin.transform());
    // The missing path is looked for again while the clip plays, so one frame is enough to give
    // the new object its single key's value, 3.
    engine.RunFor(0.125, 0.125f);
    EXPECT_FLOAT_EQ(handle.transform().localPosition().y, 3);
}

// Destroys the animator it names when its own object is switched off.
class DestroyOnDisable : public Component {
  public:
    Ref<Animator> victim;
    // Runs inside the call that switches the object off, so the animator can vanish in the middle
    // of writing its curves.
    void OnDisable() override { Engine::Current().DestroyImmediate(victim.get()); }
};

TEST(AnimationClip, TargetsDestroyedWhilePlaying) {
    {
        SCOPED_TRACE("the moved object is destroyed, at once and at the end of a frame");
        LiftFixture f;
        // A second object at the same path, for the clip to move once the first is gone.
        GameObject& second = GameObject::Create("Lid", &f.coffin.transform());
        f.animator.Play("Rise");
        f.Run(0.25);
        // f.lid refers to a destroyed object from here on, so the next check goes through second.
        Engine::Current().DestroyImmediate(&f.lid);
        f.Run(0.25);
        EXPECT_FLOAT_EQ(second.transform().localPosition().y, 1.25f);  // the next of that name
        Engine::Current().Destroy(&second);
        Logger::ClearConsole();
        // Destroy takes the second lid away at the end of a frame, and the rest of the run has no
        // object at the path. One that was found before and then destroyed is not reported as
        // missing.
        f.Run(1);
        EXPECT_EQ(f.animator.currentState(), "Rise");
        EXPECT_FALSE(Logger::ConsoleContains("no object", LogLevel::Error));
    }
    {
        SCOPED_TRACE("switching a target off destroys the animator");
        LiftFixture f;
        f.coffin.AddComponent<DestroyOnDisable>().victim = &f.animator;
        // The Ref turns empty when the animator is destroyed; f.animator itself must not be used
        // after the Play below.
        const Ref<Animator> animator(f.animator);
        // Turn writes active 0 to the coffin on entry, and the coffin's OnDisable destroys the
        // animator while Play is still running.
        f.animator.Play("Turn");
        EXPECT_FALSE(animator);
        f.Run(1);
    }
    {
        SCOPED_TRACE("a copy moves its own children");
        LiftFixture f;
        f.animator.Play("Rise");
        // The copy is made while Rise is playing and carries on with it; starting over in the
        // default Idle would leave its lid at 0.
        GameObject& copy = Engine::Current().Instantiate(f.lift);
        f.Run(0.5);
        // Looked up from the copy's own root: had the copy moved the original's lid, this one
        // would still be at 0.
        EXPECT_FLOAT_EQ(copy.transform().Find("Coffin/Lid")->localPosition().y, 1.25f);
        EXPECT_FLOAT_EQ(f.lidAt().y, 1.25f);
    }
}

}  // namespace
