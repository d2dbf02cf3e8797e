#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/game_manager.hpp"
#include "app/start_up.hpp"
#include "devtools/gm.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "game/offline_revenue.hpp"
#include "game/speed_manager.hpp"
#include "game/time_manager.hpp"
#include "shop/shop_panel.hpp"

// Local wall time in a zone, as UTC milliseconds (for times that are neither skipped nor repeated).
inline std::int64_t LocalToUtc(const std::string& zone, int year, int month, int day, int hour,
                               int minute, int second = 0) {
    const std::int64_t wall =
        engine::DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    const int offset =
        engine::ZoneOffsetSeconds(zone, wall - engine::ZoneOffsetSeconds(zone, wall));
    return (wall - offset) * 1000;
}

// A fresh engine, preference store and clock (in Berlin time), with every process-wide value of
// the game controller, the clock and the speeds put back to its start value before and after.
class WorldFixture : public ::testing::Test {
  protected:
    static constexpr const char* kZone = "Europe/Berlin";

    void SetUp() override {
        ResetStatics();
        engine::PreferenceStore::SetCurrent(prefs.get());
        engine.time().fixedDeltaTime = 0.02f;
    }
    void TearDown() override {
        ResetStatics();
        engine::PreferenceStore::SetCurrent(nullptr);
    }

    static void ResetStatics() { ResetGameStatics(); }

    // Runs fixed steps of 0.02 s (one per frame) until `steps` more have passed.
    void RunFixedSteps(int steps) {
        for (int i = 0; i < steps; ++i)
            engine.StepFrame(0.02f);
    }

    template <class T>
    T& Add(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<T>();
    }

    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    engine::ManualClock clock{LocalToUtc(kZone, 2025, 6, 10, 12, 0), kZone};
    engine::ScopedClock installedClock{clock};
    engine::Engine engine;
};
