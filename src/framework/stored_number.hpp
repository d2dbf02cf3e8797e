#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

// Checked reads of numbers kept in the preference store. The saved game is outside input: a
// value may be out of its range or stored under another type. Each read gives a value within
// [lo, hi] and repairs the store so the next read finds it valid:
// - no value under `key`: the default, nothing logged or stored;
// - a number of the asked kind outside the range: the nearest end;
// - a value of another type that reads as a number of the asked kind (an int stored as a float
//   or as text, a float as text or as an int): that number, brought into range;
// - anything else (a fraction where a whole number belongs, text that is no number, a float
//   that is no finite number): the default, with the value kept aside under key + "_damaged".
// Every repair logs one line naming the key and stores the value used, in the asked type.
// `defaultValue` must lie within the range.
namespace StoredNumber {

int ReadInt(engine::PreferenceStore& store, std::string_view key, int defaultValue, int lo, int hi);
float ReadFloat(engine::PreferenceStore& store, std::string_view key, float defaultValue, float lo,
                float hi);
// A whole number kept as decimal text (time stamps in milliseconds, play time): text that is no
// whole number is kept aside and replaced by the default's text.
std::int64_t ReadIntText(engine::PreferenceStore& store, std::string_view key,
                         std::int64_t defaultValue, std::int64_t lo, std::int64_t hi);

// A moment kept as text in a form of the caller's (`parse` reads it, `format` writes it), within
// [lo, hi]: nothing when there is no value (or empty text); a value `parse` does not read is kept
// aside under key + "_damaged" and removed, and nothing is given; a moment outside the range is
// brought to the nearer end and stored. Each repair logs one line naming the key.
std::optional<std::int64_t> ReadMoment(engine::PreferenceStore& store, std::string_view key,
                                       std::int64_t lo, std::int64_t hi,
                                       std::optional<std::int64_t> (*parse)(std::string_view),
                                       std::string (*format)(std::int64_t));

// The same on the current store.
int ReadInt(std::string_view key, int defaultValue, int lo, int hi);
float ReadFloat(std::string_view key, float defaultValue, float lo, float hi);
std::int64_t ReadIntText(std::string_view key, std::int64_t defaultValue, std::int64_t lo,
                         std::int64_t hi);

// A count or a balance: 0 up to the largest int.
int ReadCount(std::string_view key, int defaultValue = 0);

}  // namespace StoredNumber
