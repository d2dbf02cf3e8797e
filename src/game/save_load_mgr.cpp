/*
 * Exports the saved game from the preference store to text files beside it, and imports such files
 * again. SaveData writes one resource file of fixed lines, a missions file per world and a file of
 * levels. LoadData finds each resource line by its position, so ResourceText and LoadData must
 * change together. ExportKeys lists the keys that an entry line may name and has to follow the
 * keys that ResourceText and BuildText write as entries. Import stages the values it accepts,
 * writes them in one commit, and then a running world reloads.
 */
#include "game/save_load_mgr.hpp"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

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

// The file names are part of the format: LoadData looks for exactly these spellings, so a renamed
// constant would no longer find existing exports.
constexpr const char* kResourceFile = "Resouce.txt";
constexpr const char* kBuildFile = "WordBuild.txt";
// Must equal the number of lines ResourceText pushes, since LoadData refuses a file with another
// count, apart from one empty line at its end.
constexpr int kResourceLines = 17;
// The building ids whose levels are copied; 22 is not among them. BuildText and ExportKeys both
// walk this list, which keeps the written keys and the accepted keys alike.
constexpr int kBuildings[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27};
constexpr int kBattlePassTag = 1;  // the season whose claims are copied

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// World 2 gives "Word2Missions.txt".
std::string MissionsFile(int world) {
    return "Word" + std::to_string(world) + "Missions.txt";
}

// An absent key exports as its default, and an import then stores that default as a real value.
std::string Int(std::string_view key, int defaultValue) {
    return std::to_string(Prefs().GetInt(key, defaultValue));
}

// key ":" int(key, d).
std::string IntEntry(const std::string& key, int defaultValue) {
    return key + ":" + Int(key, defaultValue);
}

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    // The shortest form of a float needs far fewer than 32 characters.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// Joins with "," between the entries.
class List {
  public:
    void Add(const std::string& entry) {
        // The flag, not an empty `text_`, decides on the comma, so an empty first entry keeps its
        // place: "" and "a" join to ",a".
        if (any_) text_ += ",";
        text_ += entry;
        any_ = true;
    }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
    bool any_ = false;
};

// Empty pieces are kept, because the readers go by position: "a,,b" gives three pieces and an
// empty text gives one empty piece. The pieces are views into `text`, whose characters must
// outlive them.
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
    // The end check refuses text such as "12x"; from_chars itself refuses a leading space or plus
    // sign and reports a number too large for int.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    engine::LogWarning("SaveLoadMgr: " + std::string(what) + " \"" + std::string(text) +
                       "\" is no whole number, skipped");
    return std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text, std::string_view what) {
    float value = 0;
    // Follows the same whole-text rule as ParseInt. Exponent forms read as well, which matters
    // because FloatText writes 1000000 as "1e+06".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    engine::LogWarning("SaveLoadMgr: " + std::string(what) + " \"" + std::string(text) +
                       "\" is no number, skipped");
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Binary mode leaves line ends as stored, so a carriage return before a line feed stays part
    // of the line's last value. A file that opens but is empty gives an empty string, not nullopt.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The world's configuration table for its unit rows; world 1's stands in for a missing one.
GameData UnitTable(int world) {
    const std::string path = "GameData/game_scene_data_" + std::to_string(world);
    std::optional<GameData> data = DataManager::GetInstance().ReadObject<GameData>(path);
    if (data) return std::move(*data);
    engine::LogError("数据表数组越界。当前读取的场景数据为第 -" + std::to_string(world) +
                     "- 个场景");
    data = DataManager::GetInstance().ReadObject<GameData>("GameData/game_scene_data_1");
    // With neither table readable the result has no unit rows. BuildText and ExportKeys both come
    // through here, so they agree on the units whichever table was found.
    return data ? std::move(*data) : GameData{};
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffered text, so the test below also catches a write that fails late,
    // for example on a full disk.
    out.close();
    if (out) return true;
    engine::LogError("SaveLoadMgr: cannot write " + path.string());
    return false;
}

}  // namespace

// The exports lie in the folder of the store's own file. An empty path means there is no such
// folder, and both SaveData and LoadData stop on it.
std::filesystem::path SaveLoadMgr::Folder() {
    const std::filesystem::path& store = Prefs().File();
    if (store.empty()) engine::LogError("SaveLoadMgr: the saved game has no folder");
    return store.empty() ? std::filesystem::path() : store.parent_path();
}

// The order of the push_back calls is the file format. A part without data still pushes its empty
// line, since a dropped line would shift all the later ones and change the count.
std::string SaveLoadMgr::ResourceText() const {
    std::vector<std::string> lines;
    // The moment of the export. LoadData does not read this line back, but it counts towards the
    // total.
    lines.push_back(PackedDateTime::Pack(engine::Clock::Current().UtcMilliseconds()));

    List resources;
    // Three currencies come first and then one money value per world, so world w sits at index 2 +
    // w, as Import::Resources expects.
    resources.Add(Int(PrefKeys::Diamond, 0));
    resources.Add(Int(PrefKeys::Coin, 0));
    resources.Add(Int(PrefKeys::TicketBalance, 0));
    List sums, vips;
    for (int w = 1; w <= MapCount; ++w) {
        resources.Add(Int(PrefKeys::Money(w), 0));
        sums.Add(FloatText(Prefs().GetFloat(PrefKeys::SumOfAllUnitsFloat(w), 0)));
        // A world beyond the end of VipCount has no entries here.
        const int vipCount = w - 1 < static_cast<int>(VipCount.size()) ? VipCount[w - 1] : 0;
        // World 2 with j = 0 gives the key "2_140101_0". ExportKeys builds the same text by the
        // same rule; if the two differed, the import would refuse the line.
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
    // Takes a pointer to the member vector, so the customer and relic lines share one body.
    // Without a configuration it returns empty text.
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
    // An unreadable manager file leaves this line empty. Each entry is id, level and experience,
    // so a manager 3 at level 2 with experience 40 is "3:2:40".
    if (const auto data =
            DataManager::GetInstance().ReadObject<ManagerDataFile>("GameData/managerdata"))
        for (const DirectorData& manager : data->directorDatas)
            managers.Add(std::to_string(manager.id) + ":" +
                         Int(PrefKeys::DirectorLevel(manager.id), 0) + ":" +
                         Int(PrefKeys::DirectorExp(manager.id), 0));
    lines.push_back(managers.Text());

    // Three values and seven reward slots make 3 + 7 = 10 pieces, the count that
    // Import::DailyLogin demands.
    std::string login = Prefs().GetString(PrefKeys::FirstLoginTime, "") + ":" +
                        Int(PrefKeys::DailyLoginRewardGainedCount, 0) + ":" +
                        Int(PrefKeys::DailyLoginRewardGainedDay, 0);
    for (int n = 1; n <= 7; ++n)
        login += ":" + Int(PrefKeys::DailyLoginReward(n), 0);
    lines.push_back(login);

    const std::string normal = PrefKeys::BpNormalReward(kBattlePassTag);
    const std::string premium = PrefKeys::BpPremiumReward(kBattlePassTag);
    // The start stamp has to stay the first entry: LoadData reads this line with `textFirst`,
    // which takes just that one as text and the rest as whole numbers.
    lines.push_back(std::string(PrefKeys::BpStartTimeStamp) + ":" +
                    Prefs().GetString(PrefKeys::BpStartTimeStamp, "") + "," +
                    IntEntry(PrefKeys::BpUnlockLevel, -1) + "," +
                    IntEntry(PrefKeys::BpCurrentEx, 0) + "," +
                    IntEntry(PrefKeys::BpCurrentAllEx, 0) + "," + IntEntry(normal, 0) + "," +
                    IntEntry(premium, 0));

    // Four lines filled by one loop, each with one entry per world. An absent stamp or wheel is
    // written as a single space, an absent spin time as "0".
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

    // The wheel's guide comes first, then one newbie guide per world, all as whole-number entries.
    std::string guides = IntEntry(PrefKeys::RouletteGuide, 0);
    for (int w = 1; w <= MapCount; ++w)
        guides += "," + IntEntry(PrefKeys::NewbieGuide(w), 0);
    lines.push_back(guides);

    // The line feed goes between lines and not after the last, so splitting the text gives exactly
    // the pushed lines.
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k)
        text += (k ? "\n" : "") + lines[k];
    return text;
}

std::string SaveLoadMgr::BuildText() const {
    // All worlds share one line. An absent building level exports as 1 and an absent unit level as
    // 0.
    List entries;
    for (int w = 1; w <= MapCount; ++w) {
        for (int id : kBuildings)
            entries.Add(IntEntry(PrefKeys::BuildingLevel(w, id), 1));
        for (const UnitData& unit : UnitTable(w).unitData)
            entries.Add(IntEntry(PrefKeys::UnitLevel(w, unit.unitID, unit.id), 0));
    }
    return entries.Text();
}

// Stops at the first file that cannot be written. Files written before it stay on disk, and the
// success toast shows after the last one.
void SaveLoadMgr::SaveData() {
    const std::filesystem::path folder = Folder();
    if (folder.empty()) return;
    const std::filesystem::path resources = folder / kResourceFile;
    engine::LogInfo(resources.string());
    if (!WriteFile(resources, ResourceText())) return;
    // A world without saved missions still gets its file, with empty text.
    for (int w = 1; w <= MapCount; ++w)
        if (!WriteFile(folder / MissionsFile(w), Prefs().GetString(PrefKeys::MissionsSave(w), "")))
            return;
    if (!WriteFile(folder / kBuildFile, BuildText())) return;
    ToastManager::Show("数据保存成功", 1, ResourcesType::None);
}

// The keys that Entries, through KnownEntries, and Managers accept from a file. Values read by
// position, such as the currencies, money, sums and daily login, are not added here, because
// Import takes their keys from the code and not from the line.
std::set<std::string> SaveLoadMgr::ExportKeys() const {
    std::set<std::string> keys;
    for (int w = 1; w <= MapCount; ++w) {
        const int vipCount = w - 1 < static_cast<int>(VipCount.size()) ? VipCount[w - 1] : 0;
        for (int j = 0; j < vipCount; ++j)
            keys.insert(std::to_string(w) + "_" + std::to_string(140101 + j) + "_0");
        keys.insert(PrefKeys::OfflineTimestamp(w));
        keys.insert(PrefKeys::RouletteString(w));
        keys.insert(PrefKeys::RouletteNextSpinTime(w));
        keys.insert(PrefKeys::RouletteDailyResetWord(w));
        keys.insert(PrefKeys::NewbieGuide(w));
        for (int id : kBuildings)
            keys.insert(PrefKeys::BuildingLevel(w, id));
        // Unit keys come from the configuration tables of this run, so a unit that has since left
        // its table makes the levels line name an unknown key.
        for (const UnitData& unit : UnitTable(w).unitData)
            keys.insert(PrefKeys::UnitLevel(w, unit.unitID, unit.id));
    }
    keys.insert({PrefKeys::ProductNoAds, PrefKeys::ProductNewGiftbag,
                 PrefKeys::ProductOfflineDirector, PrefKeys::ProductSpecialDirector,
                 PrefKeys::ProductNoadsAndOfflineDirector, PrefKeys::BpStartTimeStamp,
                 PrefKeys::BpUnlockLevel, PrefKeys::BpCurrentEx, PrefKeys::BpCurrentAllEx,
                 PrefKeys::RouletteGuide});
    keys.insert(PrefKeys::BpNormalReward(kBattlePassTag));
    keys.insert(PrefKeys::BpPremiumReward(kBattlePassTag));
    if (const GameData* gd = DataCenter::Instance().gd.get()) {
        for (const Collectionmsg& entry : gd->collectionCustomer)
            keys.insert(PrefKeys::HandBookSeen(entry.icon));
        for (const Collectionmsg& entry : gd->collectionRelics)
            keys.insert(PrefKeys::HandBookSeen(entry.icon));
    }
    if (const auto data =
            DataManager::GetInstance().ReadObject<ManagerDataFile>("GameData/managerdata"))
        for (const DirectorData& manager : data->directorDatas) {
            // Level and experience keys go in as a pair, which lets Managers check the level key
            // alone.
            keys.insert(PrefKeys::DirectorLevel(manager.id));
            keys.insert(PrefKeys::DirectorExp(manager.id));
        }
    return keys;
}

namespace {

// The writes of one import: every line is read and checked first, and what reads is written in
// one commit at the end, so a refused or damaged file never leaves half of itself in the store.
// A line that names a key the export never writes is refused whole; a value that does not read
// is skipped; both are logged.
class Import {
  public:
    Import(std::set<std::string> keys, int mapCount)
        : keys_(std::move(keys)), mapCount_(mapCount) {}

    void Int(std::string_view key, std::string_view text) {
        // Text that does not parse stages nothing, so the store keeps its present value for that
        // key.
        if (const std::optional<int> value = ParseInt(text, key)) Stage(key, *value);
    }
    void Text(std::string_view key, std::string_view text) { Stage(key, std::string(text)); }

    // "key:value" pieces separated by ","; `textFirst`: the first piece's value is text.
    void Entries(std::string_view line, bool asText, bool textFirst = false) {
        // The keys of the whole line are checked before the first value is staged, so a refused
        // line leaves no part of itself among the writes.
        const std::optional<std::vector<std::pair<std::string_view, std::string_view>>> entries =
            KnownEntries(line);
        if (!entries) return;
        for (std::size_t k = 0; k < entries->size(); ++k) {
            const auto& [key, value] = (*entries)[k];
            if (asText || (textFirst && k == 0))
                Text(key, value);
            else
                Int(key, value);
        }
    }

    // Each world's wheel, whose text holds "," of its own, runs up to the next world's key.
    void Wheels(std::string_view line) {
        // A plain split at "," would cut a wheel apart, so the known keys serve as the borders.
        // With K1 and K2 as the keys of two worlds, "K1:a,b,K2:c" gives "a,b" to world 1 and "c"
        // to world 2.
        for (int w = 1; w <= mapCount_; ++w) {
            const std::string key = PrefKeys::RouletteString(w);
            const std::size_t at = line.find(key + ":");
            // The key must open the line or follow a comma, so a longer key that merely ends in
            // the same text does not count as a match.
            if (at == std::string_view::npos || (at > 0 && line[at - 1] != ',')) {
                engine::LogWarning("SaveLoadMgr: no wheel of world " + std::to_string(w));
                continue;
            }
            const std::size_t from = at + key.size() + 1;
            const std::size_t next =
                w < mapCount_ ? line.find("," + PrefKeys::RouletteString(w + 1) + ":", from)
                              : std::string_view::npos;
            Text(key, line.substr(from, next == std::string_view::npos ? next : next - from));
        }
    }

    void Resources(std::string_view line) {
        const std::vector<std::string_view> pieces = Split(line, ',');
        const char* fixed[] = {PrefKeys::Diamond, PrefKeys::Coin, PrefKeys::TicketBalance};
        for (std::size_t k = 0; k < 3 && k < pieces.size(); ++k)
            Int(fixed[k], pieces[k]);
        // Money of world 1 is piece 3, after the three currencies. A shorter line sets the worlds
        // it reaches and leaves the others as stored.
        for (int w = 1; w <= mapCount_ && static_cast<std::size_t>(2 + w) < pieces.size(); ++w)
            Int(PrefKeys::Money(w), pieces[2 + w]);
    }

    void Sums(std::string_view line) {
        const std::vector<std::string_view> pieces = Split(line, ',');
        for (int w = 1; w <= mapCount_ && static_cast<std::size_t>(w - 1) < pieces.size(); ++w) {
            const std::string key = PrefKeys::SumOfAllUnitsFloat(w);
            // Sums have no leading currencies, so world w is piece w - 1.
            if (const std::optional<float> sum = ParseFloat(pieces[w - 1], key)) Stage(key, *sum);
        }
    }

    // "id:level:experience" per manager.
    void Managers(std::string_view line) {
        // Collected first and staged in a second loop, because an unknown manager late in the line
        // refuses the line whole, including the entries before it.
        std::vector<std::pair<int, std::vector<std::string_view>>> managers;
        for (std::string_view piece : Split(line, ',')) {
            std::vector<std::string_view> parts = Split(piece, ':');
            if (parts.size() != 3) {
                if (!piece.empty())
                    engine::LogWarning("SaveLoadMgr: manager entry \"" + std::string(piece) +
                                       "\" is not id:level:experience, skipped");
                continue;
            }
            const std::optional<int> id = ParseInt(parts[0], "manager id");
            // An id that does not parse skips one entry, while a number the export does not know
            // ends the method.
            if (!id) continue;
            if (!Known(PrefKeys::DirectorLevel(*id))) return;
            managers.emplace_back(*id, std::move(parts));
        }
        for (const auto& [id, parts] : managers) {
            Int(PrefKeys::DirectorLevel(id), parts[1]);
            Int(PrefKeys::DirectorExp(id), parts[2]);
        }
    }

    // The first login's stamp, the claims made, the day claimed and the seven slots.
    void DailyLogin(std::string_view line) {
        const std::vector<std::string_view> parts = Split(line, ':');
        // The pieces carry no keys, so their number is the one sign that the line is intact; with
        // any other count nothing of it is staged.
        if (parts.size() != 10) {
            engine::LogWarning("SaveLoadMgr: the daily login line has " +
                               std::to_string(parts.size()) + " pieces, not 10: skipped");
            return;
        }
        Text(PrefKeys::FirstLoginTime, parts[0]);
        Int(PrefKeys::DailyLoginRewardGainedCount, parts[1]);
        Int(PrefKeys::DailyLoginRewardGainedDay, parts[2]);
        // Slot n is piece 2 + n: slot 1 is piece 3 and slot 7 is piece 9.
        for (int n = 1; n <= 7; ++n)
            Int(PrefKeys::DailyLoginReward(n), parts[2 + n]);
    }

    // Everything staged, in one commit.
    void Write() const {
        engine::PreferenceStore& prefs = Prefs();
        // Writes run in the order they were staged, so for a key staged twice the later value
        // stays.
        for (const auto& write : writes_) {
            const std::string& key = write.first;
            std::visit(
                [&prefs, &key](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // The type held in the variant picks the setter, so a value must be staged as
                    // the type the game reads it with.
                    if constexpr (std::is_same_v<V, int>)
                        prefs.SetInt(key, v);
                    else if constexpr (std::is_same_v<V, float>)
                        prefs.SetFloat(key, v);
                    else
                        prefs.SetString(key, v);
                },
                write.second);
        }
        prefs.Commit();
    }

  private:
    void Stage(std::string_view key, engine::PreferenceStore::Value value) {
        // Copies the key, and the values arrive as copies too. LoadData's mission and level texts
        // are gone by the time Write runs, so views into them would dangle.
        writes_.emplace_back(std::string(key), std::move(value));
    }

    bool Known(const std::string& key) const {
        if (keys_.count(key)) return true;
        engine::LogWarning("SaveLoadMgr: a line names \"" + key +
                           "\", a key the export never writes: the line refused");
        return false;
    }

    // The line's "key:value" entries, cut at the first ":"; none when it names a key the export
    // never writes. A piece without a key is skipped.
    std::optional<std::vector<std::pair<std::string_view, std::string_view>>> KnownEntries(
        std::string_view line) const {
        std::vector<std::pair<std::string_view, std::string_view>> entries;
        for (std::string_view piece : Split(line, ',')) {
            // Cut at the first colon, so a value may hold colons of its own: "k:a:b" gives the key
            // "k" and the value "a:b".
            const std::size_t colon = piece.find(':');
            if (colon == std::string_view::npos || colon == 0) {
                // An empty line arrives as one empty piece and passes without a warning. The
                // result is then an empty list, which differs from the nullopt of a refused line.
                if (!piece.empty())
                    engine::LogWarning("SaveLoadMgr: entry \"" + std::string(piece) +
                                       "\" has no key, skipped");
                continue;
            }
            if (!Known(std::string(piece.substr(0, colon)))) return std::nullopt;
            entries.emplace_back(piece.substr(0, colon), piece.substr(colon + 1));
        }
        return entries;
    }

    const std::set<std::string> keys_;
    const int mapCount_;
    std::vector<std::pair<std::string, engine::PreferenceStore::Value>> writes_;
};

}  // namespace

// Settles whether the resource file has the right shape before anything is staged. A wrong line
// count ends the import with the store untouched, even when the missions and level files are
// present.
void SaveLoadMgr::LoadData() {
    const std::filesystem::path folder = Folder();
    if (folder.empty()) return;
    const std::optional<std::string> resources = ReadFile(folder / kResourceFile);
    // The lines are views into `resources`, which therefore has to live until the last of them is
    // read.
    std::vector<std::string_view> lines =
        resources ? Split(*resources, '\n') : std::vector<std::string_view>{};
    // Exactly one extra line is forgiven, and just when it is empty: 18 pieces with an empty last
    // one become 17.
    if (lines.size() == kResourceLines + 1 && lines.back().empty())
        lines.pop_back();  // an editor's line feed after the last line
    if (static_cast<int>(lines.size()) != kResourceLines) {
        engine::LogWarning("没有找到相应的存档");
        if (resources)
            engine::LogWarning("SaveLoadMgr: " + std::string(kResourceFile) + " has " +
                               std::to_string(lines.size()) + " lines, not " +
                               std::to_string(kResourceLines) + ": nothing written");
        return;
    }
    // The accepted keys are gathered once, before any line is read. The calls below use indexes
    // from 1, as index 0 is the moment of the export.
    Import import(ExportKeys(), MapCount);
    import.Resources(lines[1]);
    import.Sums(lines[2]);
    import.Entries(lines[3], false);
    import.Entries(lines[4], false);
    import.Int(PrefKeys::Customer, lines[5]);
    import.Entries(lines[6], false);
    import.Int(PrefKeys::Relics, lines[7]);
    import.Entries(lines[8], false);
    import.Managers(lines[9]);
    import.DailyLogin(lines[10]);
    import.Entries(lines[11], false, true);  // the battle pass's start stamp is text
    import.Entries(lines[12], true);
    import.Wheels(lines[13]);
    import.Entries(lines[14], true);
    import.Entries(lines[15], false);
    import.Entries(lines[16], false);

    for (int w = 1; w <= MapCount; ++w) {
        // A missing missions file leaves that world's stored missions alone, while an empty one
        // replaces them with empty text.
        if (const std::optional<std::string> missions = ReadFile(folder / MissionsFile(w)))
            import.Text(PrefKeys::MissionsSave(w), *missions);
        else
            engine::LogWarning("SaveLoadMgr: no " + MissionsFile(w) + ", its missions kept");
    }
    // The levels file is optional as well, and a missing one does not hold back the values already
    // staged from the other files.
    if (const std::optional<std::string> build = ReadFile(folder / kBuildFile))
        import.Entries(*build, false);
    else
        engine::LogWarning(std::string("SaveLoadMgr: no ") + kBuildFile + ", the levels kept");

    import.Write();
    // Reloading comes after the commit, so the new scene starts from the imported values. Without
    // a world controller there is no scene to reload.
    if (WorldController* world = WorldController::Find()) world->ReloadLevel();
}
