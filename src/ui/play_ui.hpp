#pragma once

#include <memory>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "framework/game_object_pool.hpp"

class AdsCtrl;
namespace engine {
class Button;
}

// The main HUD. So far only what the framework's effects use of it (the ad controller, the pools
// of floating income texts and head badges, and the two head badges) and the offers that follow
// rewarded ads and the banner.
class PlayUI : public engine::Component {
  public:
    engine::Ref<AdsCtrl> adsCtrl;
    std::unique_ptr<GameObjectPool> addCoinTextPool;
    std::unique_ptr<GameObjectPool> addX2Pool;
    engine::Ref<engine::Transform> x2Parent;  // the scene canvas child "X2"

    // ---- offers around rewarded ads and the banner ----
    engine::Ref<engine::Button> managerBundle;  // opens the manager-bundle offer
    engine::Ref<engine::Button> newGiftBag;     // opens the new gift bag
    bool isShowmanagerBundle = false;           // the manager-bundle offer is still to be shown
    bool experienceTicketsButtonOpen = false;
    bool bannerRaised = false;  // the bottom edges stand higher while a banner shows

    // Shows or hides the new-gift-bag button.
    void SetNewGiftBagButton(bool show);
    void OpenExperienceTicketsButton();
    // Gives the HUD its full height back once the banner is gone.
    void BannerStopUIChange();

    // A badge from `addX2Pool` at `pos` playing its x2 picture.
    void ShowX2Ani(engine::Vector3 pos);
    // A badge from `addX2Pool` at `pos` showing "x" + number.
    void ShowVipHeadAni(engine::Vector3 pos, float number);

  private:
    class X2HeadAni* TakeBadge(engine::Vector3 pos);
};
