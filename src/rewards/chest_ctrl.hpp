#pragma once

#include <functional>
#include <vector>

#include "data/enums.hpp"

// The chest openings of the process, one after the other. So far only the queue of openings asked
// for, kept for whoever shows them.
class ChestCtrl {
  public:
    struct Opening {
        ChestType type;
        int count;
    };
    std::vector<Opening> openings;

    // The one instance of the process, made on first use; it outlives scene loads.
    static ChestCtrl& instance() {
        static ChestCtrl ctrl;
        return ctrl;
    }
    void OpenChests(ChestType type, int count, std::function<void()> /*callback*/) {
        openings.push_back({type, count});
    }
};
