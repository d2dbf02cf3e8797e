#pragma once

#include <string>

#include "framework/callback.hpp"

// The six points of play at which an interstitial may be asked for.
enum class InterstitialType {
    inter_tip = 0,
    inter_task = 1,
    inter_taskgroup = 2,
    inter_star = 3,
    inter_upgradebuilding = 4,
    inter_openupgradeui = 5,
};

// The ads of a world scene, which need the shop and the publisher's services above every other
// folder: the ad owner held by the world scene's controller fills it, and code of any folder
// reaches it through `World::Current()`.
class AdGate {
  public:
    virtual ~AdGate() = default;

    // The one entry for a reward earned by watching a rewarded video at `placement`.
    virtual void PlayAd(const std::string& placement, CallBack<> action) = 0;
    // Asks for an interstitial at `placement` where the game's gating allows one.
    virtual void TryShowInsertAd(const std::string& placement,
                                 InterstitialType interstitialType) = 0;
    // From now on interstitials may be asked for.
    virtual void OpenInsertAd() = 0;
};
