#pragma once

#include <string>
#include <vector>

#include "engine/content_values.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "game/panel_haviour_handler.hpp"

class AdsCtrl;
class adsplane;
namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

// The kinds of ad offer; storage keys use the member names.
enum class ADSTag {
    Ads_ASumOfMoney = 0,
    Ads_VIP = 1,
    Ads_SpeedFast = 2,
    Ads_ReduceCosts = 3,
    Ads_Double = 4,
    Ads_ASumOfDiamonds = 5,
    Ads_CustomerFlows = 6,
    Ads_ASumOfCoin = 7,
    Ads_MoveSpeed = 8,
    Ads_SpecialEven = 9,
    Ads_SpecialEven2 = 10,
};

// Content gives the kind as its number.
inline void ReadValue(const engine::json::Json& j, ADSTag& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}

// "Ads_SpeedFast" and so on; empty for a value outside the enumeration.
std::string AdsTagName(ADSTag tag);

// One rewarded-ad offer of the HUD: a button that comes up with a reading ring once its cool-down
// is over, a panel that explains the offer, and the ad that grants it. The offer kinds derive
// from it; the controller (`AdsCtrl`) queues their buttons.
class AdsItems : public PanelHaviourHandler {
  public:
    ADSTag Ads_tag = ADSTag::Ads_ASumOfMoney;
    int DataId = 0;            // the offer's row of the ad-message table
    bool IsEffective = false;  // the offer's effect runs
    bool IsEnable = true;      // the cool-down clock may run
    engine::Ref<engine::Button> Btn_close, Btn_Show, Btn_StartAds;  // decline, HUD button, watch
    engine::Ref<engine::Transform> Ads_UI;                          // the offer's panel
    engine::Ref<engine::GameObject> keepoutMask;                    // optional overlay
    engine::Ref<engine::GameObject> BtnTextGet;                     // watch an ad
    engine::Ref<engine::GameObject> BtnTextFree;                    // free: no-ads is owned
    engine::Ref<engine::GameObject> BtnTextTickts;                  // an ad ticket pays
    float AdsCameraSize = 20;  // the camera's zoom on a scene offer
    float firstResurrectionTime = 0, ResurrectionTime = 0, EffectiveTime = 0, readingtime = 0;
    float timer = 0;        // cool-down progress, seconds
    float effecttimer = 0;  // effect time left, seconds
    float restime = 0;      // the running cool-down's length, seconds
    float NoAdsResurrectionTime = 0, ResurrectionAddTime = 0;
    engine::Ref<engine::Image> progress;  // the HUD button's reading ring
    bool isStartProgress = false;
    float progressTimer = 0;
    static constexpr const char* RecordData = "recordData";
    static constexpr const char* EnableData = "enableData";
    bool IsUnlock = true;  // false for offers a mission unlocks
    bool OnUse = false;    // busy: neither counts down nor shows
    std::vector<int> CollisionList;
    bool unlockSwitch = false;         // the row's openAds is false: the offer never runs
    engine::Ref<::adsplane> adsplane;  // the plane of a scene interaction while it flies
    engine::Ref<AdsCtrl> ctrl;         // the controller that queues this offer (set by its InIt)

    void ShowPanel() override;
    void HidePanel() override { PanelClose(); }

    // Shows the watch caption and binds the HUD button, the decline and the watch button.
    virtual void Init();
    // The times, the collision list and the switch of the row `dataId`; a missing row is logged
    // and leaves the offer switched off.
    virtual void LoadData(int dataId);
    virtual void PanelClose();
    virtual void PanelShow();
    // The reward of the ad: the panel closes and the effect starts (the burst offer turns busy).
    virtual void StartAds();
    // The watch button's caption: free with no-ads, ticket while one is held, else watch.
    virtual void StateUI();
    // Shows the HUD button and starts the reading ring.
    virtual void BtnShow();
    // Whole seconds since the stored offline stamp of the live world; 0 without one.
    virtual int GetOfflineTime();
    // The reading ring: true once it ran out and the button went away.
    virtual bool ProgressFillAmount();
    virtual void CountEffectTime();
    // The camera travels to the scene point `pos` (unless the player keeps it still), then the
    // panel opens.
    virtual void CameraMove(engine::Vector3 pos);
    // The scene interaction `x`, the head of the controller's queue, starts: the VIP car is sent
    // or a plane flies in.
    virtual void ListOneTrue(AdsItems& x);
    // The placement the offer's ad is asked for ("Ads_Money", "Ads_Speed" and so on).
    virtual std::string AdsManageStr() const;
    // The daily reset of the offer's watched count (the kinds with one override it).
    virtual void RefreshAdsNumber() {}
    // The controller's frame step of the offer (the kinds that tick override it).
    virtual void AdsUpdate() {}

    void UnlockAd() { IsUnlock = true; }
    // The flag or call of the running effect of this kind.
    void EffectState(bool iseffect);
    // A copy of the controller's plane template under the scene's "Ads" object becomes this
    // offer's plane.
    void showplane();

    // The cool-down that starts when the offer becomes ready, after `watchedCount` ads watched
    // for it today.
    float NextResurrectionTime(int watchedCount) const;
    // w + "reward_" + tag name + suffix, w the live world's number.
    std::string WorldKey(const char* suffix) const;

    template <class V>
    void ItemFields(V& v) {
        v("Ads_tag", Ads_tag);
        v("DataId", DataId);
        v("IsEnable", IsEnable);
        v("Btn_close", Btn_close);
        v("Btn_Show", Btn_Show);
        v("Btn_StartAds", Btn_StartAds);
        v("Ads_UI", Ads_UI);
        v("keepoutMask", keepoutMask);
        v("BtnTextGet", BtnTextGet);
        v("BtnTextFree", BtnTextFree);
        v("BtnTextTickts", BtnTextTickts);
        v("progress", progress);
        v("IsUnlock", IsUnlock);
        v("AdsCameraSize", AdsCameraSize);
    }

    // The watched count today, as stored under `AdsNumberString`.
    int WatchedCount() const;

  protected:
    // The panel grows in and its overlay shows.
    void OpenPanel();

    // The boosts and the scene interactions count the ads watched for them today, under
    // AdsTagName + "_" + `family` + "_AdsNumber", and keep their cool-down's progress in the store.
    std::string AdsNumberString;  // the key of the watched count
    bool FirstLogin = false;      // a fresh cool-down has the first-login length
    float storedTimer_ = -1;      // the cool-down progress last written
    std::string WatchedCountKey(const char* family) const;
    // One ad more today; a count at the top of an int stays there.
    void CountWatched() const;
    // The cool-down as stored: its length after today's ads, the progress with the offline
    // seconds added (a cool-down that would have ended while the game was closed starts again),
    // and the first-login length for a fresh one.
    void RestoreCoolDown();
    // The cool-down's progress, written when it changed.
    void StoreCoolDown();

  private:
    void StopReading();
    engine::Routine CameraTravel(engine::Vector3 target);
};
