#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "game/news_feed.hpp"

class AdsCtrl;  // shop/ads_ctrl.hpp
namespace engine {
class Button;
}

// The HUD of a world scene as the missions, building models and venues reach it: its star bar,
// its building-upgrade controls, its new-customer button and news feed. The UI's HUD implements
// it; the world scene's controller, which is wired to its HUD, tells how the live one is found.
class WorldHud : public engine::Component {
  public:
    // The HUD of the live world scene; null outside one.
    static WorldHud* Current() { return locator_ ? locator_() : nullptr; }
    // Set once by the world scene's controller: how it is found.
    static void SetLocator(WorldHud* (*locator)()) { locator_ = locator; }

    engine::Ref<AdsCtrl> adsCtrl;
    engine::Ref<NewsFeed> feedsCtrl;                 // the news feed
    engine::Ref<engine::Button> newGuest;            // spawns a customer on a tap
    engine::Ref<engine::GameObject> handGuideImage;  // the hint hand

    // The feature gate: opens the features that the progress sum has reached.
    virtual void MissionCompletUpdataUI(int id, int sum) = 0;
    // Flies a star to the star bar.
    virtual void TestFlyStar(int kind) = 0;
    // Redraws the star bar of `world` from the progress points; a full bar raises the world's
    // star level by one.
    virtual void AllMapProgress(int world) = 0;
    // Shows or hides the HUD's building-upgrade controls.
    virtual void BuildingUpgradeUI(bool show) = 0;
    // Starts and ends the new-customer button's wiggle.
    virtual void NewCustomerPerform() = 0;
    virtual void NewCustomerClose() = 0;
    // Shows the controls held back until the newbie guide is over: the settings, map and star
    // buttons and the diamond bar.
    virtual void ShowMapControls() = 0;
    // Shows the manager button (the manager feature opened outside the feature gate).
    virtual void ShowManagerButton() = 0;

  private:
    static inline WorldHud* (*locator_)() = nullptr;
};
