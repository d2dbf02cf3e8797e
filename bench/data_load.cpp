// Loading the configuration of world 3 with every A/B swap on (goal: under 10 ms).

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "framework/pref_keys.hpp"

namespace {

// A player in a group that turns every swap of the load on, reading the BTest folder where a
// variant is authored.
void StoreSwapGroup() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.DeleteAll();
    prefs.SetInt("World", 3);
    prefs.SetInt(PrefKeys::AbTestData, 1);
    std::map<std::string, int> group{{"building_upgrade", 1}, {"mission_collection", 1},
                                     {"chest_manager", 1},    {"manager_diomond", 1},
                                     {"x2diamond", 15},       {"originmoney", 30000},
                                     {"origindiamond", 50},   {"monetizatioin", 1},
                                     {"income", 2},           {"money", 1},
                                     {"diamond", 1},          {"coin", 1},
                                     {"Timemachine", 1}};
    for (const std::string& key : AbData::AdOfferKeys())
        group[key] = 100;
    for (const auto& [key, value] : group)
        prefs.SetInt(PrefKeys::AbTestValue(key), value);
    engine::Logger::SetStderrLevel(engine::LogLevel::Error);
    AbTest::ResetForTests();
    AbTest::GetVersion();
}

// Text resources already in memory (every load after the first in a process).
void BM_LoadWorld3WithSwaps(benchmark::State& state) {
    StoreSwapGroup();
    DataCenter& dc = DataCenter::Instance();
    for (auto _ : state) {
        dc.gd.reset();
        if (!dc.Load(3)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(dc.gd.get());
    }
}
BENCHMARK(BM_LoadWorld3WithSwaps)->Unit(benchmark::kMillisecond);

// Texts read from disk each time (the first load of a process).
void BM_LoadWorld3WithSwapsFromDisk(benchmark::State& state) {
    StoreSwapGroup();
    DataCenter& dc = DataCenter::Instance();
    for (auto _ : state) {
        engine::Resources::ClearCache();
        dc.gd.reset();
        if (!dc.Load(3)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(dc.gd.get());
    }
}
BENCHMARK(BM_LoadWorld3WithSwapsFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace
