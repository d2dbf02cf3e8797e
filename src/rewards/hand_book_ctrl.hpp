#pragma once

#include <string>
#include <vector>

#include "framework/singleton_auto_mono.hpp"

// The collection book. So far only the unlock checks asked of it, recorded in order on the scene's
// instance.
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
};
