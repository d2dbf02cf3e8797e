// The HUD's offers that follow rewarded ads: the experience-ticket offer, a button for the 24 hours
// after the first rewarded ad with its countdown and window, and the gift-bag button shown after
// the second.
#include <algorithm>
#include <string>

#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/clock.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/callback.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/packed_date_time.hpp"
#include "game/process_state.hpp"
#include "game/shop_state.hpp"
#include "game/time_manager.hpp"
#include "ui/layout/ui_pop.hpp"
#include "ui/play_ui.hpp"

namespace {

// Runs two offers whose state survives a restart through stored preferences. The ticket offer
// stores its start time, and what is left of its span is worked out from that on restore; from
// then on a per-second callback counts it down and hides the button at 0. RestoreOffers brings
// back what the stored flags and the shop state allow. The price text is remembered so that a
// language reload can write it again.
engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

constexpr const char* kTicketsPanel = "ExperienceTicketsPanel";
constexpr const char* kPanelPrice = "ExperienceTicketsPanel/Panel/Bottom/MoneyButton/Text";
// Looked up from the panel, whereas the price path above starts at the HUD and so includes the
// panel's name.
constexpr const char* kPanelReward = "Panel/TopImage/BlackBg/TicketsImage/TicketsReward";

// Adding and removing both build the entry here, so they name the same method on the same HUD.
CallBack<> Countdown(PlayUI& hud) {
    return CallBack<>::Bind<&PlayUI::ExperienceTicketsButtonSurplusTime>(hud);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject().SetActive(shown);
}

void SetText(engine::Transform* at, const std::string& value) {
    if (auto* text = at ? at->gameObject().GetComponent<engine::Text>() : nullptr)
        text->set_text(value);
}

}  // namespace

void PlayUI::RestoreOffers() {
    ChangeExperienceTicketsCurrency(curTicketsPanelText);
    // The translated sentence has the price set into it, so a language reload has to rebuild it
    // with the remembered price.
    LanguageManager::Instance().AddReloadAction(
        *this, [this] { ChangeExperienceTicketsCurrency(curTicketsPanelText); });
    if (Prefs().GetInt(PrefKeys::RewardFirst) == 1 && !ShopState::IsNoAds() &&
        !ShopState::IsMonetizatioin()) {
        CalculateExperienceTicketsSurplusTime();
        // An offer whose span ran out while the game was closed is neither shown nor added to the
        // per-second callbacks.
        if (experienceTicketsSurplusTime > 0) {
            SetShown(experienceTicketsButton, true);
            // Never twice: a second entry would count the offer down two seconds a second.
            ProcessState::Current().perSecondUpdataAction -= Countdown(*this);
            ProcessState::Current().perSecondUpdataAction += Countdown(*this);
        }
    }
    if (Prefs().GetInt(PrefKeys::RewardSecond) == 1 && !ShopState::IsNoAds() &&
        AbData::Get("xinshou") == 0)
        SetNewGiftBagButton(true);
}

void PlayUI::CalculateExperienceTicketsSurplusTime() {
    if (Prefs().GetInt(PrefKeys::RewardFirst) != 1) return;
    const char* key = PrefKeys::ExperienceTicketsButtonSurplusTime;
    // A start that is missing or unreadable counts as now, and so does one ahead of the clock:
    // the offer never lasts longer than its day.
    const int since = Prefs().HasKey(key) ? TimeManager::TimeDistance(Prefs().GetString(key)) : 0;
    // A start 3600 seconds ago leaves the full span less 3600. A start 10 seconds ahead gives -10,
    // which is raised to 0 and leaves the full span. An old start gives 0 or less, which callers
    // read as expired.
    experienceTicketsSurplusTime = kExperienceTicketsSeconds - std::max(since, 0);
}

void PlayUI::ExperienceTicketsButtonSurplusTime() {
    engine::Button* button = experienceTicketsButton.get();
    // While the button is not visible in the scene, the tick leaves both counter and label alone.
    if (!button || !button->gameObject().activeInHierarchy()) return;
    // Here -1 stands for a time not yet worked out, so the first tick fetches it from the stored
    // start.
    if (experienceTicketsSurplusTime == -1) CalculateExperienceTicketsSurplusTime();
    --experienceTicketsSurplusTime;
    if (engine::Text* text = experienceTicketsSurplusTimeText.get())
        text->set_text(TimeManager::GetTimeWithHours(
            static_cast<float>(std::max(experienceTicketsSurplusTime, 0))));
    // From 1 the tick goes to 0, writes the zero time and hides the button in the same call, which
    // also ends the ticking.
    if (experienceTicketsSurplusTime <= 0) HideExperienceTicketsButton();
}

void PlayUI::OpenExperienceTicketsButton() {
    if (ShopState::IsMonetizatioin()) return;
    SetShown(experienceTicketsButton, true);
    ProcessState::Current().perSecondUpdataAction -= Countdown(*this);
    ProcessState::Current().perSecondUpdataAction += Countdown(*this);
    // The start is stored in UTC, so a restart or a change of time zone continues the same span
    // instead of beginning a new one.
    Prefs().SetString(PrefKeys::ExperienceTicketsButtonSurplusTime,
                      PackedDateTime::Pack(engine::Clock::Current().UtcMilliseconds()));
    experienceTicketsSurplusTime = kExperienceTicketsSeconds;
}

void PlayUI::HideExperienceTicketsButton() {
    if (ShopState::IsMonetizatioin()) return;
    SetShown(experienceTicketsButton, false);
    ProcessState::Current().perSecondUpdataAction -= Countdown(*this);
    // The window is closed along with the button, so it cannot stay open for an offer that has
    // ended.
    if (engine::Transform* panel = transform().Find(kTicketsPanel))
        panel->gameObject().SetActive(false);
}

void PlayUI::ChangeExperienceTicketsCurrency(const std::string& currency) {
    SetText(transform().Find(kPanelPrice), currency);
    if (engine::Text* money = ExperienceTicketsMoneyText.get()) money->set_text(currency);
    if (engine::Text* quote = ExperienceTicketsPanel_Text.get()) {
        std::string text = LanguageManager::Instance().GetNewLanguage(
            DataCenter::Instance().Ltext.uITextData.PlayUI_ExperienceTicketsPanel_Text);
        // Only the first marker is filled: "Now %s" with "5" reads "Now 5". A translation without
        // one is shown as it is; the check is needed because replacing at npos would throw.
        if (const std::size_t at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, currency);
        quote->set_text(text);
    }
    // The argument may be this very string, as in RestoreOffers; assigning a string to itself
    // leaves it unchanged.
    curTicketsPanelText = currency;
}

void PlayUI::ShowExperienceTicketsPanel() {
    engine::Transform* panel = transform().Find(kTicketsPanel);
    UIPop* pop = panel ? panel->gameObject().GetComponent<UIPop>() : nullptr;
    if (!pop) {
        Log::Warn(std::string("PlayUI: no pop-up at ") + kTicketsPanel);
        return;
    }
    pop->ShowPanel();
    // The reward is read from the shop data at each opening, so the window follows that data.
    SetText(panel->Find(kPanelReward),
            std::to_string(ShopState::GetShopData().experienceTicketsData.reward));
}

void PlayUI::SetNewGiftBagButton(bool show) {
    const bool allowed = !ShopState::IsMonetizatioin() && AbData::Get("xinshou") == 0;
    // When the offer is not allowed the button is hidden even if the caller asked to show it.
    SetShown(newGiftBag, allowed && show);
}
