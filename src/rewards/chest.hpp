#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums.hpp"
#include "data/progress_records.hpp"
#include "framework/callback.hpp"
#include "framework/game_event_key.hpp"

// One rolled item of a chest.
struct ChestItemVeiwModle {
    int dataId = 0;                                // the ChestItem row
    int count = 0;                                 // money, coins or cards
    ChestItemType itemType = ChestItemType::None;  // a specified card is a rare or epic card
    int itemId = 0;                                // the manager of a card; 0 otherwise
    std::string iconSp;                            // the manager's portrait (asset registry name)
    std::string name;  // the row's name; for cards the language key of the manager's name
    int curLv = 0;
    bool isMaxLv = false;
    int curCount = 0;          // cards held before this chest
    int maxCount = 0;          // cards needed for the next step
    bool isNewUnlock = false;  // the first card of this manager in this world
};

// The rolled contents of a chest, shared with the chest panel.
struct ChestViewModle {
    ChestType chestType = ChestType::None;
    int rareCardCount = 0;
    int epicCardCount = 0;
    ResourcesUsed openCost;  // the price of the offer pop-up; empty otherwise
    std::vector<ChestItemVeiwModle> itemVeiwModles;
};

// Event 209: the reveal of a chest.
struct ShowChestPanelEvent {
    static constexpr std::uint32_t kKey = GameEventKey::ShowChestPanel;
    ChestViewModle model;
    CallBack<> endCallback;  // runs when the panel closes
};

// Event 210: the offer pop-up of a chest.
struct ShowChestTipPanelEvent {
    static constexpr std::uint32_t kKey = GameEventKey::ShowChestTipPanel;
    ChestViewModle model;
    CallBack<> grant;        // grants the chest when the player opens it
    CallBack<> endCallback;  // runs when the reveal closes
};

// A one-off bundle of money, manager coins and manager cards, rolled once when it is made from its
// row of the chest table, and granted once.
class Chest : public std::enable_shared_from_this<Chest> {
  public:
    explicit Chest(ChestType type);
    explicit Chest(int chestId);

    std::optional<TreasureChestData> chestData;  // empty for no type or an unknown id
    CallBack<> endCallback;
    ChestViewModle chestViewModle;
    bool IsSave = false;  // the contents have been granted

    // Rolls the contents; nothing when they exist already or the chest has no row.
    void PrepareData();
    // Credits the contents; nothing the second time.
    void GetChestRewards();
    // Shows the reveal, then grants.
    void OpenChestNotTip(CallBack<> finishCallback);
    // Shows the offer pop-up with `resourcesUsed` as the price; the pop-up grants on its open.
    void OpenChestHasTip(const ResourcesUsed& resourcesUsed, CallBack<> finishCallback);

    static bool IsFirstFreeChest(ChestType type);
    // Removes the managers that chests of `curType` never draw; returns the same list.
    static std::vector<int>& FilterCardId(ChestType curType, std::vector<int>& lstCards);
    static void SetCardItemsMsg(int cardId, ChestItemVeiwModle& item);

  private:
    bool rolled_ = false;
};

// The preference key that marks a card of `managerId` given by a chest in `world`.
std::string ChestCardKey(int world, int managerId);
