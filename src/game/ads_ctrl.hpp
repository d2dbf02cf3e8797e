#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/prefab.hpp"
#include "game/ads_double.hpp"
#include "game/ads_efficient.hpp"
#include "game/ads_items.hpp"
#include "game/ads_scene_interaction.hpp"

// Whether a scene interaction offer runs.
enum class ADSState { ON = 0, OFF = 1 };

// The HUD's ad-offer controller: it ticks the offers, shows at most `MaxShowAdNumber` of the
// ready ones at once (offers that exclude each other wait), holds the running boosts' flags that
// the game controller, the building models and the spawner read, and reveals the HUD's map
// controls once the newbie guide is over. Of the scene interactions (0 the money plane, 1 the
// diamond plane, 2 the VIP car, 3 the coin plane) it queues the ready ones and runs one at a time.
class AdsCtrl : public engine::Cloneable<AdsCtrl> {
  public:
    static constexpr int kBurstItem = 5;  // in `adsEfficients`: the burst of extra customers
    static constexpr int kVipInteraction = 2;

    static void RegisterType();
    // Once per world scene from the HUD's start-up: the controller's first child (the offer
    // buttons) moves into the HUD as its second child, and every offer is set up.
    void InIt();
    // The offers' frame steps once the HUD opened the VIP feature, the display queue, once the
    // newbie guide is not running the HUD's map controls, and last the start of the next scene
    // interaction.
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
    engine::Prefab planeperfab;     // the ad plane's template
    bool IsStartTest = true;        // the next scene interaction may start
    bool IsVIPEndOfProcess = true;  // no VIP visit under way
    bool IsVIPPrevious = false;     // the VIP on the road was received in an earlier run
    // Ready scene interactions; the running one stays at the head until it ends.
    std::vector<engine::Ref<AdsSceneInteraction>> AdsIsEnable;
    bool IsShowMap = false;   // the HUD's map controls show (the newbie guide is over)
    int MaxShowAdNumber = 3;  // offer buttons shown at most at once
    std::vector<engine::Ref<AdsItems>> ShowItemList;      // offers whose button is on screen
    std::vector<engine::Ref<AdsItems>> WaitShowItemList;  // ready offers waiting for room

    // The offers whose data id is `id` are unlocked.
    void UnlockAds(int id);
    // The daily refresh: every watched count back to 0.
    void ResetAdsNumber();
    // True while `adsItems` may not show: it runs or is busy, or its collision list names an
    // offer on screen or a boost that runs or is busy.
    bool JudgeIsCollision(const AdsItems& adsItems) const;
    // `adsItems` leaves the offers on screen.
    void ListOneReMove(const AdsItems& adsItems);
    void ADSStateON() { ADS_state = ADSState::ON; }

    // A ready scene interaction joins the queue; the VIP car only while a VIP grave is free for
    // it (and not the last one while a VIP is already on the way).
    void GoInLine(AdsSceneInteraction& interaction);
    // The head of the queue starts.
    void ListOneShow();
    // The head of the queue leaves it, except a VIP received in an earlier run.
    void ListOneReMove();
    // The running scene interaction has ended: the next one may start.
    void Leave();

    template <class V>
    void Fields(V& v) {
        v("adsEfficients", adsEfficients);
        v("adsSceneInteractions", adsSceneInteractions);
        v("adsDouble", adsDouble);
        v("planeperfab", planeperfab);
        v("MaxShowAdNumber", MaxShowAdNumber);
    }

  private:
    void ShowWaiting();
    void StartNextInteraction();
};
