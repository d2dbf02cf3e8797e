#pragma once

#include <string>

#include "data/enums.hpp"

struct WorldContext;

// What the world scene's controller does when the wallet changes: the HUD, the panels, missions,
// analytics and sounds that hear of it live in folders above the wallet's. Each call comes after
// the balance changed and before it is stored.
class WalletListener {
  public:
    virtual ~WalletListener() = default;

    // The double-income boost runs.
    virtual bool IncomeDoubled() const = 0;
    // The cost-reduction boost runs.
    virtual bool CostReduced() const = 0;

    // `change` is what the balance moved by (after the limits), `credit` what was asked to move.
    virtual void MoneyAdded(int change, long long credit, const std::string& channel) = 0;
    virtual void MoneyUsed(int spent, const std::string& channel) = 0;
    virtual void DiamondsAdded(int change, const std::string& channel) = 0;
    virtual void DiamondsUsed(int spent, const std::string& channel) = 0;
    virtual void TicketsAdded(int change, const std::string& channel) = 0;
    virtual void TicketsUsed(int spent, const std::string& channel) = 0;
    virtual void TicketsSet() = 0;
    virtual void CoinsAdded(int change, const std::string& channel) = 0;
    virtual void CoinsUsed(int spent, const std::string& channel) = 0;
    virtual void OfflineTimeAdded(int change, const std::string& channel) = 0;
    virtual void MoneySet() = 0;
    virtual void PointsAdded(int points) = 0;
    virtual void Reloaded() = 0;
};

// The balances of a world scene (money of the world; diamonds, tickets and coins shared by every
// world) and the progress points its upgrades have earned. Every change is stored at once. Sums
// are taken in 64 bits and a balance stays within 0 and 2147483647: a debit past the balance
// leaves 0, a credit past the top leaves the top.
class Wallet {
  public:
    explicit Wallet(const WorldContext& world) : world_(world) {}

    // The wallet of the live world scene; null outside one.
    static Wallet* Current();

    // Who hears of changes; none by default.
    void SetListener(WalletListener* listener) { listener_ = listener; }

    int money() const { return money_; }
    int diamonds() const { return diamonds_; }
    int tickets() const { return tickets_; }
    int coins() const { return coins_; }
    int offlineTime() const { return offlineTime_; }
    int moneyToday() const { return moneyToday_; }
    int moneyTotal() const { return moneyTotal_; }
    // The progress points of the world's upgrades.
    float points() const { return points_; }

    // Adds money (doubled while the double-income boost runs, when `CanDouble` and amount > 0);
    // a negative amount is a debit. Counts for the day and total earnings too.
    void AddMoney(int amount, const std::string& channel, bool CanDouble);
    // Spends at most the balance.
    void UseMoney(int amount, const std::string& channel);
    void AddDiamonds(int amount, const std::string& channel);
    // Spends at most the balance.
    void UseDiamonds(int amount, const std::string& channel);
    void AddTickts(int count, const std::string& channel);
    // Spends one ticket; false with none.
    bool UseTickts(const std::string& channel);
    bool HaveTickts() const { return tickets_ > 0; }
    void SetTicktsCount(int count);
    void AddCoin(int count, const std::string& channel);
    // Spends at most the balance.
    void UseCoin(int count, const std::string& channel);
    void AddOfflineTime(int count, const std::string& channel);
    // Sets and stores the money of the world (a new player's starting money).
    void SetMoney(int amount);
    // Adds progress points and stores them.
    void AddSumOfAllUnits(float sum);
    // Sets and stores the progress points (the star migration derives them from the levels).
    void SetSumOfAllUnits(float sum);
    // A new day: the day's earnings start again from 0.
    void StartNewDay() { moneyToday_ = 0; }

    // Reloads money, diamonds, tickets and coins from the store.
    void ResetUICurrency();
    // Loads the balances of the world. While the newbie guide runs the player is new and gets the
    // configured starting money; a returning player keeps the stored money, 0 included.
    void LoadBalances();

    bool IsEnoughResources(ResourcesType type, int count) const;
    // Spends `count` of money, diamonds, coins or tickets when the balance covers it.
    bool UseResources(ResourcesType type, int count, const std::string& channel);
    bool AddResources(ResourcesType type, int count);
    // The balance of a currency; the star level for Star; -1 for a type without one.
    int GetCurResources(ResourcesType type) const;
    // `cost` lowered by the world's cost factor while the cost-reduction boost runs, truncated.
    int AdsReduceCosts(int cost) const;

    // Puts a balance, or the day's and the total earnings, as if they had been loaded: nothing is
    // stored and nobody hears of it.
    void Put(ResourcesType type, int value);
    void PutEarnings(int today, int total) {
        moneyToday_ = today;
        moneyTotal_ = total;
    }

  private:
    void SpendTickets(int count, const std::string& channel);

    const WorldContext& world_;
    WalletListener* listener_ = nullptr;
    int money_ = 0, diamonds_ = 0, tickets_ = 0, coins_ = 0, offlineTime_ = 0;
    int moneyToday_ = 0, moneyTotal_ = 0;
    float points_ = 0;
};

// The text shown for a reward amount.
std::string GetResourcesShowTips(ResourcesType resourcesType, int count, int stype);
