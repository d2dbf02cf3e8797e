/*
 * Builds a wheel from the table, draws the slot a spin wins and turns the wheel into text and
 * back. Fill settles how many slots each pool gets, then gives each a random position and a
 * weighted prize; DrawPosition later picks among the untaken slots, and StopAngle turns that
 * position into a rotation. Nothing is kept between calls: the table, the wheel and the random
 * source all come in as arguments.
 */
#include "rewards/roulette_wheel.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "engine/random.hpp"
#include "framework/log.hpp"

namespace roulette {

namespace {

constexpr int kShuffleSwaps = 100;
constexpr float kSpinTurnsDegrees = 1800.0f;

// Empty parts are kept, so a slot stored with an empty icon still has its six fields. The parts
// are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The whole text must be the number: "-3" reads, while "", "12x" and "+5" give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string IconOf(const RouletteJsonData& table, const std::string& key) {
    auto it = table.IconDic.find(key);
    return it == table.IconDic.end() ? std::string() : it->second;
}

}  // namespace

// Works on its own copy, so the caller's list keeps its order.
std::vector<int> ShuffleId(std::vector<int> ids, engine::Random& random) {
    if (ids.size() < 2) return ids;
    for (int i = 0; i < kShuffleSwaps; ++i)
        std::swap(ids[0], ids[random.Range(0, static_cast<int>(ids.size()))]);
    return ids;
}

// Returns -1 for no candidates. Otherwise r lies in 0 to sum, both included, and the first running
// sum to reach it wins: for weights 3 and 1 in that order, 0 to 3 give the first and 4 the second.
// The extra outcome favours whoever stands first, hence the shuffle. Negative weights count as 0,
// and a candidate of weight 0 can still win when it is first and r is 0.
int WeightedDraw(const std::vector<int>& candidates, const std::function<int(int)>& weight,
                 engine::Random& random) {
    if (candidates.empty()) return -1;
    const std::vector<int> shuffled = ShuffleId(candidates, random);
    long long sum = 0;
    for (int c : shuffled)
        sum += std::max(0, weight(c));
    // The cap leaves room for the + 1, which would overflow an int at 2147483647.
    const long long r = random.Range(0, static_cast<int>(std::min<long long>(sum, 2147483646)) + 1);
    long long running = 0;
    for (int c : shuffled) {
        running += std::max(0, weight(c));
        if (running >= r) return c;
    }
    return shuffled.front();
}

// The wheel can come back with fewer slots than MaxNumber, or empty when the minimums do not fit,
// so callers must check its size.
RouletteWheel Fill(const RouletteJsonData& table, const std::vector<RouletteArrayList>& entries,
                   engine::Random& random, const std::function<std::string(int)>& portrait) {
    RouletteWheel wheel;
    const int slots = table.rouletteOriginData.MaxNumber;
    // Sorted by key, so the last group, which receives the leftover slots, is the one with the
    // highest Priority number.
    std::map<int, std::vector<const RouletteArrayList*>> byPriority;
    for (const RouletteArrayList& e : entries)
        byPriority[e.Priority].push_back(&e);
    std::vector<const RouletteArrayList*> chosen;
    for (auto& [priority, group] : byPriority)
        chosen.push_back(group[random.Range(0, static_cast<int>(group.size()))]);
    int least = 0;
    for (const RouletteArrayList* e : chosen)
        least += e->MinNumber;
    if (least > slots) {
        Log::Error("最小number数大于轮盘数");
        return wheel;
    }
    // With 8 slots and minimums 2, 1 and 1, 4 are left. If the first entry draws 2 extra and the
    // second none, the last gets 1 + 2, and 4 + 1 + 3 fill the wheel exactly. The last entry takes
    // the rest whatever its own MaxNumber.
    int left = slots - least;
    std::vector<int> listed;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const RouletteArrayList& e = *chosen[i];
        int count = std::max(0, e.MinNumber);
        if (i + 1 == chosen.size()) {
            count += left;
        } else {
            const int bound = e.MaxNumber - e.MinNumber;
            const int extra = std::min(bound > 0 ? random.Range(0, bound) : 0, left);
            count += extra;
            left -= extra;
        }
        listed.insert(listed.end(), count, e.Arrayid);
    }

    // A copy of the pools, so prizes can be struck off without changing the table. Entries naming
    // the same pool share one list.
    std::map<int, std::vector<int>> remaining;
    for (const RouletteArray& pool : table.rouletteArrays)
        remaining.emplace(pool.Id, pool.ThingIdList);
    std::vector<int> freePositions(slots);
    for (int p = 0; p < slots; ++p)
        freePositions[p] = p;
    for (int poolId : listed) {
        auto pool = remaining.find(poolId);
        auto kind = table.ArraysDic.find(poolId);
        if (pool == remaining.end() || kind == table.ArraysDic.end() || freePositions.empty()) {
            Log::Error("RouletteManager: pool " + std::to_string(poolId) + " is not in the table");
            continue;
        }
        // The position is only chosen here and leaves the free list after a prize is found, so a
        // failed draw does not use it up.
        const int at = random.Range(0, static_cast<int>(freePositions.size()));
        const int prize = WeightedDraw(
            pool->second,
            [&table](int id) {
                auto it = table.ThingsDic.find(id);
                return it == table.ThingsDic.end() ? 0 : it->second.InRouletteWeight;
            },
            random);
        // An emptied pool ends here too, through the -1 of WeightedDraw.
        auto thing = table.ThingsDic.find(prize);
        if (thing == table.ThingsDic.end()) {
            Log::Error("RouletteManager: pool " + std::to_string(poolId) +
                       " has no prize left for its slot");
            continue;
        }
        RouletteSlot slot;
        slot.position = freePositions[at];
        slot.prizeId = prize;
        // InRouletteWeight decided whether the prize got onto the wheel; RouletteWeight decides
        // how often a spin stops at it.
        slot.weight = thing->second.RouletteWeight;
        slot.poolKind = kind->second;
        if (std::optional<int> manager = DirectorOf(thing->second.ThingTypeName))
            slot.icon = slot.poolKind == "RareDirector" || slot.poolKind == "EpicDirector"
                            ? IconOf(table, slot.poolKind)
                            : portrait(*manager);
        else
            slot.icon = IconOf(table, thing->second.ThingTypeName);
        wheel.push_back(std::move(slot));
        // Removes every copy of the id, so one pool cannot put the same prize on the wheel twice.
        std::erase(pool->second, prize);
        freePositions.erase(freePositions.begin() + at);
    }
    return wheel;
}

// Returns a position, not an index, and -1 once all slots are taken.
int DrawPosition(const RouletteWheel& wheel, engine::Random& random) {
    std::vector<int> untaken;
    for (const RouletteSlot& s : wheel)
        if (!s.taken) untaken.push_back(s.position);
    return WeightedDraw(
        untaken,
        [&wheel](int position) {
            for (const RouletteSlot& s : wheel)
                if (s.position == position) return s.weight;
            return 0;
        },
        random);
}

// "Director_12" gives 12; a prefix without a whole number after it gives nothing.
std::optional<int> DirectorOf(std::string_view thingTypeName) {
    constexpr std::string_view prefix = "Director_";
    if (!thingTypeName.starts_with(prefix)) return std::nullopt;
    return ParseInt(thingTypeName.substr(prefix.size()));
}

// Field order must match ParseRouletteString. Icons and pool kinds are written as they are, so
// they must hold neither ',' nor '|'. An empty wheel gives an empty text, which does not read
// back.
std::string SaveRouletteString(const RouletteWheel& wheel) {
    std::string text;
    for (const RouletteSlot& s : wheel) {
        if (!text.empty()) text += '|';
        text += std::to_string(s.position) + ',' + (s.taken ? "True" : "False") + ',' +
                std::to_string(s.prizeId) + ',' + std::to_string(s.weight) + ',' + s.icon + ',' +
                s.poolKind;
    }
    return text;
}

// All or nothing: one bad slot rejects the whole wheel. Weight, icon and pool kind are taken as
// stored, not looked up again in the table.
std::optional<RouletteWheel> ParseRouletteString(std::string_view text,
                                                 const RouletteJsonData& table) {
    RouletteWheel wheel;
    std::set<int> positions;
    const auto fail = [&](const std::string& why) {
        Log::Error("RouletteManager: the stored wheel does not read (" + why + ")");
        return std::nullopt;
    };
    if (text.empty()) return fail("empty");
    for (std::string_view part : Split(text, '|')) {
        const std::vector<std::string_view> f = Split(part, ',');
        if (f.size() != 6) return fail("a slot of " + std::to_string(f.size()) + " fields");
        const std::optional<int> position = ParseInt(f[0]);
        const std::optional<int> prize = ParseInt(f[2]);
        const std::optional<int> weight = ParseInt(f[3]);
        if (!position || !prize || !weight || (f[1] != "True" && f[1] != "False"))
            return fail("a slot that is not numbers");
        // The insert fails for a position seen before, so two slots can never share a place.
        if (*position < 0 || *position >= table.rouletteOriginData.MaxNumber ||
            !positions.insert(*position).second)
            return fail("position " + std::to_string(*position));
        if (!table.ThingsDic.count(*prize)) return fail("prize " + std::to_string(*prize));
        wheel.push_back(
            {*position, f[1] == "True", *prize, *weight, std::string(f[4]), std::string(f[5])});
    }
    return wheel;
}

// The negative angle undoes the slot's own turn, and the five whole turns added the same way do
// not change where it stops: position 2 at 60 degrees gives -1920.
float StopAngle(float slotAngle, int position) {
    return -(slotAngle * static_cast<float>(position)) - kSpinTurnsDegrees;
}

}  // namespace roulette
