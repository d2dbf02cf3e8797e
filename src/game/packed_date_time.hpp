#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The stored form of a moment: the decimal text of a signed 64-bit number whose top bit marks a
// local time and whose low 62 bits count 100-nanosecond ticks of UTC since 0001-01-01 00:00:00.
namespace PackedDateTime {

// The text of a moment given in UTC milliseconds since 1970.
std::string Pack(std::int64_t utcMilliseconds);
// The moment of a stored text in UTC milliseconds since 1970; nothing for a text that is no such
// number.
std::optional<std::int64_t> Unpack(std::string_view text);

// The moment stored under `key` on the current store, read checked (see
// StoredNumber::ReadMoment) as a stamp of the past: from 2000-01-01 up to the clock's now.
std::optional<std::int64_t> ReadStoredPast(std::string_view key);

}  // namespace PackedDateTime
