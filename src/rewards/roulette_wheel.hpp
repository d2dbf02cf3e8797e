#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/roulette_data.hpp"

namespace engine {
class Random;
}

// One slot of a roulette wheel.
struct RouletteSlot {
    int position = 0;  // 0 to MaxNumber - 1: where it sits on the wheel
    bool taken = false;
    int prizeId = 0;  // a RouletteThing
    int weight = 0;   // the prize's RouletteWeight: its chance in the spin draw
    std::string icon;
    std::string poolKind;  // the RouletteDescribe of the pool that gave the prize
    friend bool operator==(const RouletteSlot&, const RouletteSlot&) = default;
};

// The slots of a wheel in the order they were filled.
using RouletteWheel = std::vector<RouletteSlot>;

namespace roulette {

// A copy of `ids` shuffled by 100 swaps of the first element with one drawn uniformly.
std::vector<int> ShuffleId(std::vector<int> ids, engine::Random& random);
// One of `candidates` by weight: the first of the shuffled candidates whose running sum of
// weights reaches a draw from 0 to the sum inclusive (so a draw of 0 takes the first, whatever
// its weight); -1 without candidates.
int WeightedDraw(const std::vector<int>& candidates, const std::function<int(int)>& weight,
                 engine::Random& random);

// Fills a wheel of `table`'s MaxNumber slots from a recipe's entries: one entry of each priority,
// in ascending priority, each given its least slots, the ones before the last a random extra
// within their bound, and the last all slots left. Positions are drawn at random and prizes from
// each pool's prizes not yet on the wheel. An empty wheel (with a log line) when the least slots
// exceed the wheel. `portrait` names the picture of a manager prize drawn from a pool that shows
// the manager.
RouletteWheel Fill(const RouletteJsonData& table, const std::vector<RouletteArrayList>& entries,
                   engine::Random& random, const std::function<std::string(int)>& portrait);

// The position of an untaken slot drawn by slot weight; -1 when every slot is taken.
int DrawPosition(const RouletteWheel& wheel, engine::Random& random);
// The manager id of a prize type "Director_" + id; nullopt for other types.
std::optional<int> DirectorOf(std::string_view thingTypeName);

// The stored text: each slot as position,taken,prize,weight,icon,pool kind, taken as "True" or
// "False", slots joined by "|".
std::string SaveRouletteString(const RouletteWheel& wheel);
// The wheel of a stored text; nullopt (with a log line) for a text that is not a wheel of this
// table: a malformed slot, a position off the wheel or twice, or an unknown prize.
std::optional<RouletteWheel> ParseRouletteString(std::string_view text,
                                                 const RouletteJsonData& table);

// The local angle at which the turning wheel stops: five turns and slot `position` at the
// pointer.
float StopAngle(float slotAngle, int position);

}  // namespace roulette
