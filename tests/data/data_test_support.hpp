#pragma once

// Shared set-up of the data tests: a clean process state (preferences, A/B table, loaded
// configuration, statics) and, when a test needs its own tables, a resource folder of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "data/shop_records.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "framework/pref_keys.hpp"

namespace data_test {

inline std::filesystem::path ShippedResources() {
    return std::filesystem::path(FUNERAL_RESOURCES_DIR);
}

// What the A/B table reported to analytics, per custom dimension: the value set and the values
// it can take.
struct Reported {
    std::map<int, std::string> dimension;
    std::map<int, std::vector<std::string>> values;
};
inline Reported& Analytics() {
    static Reported reported;
    return reported;
}

inline void ResetProcessState() {
    engine::PreferenceStore::Current().DeleteAll();
    AbTest::ResetForTests();
    AbTest::loadedShopCatalogue = nullptr;
    DataCenter::Instance().Reset();
    DataCenter::fatalHandler = nullptr;
    UpgradeChargeTable::chargeRatio = 1.0f;
    GameDataHooks::Reset();
    Analytics() = {};
    AbTest::analytics = {
        [] {},
        [](const std::string& value, int dimension) { Analytics().dimension[dimension] = value; },
        [](const std::vector<std::string>& values, int dimension) {
            Analytics().values[dimension] = values;
        }};
    ShopData::products.clear();
    engine::Logger::ClearConsole();
}

inline int CountConsole(const std::string& fragment) {
    int n = 0;
    for (const auto& line : engine::Logger::Console())
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

// The console's lines as one text, for failure messages.
inline std::string ConsoleText() {
    std::string text;
    for (const auto& line : engine::Logger::Console())
        text += line.text + "\n";
    return text;
}

// A test resource folder: files written under a fresh temporary root.
class TempResources {
  public:
    TempResources() {
        static int counter = 0;
        root_ =
            std::filesystem::temp_directory_path() /
            ("funeral_data_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::Resources::SetRoot(root_);
    }
    ~TempResources() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        engine::Resources::SetRoot(ShippedResources());
    }
    // Writes `text` as the resource `path` (no extension).
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path file = root_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        engine::Resources::ClearCache();
    }
    // Copies a shipped resource.
    void CopyShipped(const std::string& path) {
        std::ifstream in(ShippedResources() / (path + ".json"), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Write(path, text);
    }
    void Remove(const std::string& path) {
        std::filesystem::remove(root_ / (path + ".json"));
        engine::Resources::ClearCache();
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

class DataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::SetRoot(ShippedResources());
        ResetProcessState();
    }
    void TearDown() override {
        ResetProcessState();
        engine::Resources::SetRoot(ShippedResources());
    }
    DataCenter& dc() { return DataCenter::Instance(); }
    engine::PreferenceStore& prefs() { return engine::PreferenceStore::Current(); }
    // Stores an A/B group in the preferences (as a previous run would have).
    void StoreGroup(const std::map<std::string, int>& values) {
        prefs().SetInt(PrefKeys::AbTestData, 1);
        for (const auto& [key, value] : values)
            prefs().SetInt(PrefKeys::AbTestValue(key), value);
    }
};

}  // namespace data_test
