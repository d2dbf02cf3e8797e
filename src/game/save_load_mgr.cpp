#include "game/save_load_mgr.hpp"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "data/data_center.hpp"
#include "data/progress_records.hpp"
#include "engine/clock.hpp"
#include "engine/component.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "framework/world_controller.hpp"
#include "game/packed_date_time.hpp"
#include "game/toast_manager.hpp"

namespace {

constexpr const char* kResourceFile = "Resouce.txt";
constexpr const char* kBuildFile = "WordBuild.txt";
constexpr int kResourceLines = 17;
constexpr int kBuildings[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27};
constexpr int kBattlePassTag = 1;  // the season whose claims are copied

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

std::string MissionsFile(int world) {
    return "Word" + std::to_string(world) + "Missions.txt";
}

std::string Int(std::string_view key, int defaultValue) {
    return std::to_string(Prefs().GetInt(key, defaultValue));
}

// key ":" int(key, d).
std::string IntEntry(const std::string& key, int defaultValue) {
    return key + ":" + Int(key, defaultValue);
}

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// Joins with "," between the entries.
class List {
  public:
    void Add(const std::string& entry) {
        if (any_) text_ += ",";
        text_ += entry;
        any_ = true;
    }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
    bool any_ = false;
};

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        pieces.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) return pieces;
        from = at + 1;
    }
}

// A whole 32-bit number and nothing else; none (logged) for any other text.
std::optional<int> ParseInt(std::string_view text, std::string_view what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    engine::LogWarning("SaveLoadMgr: " + std::string(what) + " \"" + std::string(text) +
                       "\" is no whole number, skipped");
    return std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text, std::string_view what) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    engine::LogWarning("SaveLoadMgr: " + std::string(what) + " \"" + std::string(text) +
                       "\" is no number, skipped");
    return std::nullopt;
}

void StoreInt(std::string_view key, std::string_view text) {
    if (key.empty()) return;
    if (const std::optional<int> value = ParseInt(text, key)) Prefs().SetInt(key, *value);
}

// "key:value", cut at the first ":"; none for a piece without one.
std::optional<std::pair<std::string_view, std::string_view>> Entry(std::string_view piece) {
    const std::size_t colon = piece.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        if (!piece.empty())
            engine::LogWarning("SaveLoadMgr: entry \"" + std::string(piece) + "\" has no key");
        return std::nullopt;
    }
    return std::make_pair(piece.substr(0, colon), piece.substr(colon + 1));
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (out) return true;
    engine::LogError("SaveLoadMgr: cannot write " + path.string());
    return false;
}

}  // namespace

std::filesystem::path SaveLoadMgr::Folder() {
    const std::filesystem::path& store = Prefs().File();
    if (store.empty()) engine::LogError("SaveLoadMgr: the saved game has no folder");
    return store.empty() ? std::filesystem::path() : store.parent_path();
}

std::string SaveLoadMgr::ResourceText() const {
    std::vector<std::string> lines;
    lines.push_back(PackedDateTime::Pack(engine::Clock::Current().UtcMilliseconds()));

    List resources;
    resources.Add(Int(PrefKeys::Diamond, 0));
    resources.Add(Int(PrefKeys::Coin, 0));
    resources.Add(Int(PrefKeys::TicketBalance, 0));
    List sums, vips;
    for (int w = 1; w <= MapCount; ++w) {
        resources.Add(Int(PrefKeys::Money(w), 0));
        sums.Add(FloatText(Prefs().GetFloat(PrefKeys::SumOfAllUnitsFloat(w), 0)));
        const int vipCount = w - 1 < static_cast<int>(VipCount.size()) ? VipCount[w - 1] : 0;
        for (int j = 0; j < vipCount; ++j)
            vips.Add(IntEntry(std::to_string(w) + "_" + std::to_string(140101 + j) + "_0", 0));
    }
    lines.push_back(resources.Text());
    lines.push_back(sums.Text());
    lines.push_back(vips.Text());

    List products;
    for (const char* key :
         {PrefKeys::ProductNoAds, PrefKeys::ProductNewGiftbag, PrefKeys::ProductOfflineDirector,
          PrefKeys::ProductSpecialDirector, PrefKeys::ProductNoadsAndOfflineDirector})
        products.Add(IntEntry(key, 0));
    lines.push_back(products.Text());

    const GameData* gd = DataCenter::Instance().gd.get();
    if (!gd) engine::LogWarning("SaveLoadMgr: no configuration, the collection lines stay empty");
    const auto collection = [gd](std::vector<Collectionmsg> GameData::*entries) {
        List list;
        if (gd)
            for (const Collectionmsg& entry : gd->*entries)
                list.Add(IntEntry(PrefKeys::HandBookSeen(entry.icon), 0));
        return list.Text();
    };
    lines.push_back(Int(PrefKeys::Customer, 0));
    lines.push_back(collection(&GameData::collectionCustomer));
    lines.push_back(Int(PrefKeys::Relics, 0));
    lines.push_back(collection(&GameData::collectionRelics));

    List managers;
    if (const auto data =
            DataManager::GetInstance().ReadObject<ManagerDataFile>("GameData/managerdata"))
        for (const DirectorData& manager : data->directorDatas)
            managers.Add(std::to_string(manager.id) + ":" +
                         Int(PrefKeys::DirectorLevel(manager.id), 0) + ":" +
                         Int(PrefKeys::DirectorExp(manager.id), 0));
    lines.push_back(managers.Text());

    std::string login = Prefs().GetString(PrefKeys::FirstLoginTime, "") + ":" +
                        Int(PrefKeys::DailyLoginRewardGainedCount, 0) + ":" +
                        Int(PrefKeys::DailyLoginRewardGainedDay, 0);
    for (int n = 1; n <= 7; ++n)
        login += ":" + Int(PrefKeys::DailyLoginReward(n), 0);
    lines.push_back(login);

    const std::string normal = PrefKeys::BpNormalReward(kBattlePassTag);
    const std::string premium = PrefKeys::BpPremiumReward(kBattlePassTag);
    lines.push_back(std::string(PrefKeys::BpStartTimeStamp) + ":" +
                    Prefs().GetString(PrefKeys::BpStartTimeStamp, "") + "," +
                    IntEntry(PrefKeys::BpUnlockLevel, -1) + "," +
                    IntEntry(PrefKeys::BpCurrentEx, 0) + "," +
                    IntEntry(PrefKeys::BpCurrentAllEx, 0) + "," + IntEntry(normal, 0) + "," +
                    IntEntry(premium, 0));

    List offline, wheels, spins, resets;
    for (int w = 1; w <= MapCount; ++w) {
        const auto text = [](const std::string& key, const char* defaultValue) {
            return key + ":" + Prefs().GetString(key, defaultValue);
        };
        offline.Add(text(PrefKeys::OfflineTimestamp(w), " "));
        wheels.Add(text(PrefKeys::RouletteString(w), " "));
        spins.Add(text(PrefKeys::RouletteNextSpinTime(w), "0"));
        resets.Add(IntEntry(PrefKeys::RouletteDailyResetWord(w), 0));
    }
    lines.push_back(offline.Text());
    lines.push_back(wheels.Text());
    lines.push_back(spins.Text());
    lines.push_back(resets.Text());

    std::string guides = IntEntry(PrefKeys::RouletteGuide, 0);
    for (int w = 1; w <= MapCount; ++w)
        guides += "," + IntEntry(PrefKeys::NewbieGuide(w), 0);
    lines.push_back(guides);

    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k)
        text += (k ? "\n" : "") + lines[k];
    return text;
}

std::string SaveLoadMgr::BuildText() const {
    List entries;
    for (int w = 1; w <= MapCount; ++w) {
        for (int id : kBuildings)
            entries.Add(IntEntry(PrefKeys::BuildingLevel(w, id), 1));
        const std::string path = "GameData/game_scene_data_" + std::to_string(w);
        std::optional<GameData> data = DataManager::GetInstance().ReadObject<GameData>(path);
        if (!data) {
            engine::LogError("数据表数组越界。当前读取的场景数据为第 -" + std::to_string(w) +
                             "- 个场景");
            data = DataManager::GetInstance().ReadObject<GameData>("GameData/game_scene_data_1");
        }
        if (data)
            for (const UnitData& unit : data->unitData)
                entries.Add(IntEntry(PrefKeys::UnitLevel(w, unit.unitID, unit.id), 0));
    }
    return entries.Text();
}

void SaveLoadMgr::SaveData() {
    const std::filesystem::path folder = Folder();
    if (folder.empty()) return;
    const std::filesystem::path resources = folder / kResourceFile;
    engine::LogInfo(resources.string());
    if (!WriteFile(resources, ResourceText())) return;
    for (int w = 1; w <= MapCount; ++w)
        if (!WriteFile(folder / MissionsFile(w), Prefs().GetString(PrefKeys::MissionsSave(w), "")))
            return;
    if (!WriteFile(folder / kBuildFile, BuildText())) return;
    ToastManager::Show("数据保存成功", 1, ResourcesType::None);
}

void SaveLoadMgr::LoadData() {
    const std::filesystem::path folder = Folder();
    if (folder.empty()) return;
    const std::optional<std::string> resources = ReadFile(folder / kResourceFile);
    const std::vector<std::string_view> lines =
        resources ? Split(*resources, '\n') : std::vector<std::string_view>{};
    if (static_cast<int>(lines.size()) < kResourceLines) {
        engine::LogWarning("没有找到相应的存档");
        return;
    }
    ResouceLoad(lines[1]);
    MapSumOfAllLoad(lines[2]);
    NumberIntLoad(lines[3]);
    NumberIntLoad(lines[4]);
    StoreInt(PrefKeys::Customer, lines[5]);
    NumberIntLoad(lines[6]);
    StoreInt(PrefKeys::Relics, lines[7]);
    NumberIntLoad(lines[8]);
    DirectorSaveLoad(lines[9]);
    SevenDayLoad(lines[10]);
    BattlePassLoad(lines[11]);
    NumberStringLoad(lines[12]);
    WheelLoad(lines[13]);
    NumberStringLoad(lines[14]);
    NumberIntLoad(lines[15]);
    NumberIntLoad(lines[16]);

    for (int w = 1; w <= MapCount; ++w) {
        if (const std::optional<std::string> missions = ReadFile(folder / MissionsFile(w)))
            Prefs().SetString(PrefKeys::MissionsSave(w), *missions);
        else
            engine::LogWarning("SaveLoadMgr: no " + MissionsFile(w) + ", its missions kept");
    }
    if (const std::optional<std::string> build = ReadFile(folder / kBuildFile))
        NumberIntLoad(*build);
    else
        engine::LogWarning(std::string("SaveLoadMgr: no ") + kBuildFile + ", the levels kept");

    if (WorldController* world = WorldController::Find()) world->ReloadLevel();
}

void SaveLoadMgr::NumberIntLoad(std::string_view line) {
    for (std::string_view piece : Split(line, ','))
        if (const auto entry = Entry(piece)) StoreInt(entry->first, entry->second);
}

void SaveLoadMgr::NumberStringLoad(std::string_view line) {
    for (std::string_view piece : Split(line, ','))
        if (const auto entry = Entry(piece)) Prefs().SetString(entry->first, entry->second);
}

void SaveLoadMgr::WheelLoad(std::string_view line) const {
    for (int w = 1; w <= MapCount; ++w) {
        const std::string key = PrefKeys::RouletteString(w);
        const std::size_t at = line.find(key + ":");
        if (at == std::string_view::npos || (at > 0 && line[at - 1] != ',')) {
            engine::LogWarning("SaveLoadMgr: no wheel of world " + std::to_string(w));
            continue;
        }
        const std::size_t from = at + key.size() + 1;
        const std::size_t next = w < MapCount
                                     ? line.find("," + PrefKeys::RouletteString(w + 1) + ":", from)
                                     : std::string_view::npos;
        Prefs().SetString(key,
                          line.substr(from, next == std::string_view::npos ? next : next - from));
    }
}

void SaveLoadMgr::ResouceLoad(std::string_view line) const {
    const std::vector<std::string_view> pieces = Split(line, ',');
    const char* fixed[] = {PrefKeys::Diamond, PrefKeys::Coin, PrefKeys::TicketBalance};
    for (std::size_t k = 0; k < 3 && k < pieces.size(); ++k)
        StoreInt(fixed[k], pieces[k]);
    for (int w = 1; w <= MapCount && static_cast<std::size_t>(2 + w) < pieces.size(); ++w)
        StoreInt(PrefKeys::Money(w), pieces[2 + w]);
}

void SaveLoadMgr::MapSumOfAllLoad(std::string_view line) const {
    const std::vector<std::string_view> pieces = Split(line, ',');
    for (int w = 1; w <= MapCount && static_cast<std::size_t>(w - 1) < pieces.size(); ++w) {
        const std::string key = PrefKeys::SumOfAllUnitsFloat(w);
        if (const std::optional<float> sum = ParseFloat(pieces[w - 1], key))
            Prefs().SetFloat(key, *sum);
    }
}

void SaveLoadMgr::DirectorSaveLoad(std::string_view line) {
    for (std::string_view piece : Split(line, ',')) {
        const std::vector<std::string_view> parts = Split(piece, ':');
        if (parts.size() != 3) {
            if (!piece.empty())
                engine::LogWarning("SaveLoadMgr: manager entry \"" + std::string(piece) +
                                   "\" is not id:level:experience, skipped");
            continue;
        }
        const std::optional<int> id = ParseInt(parts[0], "manager id");
        if (!id) continue;
        StoreInt(PrefKeys::DirectorLevel(*id), parts[1]);
        StoreInt(PrefKeys::DirectorExp(*id), parts[2]);
    }
}

void SaveLoadMgr::SevenDayLoad(std::string_view line) {
    const std::vector<std::string_view> parts = Split(line, ':');
    if (parts.size() != 10) {
        engine::LogWarning("SaveLoadMgr: the daily login line has " + std::to_string(parts.size()) +
                           " pieces, not 10: skipped");
        return;
    }
    Prefs().SetString(PrefKeys::FirstLoginTime, parts[0]);
    StoreInt(PrefKeys::DailyLoginRewardGainedCount, parts[1]);
    StoreInt(PrefKeys::DailyLoginRewardGainedDay, parts[2]);
    for (int n = 1; n <= 7; ++n)
        StoreInt(PrefKeys::DailyLoginReward(n), parts[2 + n]);
}

void SaveLoadMgr::BattlePassLoad(std::string_view line) {
    bool first = true;
    for (std::string_view piece : Split(line, ',')) {
        const auto entry = Entry(piece);
        if (entry && first)
            Prefs().SetString(entry->first, entry->second);
        else if (entry)
            StoreInt(entry->first, entry->second);
        first = false;
    }
}
