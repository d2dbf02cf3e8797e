#pragma once

#include <string>

#include "framework/callback.hpp"
#include "game/ad_gate.hpp"

class GameManager;

// The ads of one world scene: rewarded videos with the bookkeeping of a watched ad, the
// interstitials, and the HUD offers and banner that go with them. The world scene's controller
// holds it and hands it to its `World`; it reaches the HUD, the wallet and the world number through
// that controller.
class WorldAds : public AdGate {
  public:
    explicit WorldAds(GameManager& game) : game_(game) {}
    WorldAds(const WorldAds&) = delete;
    WorldAds& operator=(const WorldAds&) = delete;

    // Whether interstitials are open; until they are, none is asked for.
    bool openInsertAd = false;

    // The one entry for a reward earned by watching a rewarded video at `placement`. With the
    // no-ads product owned, or an ad ticket spent for it, `action` runs at once; otherwise a video
    // is asked for and `action`, with the bookkeeping of a watched ad, runs in a frame after the
    // video was watched. While a video is pending a further request is refused with a toast.
    void PlayAd(const std::string& placement, CallBack<> action) override;
    // Spends an ad ticket on `channel` when the player holds one.
    bool IsUseAdTickes(const std::string& channel);
    // Counts a paid rewarded ad and reports the milestone counts.
    void RewardAdCountLog();
    // Asks the ad gate for an interstitial once the HUD has opened them and no-ads is not owned.
    void TryShowInsertAd(const std::string& placement, InterstitialType interstitialType) override;
    void OpenInsertAd() override { openInsertAd = true; }
    // The HUD offers that follow the offline-earnings panel.
    void ShowShopNoadsAndManagerProduct();
    // Hides the banner and gives the HUD its full height back (after the no-ads purchase).
    void StopBanner();

  private:
    // Queues the HUD's gift-pack panel; its showing counts against the per-launch and daily caps.
    void QueueGiftPackAfterAd();

    GameManager& game_;  // the controller that holds this owner
};
