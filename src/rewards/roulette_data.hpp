#pragma once

// The roulette table: the wheel's size and prices, the prize pools, the prizes, the recipes of
// each star level and world, and the icons of the prize kinds. Member names are the JSON keys.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct RouletteOriginData {
    int MaxNumber = 0;             // slots per wheel, and spins per wheel
    std::vector<int> CostIds;      // the cost row of each spin of a wheel
    std::vector<int> ResetCostId;  // the cost row of each reset of a day
    template <class V>
    void Fields(V& v) {
        v("MaxNumber", MaxNumber);
        v("CostIds", CostIds);
        v("ResetCostId", ResetCostId);
    }
};

struct RouletteExtractCost {
    int id = 0;
    std::string CostType;  // a RoulettePay member name
    int CostNumber = 0;    // the price; the seconds of the wait for WaitToFree
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("CostType", CostType);
        v("CostNumber", CostNumber);
    }
};

// A prize pool.
struct RouletteArray {
    int Id = 0;
    std::string RouletteDescribe;  // the pool's kind ("RareDirector", "EpicDirector", ...)
    std::vector<int> ThingIdList;
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("RouletteDescribe", RouletteDescribe);
        v("ThingIdList", ThingIdList);
    }
};

// A prize.
struct RouletteThing {
    int Id = 0;
    std::string ThingTypeName;  // "Money", "Coin", "Diamond", "Income" or "Director_" + id
    int Number = 0;
    int RouletteWeight = 0;    // the slot's weight in the spin draw
    int InRouletteWeight = 0;  // the prize's weight when a wheel is filled
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("ThingTypeName", ThingTypeName);
        v("Number", Number);
        v("RouletteWeight", RouletteWeight);
        v("InRouletteWeight", InRouletteWeight);
    }
};

struct RouletteArrayList {
    int Arrayid = 0;
    int Priority = 0;
    int MinNumber = 0;
    int MaxNumber = 0;
    template <class V>
    void Fields(V& v) {
        v("Arrayid", Arrayid);
        v("Priority", Priority);
        v("MinNumber", MinNumber);
        v("MaxNumber", MaxNumber);
    }
};

// The recipe of a wheel at a star level of a world.
struct RouletteContent {
    int WorldID = 0;
    int StartNumber = 0;  // the star level
    std::vector<RouletteArrayList> RouletteList;
    template <class V>
    void Fields(V& v) {
        v("WorldID", WorldID);
        v("StartNumber", StartNumber);
        v("RouletteList", RouletteList);
    }
};

struct ThingIcon {
    std::string ThingTypeName;
    std::string IconName;
    template <class V>
    void Fields(V& v) {
        v("ThingTypeName", ThingTypeName);
        v("IconName", IconName);
    }
};

struct RouletteJsonData {
    RouletteOriginData rouletteOriginData;
    std::vector<RouletteExtractCost> rouletteExtractCost;
    std::vector<RouletteArray> rouletteArrays;
    std::vector<RouletteThing> rouletteThings;
    std::vector<RouletteContent> rouletteContents;
    std::vector<ThingIcon> thingIcons;

    // Lookups built by Init.
    std::map<int, RouletteThing> ThingsDic;
    std::map<std::pair<int, int>, RouletteContent> ContentsDic;  // (star level, world)
    std::map<int, RouletteExtractCost> CostDic;
    std::map<int, std::string> ArraysDic;  // pool id -> kind
    std::map<std::string, std::string> IconDic;

    template <class V>
    void Fields(V& v) {
        v("rouletteOriginData", rouletteOriginData);
        v("rouletteExtractCost", rouletteExtractCost);
        v("rouletteArrays", rouletteArrays);
        v("rouletteThings", rouletteThings);
        v("rouletteContents", rouletteContents);
        v("thingIcons", thingIcons);
    }
    // Fills the lookups; a key that stands twice keeps its first row, with a log line.
    void Init();
    const RouletteArray* Pool(int id) const;
};
