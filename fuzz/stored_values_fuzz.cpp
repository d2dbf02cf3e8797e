// libFuzzer target: a saved game edited at random, then played. The bytes pick a saved game (none,
// a played new game of a world, or a world played for longer), edit its keys (a number, a float,
// a text, a number written as text, a key removed, a key of the same pattern with another number
// in it, or a key spelled by the input), pick the world to start and how long the player was
// away, and the game then starts on that store and plays a few hundred frames. No input may crash,
// trip a sanitizer or keep the game from starting: a stored value is repaired where it is read.

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/run_game.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kStartMs = 1'798'534'800'000;  // 2026-12-29 09:00 UTC
constexpr std::int64_t kHourMs = 3'600'000;
constexpr int kFps = 10;
constexpr double kSeconds = 40;  // the loading screens, then about 300 frames in the world

fs::path g_folder;                // this process's scratch folder
std::vector<fs::path> g_bases;    // the saved games an input starts from
std::vector<std::string> g_keys;  // every key those saved games hold

void Quiet() {
    engine::Logger::SetStderrLevel(static_cast<engine::LogLevel>(99));
    engine::Logger::SetConsoleCapacity(16);
}

bool Play(const fs::path& dir, int world, double seconds, std::int64_t startMs) {
    game::RunOptions options;
    options.dataDir = dir;
    options.world = world;
    options.developer = true;  // a new game of any world
    options.seconds = seconds;
    options.fps = kFps;
    options.seed = 3;
    options.startTimeMs = startMs;
    const bool started = game::RunGame(options).error.empty();
    engine::Logger::ClearConsole();
    return started;
}

// A saved game made by playing: a new game of `world` for `seconds` of game time.
fs::path PlayedBase(int world, double seconds) {
    const fs::path dir = g_folder / ("base" + std::to_string(g_bases.size()));
    fs::create_directories(dir);
    if (!Play(dir, world, seconds, kStartMs)) __builtin_trap();
    return dir / "prefs.db";
}

// The golden run's saved game of a world played for longer, written from its SQL dump.
fs::path DumpedBase(const fs::path& dump) {
    std::ifstream in(dump);
    if (!in) return {};
    std::stringstream sql;
    sql << in.rdbuf();
    const fs::path dir = g_folder / ("base" + std::to_string(g_bases.size()));
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok ? file : fs::path();
}

void CollectKeys(const fs::path& file, std::set<std::string>& keys) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// The input, read front to back; past its end every read gives zeros.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Done() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t Word() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w = w << 8 | Byte();
        return w;
    }
    std::string Text() {
        const std::size_t length = Byte() % 48;
        std::string text;
        while (text.size() < length && !Done())
            text += static_cast<char>(Byte());
        return text;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

int Number(Bytes& in) {
    static constexpr std::array<int, 11> kEdges = {0,  1,       -1,      2,       5,          6,
                                                   99, 1000000, INT_MAX, INT_MIN, INT_MAX - 1};
    const std::uint8_t pick = in.Byte();
    if (pick < kEdges.size()) return kEdges[pick];
    return static_cast<int>(in.Word());
}

float Real(Bytes& in) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    static constexpr std::array<float, 11> kEdges = {0.0f,   -0.0f,   1.0f,   -1.0f, 0.5f, 1e30f,
                                                     -1e30f, 3.4e38f, 1e-40f, kInf,  -kInf};
    const std::uint8_t pick = in.Byte();
    if (pick == kEdges.size()) return std::numeric_limits<float>::quiet_NaN();
    if (pick < kEdges.size()) return kEdges[pick];
    const std::uint32_t bits = in.Word();
    float value;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// `key` with its first run of digits (or its end) replaced by another number.
std::string OtherNumbered(const std::string& key, int number) {
    std::size_t first = 0;
    while (first < key.size() && !std::isdigit(static_cast<unsigned char>(key[first])))
        ++first;
    std::size_t last = first;
    while (last < key.size() && std::isdigit(static_cast<unsigned char>(key[last])))
        ++last;
    return key.substr(0, first) + std::to_string(number) + key.substr(last);
}

void Edit(Bytes& in, engine::PreferenceStore& store) {
    const std::string& key = g_keys[(in.Byte() << 8 | in.Byte()) % g_keys.size()];
    switch (in.Byte() % 8) {
        case 0:
            store.SetInt(key, Number(in));
            break;
        case 1:
            store.SetFloat(key, Real(in));
            break;
        case 2:
            store.SetString(key, in.Text());
            break;
        case 3:
            store.SetString(key, std::to_string(Number(in)));
            break;
        case 4: {
            char text[32];
            std::snprintf(text, sizeof text, "%g", static_cast<double>(Real(in)));
            store.SetString(key, text);
            break;
        }
        case 5:
            store.DeleteKey(key);
            break;
        case 6:
            store.SetInt(OtherNumbered(key, Number(in) % 1000), Number(in));
            break;
        default: {
            const std::string spelled = in.Text();
            store.SetInt(spelled, Number(in));
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Quiet();
    g_folder = fs::temp_directory_path() / ("funeral-idle-fuzz-" + std::to_string(getpid()));
    fs::remove_all(g_folder);
    g_bases.push_back({});  // no saved game: a new player
    for (int world = 1; world <= 3; ++world)
        g_bases.push_back(PlayedBase(world, 60));
    const fs::path dump =
        fs::path(FUNERAL_RESOURCES_DIR).parent_path() / "tests/golden/saved_world1.sql";
    if (fs::path file = DumpedBase(dump); !file.empty()) g_bases.push_back(file);
    std::set<std::string> keys;
    for (const fs::path& base : g_bases)
        if (!base.empty()) CollectKeys(base, keys);
    g_keys.assign(keys.begin(), keys.end());
    if (g_keys.empty()) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const fs::path dir = g_folder / "run";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path& base = g_bases[in.Byte() % g_bases.size()];
    if (!base.empty()) fs::copy_file(base, dir / "prefs.db");
    const int world = in.Byte() % 4;  // 0: the stored world
    static constexpr std::array<std::int64_t, 6> kAway = {0, 1, 26, 24 * 40, -24, -24 * 400};
    const std::int64_t startMs = kStartMs + 120'000 + kAway[in.Byte() % kAway.size()] * kHourMs;
    {
        auto store = engine::PreferenceStore::OpenFile(dir / "prefs.db");
        if (!store) __builtin_trap();
        for (int edits = 0; edits < 64 && !in.Done(); ++edits)
            Edit(in, *store);
        if (!store->Commit()) __builtin_trap();
    }
    if (!Play(dir, world, kSeconds, startMs)) __builtin_trap();
    return 0;
}
