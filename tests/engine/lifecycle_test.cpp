/*
 * Pins down when the engine calls component hooks and when destroyed objects go away. Components
 * append their name and the callback to a Journal, a test steps the Engine by hand and then
 * compares the journal with an expected sequence, usually after clearing what the setup frame
 * wrote. Function hooks such as onUpdate let a test change the scene in the middle of a pass. Ref
 * handles show destruction from outside, since they equal nullptr once their target is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace engine {
namespace {

// Writes every callback it receives, as "<name>.<callback>", to a shared journal.
class Recorder : public Cloneable<Recorder> {
  public:
    // The label becomes the component's own name, apart from that of its game object: the recorder
    // on "child" below reports as "c". Without a journal nothing is written.
    explicit Recorder(std::vector<std::string>* journal = nullptr, std::string label = "")
        : journal_(journal) {
        set_name(std::move(label));
    }
    // Runs inside Update, after the note is written, so changes it makes to the scene show up
    // behind "<name>.Update" in the journal.
    std::function<void(Recorder&)> onUpdate;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (auto hook = onUpdate) hook(*this);  // a copy: the hook may clear itself
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* what) {
        if (journal_) journal_->push_back(name() + "." + what);
    }
    // Not owned, and a clone keeps the same pointer, so copies write to the journal of their
    // original.
    std::vector<std::string>* journal_;
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, CallbacksOfOneFrameComeInEngineOrder) {
    Journal j;  // outlives the engine, which reports OnDisable and OnDestroy as it closes
    Engine e;
    GameObject::Create("a").AddComponent<Recorder>(&j, "a");
    // Awake and OnEnable run inside AddComponent, before any frame is stepped; Start waits for the
    // frame.
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    j.clear();
    // A step of 0.02 s is long enough for one FixedUpdate. Tests that step by 0 get none, which
    // keeps their journals shorter.
    e.StepFrame(0.02f);
    EXPECT_EQ(j, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, ObjectsCreatedDuringAFrameStartOnTheNextAndDestroyedOnesGoAtItsEnd) {
    Journal j;
    Engine e;
    auto& a = GameObject::Create("a").AddComponent<Recorder>(&j, "a");
    auto& victim = GameObject::Create("victim").AddComponent<Recorder>(&j, "victim");
    Ref<GameObject> victimObject(&victim.gameObject());
    // Uses up the Start calls of both recorders, so that the frames below show just what the hook
    // causes.
    e.StepFrame(0.0f);
    j.clear();
    a.onUpdate = [&](Recorder&) {
        // Clearing itself makes the hook run once; otherwise the last frame would create another
        // "b".
        a.onUpdate = nullptr;
        GameObject::Create("b").AddComponent<Recorder>(&j, "b");
        // Destroy marks the victim and the object goes after LateUpdate. The mark already counts
        // for the hooks: the victim, due after a in this pass, gets no Update.
        Destroy(victimObject.get());
        EXPECT_FALSE(victimObject == nullptr);  // still there until the frame ends
    };
    e.StepFrame(0.0f);
    EXPECT_EQ(j, (Journal{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate", "victim.OnDisable",
                          "victim.OnDestroy"}));
    EXPECT_TRUE(victimObject == nullptr);
    j.clear();
    e.StepFrame(0.0f);
    // b.Start comes ahead of a.Update although b is the newer one: pending starts are done before
    // the Update pass begins.
    EXPECT_EQ(j, (Journal{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentsAndInactiveParentsGetNoFrames) {
    Journal j;
    Engine e;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    auto& rec = child.AddComponent<Recorder>(&j, "c");
    auto& idle = GameObject::Create("idle").AddComponent<Recorder>(&j, "idle");
    // Disabled before its first frame, so it has had Awake and OnEnable but no Start.
    idle.set_enabled(false);
    e.StepFrame(0.0f);
    j.clear();

    parent.SetActive(false);
    // activeSelf is the child's own flag and is untouched by the parent; activeInHierarchy also
    // takes the ancestors into account, and the component follows that one.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(rec.isActiveAndEnabled());
    e.StepFrame(0.0f);
    EXPECT_EQ(j, (Journal{"c.OnDisable"}));

    j.clear();
    parent.SetActive(true);
    idle.set_enabled(true);
    e.StepFrame(0.0f);
    // The idle component was never started: it starts now; the child was, and just resumes.
    EXPECT_EQ(j, (Journal{"c.OnEnable", "idle.OnEnable", "idle.Start", "c.Update", "idle.Update",
                          "c.LateUpdate", "idle.LateUpdate"}));
}

// Components with only some per-frame hooks: the others are dropped after their first empty
// call, and what stays keeps creation order across removals, additions and reuse of slots.
class UpdateOnly : public Cloneable<UpdateOnly> {
  public:
    explicit UpdateOnly(Journal* journal = nullptr, std::string label = "") : journal_(journal) {
        set_name(std::move(label));
    }
    std::function<void()> onUpdate;
    void Update() override {
        journal_->push_back(name() + ".Update");
        if (auto hook = onUpdate) hook();
    }

  protected:
    // Lets a derived class write to the same journal while the pointer itself stays private. A
    // journal must have been given, since it is dereferenced unchecked.
    Journal& journal() { return *journal_; }

  private:
    Journal* journal_;
};

TEST(Lifecycle, OnlyTheHooksAComponentHasAreCalledInCreationOrder) {
    Journal j;
    Engine e;
    GameObject& first = GameObject::Create("first");
    first.AddComponent<UpdateOnly>(&j, "a");
    GameObject& doomed = GameObject::Create("doomed");
    doomed.AddComponent<UpdateOnly>(&j, "b");
    GameObject::Create("c").AddComponent<Recorder>(&j, "c");
    // This frame holds the first, empty calls after which unused hooks are dropped; the next one
    // shows what is left.
    e.StepFrame(0.02f);
    j.clear();
    e.StepFrame(0.02f);
    // Calls are grouped by hook first and follow creation order within a hook, so c's FixedUpdate
    // precedes a's Update.
    EXPECT_EQ(j, (Journal{"c.FixedUpdate", "a.Update", "b.Update", "c.Update", "c.LateUpdate"}));

    // One destroys another immediately and makes a new one during its update: the destroyed one
    // is skipped, the new one starts next frame behind the others.
    first.GetComponent<UpdateOnly>()->onUpdate = [&] {
        first.GetComponent<UpdateOnly>()->onUpdate = nullptr;
        // Takes effect at once, before the pass reaches b, so the doomed reference must not be
        // used from here on.
        Engine::Current().DestroyImmediate(&doomed);
        GameObject::Create("d").AddComponent<UpdateOnly>(&j, "d");
    };
    j.clear();
    e.StepFrame(0.02f);
    EXPECT_EQ(j, (Journal{"c.FixedUpdate", "a.Update", "c.Update", "c.LateUpdate"}));
    j.clear();
    e.StepFrame(0.02f);
    EXPECT_EQ(j, (Journal{"c.FixedUpdate", "a.Update", "c.Update", "d.Update", "c.LateUpdate"}));
}

// Components that stop or come back while a frame's hooks are called keep their place in
// creation order: one ahead of the caller is called in the same pass, one behind it from the next.
TEST(Lifecycle, ComponentsSwitchedDuringAPassKeepTheirCreationOrderPlace) {
    Journal j;
    Engine e;
    std::vector<UpdateOnly*> parts;
    for (const char* label : {"a", "b", "c", "d"})
        parts.push_back(&GameObject::Create(label).AddComponent<UpdateOnly>(&j, label));
    UpdateOnly& a = *parts[0];
    UpdateOnly& b = *parts[1];
    UpdateOnly& c = *parts[2];
    UpdateOnly& d = *parts[3];
    e.StepFrame(0.02f);
    // Leaves a and c running, with b and d holding their places in the order a, b, c, d.
    b.set_enabled(false);
    d.set_enabled(false);

    // Both changes concern components ahead of a, so they count in this same pass: d is called
    // although it was off when the frame began, and c is not.
    a.onUpdate = [&] {
        a.onUpdate = nullptr;
        d.set_enabled(true);
        c.set_enabled(false);
    };
    j.clear();
    e.StepFrame(0.02f);
    EXPECT_EQ(j, (Journal{"a.Update", "d.Update"}));

    d.onUpdate = [&] {
        d.onUpdate = nullptr;
        // c lies behind d, so the pass does not go back for it; its first call comes in the next
        // frame that is stepped.
        c.set_enabled(true);
        b.gameObject().SetActive(false);
        // Enabling b while its object is inactive is not enough to get it called. It resumes after
        // SetActive(true) below, again in second place rather than at the end.
        b.set_enabled(true);
    };
    j.clear();
    e.StepFrame(0.02f);
    EXPECT_EQ(j, (Journal{"a.Update", "d.Update"}));

    b.gameObject().SetActive(true);
    j.clear();
    e.StepFrame(0.02f);
    EXPECT_EQ(j, (Journal{"a.Update", "b.Update", "c.Update", "d.Update"}));
}

// A class below one that has only Update may add the other hooks.
class UpdateAndLate : public UpdateOnly {
  public:
    using UpdateOnly::UpdateOnly;
    // The base has no LateUpdate, so dropping that hook for UpdateOnly must not carry over to this
    // class.
    void LateUpdate() override { journal().push_back(name() + ".LateUpdate"); }
};

TEST(Lifecycle, HooksAddedBelowAClassWithoutThemAreCalled) {
    Journal j;
    Engine e;
    GameObject::Create("a").AddComponent<UpdateAndLate>(&j, "a");
    e.StepFrame(0.0f);
    j.clear();
    e.StepFrame(0.0f);
    EXPECT_EQ(j, (Journal{"a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, AnInactiveObjectWakesWhenFirstActivated) {
    Journal j;
    Engine e;
    GameObject& go = GameObject::Create("sleeper");
    go.SetActive(false);
    // On an inactive object even Awake is held back; SetActive(true) then runs Awake and OnEnable
    // within the call, with no frame in between.
    go.AddComponent<Recorder>(&j, "s");
    EXPECT_TRUE(j.empty());
    go.SetActive(true);
    EXPECT_EQ(j, (Journal{"s.Awake", "s.OnEnable"}));
}

TEST(Lifecycle, HandlesToDestroyedObjectsCompareEqualToNone) {
    Journal j;
    Engine e;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    auto& rec = child.AddComponent<Recorder>(&j, "r");
    // The middle seat is empty from the start, so the count of 3 below shows that a handle to a
    // destroyed component and one never set look the same.
    std::vector<Ref<Recorder>> seats{Ref<Recorder>(&rec), nullptr, Ref<Recorder>(&rec)};
    Ref<GameObject> childRef(&child);
    Ref<Transform> transformRef(&child.transform());

    // Only the parent is named, yet the child, its transform and its recorder go with it.
    Destroy(&parent);
    e.StepFrame(0.0f);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_TRUE(transformRef == nullptr);
    for (const auto& seat : seats)
        EXPECT_TRUE(seat == nullptr);
    EXPECT_EQ(std::count(seats.begin(), seats.end(), nullptr), 3);
    EXPECT_EQ(e.ObjectCount(), 0u);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Journal j;
    Engine e;
    GameObject& go = GameObject::Create("go");
    auto& rec = go.AddComponent<Recorder>(&j, "r");
    Ref<Recorder> ref(&rec);
    Destroy(&rec);
    e.StepFrame(0.0f);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j.back(), "r.OnDestroy");
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime) {
    Engine e;
    Ref<GameObject> go(&GameObject::Create("temp"));
    Destroy(go.get(), 0.5f);
    // Runs to 0.4 s of game time, short of the 0.5 s delay; the 0.2 s below brings it to 0.6 s,
    // past the delay.
    e.RunFor(0.4, 0.1f);
    EXPECT_FALSE(go == nullptr);
    e.RunFor(0.2, 0.1f);
    EXPECT_TRUE(go == nullptr);
}

// Runs a hook when its component is destroyed.
struct DestroyHook : Component {
    std::function<void()> onDestroy;
    // The hook is called in place, not from a copy as in Recorder, so it must not clear or replace
    // itself while it runs.
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

// An actor with a trail effect as its child, and a pool that takes effects back.
struct PooledTrail {
    // Member order matters: the engine must exist before the objects below are created, and the
    // journal must outlive it because closing the engine still writes OnDisable and OnDestroy.
    Journal j;
    Engine e;
    GameObject& pool = GameObject::Create("pool");
    GameObject& actor = GameObject::Create("actor");
    GameObject& trail = GameObject::Create("trail", &actor.transform());
    Recorder& trailRecorder = trail.AddComponent<Recorder>(&j, "trail");

    void HandBack() {
        // Moving the trail to the pool takes it out of the actor's subtree, which is what saves it
        // when the actor is being destroyed.
        trail.transform().SetParent(&pool.transform());
        trail.SetActive(false);
    }
    // The trail is whole again: it is found, comes back to life and runs its frames.
    void ExpectTrailLives(const char* label) {
        EXPECT_FALSE(trail.IsDestroying()) << label;
        EXPECT_EQ(trail.GetComponent<Recorder>(), &trailRecorder) << label;
        // GetChild(0) relies on this count. A failed ASSERT leaves only this helper, not the test
        // that called it.
        ASSERT_EQ(pool.transform().childCount(), 1) << label;
        EXPECT_EQ(pool.transform().GetChild(0), &trail.transform()) << label;
        trail.SetActive(true);
        j.clear();
        e.StepFrame(0.0f);
        EXPECT_EQ(std::count(j.begin(), j.end(), "trail.Update"), 1) << label;
        // Destroys the trail again through its new parent. With the actor already gone, a count of
        // 0 shows that no object was left behind.
        Destroy(&pool);
        e.StepFrame(0.0f);
        EXPECT_EQ(e.ObjectCount(), 0u) << label;
    }
};

TEST(Lifecycle, AChildMovedOutDuringItsParentsDestructionSurvivesWhole) {
    const struct {
        const char* label;
        bool trailHandsItselfBack;  // else the actor hands it back
    } cases[] = {{"the dying parent hands its child back", false},
                 {"the child hands itself back as it is destroyed", true}};
    for (const auto& c : cases) {
        PooledTrail f;
        // The hook sits either on the actor, which is dying itself, or on the trail, which is
        // already being destroyed as its child when it moves away.
        GameObject& owner = c.trailHandsItselfBack ? f.trail : f.actor;
        owner.AddComponent<DestroyHook>().onDestroy = [&f] { f.HandBack(); };
        Ref<GameObject> trail(&f.trail);
        Destroy(&f.actor);
        f.e.StepFrame(0.0f);
        // Checked through the handle first, since f.trail would be a dangling reference if the
        // object had gone.
        ASSERT_FALSE(trail == nullptr) << c.label;
        // The pool and the trail remain; the actor is gone.
        EXPECT_EQ(f.e.ObjectCount(), 2u) << c.label;
        f.ExpectTrailLives(c.label);
    }
}

TEST(Lifecycle, AChildMovedOutBeforeTheFrameEndsIsDestroyedOnlyWhenAskedForItself) {
    for (bool destroyedItself : {false, true}) {
        PooledTrail f;
        Ref<GameObject> trail(&f.trail);
        Destroy(&f.actor);
        if (destroyedItself) Destroy(&f.trail);
        f.HandBack();
        // Destruction that reached the trail only through its parent ends with the move, while a
        // mark of its own goes along to the pool.
        EXPECT_EQ(f.trail.IsDestroying(), destroyedItself);
        f.e.StepFrame(0.0f);
        if (destroyedItself) {
            EXPECT_TRUE(trail == nullptr);
            EXPECT_EQ(f.pool.transform().childCount(), 0);
        } else {
            ASSERT_FALSE(trail == nullptr);
            f.ExpectTrailLives("moved out before the frame ended");
        }
    }
}

TEST(Lifecycle, AnObjectMovedIntoADyingObjectGoesWithIt) {
    Journal j;
    Engine e;
    GameObject& actor = GameObject::Create("actor");
    GameObject& bystander = GameObject::Create("bystander");
    bystander.AddComponent<Recorder>(&j, "bystander");
    Ref<GameObject> bystanderRef(&bystander);
    actor.AddComponent<DestroyHook>().onDestroy = [&] {
        // Runs while the actor is already being destroyed. The bystander must still go in the same
        // frame, so children listed before the hooks ran would not be enough.
        bystander.transform().SetParent(&actor.transform());
    };
    Destroy(&actor);
    e.StepFrame(0.0f);
    EXPECT_TRUE(bystanderRef == nullptr);
    EXPECT_EQ(e.ObjectCount(), 0u);
    EXPECT_EQ(j.back(), "bystander.OnDestroy");
}

TEST(Lifecycle, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopies) {
    struct Pointer : Cloneable<Pointer> {
        Ref<Transform> target;
        // A plain copy of target would still point at the original's wheel; the map swaps it for
        // the matching object in the copied tree.
        void RemapReferences(const CloneMap& map) override { map.Remap(target); }
    };
    Journal j;
    Engine e;
    GameObject& original = GameObject::Create("car");
    original.set_tag("Car");
    original.transform().set_localPosition({1, 2, 3});
    GameObject& wheel = GameObject::Create("wheel", &original.transform());
    original.AddComponent<Recorder>(&j, "rec");
    original.AddComponent<Pointer>().target = &wheel.transform();

    GameObject& copy = Instantiate(original);
    EXPECT_EQ(copy.name(), "car(Clone)");
    EXPECT_EQ(copy.tag(), "Car");
    EXPECT_EQ(copy.transform().localPosition(), Vector3(1, 2, 3));
    ASSERT_EQ(copy.transform().childCount(), 1);
    // Finding "wheel" shows that the "(Clone)" suffix goes on the root alone and that children
    // keep their names.
    Transform* copiedWheel = copy.transform().Find("wheel");
    ASSERT_NE(copiedWheel, nullptr);
    EXPECT_EQ(copy.GetComponent<Pointer>()->target.get(), copiedWheel);
    // The second pair comes from the copy, which wakes inside Instantiate without a frame and
    // keeps the label and journal of its original.
    EXPECT_EQ(j, (Journal{"rec.Awake", "rec.OnEnable", "rec.Awake", "rec.OnEnable"}));
}

}  // namespace
}  // namespace engine
