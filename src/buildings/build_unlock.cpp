/*
 * Runs the countdown widget of one area from its configuration row. Init finds the parts by path
 * and binds the buttons, after which the tick, the ad reward and the diamond payment all lower the
 * same curUnlockTime. Only the tick redraws time, fill and price, so an ad skip shows in them one
 * tick later. The ad skips left are written to the preference store here; the seconds left are
 * not.
 */
#include "buildings/build_unlock.hpp"

#include <algorithm>
#include <string>

#include "buildings/dialog_support.hpp"
#include "buildings/time_text.hpp"
#include "data/enums.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/stored_number.hpp"
#include "game/time_manager.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"
#include "sdk/game_ga_event.hpp"

namespace {

// Looks up a component by its path below root. A path that leads nowhere is logged and gives an
// empty reference, so one renamed scene object costs a warning and a part that does not update.
template <class T>
engine::Ref<T> Part(engine::GameObject& root, const char* path) {
    engine::Transform* found = root.transform().Find(path);
    if (!found) {
        Log::Warn(std::string("BuildUnlock: no part ") + path + " under " + root.name());
        return {};
    }
    return engine::Ref<T>(found->gameObject().GetComponent<T>());
}

void SetButtonActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* b = button.get()) b->gameObject().SetActive(active);
}

}  // namespace

void BuildUnlock::RegisterType() {
    engine::ComponentRegistry::Register<BuildUnlock>("BuildUnlock");
}

// Fields() remaps the fields; these are not fields: the parts Init finds under buildUnlockObj.
void BuildUnlock::RemapReferences(const engine::CloneMap& map) {
    // Without these, a clone made after Init would go on writing to the texts and buttons of the
    // widget it was copied from.
    map.Remap(timeText);
    map.Remap(curCostText);
    map.Remap(adButton);
    map.Remap(costButton);
    map.Remap(timeImage);
}

int BuildUnlock::PriceAt(int remaining, int total, int fullPrice) {
    return TimeText::PriceOfTimeLeft(static_cast<float>(remaining), static_cast<float>(total),
                                     fullPrice, true);
}

void BuildUnlock::Init(int fullPrice, const SceneModuleUnlockData& row,
                       const std::string& placement, const std::string& skipCountKey,
                       const std::string& channel) {
    if (engine::GameObject* root = buildUnlockObj.get()) {
        timeText = Part<engine::Text>(*root, "Unlock/Bar/BarBg/BarSlider/Image/TimeText");
        adButton = Part<engine::Button>(*root, "Unlock/Bg/AdButton");
        costButton = Part<engine::Button>(*root, "Unlock/Bg/CostButton");
        timeImage = Part<engine::Image>(*root, "Unlock/Bar/BarBg/BarSlider");
        curCostText = Part<engine::Text>(*root, "Unlock/Bg/CostButton/CountText");
    } else {
        Log::Warn("BuildUnlock::Init: the widget of " + placement + " has no scene object");
    }
    // cost stays the full price, from which the tick works out curCost afresh; taking curCost as
    // the base would apply each reduction on top of the last.
    cost = curCost = fullPrice;
    sceneModuleUnlockData = row;
    unlockTime = row.time;
    adSkipTime = row.adSkipTime;
    adSkipCount = row.adSkipCount;
    adSkipKey = skipCountKey;
    // The skips left, at most the row's number.
    adSkipCount = StoredNumber::ReadInt(adSkipKey, adSkipCount, 0, std::max(adSkipCount, 0));
    // Has to follow the search for the parts, since it hides one button and moves the other.
    if (SkipCountOver()) SkipCountOverAction();

    // The listeners hold this reference and ask it again at each use, so a click or a finished
    // video that comes after the widget is gone does nothing.
    engine::Ref<BuildUnlock> self(this);
    if (engine::Button* button = adButton.get()) {
        // Init may run again on the same widget; with the old listener left in place one click
        // would ask for two ads.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, placement] {
            World* world = World::Current();
            if (!world || !self.get()) return;
            // The reward may come many frames after the click, so the widget is looked up anew.
            // AdReward goes before action, so that the refresh already sees the shortened time.
            world->ads().PlayAd(placement, CallBack<>([self, placement] {
                                    if (BuildUnlock* widget = self.get()) {
                                        widget->AdReward();
                                        if (widget->action) widget->action();
                                    }
                                }));
        });
    }
    // Each Init starts from the full time; a caller that resumes a countdown has to set the
    // seconds after this call.
    curUnlockTime = unlockTime;
    if (engine::Button* button = costButton.get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, channel] {
            if (BuildUnlock* widget = self.get()) widget->CostDiamondsUnlcok(channel);
        });
    }
    dialog::SetText(curCostText, std::to_string(curCost));
    // Needs the row and adSkipTime stored above, since the title and the skip text are made from
    // them.
    Language();
    // The flag keeps a repeated Init from adding a second reload action. With no language manager
    // yet it stays false, and a later Init tries again.
    if (!languageBound_ && LanguageManager::instance) {
        LanguageManager::instance->AddReloadAction(*this, [self] {
            if (BuildUnlock* widget = self.get()) widget->Language();
        });
        languageBound_ = true;
    }
}

void BuildUnlock::BuildUnlockTimer() {
    // Nothing stops at 0 here: after a payment the next tick makes this -1, so a caller's test for
    // the end must accept negative values.
    curUnlockTime -= 1;
    const int remaining = curUnlockTime;
    dialog::SetText(timeText, TimeManager::GetTimeWithHours(static_cast<float>(remaining)));
    if (engine::Image* fill = timeImage.get())
        fill->set_fillAmount(unlockTime > 0 ? static_cast<float>(remaining) / unlockTime : 0);
    curCost = PriceAt(remaining, unlockTime, cost);
    dialog::SetText(curCostText, std::to_string(curCost));
}

void BuildUnlock::SkipCountOverAction() {
    SetButtonActive(adButton, false);
    if (engine::Button* b = costButton.get()) b->transform().set_localPosition({0, -75, 0});
}

void BuildUnlock::AdReward() {
    // A reward that arrives with no skip left is dropped, which keeps the count from falling below
    // 0.
    if (SkipCountOver()) return;
    curUnlockTime -= adSkipTime;
    adSkipCount -= 1;
    if (SkipCountOver()) SkipCountOverAction();
    engine::PreferenceStore::Current().SetInt(adSkipKey, adSkipCount);
}

void BuildUnlock::CostDiamondsUnlcok(const std::string& channel) {
    World* world = World::Current();
    if (!world) return;
    // curCost is written to the button's text wherever it changes, so the price tested and charged
    // is the one the player sees.
    if (world->wallet().diamonds() < curCost) {
        ToastManager::Show(dialog::Localized("Toast_NO_DIAMOND"), 1, ResourcesType::Diamond);
        return;
    }
    const int price = curCost;
    world->wallet().UseDiamonds(price, channel);
    curUnlockTime = 0;
    if (engine::Button* button = costButton.get()) button->onClick.RemoveAllListeners();
    dialog::SetActive(buildUnlockObj, false);
    GameGAEvent::Event("DiamondsCost:" + std::to_string(world->context().worldId) + ":" + channel,
                       static_cast<float>(price));
}

void BuildUnlock::Language() {
    engine::GameObject* root = buildUnlockObj.get();
    if (!root) return;
    dialog::SetText(Part<engine::Text>(*root, "Unlock/Bg/TopImage/TopText"),
                    dialog::Localized(sceneModuleUnlockData.NameLangId));
    dialog::SetText(Part<engine::Text>(*root, "Unlock/Bg/CostButton/Text"),
                    dialog::Localized("BuildUnlock_FinishText"));
    skipText = dialog::Localized("BuildUnlock_Skip");
    // Whole minutes with the remainder dropped: 300 seconds give 5 and 90 give 1.
    const std::string minutes = std::to_string(adSkipTime / 60);
    // Puts the minutes in place of each '*' of the translated text, so "Skip * min" becomes "Skip
    // 5 min"; the search goes on behind the inserted digits.
    for (std::size_t at = skipText.find('*'); at != std::string::npos;
         at = skipText.find('*', at + minutes.size()))
        skipText.replace(at, 1, minutes);
    dialog::SetText(Part<engine::Text>(*root, "Unlock/Bg/AdButton/Text"), skipText);
}
