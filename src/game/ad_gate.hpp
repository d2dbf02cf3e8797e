#pragma once

#include <string>

#include "framework/callback.hpp"

enum class InterstitialType;

// The ads of a world scene, which need the shop and the publisher's services above every other
// folder: the world scene's controller fills it, and code of any folder reaches it through
// `World::Current()`.
class AdGate {
  public:
    virtual ~AdGate() = default;

    // The one entry for a reward earned by watching a rewarded video at `placement`.
    virtual void PlayAd(const std::string& placement, CallBack<> action) = 0;
    // Asks for an interstitial at `placement` where the game's gating allows one.
    virtual void TryShowInsertAd(const std::string& placement,
                                 InterstitialType interstitialType) = 0;
};
