/*
 * Runs the spawn rule of one kind of scene pickup. IninValue has to come first, since OnUpdate
 * does nothing until the configuration row is found; OnUpdate then counts frame time and calls
 * Grow. Grow moves the drawn spot out of the free list, and the pickup's finish callback reports
 * that spot to the owning manager. Taken puts a spot back and lowers the count.
 */
#include "game/random_msg.hpp"

#include <algorithm>
#include <string>

#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/random.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"
#include "game/items_base.hpp"
#include "game/scene_item_random_manager.hpp"
#include "game/shop_state.hpp"

namespace {

// The A/B table switches the pickups of this row off.
bool SwitchedOff(int configId) {
    return (configId == RandomMsg::kDiamondsRow && AbData::Get(AbData::scene_diamond) == 1) ||
           (configId == RandomMsg::kCoinRow && AbData::Get(AbData::scene_coin) == 1);
}

}  // namespace

void RandomMsg::IninValue(engine::Transform& spawner) {
    timer = 0;
    isFirst = false;
    parent = &spawner;
    hasMessage = false;
    if (const GameData* gd = DataCenter::Instance().gd.get()) {
        const auto row = gd->adsmessageDict.find(configId);
        if (row != gd->adsmessageDict.end()) {
            message = row->second;
            hasMessage = true;
        }
    }
    if (!hasMessage)
        Log::Error("SceneItemRandomManager: 配置表adsmessage中找不到键值：" +
                   std::to_string(configId) + "; the rule grows nothing");
    curDuration = static_cast<float>(message.FirstResurrectionTime);
    // Copies are made from the hidden template, which is why Grow activates each copy itself.
    if (engine::GameObject* item = itemTemplate.get()) item->SetActive(false);
}

void RandomMsg::OnUpdate() {
    if (!hasMessage) return;
    if (curCount < maxCount) {
        timer += engine::Time::deltaTime();
        if (timer > curDuration) {
            timer = 0;
            Grow();
        }
    } else {
        // A full rule holds its timer at 0, so a whole interval passes after a pickup is taken
        // before the next one grows.
        timer = 0;
    }
}

void RandomMsg::Grow() {
    // OnUpdate has already zeroed the timer, so any early return in Grow waits out another
    // interval. This one also leaves the interval's length unchanged.
    if (SwitchedOff(configId)) return;
    curDuration = static_cast<float>(ShopState::IsNoAds() ? message.noAdsResurrectionTime
                                                          : message.ResurrectionTime);
    engine::Transform* root = pointListRoot.get();
    engine::Transform* holder = parent.get();
    const engine::GameObject* item = itemTemplate.get();
    if (!root || !holder || !item) {
        Log::Warn("SceneItemRandomManager: rule " + std::to_string(configId) +
                  " lacks its spots, its template or its parent; nothing grows");
        return;
    }
    if (root->childCount() == 0) return;

    engine::Transform* point =
        root->GetChild(engine::Random::Current().Range(0, root->childCount()));
    engine::GameObject& copy = engine::Instantiate(*item, holder);
    // Checked before the spot is moved and the count raised, so a wrong template uses up neither.
    ItemsBase* pickup = copy.GetComponent<ItemsBase>();
    if (!pickup) {
        Log::Warn("SceneItemRandomManager: the template of rule " + std::to_string(configId) +
                  " is no pickup; nothing grows");
        engine::Destroy(&copy);
        return;
    }
    copy.transform().set_position(point->position());
    copy.SetActive(true);
    // Leaving the root takes the spot out of childCount, so it cannot be drawn again while its
    // pickup lies there.
    point->SetParent(holder);

    // A copy carries what its template held; the spot's return comes first, the pickup's own
    // removal follows when it starts.
    const engine::Ref<SceneItemRandomManager> owner(
        holder->gameObject().GetComponent<SceneItemRandomManager>());
    const engine::Ref<engine::Transform> spot(point);
    // The callback captures the rule's id and two references it checks when it runs, not `this`,
    // so it does not depend on where this struct lives.
    const int rule = configId;
    pickup->finishCallback = CallBack<>([owner, spot, rule] {
        SceneItemRandomManager* manager = owner.get();
        engine::Transform* taken = spot.get();
        if (manager && taken) manager->PickupTaken(rule, *taken);
    });
    ++curCount;
}

void RandomMsg::Taken(engine::Transform& point) {
    if (engine::Transform* root = pointListRoot.get()) point.SetParent(root);
    // Held at 0, because a negative count would let more than `maxCount` pickups grow.
    curCount = std::max(curCount - 1, 0);
}
