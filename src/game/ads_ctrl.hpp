#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "game/ads_efficient.hpp"
#include "game/ads_scene_interaction.hpp"

// The HUD's ad-offer controller. So far only its frame step's reveal of the HUD's map controls
// once the newbie guide is over, the boost flags the income pop-up, the game
// controller, the spawner and the building models read, the map-controls flag, the timed ad
// items, the switch of the ad display, the VIP offer's flags, the feature flags and offer unlocks
// the HUD's feature gate sets, which only keep what they were given, and the daily reset of the
// offers' counts, which only counts its calls.
class AdsCtrl : public engine::Cloneable<AdsCtrl> {
  public:
    static constexpr int kBurstItem = 5;  // the burst of extra customers

    static void RegisterType();
    // Once per world scene, as soon as the newbie guide is not running: `IsShowMap` and the HUD's
    // map controls shown.
    void Update() override;

    bool IsADSDouble = false;       // the double-income boost runs
    bool IsADSReduceCosts = false;  // the cost-reduction boost runs
    bool IsShowMap = false;         // the HUD's map controls show (the newbie guide is over)
    bool IsADSFlows = false;        // the passenger-flow boost runs
    bool adsStateOn = false;        // the ad display is switched on
    std::vector<AdsEfficient> adsEfficients = std::vector<AdsEfficient>(kBurstItem + 1);
    int resetAdsNumberCount = 0;

    void ResetAdsNumber() { ++resetAdsNumberCount; }

    bool X2BtnProgressComplete = false;   // the double-income offer may start
    bool vipBtnProgressComplete = false;  // the offers may tick
    std::vector<int> unlockedAds;         // the offer ids unlocked, in order
    void UnlockAds(int id) { unlockedAds.push_back(id); }
    void ADSStateON() { adsStateOn = true; }

    // So far only the VIP flags and the scene offers the arrival road reaches (index 2: the VIP
    // car), and the end of the running offer, which only counts its calls.
    static constexpr int kVipInteraction = 2;
    std::vector<engine::Ref<AdsSceneInteraction>> adsSceneInteractions;
    bool IsVIPEndOfProcess = true;  // no VIP visit under way
    bool IsVIPPrevious = false;     // the VIP on the road was received in an earlier run
    int leaveCount = 0;
    void Leave() { ++leaveCount; }
};
