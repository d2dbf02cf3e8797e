/*
 * Checks that a listener attached to a set of keys gets each of them from the LogicNodeMgr bus and
 * gets nothing more once detached. A recorder notes the keys in order of arrival. The second test
 * goes through a scene load to see that detaching does not bring a bus back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "framework/game_event_key.hpp"
#include "framework/listener_keys.hpp"
#include "framework/logic_node_mgr.hpp"

namespace {

constexpr std::uint32_t kKeys[] = {GameEventKey::BuildingUpgrade, GameEventKey::SelectBuilding};

class KeyRecorder : public IEventListener {
  public:
    bool HandleEvent(std::uint32_t key, const EventPayload& /*payload*/) override {
        got.push_back(key);
        return true;
    }
    std::vector<std::uint32_t> got;
};

TEST(ListenerKeysTest, ListensToEveryKeyUntilDetachedFromThem) {
    engine::Engine e;
    KeyRecorder listener, stays;
    AttachListenerToKeys(listener, kKeys);
    AttachListenerToKeys(stays, kKeys);
    LogicNodeMgr& bus = LogicNodeMgr::Instance();
    for (std::uint32_t key : kKeys)
        bus.DispatchEvent(key);
    EXPECT_EQ(listener.got, std::vector<std::uint32_t>(std::begin(kKeys), std::end(kKeys)));

    DetachListenerFromKeys(listener, kKeys);
    for (std::uint32_t key : kKeys)
        bus.DispatchEvent(key);
    EXPECT_EQ(listener.got.size(), 2u);
    // Two rounds of two keys: this listener keeps receiving, and the true returned by the other
    // one does not stop an event.
    EXPECT_EQ(stays.got.size(), 4u);
}

// A listener that outlives its scene's bus detaches on its way out; that must not leave a new bus
// in the scene being loaded.
TEST(ListenerKeysTest, DetachingAfterTheBusIsGoneMakesNoNewBus) {
    engine::Engine e;
    // The next scene is built empty, so nothing in its builder asks for a bus.
    e.scenes().RegisterBuilder("Next", [](engine::Scene&) {});
    KeyRecorder listener;
    AttachListenerToKeys(listener, kKeys);
    e.scenes().LoadScene("Next");
    e.StepFrame(0.02f);
    ASSERT_FALSE(LogicNodeMgr::IsInitialized());

    DetachListenerFromKeys(listener, kKeys);
    EXPECT_FALSE(LogicNodeMgr::IsInitialized());
}

}  // namespace
