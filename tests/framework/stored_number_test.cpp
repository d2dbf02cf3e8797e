/*
 * Puts a value into an in-memory preference store, reads it through StoredNumber and compares the
 * result, the store afterwards and the log. Check runs every row of a Case table and builds the
 * edited and the expected store with the same Put, then reads again to prove that a repair
 * settles. The tables cover ints, floats and 64-bit whole numbers kept as text. The last test is
 * about saturating counters and uses no store.
 */
#include "framework/stored_number.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/saturating.hpp"

namespace {

using Value = engine::PreferenceStore::Value;

// Writes with the setter that matches the type held, because the int 2 and the float 2.0 count as
// different stored values: the first reads quietly, the second is repaired. The last branch takes
// the rest as text, and std::get throws if the variant holds anything else.
void Put(engine::PreferenceStore& store, const std::string& key, const Value& value) {
    if (const int* i = std::get_if<int>(&value))
        store.SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value))
        store.SetFloat(key, *f);
    else
        store.SetString(key, std::get<std::string>(value));
}

// One edited value under "k", what the read gives, and every value the store holds after it
// (the repaired value under "k", a damaged one under "k_damaged").
template <class T>
struct Case {
    const char* name;
    // Without a value the key is never written.
    std::optional<Value> stored;
    T read;
    // Empty for a missing key: the read returns the default and does not store it.
    std::vector<std::pair<std::string, Value>> after;
    bool logged;
};

template <class T>
void Check(const std::vector<Case<T>>& cases,
           const std::function<T(engine::PreferenceStore&)>& read) {
    for (const Case<T>& c : cases) {
        auto store = engine::PreferenceStore::OpenInMemory();
        if (c.stored) Put(*store, "k", *c.stored);
        // Cleared after Put, so only messages from the read itself are counted.
        engine::Logger::ClearConsole();
        const T got = read(*store);
        if constexpr (std::is_floating_point_v<T>)
            EXPECT_FLOAT_EQ(got, c.read) << c.name;
        else
            EXPECT_EQ(got, c.read) << c.name;
        auto expected = engine::PreferenceStore::OpenInMemory();
        for (const auto& [key, value] : c.after)
            Put(*expected, key, value);
        // Comparing whole stores also exposes an extra key or a value of the wrong type. It suits
        // the NaN row too, as NaN is unequal to itself.
        EXPECT_EQ(store->Fingerprint(), expected->Fingerprint()) << c.name;
        EXPECT_EQ(engine::Logger::ConsoleContains("'k'", engine::LogLevel::Warning), c.logged)
            << c.name;
        // Exactly one message for a repair, so a second line of any level fails the row.
        EXPECT_EQ(engine::Logger::Console().size(), c.logged ? 1u : 0u) << c.name;
        // The repaired store reads back as it was read, quietly.
        engine::Logger::ClearConsole();
        EXPECT_EQ(read(*store), got) << c.name;
        EXPECT_TRUE(engine::Logger::Console().empty()) << c.name;
    }
}

// The default is 1 and the range 1 to 3. A whole number in any form is clamped and the original
// dropped: 7 becomes 3, as do 1e12 and the text 99999999999, though neither fits a 32-bit int.
// Anything else gives the default and keeps the original under k_damaged: 2.5 is not rounded, and
// 2x is not read as 2.
TEST(StoredNumber, AnIntIsBroughtIntoItsRangeOrReplacedWhenItIsNoWholeNumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Check<int>(
        {
            {"missing", std::nullopt, 1, {}, false},
            {"valid", 2, 2, {{"k", 2}}, false},
            {"above", 7, 3, {{"k", 3}}, true},
            {"below", -4, 1, {{"k", 1}}, true},
            {"whole float", 2.0f, 2, {{"k", 2}}, true},
            {"whole float above", 1e12f, 3, {{"k", 3}}, true},
            {"fraction", 2.5f, 1, {{"k", 1}, {"k_damaged", 2.5f}}, true},
            {"nan", nan, 1, {{"k", 1}, {"k_damaged", nan}}, true},
            {"number text", std::string("3"), 3, {{"k", 3}}, true},
            {"number text above", std::string("99999999999"), 3, {{"k", 3}}, true},
            {"no number",
             std::string("two"),
             1,
             {{"k", 1}, {"k_damaged", std::string("two")}},
             true},
            {"empty text", std::string(""), 1, {{"k", 1}, {"k_damaged", std::string("")}}, true},
            {"number and more",
             std::string("2x"),
             1,
             {{"k", 1}, {"k_damaged", std::string("2x")}},
             true},
        },
        [](engine::PreferenceStore& s) { return StoredNumber::ReadInt(s, "k", 1, 1, 3); });
}

// The default is 0 and the range 0 to 1e9. Infinity is treated as damage, not as a number above
// the range, so it gives 0 instead of 1e9.
TEST(StoredNumber, AFloatTakesAnyFiniteNumberInItsRange) {
    const float inf = std::numeric_limits<float>::infinity();
    Check<float>(
        {
            {"missing", std::nullopt, 0, {}, false},
            {"valid", 12.5f, 12.5f, {{"k", 12.5f}}, false},
            {"below", -1.0f, 0, {{"k", 0.0f}}, true},
            {"int", 5, 5, {{"k", 5.0f}}, true},
            {"number text", std::string("2.5"), 2.5f, {{"k", 2.5f}}, true},
            {"infinite", inf, 0, {{"k", 0.0f}, {"k_damaged", inf}}, true},
            {"no number",
             std::string("x"),
             0,
             {{"k", 0.0f}, {"k_damaged", std::string("x")}},
             true},
        },
        [](engine::PreferenceStore& s) { return StoredNumber::ReadFloat(s, "k", 0, 0, 1e9f); });
}

TEST(StoredNumber, AWholeNumberAsTextKeepsSixtyFourBitsAndEmptyTextIsUnset) {
    // Too large for a 32-bit int, and a float would round it, so only the text form keeps every
    // digit.
    const std::int64_t big = 1'798'534'800'123;
    Check<std::int64_t>(
        {
            {"missing", std::nullopt, 7, {}, false},
            {"empty", std::string(""), 7, {{"k", std::string("")}}, false},
            {"valid", std::to_string(big), big, {{"k", std::to_string(big)}}, false},
            {"below", std::string("-5"), 0, {{"k", std::string("0")}}, true},
            {"int", 42, 42, {{"k", std::string("42")}}, true},
            {"no number",
             std::string("soon"),
             7,
             {{"k", std::string("7")}, {"k_damaged", std::string("soon")}},
             true},
        },
        [](engine::PreferenceStore& s) {
            // The default 7 differs from the lower limit 0, so the rows show which one was
            // applied: -5 is clamped to 0, while soon falls back to 7.
            return StoredNumber::ReadIntText(s, "k", 7, 0, INT64_MAX);
        });
}

TEST(StoredNumber, TheLogLineNamesTheKeyTheValueAndTheRepair) {
    auto store = engine::PreferenceStore::OpenInMemory();
    // Wrong in two ways, text where an int belongs and above 10, yet a single line must report
    // both.
    store->SetString("Level", "12");
    engine::Logger::ClearConsole();
    EXPECT_EQ(StoredNumber::ReadInt(*store, "Level", 1, 1, 10), 10);
    EXPECT_TRUE(engine::Logger::ConsoleContains(
        "Stored value 'Level' holds the text \"12\", not an int and outside 1 to 10; stored 10 "
        "in its place"));
}

TEST(Saturating, CountersStopAtTheirLimits) {
    EXPECT_EQ(SaturatingIncrement(41), 42);
    // A plain increment here would be signed overflow, which is undefined behaviour.
    EXPECT_EQ(SaturatingIncrement(INT_MAX), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN + 1, -5), INT_MIN);
    EXPECT_EQ(SaturatingAdd<std::int64_t>(INT64_MAX, 1), INT64_MAX);
    // A negative step near the upper limit is exact; only a sum outside the type's range is cut.
    EXPECT_EQ(SaturatingAdd<std::int64_t>(INT64_MAX - 10, -10), INT64_MAX - 20);
}

}  // namespace
