#pragma once

#include <memory>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "framework/game_object_pool.hpp"

class AdsCtrl;

// The main HUD. So far only what the framework's effects use of it (the ad controller, the pools
// of floating income texts and head badges, and the two head badges) and what the game
// controller's core calls: the daily reset of the ad offers, the world tip and the start hook.
class PlayUI : public engine::Component {
  public:
    engine::Ref<AdsCtrl> adsCtrl;
    std::unique_ptr<GameObjectPool> addCoinTextPool;
    std::unique_ptr<GameObjectPool> addX2Pool;
    engine::Ref<engine::Transform> x2Parent;  // the scene canvas child "X2"
    engine::Ref<engine::GameObject> WordTip;  // the marker of a newly opened world

    // A badge from `addX2Pool` at `pos` playing its x2 picture.
    void ShowX2Ani(engine::Vector3 pos);
    // A badge from `addX2Pool` at `pos` showing "x" + number.
    void ShowVipHeadAni(engine::Vector3 pos, float number);
    // The daily reset of the ad offers' counts, when the ad controller is there.
    void ResetAdsNumber();
    // Hides the world tip and remembers that it was seen ("Word2TipisShow" = 1).
    void WorldTipFalse();
    // A hook of the start button; it has nothing to do.
    void GameStartClick() {}

  private:
    class X2HeadAni* TakeBadge(engine::Vector3 pos);
};
