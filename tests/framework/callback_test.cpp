/*
 * Checks the callback lists CallBack and ResultCallBack: combining with +=, removing with -=,
 * invoking, and the value returned. Recorder writes its name into a vector shared through a
 * pointer, so a test reads the call order from one place, while closures count through captured
 * locals. RecordingComponent sits on an engine object, which lets the last test destroy the target
 * of a bound method between two calls.
 */
#include "framework/callback.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"

namespace {

struct Recorder {
    // Borrowed, so that several recorders append to one sequence; the vector must outlive the
    // calls made through them.
    std::vector<std::string>* calls;
    std::string name;
    void Hit() { calls->push_back(name); }
    bool Yes() { return true; }
    bool No() { return false; }
};

class RecordingComponent : public engine::Component {
  public:
    int hits = 0;
    void Hit() { ++hits; }
};

}  // namespace

TEST(CallBack, CombinesInOrderAndRemovesTheLastEqualEntry) {
    std::vector<std::string> calls;
    Recorder a{&calls, "a"}, b{&calls, "b"};
    CallBack<> cb;
    EXPECT_FALSE(cb);
    cb.Invoke();  // empty: nothing happens

    cb += CallBack<>::Bind<&Recorder::Hit>(a);
    cb += CallBack<>::Bind<&Recorder::Hit>(b);
    cb += CallBack<>::Bind<&Recorder::Hit>(a);  // the same entry may stand twice
    cb();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

    calls.clear();
    cb -= CallBack<>::Bind<&Recorder::Hit>(a);  // a fresh binding is equal: removes the last a
    cb();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    cb -= CallBack<>::Bind<&Recorder::Hit>(b);
    cb -= CallBack<>::Bind<&Recorder::Hit>(b);  // nothing left to remove: no change
    cb -= CallBack<>::Bind<&Recorder::Hit>(a);
    EXPECT_FALSE(cb);
    EXPECT_TRUE(cb == nullptr);
}

TEST(CallBack, ClosuresHaveTheirOwnIdentity) {
    int count = 0;
    CallBack<int> add = [&](int n) { count += n; };
    CallBack<int> lookAlike = [&](int n) { count += n; };
    CallBack<int> list = add + lookAlike + add;
    // The two lambdas have the same text but are separate closures, so this leaves both entries of
    // add: 5 + 5 gives 10.
    list -= lookAlike;
    EXPECT_EQ(list.Count(), 2u);
    list(5);
    EXPECT_EQ(count, 10);

    CallBack<int> copy = add;  // a copy removes the closure it was copied from
    list -= copy;
    list -= copy;
    EXPECT_FALSE(list);
}

TEST(CallBack, RemovingACombinationTakesItsLastRun) {
    std::vector<std::string> calls;
    Recorder a{&calls, "a"}, b{&calls, "b"};
    auto ca = CallBack<>::Bind<&Recorder::Hit>(a);
    auto cbb = CallBack<>::Bind<&Recorder::Hit>(b);
    CallBack<> list = ca + cbb + ca + cbb + ca;
    // The list is a b a b a. Its last a b pair stands at the third and fourth places, and taking
    // it out leaves a b a.
    list -= ca + cbb;
    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

TEST(CallBack, AnInvocationRunsTheListAsItStoodWhenItBegan) {
    int first = 0, added = 0;
    CallBack<> list;
    CallBack<> late = [&] { ++added; };
    CallBack<> self;
    // Assigned after its declaration because the closure refers to self by reference when it
    // removes itself.
    self = [&] {
        ++first;
        list -= self;  // removing itself mid-run
        list += late;  // and adding another
    };
    list += self;
    list();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);
    list();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
}

TEST(ResultCallBack, ReturnsTheLastResultOrADefault) {
    std::vector<std::string> calls;
    Recorder r{&calls, "r"};
    ResultCallBack<bool> check;
    EXPECT_FALSE(check());
    check += ResultCallBack<bool>::Bind<&Recorder::Yes>(r);
    check += ResultCallBack<bool>::Bind<&Recorder::No>(r);
    // No runs last and decides the result, although Yes ran before it; once No is removed, Yes is
    // last.
    EXPECT_FALSE(check());
    check -= ResultCallBack<bool>::Bind<&Recorder::No>(r);
    EXPECT_TRUE(check());
    ResultCallBack<int, int, int> sum = [](int x, int y) { return x + y; };
    EXPECT_EQ(sum(2, 3), 5);
}

TEST(CallBack, AMethodOfADestroyedObjectIsSkipped) {
    engine::Engine e;
    auto& go = engine::GameObject::Create("holder");
    auto& component = go.AddComponent<RecordingComponent>();
    CallBack<> cb = CallBack<>::Bind<&RecordingComponent::Hit>(component);
    cb();
    EXPECT_EQ(component.hits, 1);
    // The counter goes with the component, so the call below has no expectation after it: getting
    // through it is the check.
    e.DestroyImmediate(&go);
    cb();  // must not touch the destroyed component
}
