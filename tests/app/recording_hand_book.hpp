#pragma once

#include <string>
#include <vector>

#include "venues/hand_book.hpp"

// A collection book that records what is asked of it, installed as the live one while it lives.
struct RecordingHandBook : HandBook {
    struct Check {
        std::string unlockType;
        int unlockLevel;
    };
    struct Unlock {
        std::string section;
        int id;
    };
    std::vector<Check> checks;
    std::vector<Unlock> unlocks;
    int modelHandOvers = 0;  // hand-overs of the waiting models (no model given)

    RecordingHandBook() {
        live = this;
        SetLocator([]() -> HandBook* { return live; });
    }
    ~RecordingHandBook() override {
        live = nullptr;
        SetLocator(nullptr);
    }
    void TestConditions(const std::string& unlockType, int unlockLevel) override {
        checks.push_back({unlockType, unlockLevel});
    }
    bool NewUnlock(const std::string& type, int id) override {
        unlocks.push_back({type, id});
        return true;
    }
    void AddNewVisitorModel(engine::GameObject* model) override {
        if (!model) ++modelHandOvers;
    }
    void NewVisitorAppear(Actor&, const std::string&) override {}

    static inline RecordingHandBook* live = nullptr;
};
