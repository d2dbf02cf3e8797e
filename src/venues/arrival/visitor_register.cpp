/*
 * Counts spawns and looks each number up in a list drawn in advance, which is replaced after every
 * tenth spawn.
 */
#include "venues/arrival/visitor_register.hpp"

#include <algorithm>
#include <cmath>

#include "framework/game_util.hpp"
#include "venues/arrival/spawner_settings.hpp"

VisitorRegister::VisitorRegister() {
    RandomDouble(SpawnerSettings::ExtraCustomerBonus());
}

bool VisitorRegister::VisitorRegisterOne() {
    ++visitorCount;
    // Checked before the redraw, which clears the list and with it the tenth spawn's own number.
    const bool extra = VisitorDouble();
    if (visitorCount % 10 == 0) RandomDouble(SpawnerSettings::ExtraCustomerBonus());
    return extra;
}

void VisitorRegister::RandomDouble(float ratio) {
    std::vector<int> offsets(range.begin(), range.end());
    GameUtil::ShuffleCards(offsets);
    std::copy(offsets.begin(), offsets.end(), range.begin());
    visitorDoubleIndex.clear();
    // After spawn 20 a ratio of 0.25 gives ceil(2.5) = 3 numbers between 21 and 30.
    const int n = std::clamp(static_cast<int>(std::ceil(ratio * 10)), 0, 10);
    for (int i = 0; i < n; ++i)
        visitorDoubleIndex.push_back(visitorCount + range[static_cast<std::size_t>(i)] + 1);
}

bool VisitorRegister::VisitorDouble() const {
    return std::find(visitorDoubleIndex.begin(), visitorDoubleIndex.end(), visitorCount) !=
           visitorDoubleIndex.end();
}
