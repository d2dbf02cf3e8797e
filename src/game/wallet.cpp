#include "game/wallet.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>

#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/preference_store.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"

namespace {

constexpr std::int64_t kTopBalance = std::numeric_limits<int>::max();

// `balance` + `delta` taken in 64 bits and held between 0 and the largest balance.
int Settle(std::int64_t balance, std::int64_t delta) {
    return static_cast<int>(std::clamp<std::int64_t>(balance + delta, 0, kTopBalance));
}

// What a cost of `asked` can take from `balance`: nothing for a negative cost, at most the balance.
int Spendable(int asked, int balance) {
    return std::min(std::max(asked, 0), std::max(balance, 0));
}

void WarnNegativeCost(const char* operation, int amount, const std::string& channel) {
    if (amount >= 0) return;
    Log::Warn(std::string("GameManager::") + operation + "-> negative cost " +
              std::to_string(amount) + " on channel '" + channel + "' spends nothing");
}

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

constexpr float kTopPoints = std::numeric_limits<float>::max();

// The stored diamonds. A negative balance marks a save of the earlier diamond key: its count
// (checked in its turn) takes the balance's place.
int StoredDiamonds() {
    const int diamonds = StoredNumber::ReadInt(PrefKeys::Diamond, 0, INT_MIN, INT_MAX);
    if (diamonds >= 0) return diamonds;
    const int carried = StoredNumber::ReadCount(PrefKeys::LegacyOldDiamond);
    Log::Warn(std::string("Stored value '") + PrefKeys::Diamond + "' holds the int " +
              std::to_string(diamonds) + ", below 0; stored the count of '" +
              PrefKeys::LegacyOldDiamond + "', " + std::to_string(carried) + ", in its place");
    Prefs().SetInt(PrefKeys::Diamond, carried);
    return carried;
}

}  // namespace

void Wallet::AddMoney(int amount, const std::string& channel, bool CanDouble) {
    const bool boosted = listener_ && listener_->IncomeDoubled();
    const std::int64_t credit =
        CanDouble && boosted && amount > 0 ? std::int64_t{amount} * 2 : amount;
    const int before = money_;
    money_ = Settle(money_, credit);
    moneyToday_ = Settle(moneyToday_, credit);
    moneyTotal_ = Settle(moneyTotal_, credit);
    if (listener_) listener_->MoneyAdded(money_ - before, credit, channel);
    Prefs().SetInt(PrefKeys::Money(world_.worldId), money_);
    Prefs().SetInt(PrefKeys::MoneyDay, moneyToday_);
    Prefs().SetInt(PrefKeys::MoneyTotal, moneyTotal_);
}

void Wallet::UseMoney(int amount, const std::string& channel) {
    WarnNegativeCost("UseMoney", amount, channel);
    const int spent = Spendable(amount, money_);
    money_ -= spent;
    if (listener_) listener_->MoneyUsed(spent, channel);
    Prefs().SetInt(PrefKeys::Money(world_.worldId), money_);
}

void Wallet::AddDiamonds(int amount, const std::string& channel) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->GetDiamond();
    const int before = diamonds_;
    diamonds_ = Settle(diamonds_, amount);
    if (listener_) listener_->DiamondsAdded(diamonds_ - before, channel);
    Prefs().SetInt(PrefKeys::Diamond, diamonds_);
}

void Wallet::UseDiamonds(int amount, const std::string& channel) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->DCost_UI();
    WarnNegativeCost("UseDiamonds", amount, channel);
    const int spent = Spendable(amount, diamonds_);
    diamonds_ -= spent;
    if (listener_) listener_->DiamondsUsed(spent, channel);
    Prefs().SetInt(PrefKeys::Diamond, diamonds_);
}

void Wallet::AddTickts(int count, const std::string& channel) {
    const int before = tickets_;
    tickets_ = Settle(tickets_, count);
    if (listener_) listener_->TicketsAdded(tickets_ - before, channel);
    Prefs().SetInt(PrefKeys::TicketBalance, tickets_);
}

bool Wallet::UseTickts(const std::string& channel) {
    if (tickets_ <= 0) return false;
    SpendTickets(1, channel);
    return true;
}

void Wallet::SpendTickets(int count, const std::string& channel) {
    tickets_ -= count;
    if (listener_) listener_->TicketsUsed(count, channel);
    Prefs().SetInt(PrefKeys::TicketBalance, tickets_);
}

void Wallet::SetTicktsCount(int count) {
    tickets_ = std::max(0, count);
    if (listener_) listener_->TicketsSet();
    Prefs().SetInt(PrefKeys::TicketBalance, tickets_);
}

void Wallet::AddCoin(int count, const std::string& channel) {
    if (channel != "chest")
        if (AudioManager* audio = AudioManager::instance.get()) audio->GetCoin();
    const int before = coins_;
    coins_ = Settle(coins_, count);
    if (listener_) listener_->CoinsAdded(coins_ - before, channel);
    Prefs().SetInt(PrefKeys::Coin, coins_);
}

void Wallet::UseCoin(int count, const std::string& channel) {
    WarnNegativeCost("UseCoin", count, channel);
    const int spent = Spendable(count, coins_);
    coins_ -= spent;
    if (listener_) listener_->CoinsUsed(spent, channel);
    Prefs().SetInt(PrefKeys::Coin, coins_);
}

void Wallet::AddOfflineTime(int count, const std::string& channel) {
    const int before = offlineTime_;
    offlineTime_ = Settle(offlineTime_, count);
    Prefs().SetInt(PrefKeys::OfflineTime(world_.worldId), offlineTime_);
    if (listener_) listener_->OfflineTimeAdded(offlineTime_ - before, channel);
}

void Wallet::SetMoney(int amount) {
    money_ = std::max(0, amount);
    Prefs().SetInt(PrefKeys::Money(world_.worldId), money_);
    if (listener_) listener_->MoneySet();
}

void Wallet::AddSumOfAllUnits(float sum) {
    points_ += sum;
    Prefs().SetFloat(PrefKeys::SumOfAllUnitsFloat(world_.worldId), points_);
    // The largest float below 2^31, so the truncation stays within an int.
    constexpr float kTopSum = 2147483520.0f;
    const int points = static_cast<int>(std::clamp(points_, -kTopSum, kTopSum));
    if (listener_) listener_->PointsAdded(points);
}

void Wallet::SetSumOfAllUnits(float sum) {
    points_ = sum;
    Prefs().SetFloat(PrefKeys::SumOfAllUnitsFloat(world_.worldId), points_);
}

void Wallet::ResetUICurrency() {
    money_ = StoredNumber::ReadCount(PrefKeys::Money(world_.worldId));
    diamonds_ = StoredDiamonds();
    tickets_ = StoredNumber::ReadCount(PrefKeys::TicketBalance);
    coins_ = StoredNumber::ReadCount(PrefKeys::Coin);
    if (listener_) listener_->Reloaded();
}

void Wallet::LoadBalances() {
    const int world = world_.worldId;
    money_ = StoredNumber::ReadCount(PrefKeys::Money(world));
    offlineTime_ = StoredNumber::ReadCount(PrefKeys::OfflineTime(world));
    diamonds_ = StoredDiamonds();
    tickets_ = StoredNumber::ReadCount(PrefKeys::TicketBalance);
    coins_ = StoredNumber::ReadCount(PrefKeys::Coin);
    points_ = StoredNumber::ReadFloat(PrefKeys::SumOfAllUnitsFloat(world), 0, 0, kTopPoints);
    if (world_.newbieGuide) {
        if (const GameData* data = G::dc.gd.get())
            SetMoney(data->originBuildData.originMoney);
        else
            Log::Error("GameManager::LoadBalances-> no configuration loaded for world " +
                       std::to_string(world) + "; the new player's starting money is not set");
    }
    moneyToday_ = StoredNumber::ReadCount(PrefKeys::MoneyDay);
    moneyTotal_ = StoredNumber::ReadCount(PrefKeys::MoneyTotal);
}

Wallet* Wallet::Current() {
    World* world = World::Current();
    return world ? &world->wallet() : nullptr;
}

// ---- by resource type ----

bool Wallet::IsEnoughResources(ResourcesType type, int count) const {
    switch (type) {
        case ResourcesType::Money:
            return money_ >= count;
        case ResourcesType::Diamond:
            return diamonds_ >= count;
        case ResourcesType::Coin:
            return coins_ >= count;
        case ResourcesType::Ticket:
            return tickets_ >= count;
        default:
            return false;
    }
}

bool Wallet::UseResources(ResourcesType type, int count, const std::string& channel) {
    if (count < 0) {
        Log::Warn("GameManager::UseResources-> negative cost " + std::to_string(count) + " of " +
                  ResourcesTypeName(type) + " on channel '" + channel + "' refused");
        return false;
    }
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
            SpendTickets(count, channel);
            return true;
        default:
            return false;
    }
}

bool Wallet::AddResources(ResourcesType type, int count) {
    switch (type) {
        case ResourcesType::Money:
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
        default:
            return false;
    }
}

int Wallet::GetCurResources(ResourcesType type) const {
    switch (type) {
        case ResourcesType::Money:
            return money_;
        case ResourcesType::Diamond:
            return diamonds_;
        case ResourcesType::Coin:
            return coins_;
        case ResourcesType::Ticket:
            return tickets_;
        case ResourcesType::Star:
            return StoredNumber::ReadInt(PrefKeys::SceneStar(world_.worldId), 0, 0,
                                         PrefKeys::SceneStarTop);
        case ResourcesType::OfflineTime:
            return offlineTime_;
        default:
            return -1;
    }
}

int Wallet::AdsReduceCosts(int cost) const {
    if (!listener_ || !listener_->CostReduced() || !G::dc.gd) return cost;
    return static_cast<int>(static_cast<float>(cost) * G::dc.gd->Adsratiomsg.ReduceCostssatio);
}

void Wallet::Put(ResourcesType type, int value) {
    switch (type) {
        case ResourcesType::Money:
            money_ = value;
            break;
        case ResourcesType::Diamond:
            diamonds_ = value;
            break;
        case ResourcesType::Coin:
            coins_ = value;
            break;
        case ResourcesType::Ticket:
            tickets_ = value;
            break;
        case ResourcesType::OfflineTime:
            offlineTime_ = value;
            break;
        default:
            Log::Warn(std::string("Wallet::Put-> no balance of ") + ResourcesTypeName(type));
    }
}

std::string GetResourcesShowTips(ResourcesType resourcesType, int count, int stype) {
    const UITextData& keys = G::dc.Ltext.uITextData;
    if (resourcesType == ResourcesType::OfflineTime)
        return G::FormatNum(count) + LanguageManager::Instance().GetNewLanguage(keys.Text_Min);
    if (stype == 1 && resourcesType == ResourcesType::Coin)
        return LanguageManager::Instance().GetNewLanguage(keys.ShopPanel_CoinTopText);
    if (stype == 1 && resourcesType == ResourcesType::Money)
        return LanguageManager::Instance().GetNewLanguage(keys.Money_Text);
    return G::FormatNum(count);
}
