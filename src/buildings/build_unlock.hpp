#pragma once

#include <functional>
#include <string>

#include "data/progress_records.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

// The countdown widget of an area that opens on a timer: the remaining time, the diamond price of
// finishing at once (falling in tenths of the full price with the remaining time), a button that
// skips time with a rewarded ad and one that pays the price. The area ticks it once per second.
class BuildUnlock : public engine::Cloneable<BuildUnlock> {
  public:
    engine::Ref<engine::GameObject> buildUnlockObj;
    SceneModuleUnlockData sceneModuleUnlockData;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> curCostText;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> costButton;
    engine::Ref<engine::Image> timeImage;
    int cost = 0;           // the full diamond price
    int curCost = 0;        // the price at the remaining time
    int unlockTime = 0;     // the whole countdown, seconds
    int curUnlockTime = 0;  // seconds left
    int adSkipTime = 30;    // seconds one ad removes
    int adSkipCount = 0;    // ads still allowed
    std::string adSkipKey;  // where the ads still allowed are stored
    std::string skipText;
    std::function<void()> action;  // run after each ad skip (the dialog's refresh)

    // Binds the widget to the area's row: finds its parts under `buildUnlockObj`, takes the row's
    // countdown and ad skips (the count stored under `skipCountKey` when there is one) and binds
    // the buttons: the ad button plays an ad for `placement`, the diamond button finishes at once
    // with diamonds spent on `channel`. With no ad left the ad button hides. Binding again
    // replaces the earlier binding.
    void Init(int fullPrice, const SceneModuleUnlockData& row, const std::string& placement,
              const std::string& skipCountKey, const std::string& channel);
    // One second of countdown: the time text, the fill and the price follow.
    void BuildUnlockTimer();
    bool SkipCountOver() const { return adSkipCount <= 0; }
    // Hides the ad button and moves the diamond button to the middle.
    void SkipCountOverAction();
    // One ad skip: `adSkipTime` seconds less (possibly below 0) and one skip less, stored.
    void AdReward();
    // The widget's own diamond finish: with diamonds for the current price it spends them on
    // `channel`, leaves no time, unbinds its diamond button and hides; the area opens at its next
    // tick. With too few diamonds only a toast.
    void CostDiamondsUnlcok(const std::string& channel);
    // The widget's texts in the player's language.
    void Language();

    // The diamond price with `remaining` of `total` seconds left (see
    // TimeText::PriceOfTimeLeft, rounded up to a multiple of 5).
    static int PriceAt(int remaining, int total, int fullPrice);

    template <class V>
    void Fields(V& v) {
        v("buildUnlockObj", buildUnlockObj);
    }
    void RemapReferences(const engine::CloneMap& map) override;
    static void RegisterType();

  private:
    bool languageBound_ = false;
};
