#pragma once

#include <functional>
#include <memory>
#include <string>

#include "actors/actor_enums.hpp"
#include "buildings/building_type.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "framework/game_object_pool.hpp"
#include "game/world_canvas.hpp"

// The ad-skip cool-down shared by the timer boards of one group: once a board of the group asks
// for an ad, the group's ads stay blocked for `cdTime` seconds of game time.
struct CDTime {
    float cdTime = 0;
    double blockedUntil = 0;  // game time
};

// The world-space canvas of a world scene. So far only the rising money texts of payments, the
// bare objects of the actors' bubbles, the timer boards with their diamond or ad skip and the
// capacity labels. The actors and venues reach its bubbles, boards and labels as a WorldCanvas.
class SceneCanvas : public WorldCanvas {
  public:
    CDTime cemeteryCdTime, loungeCdTime;  // lengths from the configuration's cool-down data
    bool isMissionComplet = false;        // the HUD's feature gate opened the boards' ad route
    engine::Ref<engine::GameObject> moneyTextObj;  // template of a rising money text
    std::unique_ptr<GameObjectPool> moneyTextObjPool;

    template <class V>
    void Fields(V& v) {
        v("moneyTextObj", moneyTextObj);
        v("capacityText", capacityText);
    }

    void Awake() override;
    // A money text from the pool at `pos` reading "+" + money, back in the pool after 1.6 s.
    void ShowMoneyText(engine::Vector3 pos, int money);
    engine::GameObject& CreateEmojiFrame(engine::Vector3 pos, EmojiType type) override;
    engine::GameObject& CreateTimeText(engine::Vector3 position, int cost, float timeMax,
                                       std::function<void()> action, BuildType buildType,
                                       std::string placement, std::string channel, bool isCanPlayAd,
                                       bool isUnlock) override;
    // The board's button: with diamonds for the current price, spends them on the board's channel
    // and runs its action; with too few, asks for a rewarded ad whose reward runs the action,
    // unless the board allows no ad or its group's ads are cooling down. False when neither
    // happened.
    bool PayTimeText(engine::GameObject& board);

    static void RegisterType();

  private:
    // The cool-down group of a board's venue kind; nothing for the kinds without a cool-down.
    CDTime* CoolDownGroup(BuildType buildType);
    engine::Routine ReturnAfter(engine::Ref<engine::GameObject> text, float seconds);
};
