/*
 * Runs a pack offer that opens and closes with the days of a season. Start binds the panel and
 * computes the window, then a beat of about one second either counts down an open offer or checks
 * whether a closed one may open. Seasons differ through the virtual Current, which supplies days,
 * catalogue row, ownership and title, so the Valentine and Easter panels reuse the rest unchanged.
 */
#include "ui/packs/seasonal_pack_panel.hpp"

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/clock.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/math_util_lite.hpp"
#include "framework/pref_keys.hpp"
#include "game/shop_state.hpp"
#include "game/time_manager.hpp"
#include "game/world_context.hpp"

void HalloweenPackPanel::RegisterType() {
    engine::ComponentRegistry::Register<HalloweenPackPanel>("HalloweenPackPanel");
}
void ValentinePackPanel::RegisterType() {
    engine::ComponentRegistry::Register<ValentinePackPanel>("ValentinePackPanel");
}
void EasterPackPanel::RegisterType() {
    engine::ComponentRegistry::Register<EasterPackPanel>("EasterPackPanel");
}

// Built anew on each call, so ownership and title are up to date. The pack is a reference into the
// catalogue, not a copy, so a Season is meant for immediate use.
HalloweenPackPanel::Season HalloweenPackPanel::Current() const {
    return {offer_packs::kHalloween, ShopState::GetShopData().HalloweenPack,
            ShopState::IsOwned(PrefKeys::ProductHalloweenPack),
            DataCenter::Instance().Ltext.uITextData.HalloweenPackPanel_Title};
}
HalloweenPackPanel::Season ValentinePackPanel::Current() const {
    return {offer_packs::kValentine, ShopState::GetShopData().ValentinePack,
            ShopState::IsOwned(PrefKeys::ProductValentinePack),
            DataCenter::Instance().Ltext.uITextData.ValentinePackPanel_Title};
}
HalloweenPackPanel::Season EasterPackPanel::Current() const {
    return {offer_packs::kEaster, ShopState::GetShopData().EasterPack,
            ShopState::IsOwned(PrefKeys::ProductEasterPack),
            DataCenter::Instance().Ltext.uITextData.EasterPackPanel_Title};
}

void HalloweenPackPanel::Start() {
    BindPanel();
    SetTimeAndBuyBtn();
    // While the guide runs Init is skipped, but the offer is not lost: the beat in UpdateTime
    // keeps calling JudgeOpen, which opens it once the guide is over.
    if (!WorldContext::GuideRunning()) Init();
}

void HalloweenPackPanel::Init() {
    if (IsInit) return;
    IsInit = true;
    JudgeOpen();
    if (IsShowBtn) SetButtonShown(true);
}

void HalloweenPackPanel::SetTimeAndBuyBtn() {
    const engine::Ref<HalloweenPackPanel> self(this);
    if (engine::Button* buy = BuyBtn.get())
        buy->onClick.AddListener([self] {
            // Current is resolved at the click and through the actual panel type, so a derived
            // season buys its own pack.
            if (self) Purchase(self->Current().pack);
        });
    const engine::Clock& clock = engine::Clock::Current();
    const offer_packs::Window window = offer_packs::SeasonWindow(
        Current().days, clock.Local(), MathUtilLite::GetTimeStampSecond());
    starttime = window.start;
    savetime = window.end;
}

void HalloweenPackPanel::JudgeOpen() {
    // This exit leaves IsShowBtn as it was. When called from UpdateTime the flag is already down,
    // so the check repeats on the next beat.
    if (WorldContext::GuideRunning() || Current().bought) {
        SetButtonShown(false);
        return;
    }
    // The season comes back every year: its window is the one of the year it is now.
    const std::int64_t now = MathUtilLite::GetTimeStampSecond();
    // Computed again on each check, so a session that runs past a season's end moves on to the
    // next occurrence.
    const offer_packs::Window window =
        offer_packs::SeasonWindow(Current().days, engine::Clock::Current().Local(), now);
    starttime = window.start;
    savetime = window.end;
    IsShowBtn = window.Contains(now);
    SetButtonShown(IsShowBtn);
}

void HalloweenPackPanel::Update() {
    nowtime += engine::Time::deltaTime();
    if (nowtime < 1) return;
    nowtime = 0;
    UpdateTime();
}

void HalloweenPackPanel::UpdateTime() {
    // A closed offer is judged again on each beat, so a season that begins during play brings up
    // its button without a restart.
    if (!IsShowBtn) {
        JudgeOpen();
        return;
    }
    const std::int64_t now = MathUtilLite::GetTimeStampSecond();
    // The end is inclusive: at savetime itself the countdown shows 0 seconds left, and the offer
    // closes on a beat after it.
    if (savetime >= now) {
        const std::string left = TimeManager::GetTimeWithHours(static_cast<float>(savetime - now));
        dialog::SetText(ButtonTimeText, left);
        dialog::SetText(PanelTimeText, left);
        return;
    }
    IsShowBtn = false;
    SetButtonShown(false);
    if (PanelShown()) HidePanel();
}

void HalloweenPackPanel::ReloadLanguage() {
    const Season season = Current();
    dialog::SetText(TitleText, dialog::Localized(season.title));
    dialog::SetText(OffNumberText,
                    dialog::Localized(DataCenter::Instance().Ltext.uITextData.UnitItem_OffText));
    // Reward amounts are not translated, but they are written here so that BindPanel fills them
    // along with the texts.
    dialog::SetText(DNumberText, std::to_string(season.pack.rewardDiamonds));
    dialog::SetText(CNumberText, std::to_string(season.pack.rewardCoin));
}

// Until the store's price for the row is known, WritePrice leaves the label unchanged.
void HalloweenPackPanel::ChangeCharge() {
    WritePrice(BuyBtnMoneyText, Current().pack);
}
