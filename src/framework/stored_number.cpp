/*
 * Reads saved numbers, works out which type each is stored under, and repairs what does not fit.
 * Reads start with Probe; the int, float and int-as-text reads then share Checked, which converts,
 * clamps, writes back and logs. ReadMoment takes similar steps with the caller's own parser and
 * formatter. A value that cannot be converted is copied to a side key before it is replaced or
 * removed.
 */
#include "framework/stored_number.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "engine/preference_store.hpp"
#include "framework/log.hpp"

namespace StoredNumber {
namespace {

// What a key holds. The store serves a value of another type as the asked default, so two reads
// with different defaults tell the stored type apart.
struct Stored {
    // Only the member that `kind` names is meaningful; a failed probe may leave its default in the
    // others.
    enum class Kind { Missing, Int, Float, Text } kind = Kind::Missing;
    int i = 0;
    float f = 0;
    std::string text;
};

// Floats are compared by their bits because NaN never equals itself; with a plain comparison a
// stored NaN would be taken for text.
Stored Probe(const engine::PreferenceStore& store, std::string_view key) {
    Stored s;
    if (!store.HasKey(key)) return s;
    // A stored 7 comes back as 7 both times, so it is an int; a text comes back as 0 and then 1.
    if ((s.i = store.GetInt(key, 0)) == store.GetInt(key, 1)) {
        s.kind = Stored::Kind::Int;
    } else if (s.f = store.GetFloat(key, 0.0f);
               std::bit_cast<std::uint32_t>(s.f) ==
               std::bit_cast<std::uint32_t>(store.GetFloat(key, 1.0f))) {
        s.kind = Stored::Kind::Float;
    } else {
        s.kind = Stored::Kind::Text;
        s.text = store.GetString(key);
    }
    return s;
}

// Gives the shortest digits that read back as the same float, so 0.1f shows as 0.1 and not as its
// long binary expansion.
std::string FloatText(float f) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

// How the log names a stored value.
std::string Describe(const Stored& s) {
    switch (s.kind) {
        case Stored::Kind::Int:
            return "the int " + std::to_string(s.i);
        case Stored::Kind::Float:
            return "the float " + FloatText(s.f);
        default:
            return "the text \"" + s.text + "\"";
    }
}

// The whole of `text` as a finite number.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not belong, so `stop` must have reached the
    // end: "12abc" gives nothing. "inf" and "nan" do parse, and the finite test turns them away.
    if (text.empty() || ec != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The whole of `text` as a whole number, exact up to the 64-bit limits.
std::optional<std::int64_t> ParseWhole(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    // Integers are tried first because a double is exact only up to 2^53: 9007199254740993 would
    // come back ending in 2.
    if (const auto [stop, ec] = std::from_chars(text.data(), end, value);
        !text.empty() && ec == std::errc{} && stop == end)
        return value;
    // Reached by forms such as "1e3", which gives 1000, and by integers too long for 64 bits;
    // "2.5" gives nothing.
    const std::optional<double> number = ParseNumber(text);
    if (!number || std::trunc(*number) != *number) return std::nullopt;
    // Casting a double beyond the 64-bit range is undefined, so it is held just inside the limit
    // of about 9.22e18. "1e30" becomes 9.2e18, and the caller's range is applied afterwards.
    return static_cast<std::int64_t>(std::clamp(*number, -9.2e18, 9.2e18));
}

// The stored value as a whole number, when it reads as one.
std::optional<std::int64_t> AsWhole(const Stored& s) {
    switch (s.kind) {
        case Stored::Kind::Int:
            return s.i;
        case Stored::Kind::Float:
            // Infinity equals its own truncation, so it needs the separate finite test. 3.0 passes
            // as 3, 3.5 does not.
            if (!std::isfinite(s.f) || std::trunc(s.f) != s.f) return std::nullopt;
            return static_cast<std::int64_t>(std::clamp<double>(s.f, -9.2e18, 9.2e18));
        case Stored::Kind::Text:
            return ParseWhole(s.text);
        default:
            return std::nullopt;
    }
}

// A double holds any int or float exactly, so nothing is rounded before the range check.
std::optional<double> AsNumber(const Stored& s) {
    switch (s.kind) {
        case Stored::Kind::Int:
            return s.i;
        case Stored::Kind::Float:
            if (!std::isfinite(s.f)) return std::nullopt;
            return s.f;
        case Stored::Kind::Text:
            return ParseNumber(s.text);
        default:
            return std::nullopt;
    }
}

// Saves the value under the type it was found in, so a float is not altered by a trip through
// text. Callers have already returned for a missing value, which would otherwise be saved as empty
// text.
void KeepAside(engine::PreferenceStore& store, std::string_view key, const Stored& s) {
    const std::string aside = std::string(key) + "_damaged";
    switch (s.kind) {
        case Stored::Kind::Int:
            store.SetInt(aside, s.i);
            break;
        case Stored::Kind::Float:
            store.SetFloat(aside, s.f);
            break;
        default:
            store.SetString(aside, s.text);
    }
}

void LogRepair(std::string_view key, const Stored& s, const std::string& problem,
               const std::string& repair) {
    Log::Warn("Stored value '" + std::string(key) + "' holds " + Describe(s) + ", " + problem +
              "; " + repair);
}

const char* KindName(Stored::Kind kind) {
    switch (kind) {
        case Stored::Kind::Int:
            return "an int";
        case Stored::Kind::Float:
            return "a float";
        default:
            return "text";
    }
}

std::string RangeText(const std::string& lo, const std::string& hi) {
    return lo + " to " + hi;
}

// The checks shared by every read: `Value` is what the caller asked for, `read` gives the stored
// value as one (nothing when it is not one), `text` names a value, `store` writes one.
template <class Value, class Read, class Text, class Store>
Value Checked(engine::PreferenceStore& store, std::string_view key, Stored::Kind kind,
              Value defaultValue, Value lo, Value hi, const char* typeName, Read read, Text text,
              Store write) {
    const Stored s = Probe(store, key);
    if (s.kind == Stored::Kind::Missing) return defaultValue;
    // Empty text counts as no value only when text was asked for; in an int or float read it fails
    // to parse and is kept aside.
    if (s.kind == Stored::Kind::Text && kind == Stored::Kind::Text && s.text.empty())
        return defaultValue;
    const auto number = read(s);
    if (!number) {
        KeepAside(store, key, s);
        // The key now holds the default in the asked type, so the next read returns it without
        // another repair.
        write(defaultValue);
        LogRepair(key, s, std::string("which reads as no ") + typeName,
                  "kept it under '" + std::string(key) + "_damaged' and stored the default " +
                      text(defaultValue) + " in its place");
        return defaultValue;
    }
    // Clamping happens in the wide type, before the cast: 5000000000 read as an int would
    // otherwise be narrowed first and could land inside the range as a wrong number. The unary
    // plus gives clamp a plain value type instead of a reference.
    const Value value = static_cast<Value>(std::clamp<decltype(+*number)>(*number, lo, hi));
    const bool sameType = s.kind == kind;
    const bool inRange = *number >= lo && *number <= hi;
    if (sameType && inRange) return value;
    std::string problem = sameType ? std::string() : std::string("not ") + KindName(kind);
    if (!inRange)
        problem += (problem.empty() ? "" : " and ") + std::string("outside ") +
                   RangeText(text(lo), text(hi));
    // Text "25" read as an int in 0 to 10 arrives here as 10, with the problem "not an int and
    // outside 0 to 10".
    write(value);
    LogRepair(key, s, problem, "stored " + text(value) + " in its place");
    return value;
}

}  // namespace

int ReadInt(engine::PreferenceStore& store, std::string_view key, int defaultValue, int lo,
            int hi) {
    return Checked<int>(
        store, key, Stored::Kind::Int, defaultValue, lo, hi, "whole number", AsWhole,
        [](int v) { return std::to_string(v); }, [&](int v) { store.SetInt(key, v); });
}

float ReadFloat(engine::PreferenceStore& store, std::string_view key, float defaultValue, float lo,
                float hi) {
    return Checked<float>(store, key, Stored::Kind::Float, defaultValue, lo, hi, "number", AsNumber,
                          FloatText, [&](float v) { store.SetFloat(key, v); });
}

// An int found under the key is accepted and rewritten as text, so 42 becomes "42".
std::int64_t ReadIntText(engine::PreferenceStore& store, std::string_view key,
                         std::int64_t defaultValue, std::int64_t lo, std::int64_t hi) {
    return Checked<std::int64_t>(
        store, key, Stored::Kind::Text, defaultValue, lo, hi, "whole number", AsWhole,
        [](std::int64_t v) { return std::to_string(v); },
        [&](std::int64_t v) { store.SetString(key, std::to_string(v)); });
}

std::optional<std::int64_t> ReadMoment(engine::PreferenceStore& store, std::string_view key,
                                       std::int64_t lo, std::int64_t hi,
                                       std::optional<std::int64_t> (*parse)(std::string_view),
                                       std::string (*format)(std::int64_t)) {
    const Stored s = Probe(store, key);
    if (s.kind == Stored::Kind::Missing || (s.kind == Stored::Kind::Text && s.text.empty()))
        return std::nullopt;
    // Only text reaches `parse`; an int or float under the key is treated as unreadable, whatever
    // its value.
    const std::optional<std::int64_t> moment =
        s.kind == Stored::Kind::Text ? parse(s.text) : std::nullopt;
    if (!moment) {
        KeepAside(store, key, s);
        // With the key gone, the next read finds nothing and returns quietly instead of repeating
        // the repair.
        store.DeleteKey(key);
        LogRepair(key, s, "which reads as no date",
                  "kept it under '" + std::string(key) + "_damaged' and removed it");
        return std::nullopt;
    }
    if (*moment >= lo && *moment <= hi) return moment;
    const std::int64_t value = std::clamp(*moment, lo, hi);
    store.SetString(key, format(value));
    LogRepair(key, s, *moment < lo ? "a date too early" : "a date too late",
              "stored \"" + format(value) + "\" in its place");
    return value;
}

int ReadInt(std::string_view key, int defaultValue, int lo, int hi) {
    return ReadInt(engine::PreferenceStore::Current(), key, defaultValue, lo, hi);
}

float ReadFloat(std::string_view key, float defaultValue, float lo, float hi) {
    return ReadFloat(engine::PreferenceStore::Current(), key, defaultValue, lo, hi);
}

std::int64_t ReadIntText(std::string_view key, std::int64_t defaultValue, std::int64_t lo,
                         std::int64_t hi) {
    return ReadIntText(engine::PreferenceStore::Current(), key, defaultValue, lo, hi);
}

// A stored -5 comes back as 0 and is replaced by it; a larger number saved as text or float is
// brought down to INT_MAX.
int ReadCount(std::string_view key, int defaultValue) {
    return ReadInt(key, defaultValue, 0, INT_MAX);
}

}  // namespace StoredNumber
