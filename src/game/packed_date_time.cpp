/*
 * Converts between UTC milliseconds since 1970 and the decimal text of a flagged tick count.
 * Unpack undoes Pack, and ReadStoredPast hands both to the checked reader with the clock's now as
 * the upper limit.
 */
#include "game/packed_date_time.hpp"

#include <charconv>

#include "engine/clock.hpp"
#include "engine/preference_store.hpp"
#include "framework/stored_number.hpp"

namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
// Milliseconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochOffsetMilliseconds = 62'135'596'800'000;
constexpr std::uint64_t kLocalFlag = std::uint64_t{1} << 63;
constexpr std::uint64_t kTickMask = (std::uint64_t{1} << 62) - 1;
constexpr std::int64_t kEarliestStampMs = 946'684'800'000;  // 2000-01-01 00:00 UTC

}  // namespace

namespace PackedDateTime {

// The top bit makes the signed number negative. Example: 0 ms becomes 621355968000000000 ticks,
// and with the flag the text is "-8602016068854775808".
std::string Pack(std::int64_t utcMilliseconds) {
    const auto ticks = static_cast<std::uint64_t>((utcMilliseconds + kEpochOffsetMilliseconds) *
                                                  kTicksPerMillisecond) &
                       kTickMask;
    return std::to_string(static_cast<std::int64_t>(ticks | kLocalFlag));
}

std::optional<std::int64_t> Unpack(std::string_view text) {
    std::int64_t packed = 0;
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, packed);
    // Empty text, trailing characters and numbers beyond 64 bits all end here.
    if (error != std::errc() || next != end) return std::nullopt;
    // The mask strips the flag bits before the division, which drops ticks below a millisecond.
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(packed) & kTickMask);
    return ticks / kTicksPerMillisecond - kEpochOffsetMilliseconds;
}

std::optional<std::int64_t> ReadStoredPast(std::string_view key) {
    return StoredNumber::ReadMoment(engine::PreferenceStore::Current(), key, kEarliestStampMs,
                                    engine::Clock::Current().UtcMilliseconds(), Unpack, Pack);
}

}  // namespace PackedDateTime
