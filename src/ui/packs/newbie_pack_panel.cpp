/*
 * Runs a timed offer of two packs whose start is kept in the preference store. Init records that
 * start once, and Start picks it up again in later sessions. While IsShowBtn is set, Update calls
 * UpdateTime about once a second to write the countdown, and closes the offer when the time is
 * over. Prices, rewards and purchases use the first two rows of the catalogue's newbie list,
 * looked up afresh each time.
 */
#include "ui/packs/newbie_pack_panel.hpp"

#include <charconv>
#include <limits>

#include "buildings/dialog_support.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"
#include "framework/math_util_lite.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/shop_state.hpp"
#include "game/time_manager.hpp"

namespace {

// Either purchase ends the offer for both packs.
bool OneBought() {
    return ShopState::IsOwned(PrefKeys::ProductNewbiepack1) ||
           ShopState::IsOwned(PrefKeys::ProductNewbiepack2);
}

// Gives null when the catalogue has no row at this index, so callers must test the result.
const GiftBagData* PackRow(std::size_t i) {
    const auto& packs = ShopState::GetShopData().NewbiePackList;
    return i < packs.size() ? &packs[i] : nullptr;
}

// The whole text has to be a number: "120" gives 120, while "120s", " 120", an empty text or a
// value too big for 64 bits gives nothing.
std::optional<std::int64_t> ParseSeconds(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FormatSeconds(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

void NewbiePackPanel::RegisterType() {
    engine::ComponentRegistry::Register<NewbiePackPanel>("NewbiePackPanel");
}

// The upper bound of half the 64-bit range leaves room for Running to add MaxTime to a stored
// start without overflow.
std::optional<std::int64_t> NewbiePackPanel::StoredStart() {
    return StoredNumber::ReadMoment(
        engine::PreferenceStore::Current(), PrefKeys::ShopNewbiePackShowTime, 0,
        std::numeric_limits<std::int64_t>::max() / 2, &ParseSeconds, &FormatSeconds);
}

void NewbiePackPanel::Start() {
    const engine::Ref<NewbiePackPanel> self(this);
    for (std::size_t i : {0u, 1u}) {
        engine::Button* buy = (i == 0 ? pack1 : pack2).BuyBtn.get();
        if (!buy) continue;
        // Captures just the index: Purchase is static and the row is found at the click, so the
        // listener needs no reference to the panel.
        buy->onClick.AddListener([i] {
            if (const GiftBagData* row = PackRow(i))
                Purchase(*row);
            else
                Log::Error("NewbiePackPanel: the catalogue has no newbie pack " +
                           std::to_string(i));
        });
    }
    // Resumes an offer begun earlier. With no stored start the button flag stays down until Init
    // begins the offer.
    if (const std::optional<std::int64_t> start = StoredStart()) {
        savetime = *start;
        IsShowBtn = Running(MathUtilLite::GetTimeStampSecond()) && !OneBought();
    } else {
        IsShowBtn = false;
    }
    if (ShopState::IsMonetizatioin())
        IsShowBtn = false;
    else if (IsShowBtn)
        SetButtonShown(true);
    BindPanel();
}

void NewbiePackPanel::Init() {
    // A stored start is never overwritten here, so calling Init again cannot restart the
    // countdown.
    if (StoredStart()) return;
    const std::int64_t now = MathUtilLite::GetTimeStampSecond();
    engine::PreferenceStore::Current().SetString(PrefKeys::ShopNewbiePackShowTime,
                                                 std::to_string(now));
    savetime = now;
    // The start is recorded even for a player who already owns a pack, but the button then stays
    // hidden.
    IsShowBtn = !OneBought();
    if (ShopState::IsMonetizatioin())
        IsShowBtn = false;
    else
        SetButtonShown(IsShowBtn);
}

void NewbiePackPanel::ShowPanel() {
    if (!ShopState::IsMonetizatioin()) OfferPackPanel::ShowPanel();
}

void NewbiePackPanel::Update() {
    // A value of 0 for this test switches the offer off on every frame, before the one-second beat
    // is considered. Update does not raise IsShowBtn again afterwards.
    if (AbData::Get(AbData::xinshou) == 0) {
        IsShowBtn = false;
        SetButtonShown(false);
        return;
    }
    if (!IsShowBtn) return;
    nowtime += engine::Time::deltaTime();
    if (nowtime < 1) return;
    // The remainder is dropped, not carried over: two frames of 0.6 s make one beat at 1.2 s and
    // counting restarts from 0. The time left is unaffected, as it comes from the time stamp.
    nowtime = 0;
    UpdateTime();
}

void NewbiePackPanel::UpdateTime() {
    const std::int64_t now = MathUtilLite::GetTimeStampSecond();
    // The last second counts as running: with a start of 1000 and the default MaxTime of 259200,
    // the offer still shows 0 seconds left at 260200 and ends at 260201.
    if (Running(now)) {
        const std::string left =
            TimeManager::GetTimeWithHours(static_cast<float>(savetime + MaxTime - now));
        for (const engine::Ref<engine::Text>* text :
             {&ButtonTimeText, &pack1.PanelTimeText, &pack2.PanelTimeText})
            dialog::SetText(*text, left);
        return;
    }
    // Lowering the flag stops further beats in Update. The panel is closed only if it is open, so
    // PanelStatus is not told of a closing that did not happen.
    IsShowBtn = false;
    SetButtonShown(false);
    if (PanelShown()) HidePanel();
}

// Prices are written for both packs or for neither: a missing row or charge record on one side
// leaves the labels of both as they were.
void NewbiePackPanel::ChangeCharge() {
    const GiftBagData* rows[] = {PackRow(0), PackRow(1)};
    if (!rows[0] || !rows[1]) {
        Log::Warn("NewbiePackPanel: the catalogue has fewer than two newbie packs, no prices");
        return;
    }
    const ChargeProducts* charges[] = {rows[0]->FindCharge(), rows[1]->FindCharge()};
    if (!charges[0] || !charges[1]) return;
    dialog::SetText(pack1.BuyBtnOffMoneyText, charges[0]->money);
    dialog::SetText(pack2.BuyBtnOffMoneyText, charges[1]->money);
    const std::string symbol = offer_packs::GetSymbol(charges[0]->money);
    double prices[2] = {0, 0};
    // One unreadable number sends both packs to the catalogue's cost, so the two full prices are
    // never computed from different sources.
    if (!offer_packs::ParsePrice(charges[0]->num, prices[0]) ||
        !offer_packs::ParsePrice(charges[1]->num, prices[1])) {
        prices[0] = rows[0]->cost;
        prices[1] = rows[1]->cost;
    }
    // With a price of 4.99, an Off_Number of 50 and the symbol "$", the label reads "9$": 4.99 /
    // 50 × 100 is 9.98, rounded down. The first pack's symbol serves both labels.
    dialog::SetText(
        pack1.BuyBtnMoneyText,
        std::to_string(offer_packs::Undiscounted(prices[0], rows[0]->Off_Number)) + symbol);
    dialog::SetText(
        pack2.BuyBtnMoneyText,
        std::to_string(offer_packs::Undiscounted(prices[1], rows[1]->Off_Number)) + symbol);
}

void NewbiePackPanel::ReloadLanguage() {
    const UITextData& t = DataCenter::Instance().Ltext.uITextData;
    dialog::SetText(TitleText, dialog::Localized(t.NewbiePackPanel_Title));
    dialog::SetText(pack1.TitleText, dialog::Localized(t.NewbiePackPanel_PackTitle1));
    dialog::SetText(pack2.TitleText, dialog::Localized(t.NewbiePackPanel_PackTitle2));
    dialog::SetText(pack1.DesText, dialog::Localized(t.NewbiePackPanel_Des1));
    dialog::SetText(pack2.DesText, dialog::Localized(t.NewbiePackPanel_Des2));
    // The discount labels are fixed translated texts, not built from Off_Number, so a change of
    // discount in the catalogue does not reach them.
    dialog::SetText(pack1.OffNumberText, dialog::Localized(t.UnitItem_OffText));
    dialog::SetText(pack2.OffNumberText, dialog::Localized(t.Off60Text));
    for (std::size_t i : {0u, 1u})
        if (const GiftBagData* row = PackRow(i)) {
            Pack& pack = i == 0 ? pack1 : pack2;
            dialog::SetText(pack.DNumberText, std::to_string(row->rewardDiamonds));
            dialog::SetText(pack.MNumberText, std::to_string(row->rewardMoney));
        }
}
