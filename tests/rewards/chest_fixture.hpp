/*
 * Builds the surroundings a chest roll reads from, with known cards and tables, and takes them
 * down again. ChestWorld installs its FakeCards as the card source and fills the GameData held by
 * DataCenter; grants come back into FakeCards for the test to inspect. Both are reached through
 * global state, so only one ChestWorld can be in use at a time.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "framework/process_static.hpp"
#include "rewards/chest_cards.hpp"

// Manager cards for the chests: rare managers 1 to 3 and epic managers 11 and 12, each holding 2
// cards of the 10 its next step needs; the grants are kept.
struct FakeCards : ChestCards {
    std::vector<int> rare{1, 2, 3}, epic{11, 12};
    struct Grant {
        int id, count;
        std::string placement;
    };
    std::vector<Grant> grants;

    std::vector<int> GetGainDirector(DirectorQuality q) override {
        return q == DirectorQuality::Rare ? rare : epic;
    }
    bool IsContainsDirector(int id) const override {
        return id == 1 || id == 2 || id == 3 || id == 11 || id == 12;
    }
    // Ids above 10 are epic, so 11 gives Epic and 3 gives Rare. An unknown id gets an answer too;
    // only IsContainsDirector tells it apart.
    DirectorQuality GetDirectorQuality(int id) const override {
        return id > 10 ? DirectorQuality::Epic : DirectorQuality::Rare;
    }
    ChestCardView CardView(int id) const override {
        return {"head_" + std::to_string(id), "name_" + std::to_string(id), 1, 2, 10};
    }
    // Each call stays a separate entry, so a test can tell one grant of 3 from three grants of 1,
    // which Granted sums to 3 in both cases.
    void AddDirectorCards(int id, int count, const std::string& placement) override {
        grants.push_back({id, count, placement});
    }
    int Granted(int id) const {
        int n = 0;
        for (const Grant& g : grants)
            if (g.id == id) n += g.count;
        return n;
    }
};

// An engine with a seeded random source, a chest table built case by case, the fake cards
// installed and an empty preference store.
struct ChestWorld {
    engine::Engine engine;
    FakeCards cards;

    ChestWorld() {
        // Clears what an earlier test left before the table and the cards are set up.
        ProcessStatics::ResetAll();
        engine::PreferenceStore::Current().DeleteAll();
        engine.random().Seed(7);
        DataCenter::Instance().gd = std::make_unique<GameData>();
        ChestCards::Install(&cards);
    }
    // The body runs while the members still exist: the card pointer is withdrawn before cards is
    // destroyed, and the preference store is emptied while the engine is there.
    ~ChestWorld() {
        ChestCards::Install(nullptr);
        DataCenter::Instance().gd.reset();
        engine::PreferenceStore::Current().DeleteAll();
        ProcessStatics::ResetAll();
    }
    GameData& gd() { return *DataCenter::Instance().gd; }

    void Item(int id, ChestItemType type, int minCount, int maxCount, int specified = 0) {
        ChestItem row;
        row.id = id;
        row.itemType = type;
        row.minCount = minCount;
        row.maxCount = maxCount;
        row.specifiedCardId = specified;
        row.name = "item_" + std::to_string(id);
        gd().chestItemDic[id] = row;
    }
    void ChestRow(ChestType type, int rare, int epic, std::vector<int> items) {
        TreasureChestData row;
        row.id = static_cast<int>(type);
        row.chestType = type;
        row.chestTypeStr = ChestTypeName(type);
        row.rareCardCount = rare;
        row.epicCardCount = epic;
        row.itemIdList = std::move(items);
        gd().chestDic[row.id] = row;
    }
    // A second call for a type replaces its list: {1} and then {1, 3} leaves {1, 3}.
    void Blacklist(ChestType type, std::vector<int> ids) {
        ChestBlacklist row;
        row.chestType = type;
        row.lstCard = std::move(ids);
        gd().chestBlacklistDic[type] = row;
    }
};
