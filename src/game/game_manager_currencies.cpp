/*
 * Keeps the player's balances and carries a change on to the HUD, upgrades, roulette, stored
 * preferences and analytics, as far as the currency needs them. Gains go through Settle, which
 * holds a balance between 0 and the largest int, and costs in money, diamonds and coins through
 * Spendable, which takes no more than there is. LoadBalances fills the fields from the
 * preferences; ResetUICurrency reads the four wallet balances again and redraws them. The
 * functions that take a resource type pick the matching method, and UseResources tests the balance
 * before it spends.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "buildings/upgrade_ctrl.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/preference_store.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "rewards/director_panel.hpp"
#include "rewards/roulette_manager.hpp"
#include "sdk/game_ga_event.hpp"
#include "shop/ads_ctrl.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

constexpr std::int64_t kTopBalance = std::numeric_limits<int>::max();

// `balance` + `delta` taken in 64 bits and held between 0 and the largest balance.
int Settle(std::int64_t balance, std::int64_t delta) {
    // The clamp comes before the cast, so the result fits an int: 2147483000 + 1000 gives
    // 2147483647, and 5 - 8 gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(balance + delta, 0, kTopBalance));
}

// What a cost of `asked` can take from `balance`: nothing for a negative cost, at most the balance.
int Spendable(int asked, int balance) {
    // A cost of 50 against 30 takes 30, and a cost of -5 takes 0.
    return std::min(std::max(asked, 0), std::max(balance, 0));
}

// Only logs; that nothing is taken comes from Spendable in the callers.
void WarnNegativeCost(const char* operation, int amount, const std::string& channel) {
    if (amount >= 0) return;
    Log::Warn(std::string("GameManager::") + operation + "-> negative cost " +
              std::to_string(amount) + " on channel '" + channel + "' spends nothing");
}

void RefreshRoulette() {
    if (RouletteManager* roulette = RouletteManager::Instance()) roulette->UpdatePlane();
}

// A floating "+" text at the HUD's profit anchor `slot` (0 money, 1 diamonds) in its colour.
void ShowGain(PlayUI* hud, std::size_t slot, int gain) {
    // A gain that the top balance swallowed whole is 0 and shows no text.
    if (!hud || gain <= 0) return;
    // Where the HUD's lists are shorter than the slot, a null anchor and white are passed on
    // instead of reading past the end.
    engine::Transform* anchor =
        slot < hud->profitTextTrans.size() ? hud->profitTextTrans[slot].get() : nullptr;
    engine::Color colour =
        slot < hud->profitTextColor.size() ? hud->profitTextColor[slot] : engine::Color::White();
    hud->showFloatnumber(anchor, colour, gain, G::ADD);
}

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

}  // namespace

void GameManager::UpdateHudBalances() {
    if (PlayUI* hud = playUI.get()) hud->UpdateUI(curLevel, curMoney, curDiamonds);
}

// The gains and ResetUICurrency ask for the view as well; UseMoney and UseDiamonds refresh only
// the building status.
void GameManager::RefreshWalletViews(bool withView) {
    UpgradeCtrl* upgrades = m_upgradeCtrl.get();
    if (!upgrades) return;
    upgrades->UpdateBuildingStatus();
    if (withView) upgrades->UpdateView();
}

void GameManager::AddMoney(int amount, const std::string& channel, bool CanDouble) {
    PlayUI* hud = playUI.get();
    const bool boosted = hud && hud->adsCtrl && hud->adsCtrl->IsADSDouble;
    // Doubled in 64 bits, since twice a large int would overflow before Settle could hold it.
    // Negative amounts are not doubled: -100 stays -100 while the boost runs.
    const std::int64_t credit =
        CanDouble && boosted && amount > 0 ? std::int64_t{amount} * 2 : amount;
    const int before = curMoney;
    curMoney = Settle(curMoney, credit);
    // The day's and the overall takings are settled on their own and UseMoney leaves them alone,
    // so they don't follow the balance.
    Money_Day = Settle(Money_Day, credit);
    Money_Total = Settle(Money_Total, credit);
    // What really moved, after the limits: 30 with a credit of -50 ends at 0, a change of -30.
    // Missions and analytics get this figure, not the amount asked for.
    const int change = curMoney - before;

    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::EarnMoney, change);
    if (credit > 0) {
        ShowGain(hud, 0, change);
        GameGAEvent::AddResourcesEvent(G::MONEY, static_cast<float>(change), channel);
    } else {
        // Reached for a credit of 0 or less; the sign is turned so that the event carries a
        // positive loss.
        GameGAEvent::DeleteResourcesEvent(G::MONEY, static_cast<float>(-change), channel);
    }
    UpdateHudBalances();
    RefreshWalletViews(true);
    RefreshRoulette();
    // The balance is stored per world, the day's and overall takings under keys without a world
    // number.
    Prefs().SetInt(PrefKeys::Money(m_iWorldID), curMoney);
    Prefs().SetInt(PrefKeys::MoneyDay, Money_Day);
    Prefs().SetInt(PrefKeys::MoneyTotal, Money_Total);
}

void GameManager::UseMoney(int amount, const std::string& channel) {
    WarnNegativeCost("UseMoney", amount, channel);
    // A cost above the balance empties it instead of being refused, and the caller isn't told. Use
    // UseResources where the full price must be there.
    const int spent = Spendable(amount, curMoney);
    curMoney -= spent;
    UpdateHudBalances();
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UseMoney, spent);
    RefreshWalletViews(false);
    RefreshRoulette();
    Prefs().SetInt(PrefKeys::Money(m_iWorldID), curMoney);
    GameGAEvent::DeleteResourcesEvent(G::MONEY, static_cast<float>(spent), channel);
}

void GameManager::AddDiamonds(int amount, const std::string& channel) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->GetDiamond();
    const int before = curDiamonds;
    curDiamonds = Settle(curDiamonds, amount);
    // Taken after the limits, so the floating text and the event show what was really added.
    const int change = curDiamonds - before;
    RefreshWalletViews(true);
    RefreshRoulette();
    UpdateHudBalances();
    ShowGain(playUI.get(), 1, change);
    Prefs().SetInt(PrefKeys::Diamond, curDiamonds);
    GameGAEvent::AddResourcesEvent(G::DIAMONDS, static_cast<float>(change), channel);
}

void GameManager::UseDiamonds(int amount, const std::string& channel) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->DCost_UI();
    WarnNegativeCost("UseDiamonds", amount, channel);
    // Held to the balance as in UseMoney, but no mission progress is reported here.
    const int spent = Spendable(amount, curDiamonds);
    curDiamonds -= spent;
    UpdateHudBalances();
    RefreshWalletViews(false);
    RefreshRoulette();
    Prefs().SetInt(PrefKeys::Diamond, curDiamonds);
    GameGAEvent::DeleteResourcesEvent(G::DIAMONDS, static_cast<float>(spent), channel);
}

void GameManager::AddTickts(int count, const std::string& channel) {
    const int before = curTickets;
    curTickets = Settle(curTickets, count);
    if (PlayUI* hud = playUI.get()) hud->UpdateTickets(curTickets);
    Prefs().SetInt(PrefKeys::TicketBalance, curTickets);
    RefreshWalletViews(true);
    RefreshRoulette();
    GameGAEvent::AddResourcesEvent("Ticket", static_cast<float>(curTickets - before), channel);
}

// Takes one ticket. The test has to come first, because SpendTickets takes its count without
// looking at the balance.
bool GameManager::UseTickts(const std::string& channel) {
    if (curTickets <= 0) return false;
    SpendTickets(1, channel);
    return true;
}

// The caller makes sure that `count` is not negative and that the balance covers it; UseTickts and
// UseResources both test before they call. Nothing here stops the balance from going below 0.
void GameManager::SpendTickets(int count, const std::string& channel) {
    curTickets -= count;
    if (PlayUI* hud = playUI.get()) hud->UpdateTickets(curTickets);
    RefreshRoulette();
    Prefs().SetInt(PrefKeys::TicketBalance, curTickets);
    GameGAEvent::DeleteResourcesEvent("Ticket", static_cast<float>(count), channel);
}

// Replaces the balance instead of adding to it, so no analytics event is sent.
void GameManager::SetTicktsCount(int count) {
    curTickets = std::max(0, count);
    if (PlayUI* hud = playUI.get()) hud->UpdateTickets(curTickets);
    Prefs().SetInt(PrefKeys::TicketBalance, curTickets);
}

void GameManager::AddCoin(int count, const std::string& channel) {
    // Coins from the channel "chest" are added without the coin sound.
    if (channel != "chest")
        if (AudioManager* audio = AudioManager::instance.get()) audio->GetCoin();
    const int before = curCoin;
    curCoin = Settle(curCoin, count);
    if (PlayUI* hud = playUI.get()) hud->UpdateCoin(curCoin);
    // Looked up on each gain, after the balance has changed; without a panel in the scene nothing
    // is marked.
    if (DirectorPanel* panel = engine::FindObjectOfType<DirectorPanel>()) panel->ShowRedNode();
    Prefs().SetInt(PrefKeys::Coin, curCoin);
    RefreshWalletViews(true);
    GameGAEvent::AddResourcesEvent(G::COIN, static_cast<float>(curCoin - before), channel);
}

void GameManager::UseCoin(int count, const std::string& channel) {
    WarnNegativeCost("UseCoin", count, channel);
    const int spent = Spendable(count, curCoin);
    // `spent` is at most the balance, so this can't go below 0. The upgrades and the roulette are
    // not refreshed for a coin cost.
    curCoin -= spent;
    if (PlayUI* hud = playUI.get()) hud->UpdateCoin(curCoin);
    Prefs().SetInt(PrefKeys::Coin, curCoin);
    GameGAEvent::DeleteResourcesEvent(G::COIN, static_cast<float>(spent), channel);
}

// Kept per world like money, and stored without redrawing the HUD.
void GameManager::AddOfflineTime(int count, const std::string& channel) {
    const int before = curTime;
    curTime = Settle(curTime, count);
    Prefs().SetInt(PrefKeys::OfflineTime(m_iWorldID), curTime);
    GameGAEvent::AddResourcesEvent(G::OFFLINETIME, static_cast<float>(curTime - before), channel);
}

// Sets the balance outright: missions, analytics and the takings of the day don't see it.
// LoadBalances uses it for a new player's starting money.
void GameManager::SetMoney(int amount) {
    curMoney = std::max(0, amount);
    Prefs().SetInt(PrefKeys::Money(m_iWorldID), curMoney);
    UpdateHudBalances();
}

void GameManager::AddSumOfAllUnits(float sum) {
    SumOfAllUnits += sum;
    Prefs().SetFloat(PrefKeys::SumOfAllUnitsFloat(m_iWorldID), SumOfAllUnits);
    // The largest float below 2^31, so the truncation stays within an int.
    constexpr float kTopSum = 2147483520.0f;
    // Only the number shown is clamped; the field and the stored value keep the full sum.
    // Converting a float outside the int range would be undefined.
    const int points = static_cast<int>(std::clamp(SumOfAllUnits, -kTopSum, kTopSum));
    if (PlayUI* hud = playUI.get()) hud->MissionCompletUpdataUI(-1, points);
}

// Offline time, the unit sum and the takings are left as they are. Stored values below 0 count as
// 0.
void GameManager::ResetUICurrency() {
    curMoney = std::max(0, Prefs().GetInt(PrefKeys::Money(m_iWorldID)));
    curDiamonds = std::max(0, Prefs().GetInt(PrefKeys::Diamond));
    curTickets = std::max(0, Prefs().GetInt(PrefKeys::TicketBalance));
    curCoin = std::max(0, Prefs().GetInt(PrefKeys::Coin));
    UpdateHudBalances();
    if (PlayUI* hud = playUI.get()) {
        hud->UpdateTickets(curTickets);
        hud->UpdateCoin(curCoin);
    }
    RefreshWalletViews(true);
}

void GameManager::LoadBalances() {
    engine::PreferenceStore& prefs = Prefs();
    const int world = m_iWorldID;
    curMoney = std::max(0, prefs.GetInt(PrefKeys::Money(world)));
    curTime = std::max(0, prefs.GetInt(PrefKeys::OfflineTime(world)));
    int diamonds = prefs.GetInt(PrefKeys::Diamond);
    // A negative stored number sends the read to the older key: -1 there and 40 here give 40. If
    // both are negative, the balance is 0.
    if (diamonds < 0) diamonds = prefs.GetInt(PrefKeys::LegacyOldDiamond);
    curDiamonds = std::max(0, diamonds);
    curTickets = std::max(0, prefs.GetInt(PrefKeys::TicketBalance));
    curCoin = std::max(0, prefs.GetInt(PrefKeys::Coin));
    SumOfAllUnits = prefs.GetFloat(PrefKeys::SumOfAllUnitsFloat(world));
    // Replaces the money read above and stores it. SetMoney also redraws the HUD with curDiamonds,
    // so the diamonds have to be read before this point.
    if (m_bIsNewbieGuide) {
        if (const GameData* data = G::dc.gd.get())
            SetMoney(data->originBuildData.originMoney);
        else
            Log::Error("GameManager::LoadBalances-> no configuration loaded for world " +
                       std::to_string(world) + "; the new player's starting money is not set");
    }
    Money_Day = std::max(0, prefs.GetInt(PrefKeys::MoneyDay));
    Money_Total = std::max(0, prefs.GetInt(PrefKeys::MoneyTotal));
}

// ---- by resource type ----

bool GameManager::IsEnoughResources(ResourcesType type, int count) const {
    // An exact match is enough. A negative count would pass against a balance of 0 or more, which
    // is why UseResources turns those away first.
    switch (type) {
        case ResourcesType::Money:
            return curMoney >= count;
        case ResourcesType::Diamond:
            return curDiamonds >= count;
        case ResourcesType::Coin:
            return curCoin >= count;
        case ResourcesType::Ticket:
            return curTickets >= count;
        // Stars and offline time end here too: GetCurResources can report them, but they can't be
        // spent through UseResources.
        default:
            return false;
    }
}

bool GameManager::UseResources(ResourcesType type, int count, const std::string& channel) {
    if (count < 0) {
        Log::Warn("GameManager::UseResources-> negative cost " + std::to_string(count) + " of " +
                  ResourcesTypeName(type) + " on channel '" + channel + "' refused");
        return false;
    }
    // Tested before the switch, so a cost is paid in full or not at all; the methods for money,
    // diamonds and coins would take a part.
    if (!IsEnoughResources(type, count)) return false;
    switch (type) {
        case ResourcesType::Money:
            UseMoney(count, channel);
            return true;
        case ResourcesType::Diamond:
            UseDiamonds(count, channel);
            return true;
        case ResourcesType::Coin:
            UseCoin(count, channel);
            return true;
        case ResourcesType::Ticket:
            // Not UseTickts, which takes a single ticket whatever the count.
            SpendTickets(count, channel);
            return true;
        default:
            return false;
    }
}

bool GameManager::AddResources(ResourcesType type, int count) {
    switch (type) {
        case ResourcesType::Money:
            // The last argument lets the advertising boost apply: 100 adds 200 while it runs.
            AddMoney(count, "", true);
            return true;
        case ResourcesType::Diamond:
            AddDiamonds(count, "");
            return true;
        case ResourcesType::Coin:
            AddCoin(count, "");
            return true;
        case ResourcesType::Ticket:
            AddTickts(count, "");
            return true;
        // Nothing was added, for stars and offline time as well.
        default:
            return false;
    }
}

int GameManager::GetCurResources(ResourcesType type) const {
    switch (type) {
        case ResourcesType::Money:
            return curMoney;
        case ResourcesType::Diamond:
            return curDiamonds;
        case ResourcesType::Coin:
            return curCoin;
        case ResourcesType::Ticket:
            return curTickets;
        case ResourcesType::Star:
            // Stars have no field in this class, so they are read from the preferences on each
            // call.
            return Prefs().GetInt(PrefKeys::SceneStar(m_iWorldID));
        case ResourcesType::OfflineTime:
            return curTime;
        default:
            // Tells a type without a balance from an empty one, which gives 0.
            return -1;
    }
}

// Offline time is tested first, so it reads as a number with its unit whatever `stype` is. With
// `stype` 1, coins and money give their label without the count; everything else gives the number
// alone.
std::string GameManager::GetResourcesShowTips(ResourcesType resourcesType, int count,
                                              int stype) const {
    const UITextData& keys = G::dc.Ltext.uITextData;
    if (resourcesType == ResourcesType::OfflineTime)
        return G::FormatNum(count) + LanguageManager::Instance().GetNewLanguage(keys.Text_Min);
    if (stype == 1 && resourcesType == ResourcesType::Coin)
        return LanguageManager::Instance().GetNewLanguage(keys.ShopPanel_CoinTopText);
    if (stype == 1 && resourcesType == ResourcesType::Money)
        return LanguageManager::Instance().GetNewLanguage(keys.Money_Text);
    return G::FormatNum(count);
}

// Adds the arrival fees, which always count, to the dearest way of disposal. With base 100, lounge
// 10, vehicle 5 and cemetery 40, rest is 55; a crematorium at 50 leaves it, a port at 70 raises it
// to 70, and the price is 170. A venue missing from the registry adds nothing.
int GameManager::GetOneVisitorCharge(bool vip) const {
    GameSceneManager* scene =
        gameSceneManager ? gameSceneManager.get() : engine::FindObjectOfType<GameSceneManager>();
    if (!scene) {
        Log::Warn("GameManager::GetOneVisitorCharge-> no scene registry; the price is 0");
        return 0;
    }
    std::int64_t base = 0;
    if (const ParkingLot* parking = scene->parkingLot.get()) base += parking->GetParkingCharge();
    if (const Reception* reception = scene->reception.get())
        base += reception->GetReceptionCharge();
    if (const Church* church = scene->church.get()) base += church->GetChurchCharge();
    if (const Morgue* morgue = scene->morgue.get()) base += morgue->GetMorgueCharge();
    if (const Vault* vault = scene->vault.get()) base += vault->ChargeFromDirector();

    std::int64_t rest = 0;
    if (const StaffLounge* lounge = scene->staffLounge.get()) rest += lounge->GetStaffCharge();
    const Cemetery* cemetery = scene->cemetery.get();
    // A VIP visitor isn't charged for the vehicle, so in the example above rest would start at 50.
    if (!vip && cemetery)
        if (const ElectricVehicle* line = cemetery->electricVehicle.get())
            rest += line->GetEleccticCharge();
    SubsidiaryCemetery* second = scene->subsidiaryCemetery.get();
    // An unlocked second cemetery takes the place of the first one's charge; the two are never
    // added together.
    if (second && SubsidiaryCemetery::IsUnlock())
        rest += second->Charge();
    else if (cemetery)
        rest += cemetery->GetCemeteryCharge();
    Crematorium* crematorium = scene->crematorium.get();
    // Compared with the whole of rest, lounge and vehicle included, and not added to it. The venue
    // has to be both present and unlocked.
    if (crematorium && Crematorium::IsUnlock())
        rest = std::max<std::int64_t>(rest, crematorium->Charge());
    Port* port = scene->port.get();
    if (port && Port::IsUnlock()) rest = std::max<std::int64_t>(rest, port->Charge());
    // Settle brings the 64-bit sum back into an int between 0 and the largest one.
    return Settle(base, rest);
}

int GameManager::AdsReduceCosts(int cost) const {
    const AdsCtrl* ads = playUI ? playUI->adsCtrl.get() : nullptr;
    // The full cost stands without a HUD, an active offer or a loaded configuration; the last test
    // also guards the read below.
    if (!ads || !ads->IsADSReduceCosts || !G::dc.gd) return cost;
    // The cast drops the fraction: 99 at a ratio of 0.5 costs 49.
    return static_cast<int>(static_cast<float>(cost) * G::dc.gd->Adsratiomsg.ReduceCostssatio);
}
