/*
 * Loads the configuration of one world and keeps the map of item counts. Load reads the shared
 * table and the world table into a record held outside gd, applies the A/B swaps chosen by the
 * AbData table, checks the result and only then moves it into gd. Every failure goes through Fail,
 * which leaves gd empty. A successful load ends by rereading the item map from the preference
 * store, so item changes must be passed through Save before another world is loaded or they are
 * lost.
 */
#include "data/data_center.hpp"

#include "data/ab_test.hpp"
#include "data/world_check.hpp"
#include "engine/preference_store.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"

// Instance builds its object on first call, so this binding works whichever source file is
// initialised first.
DataCenter& G::dc = DataCenter::Instance();

std::function<void(const std::string&)> DataCenter::fatalHandler;

DataManager& DataManager::GetInstance() {
    static DataManager instance;
    return instance;
}

DataCenter& DataCenter::Instance() {
    static DataCenter instance;
    return instance;
}

// Clears gd before calling the handler, so the handler already sees an empty configuration and the
// recorded message. The constant false lets Load fail with a single return.
bool DataCenter::Fail(const std::string& message) {
    lastError_ = message;
    engine::LogError(message);
    gd.reset();
    if (fatalHandler) fatalHandler(message);
    return false;
}

// The result points into variants_ and stays valid until that map is cleared. A failed read is
// cached as well, so a second request for the same path neither reads nor logs it again.
const GameData* DataCenter::Variant(const std::string& path) {
    auto it = variants_.find(path);
    if (it == variants_.end()) {
        it = variants_.emplace(path, DataManager::GetInstance().ReadObject<GameData>(path)).first;
        if (!it->second) engine::LogInfo("A/B 变体表不存在，跳过: " + path);
    }
    return it->second ? &*it->second : nullptr;
}

// Repeating the loaded index costs nothing and leaves items as they are. Any other path replaces
// gd on success or empties it on failure.
bool DataCenter::Load(int index) {
    // 1.
    if (gd && index == gameDataId) return true;
    // 2.
    AbTest::GetVersion();
    lastError_.clear();
    // 3.
    DataManager& dm = DataManager::GetInstance();
    engine::json::ReadResult result;
    std::optional<GameData> global = dm.ReadObject<GameData>("GameData/game_data", &result);
    if (!global) {
        // ReadObject resets result when the resource is absent, so errors without a parse mean the
        // text exists but is malformed.
        if (!result.parsed && !result.errors.empty())
            return Fail("配置表 GameData/game_data 无法读取（致命配置错误）: " + result.Describe());
        return Fail("配置表 GameData/game_data 缺失（致命配置错误）");
    }
    if (!engine::Resources::Exists("GameData/profitData"))
        return Fail("配置表 GameData/profitData 缺失（致命配置错误）");
    // Set before the remaining checks can fail. A retry with the same index still loads, because
    // the early return also requires gd.
    gameDataId = index;
    auto live = std::make_unique<GameData>(std::move(*global));
    // 4.
    std::string worldPath = "GameData/game_scene_data_" + std::to_string(index);
    std::optional<GameData> world = dm.ReadObject<GameData>(worldPath, &result);
    // An unreadable world table falls back to world 1 while gameDataId keeps the requested number.
    // With index 5 and no such table, gd holds the data of world 1 and gameDataId is 5.
    if (!world) {
        engine::LogError("数据表数组越界。当前读取的场景数据为第 -" + std::to_string(index) +
                         "- 个场景");
        worldPath = "GameData/game_scene_data_1";
        world = dm.ReadObject<GameData>(worldPath, &result);
        if (!world) return Fail("配置表 GameData/game_scene_data_1 缺失（致命配置错误）");
    }
    live->InitGameSceneData(std::move(*world));
    world.reset();
    // Drops entries left by a load that failed before reaching its own final clear.
    variants_.clear();
    // 5. A/B replacements.
    const int buildingUpgrade = AbData::Get(AbData::building_upgrade);
    // Zero means no swap, which is also what Get returns for an unknown key. A value of 1 for
    // world 2 reads "GameData/BTest/game_scene_data_2".
    if (buildingUpgrade > 0) {
        if (const GameData* v = Variant(AbData::GetPath(buildingUpgrade) + "game_scene_data_" +
                                        std::to_string(index)))
            live->ReplaceData_building_upgrade(*v);
    }
    const int missionCollection = AbData::Get(AbData::mission_collection);
    if (missionCollection > 0) {
        if (const GameData* v = Variant(AbData::GetPath(missionCollection) + "game_data"))
            live->ReplaceData_mission_collection(*v);
    }
    const int chestManager = AbData::Get(AbData::chest_manager);
    // With the same value as mission_collection the path is identical, so Variant hands back the
    // record already read.
    if (chestManager > 0) {
        if (const GameData* v = Variant(AbData::GetPath(chestManager) + "game_data"))
            live->ReplaceData_chest_manager(*v);
    }
    const int managerDiamond = AbData::Get(AbData::manager_diomond);
    if (managerDiamond > 0) {
        if (const GameData* v = Variant(AbData::GetPath(managerDiamond) + "game_data"))
            live->ReplaceData_manager_diomond(*v);
    }
    const int x2 = AbData::Get(AbData::x2diamond);
    if (x2 > 0) live->ReplaceData_x2diomond(x2);
    // Here the table value is the starting amount itself, not the number of a variant folder.
    const int originMoney = AbData::Get(AbData::originmoney);
    if (originMoney > 0) live->originBuildData.originMoney = originMoney;
    const int originDiamond = AbData::Get(AbData::origindiamond);
    if (originDiamond > 0) live->originBuildData.origindiamond = originDiamond;
    for (const AdOfferKind& kind : AdOfferKinds()) {
        const int time = AbData::Get(kind.timeKey);
        if (time > 0) live->ReplaceData_Adsmessage_ResurrectionTime(kind.position, time);
        const int noAds = AbData::Get(kind.noAdsKey);
        if (noAds > 0) live->ReplaceData_Adsmessage_NoAdsResurrectionTime(kind.position, noAds);
    }
    for (const AdOfferKind& kind : AdOfferKinds())
        if (AbData::Get(kind.lockKey) > 0) live->ReplaceData_Adsmessage_Lock(kind.position);
    if (AbTest::IsMonetizatioin()) {
        if (const GameData* v = Variant("GameData/T3Test/game_data"))
            live->ReplaceData_DailyLoginData(*v);
    }
    // Runs after the swaps so that the values they brought in are checked too.
    const std::string fault = UnplayableWorldFault(*live);
    if (!fault.empty()) return Fail("配置表 " + worldPath + " 无法游玩（致命配置错误）: " + fault);
    // 6.
    gd = std::move(live);
    gd->Init();
    // Frees the variant records; pointers obtained from Variant end here.
    variants_.clear();
    // 7.
    LoadItems();
    return true;
}

void DataCenter::LoadItems() {
    items.clear();
    std::string stored = engine::PreferenceStore::Current().GetString(PrefKeys::DataCenter, "");
    if (!stored.empty()) {
        if (auto dict = DataManager::ReadText<TransformDictionary>(stored, PrefKeys::DataCenter)) {
            // Arrays of unequal length are cut to the shorter: three keys and two values load two
            // items. A repeated key keeps its last value.
            const std::size_t n = std::min(dict->keys.size(), dict->values.size());
            for (std::size_t i = 0; i < n; ++i)
                items[dict->keys[i]] = dict->values[i];
        }
    }
}

int DataCenter::GetItemAmount(const std::string& itemKey) const {
    auto it = items.find(itemKey);
    return it == items.end() ? 0 : it->second;
}

bool DataCenter::HasEnoughItems(const std::string& itemKey, int targetAmount) const {
    return GetItemAmount(itemKey) >= targetAmount;
}

// All or nothing: holding 5, a request for 6 returns false and changes nothing, while a request
// for 5 leaves an entry of 0. The change stays in memory until Save.
bool DataCenter::UseItem(const std::string& itemKey, int amount) {
    int held = GetItemAmount(itemKey);
    if (held < amount) return false;
    items[itemKey] = held - amount;
    return true;
}

void DataCenter::AddItem(const std::string& itemKey, int amount) {
    // A missing key starts at 0 before the amount is added.
    items[itemKey] += amount;
}

// Writes two parallel arrays in key order, the form LoadItems reads: Diamond 5 and Money 20 become
// keys [Diamond, Money] and values [5, 20].
void DataCenter::Save() {
    TransformDictionary dict;
    for (const auto& [key, value] : items) {
        dict.keys.push_back(key);
        dict.values.push_back(value);
    }
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetString(PrefKeys::DataCenter, engine::json::Write(dict));
    prefs.Save();
}

void DataCenter::Reset() {
    gd.reset();
    Ltext = LanguageTextData{};
    items.clear();
    gameDataId = 0;
    lastError_.clear();
}
