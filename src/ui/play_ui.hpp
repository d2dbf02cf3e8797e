#pragma once

#include <memory>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "framework/game_object_pool.hpp"

class AdsCtrl;

// The main HUD. So far only what the framework's effects use of it: the ad controller, the pools
// of floating income texts and head badges, and the two head badges.
class PlayUI : public engine::Component {
  public:
    engine::Ref<AdsCtrl> adsCtrl;
    std::unique_ptr<GameObjectPool> addCoinTextPool;
    std::unique_ptr<GameObjectPool> addX2Pool;
    engine::Ref<engine::Transform> x2Parent;  // the scene canvas child "X2"

    // A badge from `addX2Pool` at `pos` playing its x2 picture.
    void ShowX2Ani(engine::Vector3 pos);
    // A badge from `addX2Pool` at `pos` showing "x" + number.
    void ShowVipHeadAni(engine::Vector3 pos, float number);

  private:
    class X2HeadAni* TakeBadge(engine::Vector3 pos);
};
