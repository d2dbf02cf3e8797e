/*
 * Checks how the bridge's option records become JSON text, and how its data records and the
 * PubSDKBase parsers turn text back into values, by comparing whole strings and whole records.
 * Good and broken literals go through the same Parse functions, and the count of Error lines on
 * the logger's console tells a quiet empty result from a failed one. The tests share that console,
 * so it is cleared before a part that counts lines. Failure has two shapes here: an object record
 * gives nothing, while the user record, lists and dictionaries keep what was read before the
 * failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log.hpp"
#include "sdk/bridge/pub_data.hpp"
#include "sdk/bridge/pub_options.hpp"
#include "sdk/bridge/pub_sdk_base.hpp"

namespace {

using engine::Logger;
using engine::LogLevel;

// Counts over the whole console, so the number covers what was logged since the last ClearConsole;
// a part that expects exactly one line has to clear first.
std::size_t ErrorLines() {
    std::size_t n = 0;
    for (const engine::LogLine& line : Logger::Console())
        if (line.level == LogLevel::Error) ++n;
    return n;
}

// A text that parses without complaint, from which broken ones are made by replacing one piece.
// Its expires is 2^53 + 1, which a double cannot hold, so a detour through floating point would
// show up as a value ending in 992.
const char* kCharge =
    R"({"orderSn":"o-1","consume_ext":"ext","productId":"product_no_ads","productType":1,)"
    R"("is_effect":true,"expires":9007199254740993})";

TEST(PubOptions, WriteTheirMembersInOrderAsCompactJson) {
    EXPECT_EQ(PubInitOptions("1.0").ToString(), R"({"appv":"1.0","hideSdkPrivacy":false})");
    EXPECT_EQ(PubInitOptions("a\"b", true, true).ToString(),
              R"({"appv":"a\"b","hideSdkPrivacy":true})");
    // Options left out stay in the text as null instead of disappearing, and the exact comparison
    // also pins the member order.
    EXPECT_EQ(PubChargeOptions("p", std::nullopt, "r", std::nullopt, "s", "g").ToString(),
              R"({"productId":"p","consume_ext":null,"roleId":"r","roleName":null,)"
              R"("serverId":"s","gameProductId":"g"})");
    EXPECT_EQ(PubLbQueryOptions(10, -1).ToString(),
              R"({"size":10,"type":"global","numOfBeforeUser":-1})");
    EXPECT_EQ(PubLbQueryOptions().ToString(), R"({"size":0,"type":"global","numOfBeforeUser":-1})");
    EXPECT_EQ(PubLbUserUpdateOptions("n", "", "c").ToString(),
              R"({"name":"n","photo":"","country":"c"})");

    PubBannerOptions banner("Banner");
    // A colour that was never set is written as null, which keeps it distinct from 0, the value of
    // black.
    EXPECT_EQ(banner.ToDictionary().dump(), R"({"pname":"Banner","color":null,"position":0})");
    banner.SetColor(1.0f, 0.5f, -3.0f);
    // Channels are clamped to 0..1, scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so
    // 127, and -3 gives 0.
    EXPECT_EQ(banner.Color, (255 << 16) + (127 << 8));
    banner.SetColor(2.0f, std::nanf(""), 0.2f);
    // Too large a channel stops at 255 and NaN counts as 0; 0.2 gives 51, so the sum is 16711680 +
    // 51 = 16711731, the number seen in the dictionary below.
    EXPECT_EQ(banner.Color, (255 << 16) + 51);
    banner.Position = PubBannerOptions::BannerPosition::TopCanter;
    EXPECT_EQ(banner.ToDictionary().dump(), R"({"pname":"Banner","color":16711731,"position":1})");
    EXPECT_EQ(PubBannerOptions::AdEncryptKey3, PubChargeData::AdEncryptKey3);
}

TEST(PubData, ObjectRecordsReadTheirMembersStrictly) {
    Logger::ClearConsole();
    const std::optional<PubChargeData> charge = PubChargeData::Parse(kCharge);
    ASSERT_TRUE(charge);
    EXPECT_EQ(charge->OrderSn, "o-1");
    EXPECT_EQ(charge->ConsumeExt, "ext");
    EXPECT_EQ(charge->ProductType, 1);
    EXPECT_TRUE(charge->IsEffect);
    EXPECT_EQ(charge->Expires, 9007199254740993LL);
    // Writing and reading back must give an equal record, the 64-bit expiry included.
    EXPECT_EQ(PubChargeData::Parse(charge->ToString()), charge);

    // Texts also from numbers; optional texts default to "".
    const auto login =
        PubLoginData::Parse(R"({"uid":12,"sid":"s","displayName":"D","photoUrl":""})");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->Uid, "12");
    EXPECT_EQ(login->Country, "");
    EXPECT_EQ(login->Region, "");
    EXPECT_EQ(login->RegTime, "");
    EXPECT_EQ(ErrorLines(), 0u);

    const PubInitData init{"android", "d", "1.0", "1", "s", "guest", true, false, true};
    EXPECT_EQ(PubInitData::Parse(init.ToString()), init);

    // A number beyond 64 signed bits reads as 0.
    std::string big = kCharge;
    // The old number is 16 characters long, and 2^64 - 1 takes its place in a copy, so kCharge
    // stays as it was. The rest of the record still parses and nothing is logged.
    big.replace(big.find("9007199254740993"), 16, "18446744073709551615");
    EXPECT_EQ(PubChargeData::Parse(big)->Expires, 0);
    EXPECT_EQ(ErrorLines(), 0u);

    // Each failure: one log line with the record's name, and nothing.
    struct Bad {
        const char* text;
        const char* reason;
    };
    // Swaps the first occurrence of one piece in a fresh copy of the good text. The piece must
    // occur exactly as written, since replace throws when find comes back with npos.
    auto charge_with = [](const char* from, const char* to) {
        std::string text = kCharge;
        text.replace(text.find(from), std::string(from).size(), to);
        return text;
    };
    // Members come first: a number as text, a fraction, 2^32 for a 32-bit type, 1 for a boolean,
    // null or an object for a text, and a renamed and therefore missing member. Then come whole
    // texts that are cut short, are no object, hold a byte that is not UTF-8, or are empty
    // objects.
    const std::string bad[] = {
        charge_with(R"("productType":1)", R"("productType":"1")"),
        charge_with(R"("productType":1)", R"("productType":1.0)"),
        charge_with(R"("productType":1)", R"("productType":4294967296)"),
        charge_with(R"("is_effect":true)", R"("is_effect":1)"),
        charge_with(R"("orderSn":"o-1")", R"("orderSn":null)"),
        charge_with(R"("consume_ext":"ext")", R"("consume_ext":{})"),
        charge_with(R"("expires":9007199254740993)", R"("expire":1)"),
        "{",
        "[]",
        "null",
        "7",
        R"("text")",
        "{\"orderSn\":\"\xff\"}",
        "{}",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        // Cleared for each text, so that the single line counted below belongs to this text and
        // not to an earlier one.
        Logger::ClearConsole();
        EXPECT_FALSE(PubChargeData::Parse(text));
        EXPECT_EQ(ErrorLines(), 1u);
        EXPECT_TRUE(Logger::ConsoleContains("PubChargeData exception - ", LogLevel::Error));
    }

    Logger::ClearConsole();
    // Everything required except sid is there, so the message has to name that member.
    EXPECT_FALSE(PubLoginData::Parse(R"({"uid":"u","displayName":"","photoUrl":""})"));
    EXPECT_TRUE(Logger::ConsoleContains("PubLoginData exception - member \"sid\" is missing"));
    EXPECT_FALSE(PubInitData::Parse(R"({"os":"a"})"));
    EXPECT_TRUE(Logger::ConsoleContains("PubInitData exception - "));

    // An absent or empty text is no failure.
    Logger::ClearConsole();
    EXPECT_FALSE(PubInitData::Parse(""));
    EXPECT_FALSE(PubLoginData::Parse(""));
    EXPECT_FALSE(PubChargeData::Parse(""));
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST(PubData, UserRecordKeepsWhatItReadBeforeAFailure) {
    Logger::ClearConsole();
    EXPECT_EQ(PubGetUserData::Parse(""), PubGetUserData());
    // Uid is an optional text; comparing it with "" shows that empty input leaves it present and
    // empty, not absent.
    EXPECT_EQ(PubGetUserData::Parse("").Uid, "");
    PubGetUserData user =
        PubGetUserData::Parse(R"({"uid":"u","displayName":"D","photoUrl":"P","country":"SE"})");
    EXPECT_EQ(user.Uid, "u");
    EXPECT_EQ(user.Country, "SE");
    EXPECT_EQ(user.Region, "");
    EXPECT_EQ(ErrorLines(), 0u);

    // Members are read in the order uid, displayName, photoUrl. The boolean stops the reading at
    // the second, so uid survives and photoUrl stays empty although the text has a good value for
    // it.
    user = PubGetUserData::Parse(R"({"uid":"u","displayName":true,"photoUrl":"P"})");
    EXPECT_EQ(user.Uid, "u");
    EXPECT_EQ(user.DisplayName, "");
    EXPECT_EQ(user.PhotoUrl, "");
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(Logger::ConsoleContains("PubGetUserData exception - "));
}

TEST(PubData, ListRecordsKeepTheRowsBeforeAFailure) {
    Logger::ClearConsole();
    EXPECT_TRUE(PubChargeProductData::Parse("[]").empty());
    EXPECT_TRUE(PubChargeProductData::Parse("").empty());
    EXPECT_EQ(ErrorLines(), 0u);

    // The 5 is no object and ends the reading after the first row. That row is kept, and the log
    // line carries the whole source text after a comma.
    const std::string text = R"([{"productId":"a","money":"$1","num":"1","currency":"USD"},5])";
    const auto rows = PubChargeProductData::Parse(text);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (PubChargeProductData{"a", "$1", "1", "USD"}));
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(Logger::ConsoleContains("PubChargeProductData exception - "));
    EXPECT_TRUE(Logger::ConsoleContains(", " + text));
    EXPECT_EQ(PubChargeProductData::Parse(PubChargeProductData::ToString(rows)), rows);

    Logger::ClearConsole();
    const std::vector<PubLbQueryData> board = {{"A", "p", -3, "SE", true}, {"B", "", 7, "", false}};
    EXPECT_EQ(PubLbQueryData::Parse(PubLbQueryData::ToString(board)), board);
    EXPECT_EQ(ErrorLines(), 0u);
    // The second row gives its score as text, which is refused just as in the object records, so
    // one row remains.
    const auto cut = PubLbQueryData::Parse(
        R"([{"displayName":"A","photoUrl":"p","score":1,"country":"","current":false},)"
        R"({"displayName":"B","photoUrl":"p","score":"1","country":"","current":false}])");
    EXPECT_EQ(cut.size(), 1u);
    EXPECT_TRUE(Logger::ConsoleContains("PubLbQueryData exception - "));

    // Both list parsers read the same text, hence two error lines per round. Unlike empty input, a
    // top-level null counts as a failure.
    for (const char* bad : {"{", "{}", "7", "null", "[[]]"}) {
        SCOPED_TRACE(bad);
        Logger::ClearConsole();
        EXPECT_TRUE(PubChargeProductData::Parse(bad).empty());
        EXPECT_TRUE(PubLbQueryData::Parse(bad).empty());
        EXPECT_EQ(ErrorLines(), 2u);
    }
}

TEST(PubSDKBaseParsers, DictionaryTextsAndNumbers) {
    Logger::ClearConsole();
    EXPECT_TRUE(PubSDKBase::ParseDictionary("").empty());
    // Pairs follow the order of the text, b before a, and values of other types become texts:
    // numbers in plain digits, booleans with a capital letter.
    EXPECT_EQ(PubSDKBase::ParseDictionary(R"({"b":"x","a":10,"c":false,"d":-2})"),
              (PubStringMap{{"b", "x"}, {"a", "10"}, {"c", "False"}, {"d", "-2"}}));
    EXPECT_EQ(ErrorLines(), 0u);
    // A failure keeps the pairs before it.
    EXPECT_EQ(PubSDKBase::ParseDictionary(R"({"a":"1","b":null,"c":"3"})"),
              (PubStringMap{{"a", "1"}}));
    EXPECT_TRUE(Logger::ConsoleContains("ParseDictionary exception - "));
    // The failure comes before a first pair is complete, so nothing is kept and one line is
    // logged.
    for (const char* bad : {"[1]", "{", R"({"a":{}})", R"({"a":[1]})"}) {
        Logger::ClearConsole();
        EXPECT_TRUE(PubSDKBase::ParseDictionary(bad).empty()) << bad;
        EXPECT_EQ(ErrorLines(), 1u) << bad;
    }

    EXPECT_EQ(PubSDKBase::ParseString(""), "");
    EXPECT_EQ(PubSDKBase::ParseString("x,y"), "x,y");
    EXPECT_EQ(PubSDKBase::ParseInt(""), 0);
    // The lowest 32-bit value is accepted, while 2147483648, one above the highest, is refused
    // below. Empty text gives 0 rather than nothing.
    EXPECT_EQ(PubSDKBase::ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(PubSDKBase::ParseInt("+5"), 5);
    EXPECT_EQ(PubSDKBase::ParseLong(""), 0);
    EXPECT_EQ(PubSDKBase::ParseLong("9223372036854775807"), INT64_MAX);
    // The whole text must be one decimal integer with at most one sign: spaces, a lone or doubled
    // sign, a fraction and a hex prefix give nothing.
    for (const char* bad : {"2147483648", " 1", "1 ", "-", "+", "++1", "+-1", "1.0", "0x10", "a"})
        EXPECT_FALSE(PubSDKBase::ParseInt(bad)) << bad;
    EXPECT_FALSE(PubSDKBase::ParseLong("9223372036854775808"));
}

}  // namespace
