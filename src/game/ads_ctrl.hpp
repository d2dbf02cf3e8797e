#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "game/ads_double.hpp"
#include "game/ads_efficient.hpp"
#include "game/ads_items.hpp"
#include "game/ads_scene_interaction.hpp"

// Whether a scene interaction offer runs.
enum class ADSState { ON = 0, OFF = 1 };

// The HUD's ad-offer controller: it ticks the offers, shows at most `MaxShowAdNumber` of the
// ready ones at once (offers that exclude each other wait), holds the running boosts' flags that
// the game controller, the building models and the spawner read, and reveals the HUD's map
// controls once the newbie guide is over. So far of the scene offers (the ad plane, the VIP car)
// only the VIP flags, the ones the arrival road reaches (index 2: the VIP car), and the end of the
// running one, which only counts its calls.
class AdsCtrl : public engine::Cloneable<AdsCtrl> {
  public:
    static constexpr int kBurstItem = 5;  // in `adsEfficients`: the burst of extra customers
    static constexpr int kVipInteraction = 2;

    static void RegisterType();
    // Once per world scene from the HUD's start-up: the controller's first child (the offer
    // buttons) moves into the HUD as its second child, and every offer is set up.
    void InIt();
    // The offers' frame steps once the HUD opened the VIP feature, the display queue, and once
    // the newbie guide is not running the HUD's map controls.
    void Update() override;

    ADSState ADS_state = ADSState::OFF;
    bool IsADSDouble = false;             // the double-income boost runs
    bool IsADSFlows = false;              // the passenger-flow boost runs
    bool IsADSReduceCosts = false;        // the cost-reduction boost runs
    bool X2BtnProgressComplete = false;   // the double-income offer may start
    bool vipBtnProgressComplete = false;  // the offers may tick
    std::vector<engine::Ref<AdsEfficient>> adsEfficients;
    std::vector<engine::Ref<AdsSceneInteraction>> adsSceneInteractions;
    engine::Ref<AdsDouble> adsDouble;
    bool IsVIPEndOfProcess = true;  // no VIP visit under way
    bool IsVIPPrevious = false;     // the VIP on the road was received in an earlier run
    bool IsShowMap = false;         // the HUD's map controls show (the newbie guide is over)
    int MaxShowAdNumber = 3;        // offer buttons shown at most at once
    std::vector<engine::Ref<AdsItems>> ShowItemList;      // offers whose button is on screen
    std::vector<engine::Ref<AdsItems>> WaitShowItemList;  // ready offers waiting for room
    int leaveCount = 0;

    // The offers of `adsEfficients` whose data id is `id` are unlocked.
    void UnlockAds(int id);
    // The daily refresh: every watched count back to 0.
    void ResetAdsNumber();
    // True while `adsItems` may not show: it runs or is busy, or its collision list names an
    // offer on screen or a boost that runs or is busy.
    bool JudgeIsCollision(const AdsItems& adsItems) const;
    // `adsItems` leaves the offers on screen.
    void ListOneReMove(const AdsItems& adsItems);
    void ADSStateON() { ADS_state = ADSState::ON; }
    void Leave() { ++leaveCount; }

    template <class V>
    void Fields(V& v) {
        v("adsEfficients", adsEfficients);
        v("adsSceneInteractions", adsSceneInteractions);
        v("adsDouble", adsDouble);
        v("MaxShowAdNumber", MaxShowAdNumber);
    }

  private:
    void ShowWaiting();
};
