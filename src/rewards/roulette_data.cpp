/*
 * Turns the rows read from the roulette table into lookup maps. Init must run after the rows are
 * loaded and again whenever they change, because the maps hold copies.
 */
#include "rewards/roulette_data.hpp"

#include "framework/log.hpp"

namespace {

template <class Map, class Key, class Row>
void Put(Map& map, const Key& key, const Row& row, const char* table) {
    // emplace leaves an existing entry alone, which is what keeps the first row.
    if (!map.emplace(key, row).second)
        Log::Error(std::string("RouletteJsonData: a key of ") + table + " stands twice");
}

}  // namespace

void RouletteJsonData::Init() {
    // Emptied first, so a second Init doesn't report its own earlier keys as duplicates.
    ThingsDic.clear();
    ContentsDic.clear();
    CostDic.clear();
    ArraysDic.clear();
    IconDic.clear();
    for (const RouletteThing& t : rouletteThings)
        Put(ThingsDic, t.Id, t, "rouletteThings");
    // Star level comes first in the key, then the world.
    for (const RouletteContent& c : rouletteContents)
        Put(ContentsDic, std::make_pair(c.StartNumber, c.WorldID), c, "rouletteContents");
    for (const RouletteExtractCost& c : rouletteExtractCost)
        Put(CostDic, c.id, c, "rouletteExtractCost");
    for (const RouletteArray& a : rouletteArrays)
        Put(ArraysDic, a.Id, a.RouletteDescribe, "rouletteArrays");
    for (const ThingIcon& i : thingIcons)
        Put(IconDic, i.ThingTypeName, i.IconName, "thingIcons");
}

// Searches the rows because ArraysDic keeps only a pool's kind, not its prize list.
const RouletteArray* RouletteJsonData::Pool(int id) const {
    for (const RouletteArray& a : rouletteArrays)
        if (a.Id == id) return &a;
    return nullptr;
}
