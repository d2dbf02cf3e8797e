/*
 * Checks that a low memory notice calls its subscribers in order while they destroy objects or
 * change the subscriptions. Listener components subscribe in Awake with themselves as owner, and
 * Raise then runs the handlers directly, without a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/low_memory.hpp"

namespace engine {
namespace {

// Listens for the notice on behalf of its object, the way game components do.
class Listener : public Cloneable<Listener> {
  public:
    std::vector<std::string>* journal = nullptr;
    std::function<void(Listener&)> onNotice;

    void Awake() override {
        // The owner handle is what protects the captured this: a handler whose owner is gone is
        // skipped, so Listener needs no unsubscribe step.
        LowMemoryNotice::Current().Subscribe([this] { Heard(); }, Ref<Object>(this));
    }

  private:
    void Heard() {
        journal->push_back(gameObject().name());
        // The hook may destroy this component at once, and onNotice with it, so a copy is run and
        // no member is touched afterwards.
        if (auto hook = onNotice) hook(*this);
    }
};

struct LowMemoryFixture : ::testing::Test {
    Listener& Add(const std::string& name) {
        Listener& l = engine.CreateGameObject(name).AddComponent<Listener>();
        // Awake has already subscribed by now, so the journal must be set before a notice is
        // raised.
        l.journal = &journal;
        return l;
    }
    Engine engine;
    std::vector<std::string> journal;
};

TEST_F(LowMemoryFixture, HandlersRunInOrderAndMayDestroyTheirOwnObjectOrTheNext) {
    Add("a").onNotice = [](Listener& self) { Destroy(&self.gameObject()); };
    Listener& b = Add("b");
    Listener& c = Add("c");
    b.onNotice = [other = Ref<GameObject>(&c.gameObject())](Listener&) {
        Engine::Current().DestroyImmediate(other.get());
    };
    Add("d").onNotice = [](Listener& self) {
        Engine::Current().DestroyImmediate(&self.gameObject());
    };

    LowMemoryNotice::Current().Raise();
    // c is missing because b destroyed it before its turn; a and d were heard before removing
    // themselves.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "d"}));
    engine.StepFrame(0.02f);
    journal.clear();
    LowMemoryNotice::Current().Raise();
    EXPECT_EQ(journal, std::vector<std::string>{"b"});
}

TEST_F(LowMemoryFixture, AHandlerMayUnsubscribeItselfAndOneAddedDuringTheNoticeWaitsForTheNext) {
    LowMemoryNotice& notice = LowMemoryNotice::Current();
    int onceId = 0;
    // Captured by reference, because the id is known only after Subscribe has returned.
    onceId = notice.Subscribe([&] {
        journal.push_back("once");
        notice.Unsubscribe(onceId);
        notice.Subscribe([&] { journal.push_back("late"); });
    });
    Add("kept");

    notice.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"once", "kept"}));
    journal.clear();
    notice.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"kept", "late"}));
}

}  // namespace
}  // namespace engine
