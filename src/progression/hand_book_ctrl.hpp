#pragma once

#include <string>
#include <vector>

#include "data/data_center.hpp"
#include "framework/singleton_auto_mono.hpp"

// The collection book. So far only the unlock checks asked of it and the entries collected,
// recorded in order on the scene's instance.
class HandBookCtrl : public SingletonAutoMono<HandBookCtrl> {
  public:
    struct Check {
        std::string unlockType;
        int unlockLevel;
    };
    std::vector<Check> checks;

    // Makes available the entries of `unlockType` (a building id as decimal text) up to
    // `unlockLevel`.
    void TestConditions(const std::string& unlockType, int unlockLevel) {
        checks.push_back({unlockType, unlockLevel});
    }

    // So far only the entries collected, recorded in order; every one counts as new.
    struct Unlock {
        std::string section;
        int id;
    };
    std::vector<Unlock> unlocks;
    bool NewUnlock(const std::string& section, int id) {
        unlocks.push_back({section, id});
        return true;
    }

    // So far only the hand-overs of the waiting customer models once the book opened, counted.
    int modelHandOvers = 0;
    void AddNewVisitorModel() { ++modelHandOvers; }
};

// The collection book's panel. So far only the id of a relic by its model name: the last relic
// row of that model, 0 when none.
class HandBookPanel {
  public:
    static int GetID(const std::string& modelName) {
        const GameData* gd = DataCenter::Instance().gd.get();
        int id = 0;
        if (gd)
            for (const Collectionmsg& relic : gd->collectionRelics)
                if (relic.model == modelName) id = relic.Id;
        return id;
    }
};
