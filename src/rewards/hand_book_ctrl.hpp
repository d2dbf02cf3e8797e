#pragma once

#include <string>
#include <vector>

#include "framework/singleton_auto_mono.hpp"

// The collection book. So far only the unlock checks asked of it, recorded in order on the scene's
// instance, and its start, which hands the spawner the customer kinds the book opens with.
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

    // Until the book is built, every customer kind of the world's collection table whose unlock
    // condition holds now (the kinds of the start, and those of a building at or above the
    // kind's level) joins the spawner as a kind already seen.
    void Init();
};
