/*
 * Turns a relic's model name into its row id, scanning the whole table without stopping at a
 * match.
 */
#include "venues/hand_book.hpp"

#include "data/data_center.hpp"

int RelicIdOfModel(const std::string& modelName) {
    const GameData* gd = DataCenter::Instance().gd.get();
    int id = 0;
    if (gd)
        for (const Collectionmsg& relic : gd->collectionRelics)
            if (relic.model == modelName) id = relic.Id;
    return id;
}
