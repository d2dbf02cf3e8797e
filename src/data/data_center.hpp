#pragma once

// The configuration loader: `DataManager::ReadObject` (one JSON text resource into
// a record), `DataCenter` (the live configuration of one world, the item map) and the id
// constants `GameDataID`.
//
// The game reaches the one `DataCenter` as `G::dc` (the framework's `G`), which is
// bound to `DataCenter::Instance()` in data_center.cpp.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/game_data.hpp"
#include "data/language_records.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace data_detail {
template <class T>
concept TracksPresentMembers = requires(T& t, std::set<std::string> s) {
    t.SetPresentMembers(std::move(s));
};
}  // namespace data_detail

class DataManager {
  public:
    static DataManager& GetInstance();

    // A new T parsed from the text resource at `path` (no extension), or nothing when there is
    // no such resource. A text that does not parse gives nothing and an error log naming the
    // resource and the position; members of a wrong type keep their defaults and are logged
    // with the resource's name; a member that no field reads is logged as a warning with its
    // record's path. A record derived from JsonBase has its Init run once its members are set.
    // `result`, when given, receives the reader's outcome.
    template <class T>
    std::optional<T> ReadObject(std::string_view path, engine::json::ReadResult* result = nullptr);

    // The same from a text already in hand (for tests and the fuzzer).
    template <class T>
    static std::optional<T> ReadText(std::string_view text, std::string_view name,
                                     engine::json::ReadResult* result = nullptr);
    // The same from a text already parsed, which always gives a T.
    template <class T>
    static T ReadJson(const engine::json::Json& j, std::string_view name,
                      engine::json::ReadResult* result = nullptr);

  private:
    DataManager() = default;
};

// The stored form of the item map.
struct TransformDictionary {
    std::vector<std::string> keys;
    std::vector<int> values;
    template <class V>
    void Fields(V& v) {
        v("keys", keys);
        v("values", values);
    }
};

class DataCenter {
  public:
    std::unique_ptr<GameData> gd;  // the live configuration; empty until the first load
    LanguageTextData Ltext;        // set by LanguageManager when it is created
    std::map<std::string, int> items;
    int gameDataId = 0;

    // The process-wide data holder (`G::dc`).
    static DataCenter& Instance();

    // Makes `gd` the configuration of world `index` (1 to 3). Returns false when a required
    // table is missing or unreadable: the fatal configuration error is logged, passed to
    // `fatalHandler`, and `gd` stays empty.
    bool Load(int index);
    // The last fatal configuration error, empty when the last load succeeded.
    const std::string& LastError() const { return lastError_; }
    // Called with the message of a fatal configuration error (default: nothing more than the
    // error log line). A host may stop the game here.
    static std::function<void(const std::string&)> fatalHandler;

    // Item map.
    // Reads the map back from the preference store, as every load does. A stored text that does
    // not read leaves the map empty, with a log line naming the key.
    void LoadItems();
    int GetItemAmount(const std::string& itemKey) const;
    bool HasEnoughItems(const std::string& itemKey, int targetAmount) const;
    bool UseItem(const std::string& itemKey, int amount);
    void AddItem(const std::string& itemKey, int amount);
    int GetMoney() const { return GetItemAmount("Money"); }
    bool HasEnoughMoney(int amount) const { return HasEnoughItems("Money", amount); }
    void AddMoney(int amount) { AddItem("Money", amount); }
    bool UseMoney(int amount) { return UseItem("Money", amount); }
    void AddDiamonds(int amount) { AddItem("Diamond", amount); }
    bool UseDiamonds(int amount) { return UseItem("Diamond", amount); }
    void Save();

    // Drops the loaded configuration and the item map (tests; a new process starts this way).
    void Reset();

    // An A/B variant file as read during the current load, or nothing when there is none (with
    // a log line). A load reads each variant file once, however many swaps take from it.
    const GameData* Variant(const std::string& path);

  private:
    bool Fail(const std::string& message);
    std::string lastError_;
    std::map<std::string, std::optional<GameData>> variants_;  // of the load in progress
};

// Named integer constants for building and unit ids.
struct GameDataID {
    static constexpr int None = 0;
    static constexpr int Parking = 10, Hall = 11, Farewell = 12, Embalming = 13, Cemetery = 14,
                         Staff = 15, Vault = 16, Memorial = 17, Cremation = 18, CremationIdle = 19,
                         BoneAsh = 20, WhiteCar = 21, Special = 22, SubsidiaryCemetery = 23,
                         Shipyard = 24, SaluteStand = 25, Bartizan = 26, Carriage = 27;
    static constexpr int ParkingSpace = 1001, Receptionist = 1101, ReceptionTime = 1102,
                         PassengerFlowTime = 1103, NewCustomerCD = 1104, Flowers = 1105,
                         ChurchTable = 1201, ChurchChargeTable = 1202, DressingRoom = 1301,
                         UsedRoomTime = 1302, BuryRow = 1401, BuryColumn = 1402, BuryProfit = 1403,
                         BuryResetTime = 1404, BuryCarCount = 1405, BuryCarProfit = 1406,
                         BuryDiggingTime = 1407, BuryBuryTime = 1408, StaffCount = 1501,
                         StaffIdleTime = 1502, StaffSpeed = 1503, StaffProfit = 1504,
                         VaultMoney = 1601, VaultOfflineEarn = 1602, MemorialRoom = 1701,
                         Memorialefficiency = 1702, CremationStove = 1801, CremationTime = 1802,
                         PickupAshes = 1803, CremationCD = 1804, CremationIdleSeat = 1901,
                         IdleSeatIncome = 1902, BoneAshRoom = 2001, BoneAshRoomCapacity = 2002,
                         BoneAshRoomCD = 2003, WhiteCarCount = 2101, WhiteCarIncome = 2102,
                         SubsidiaryBuryRow = 2301, SubsidiaryBuryColumn = 2302,
                         SubsidiaryBuryCharge = 2303, SubsidiaryBuryResetTime = 2304,
                         SubsidiaryBuryDiggingTime = 2305, SubsidiaryBuryBuryTime = 2306,
                         PortShipCount = 2401, PortShipMakeSpeed = 2402,
                         PortSaluteStandCount = 2501, PortSaluteStandTime = 2502,
                         PortBartizanCount = 2601, PortBartizanSpeed = 2602,
                         PortCarriageCount = 2701, PortCarriageCharge = 2702;
};

// ---- template definitions ----

template <class T>
std::optional<T> DataManager::ReadText(std::string_view text, std::string_view name,
                                       engine::json::ReadResult* result) {
    engine::json::Json j;
    std::string error;
    if (!engine::json::Parse(text, j, error)) {
        if (result) *result = {false, {std::string(name) + ": " + error}};
        engine::LogError("DataManager::ReadObject -> " + std::string(name) +
                         " 不是有效的 JSON: " + error);
        return std::nullopt;
    }
    return ReadJson<T>(j, name, result);
}

template <class T>
T DataManager::ReadJson(const engine::json::Json& j, std::string_view name,
                        engine::json::ReadResult* result) {
    engine::json::ReadResult local;
    engine::json::ReadResult& r = result ? *result : local;
    r = {};
    r.parsed = true;
    T out{};
    engine::json::ReadValue(j, out, "", r.errors);
    if constexpr (data_detail::TracksPresentMembers<T>) {
        std::set<std::string> members;
        if (j.is_object())
            for (auto it = j.begin(); it != j.end(); ++it)
                if (!it->is_null() && it.key() != engine::json::kCommentKey)
                    members.insert(it.key());
        out.SetPresentMembers(std::move(members));
    }
    if constexpr (std::is_base_of_v<JsonBase, T>) out.Init();  // builds the record's lookups
    if (!r.errors.empty()) {
        for (std::string& e : r.errors)
            e = std::string(name) + ": " + e;
        engine::LogError("DataManager::ReadObject -> " + r.Describe());
    }
    for (const engine::json::UnknownKey& unknown : r.errors.unknownKeys)
        engine::LogWarning("DataManager::ReadObject -> " + std::string(name) + ": " +
                           unknown.Describe());
    return out;
}

template <class T>
std::optional<T> DataManager::ReadObject(std::string_view path, engine::json::ReadResult* result) {
    std::optional<std::string> text = engine::Resources::TryLoadText(path);
    if (!text) {
        if (result) *result = {};
        return std::nullopt;
    }
    return ReadText<T>(*text, path, result);
}
