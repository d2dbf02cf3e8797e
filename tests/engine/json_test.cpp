/*
 * Checks how json::Read fills records, how json::Write prints them and how faults are reported. A
 * record lists its members once in a Fields template, and reading and writing both go through that
 * list. Reading first parses the text, then assigns fields, then runs OnAfterRead; result.parsed
 * reports the first stage, while ok() also covers field errors. Fields that are missing or of the
 * wrong type keep the defaults of the record passed in.
 */
#include <gtest/gtest.h>

#include "engine/json.hpp"

namespace engine {
namespace {

struct Upgrade {
    int level = 1;
    float cost = 0;
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("cost", cost);
    }
};

// The defaults differ from zero where it matters: an id of 7 or an offset of (1, 1) after a read
// shows that the field was left alone, not reset.
struct Row {
    int id = 7;
    std::string name = "default";
    bool vip = false;
    std::vector<Upgrade> upgrades;
    std::map<std::string, int> counts;
    Vector2 offset{1, 1};
    std::string kindName = "Parking";
    int kind = 0;  // set from kindName after reading
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("vip", vip);
        v("upgrades", upgrades);
        v("counts", counts);
        v("offset", offset);
        v("kindName", kindName);
    }
    // kind is not listed in Fields, so text cannot set it directly. It starts at 0, a value this
    // step never gives, so a 10 or 11 proves that the step ran.
    void OnAfterRead() { kind = kindName == "Hall" ? 11 : 10; }
};

TEST(JsonRecords, MissingMembersKeepDefaultsAndUnknownOnesAreListedApart) {
    Row row;
    auto result = json::Read(
        R"({"//": "note", "name": "Hall", "extra": [1, 2], "kindName": "Hall",
            "upgrades": [{"cost": 2.5, "costs": 3, "//": "note"}],
            "counts": {"//": "note", "a": 1}, "offset": {"x": 2, "z": 1}})",
        row);
    // Unknown keys do not make a read fail: the text has three of them and ok() still holds.
    EXPECT_TRUE(result.ok()) << result.Describe();
    EXPECT_EQ(row.id, 7);
    EXPECT_EQ(row.name, "Hall");
    ASSERT_EQ(row.upgrades.size(), 1u);
    EXPECT_EQ(row.upgrades[0].level, 1);
    EXPECT_FLOAT_EQ(row.upgrades[0].cost, 2.5f);
    EXPECT_EQ(row.counts, (std::map<std::string, int>{{"a", 1}}));  // a comment is no entry
    // Only x is in the text, so y keeps the 1 from Row's default; a nested record is filled in
    // place, not replaced.
    EXPECT_EQ(row.offset, Vector2(2, 1));
    EXPECT_EQ(row.kind, 11);  // the after-read step ran

    // Nested records report their unknown keys before the outer one does, so "extra" comes last
    // although it stands earlier in the text. The "//" keys are comments at every level tried here
    // and are not listed.
    std::vector<std::string> unknown;
    for (const json::UnknownKey& key : result.errors.unknownKeys)
        unknown.push_back(key.Describe());
    EXPECT_EQ(unknown,
              (std::vector<std::string>{"upgrades[0]: unknown key \"costs\"",
                                        "offset: unknown key \"z\"", "unknown key \"extra\""}));
}

TEST(JsonRecords, WrongTypesGiveClearErrorsAndKeepDefaults) {
    struct Case {
        const char* text;
        const char* errorFragment;
    };
    // Each text is valid JSON with one unsuitable value. 3000000000 is an integer but exceeds the
    // 2147483647 that a 32-bit int holds, so it gets a range error instead of a type error. The
    // fragments also fix the path format: an index in brackets, a map key or member after a dot.
    const Case cases[] = {
        {R"({"id": "twelve"})", "id: expected integer, found string"},
        {R"({"id": 1.5})", "id: expected integer, found number"},
        {R"({"id": 3000000000})", "id: integer 3000000000 is out of range"},
        {R"({"vip": 1})", "vip: expected boolean, found number"},
        {R"({"upgrades": {"level": 2}})", "upgrades: expected array, found object"},
        {R"({"upgrades": [{"level": "x"}]})", "upgrades[0].level: expected integer"},
        {R"({"counts": {"a": true}})", "counts.a: expected integer, found boolean"},
        {R"({"offset": {"x": "left"}})", "offset.x: expected number, found string"},
    };
    for (const auto& c : cases) {
        Row row;
        auto result = json::Read(c.text, row);
        EXPECT_TRUE(result.parsed) << c.text;
        EXPECT_FALSE(result.ok()) << c.text;
        EXPECT_NE(result.Describe().find(c.errorFragment), std::string::npos)
            << c.text << " -> " << result.Describe();
        EXPECT_EQ(row.id, 7) << c.text;
    }
}

TEST(JsonRecords, TextThatDoesNotParseNamesThePositionAndChangesNothing) {
    Row row;
    auto result = json::Read("{\"id\": 3,\n \"name\": }", row);
    EXPECT_FALSE(result.parsed);
    EXPECT_NE(result.Describe().find("line 2"), std::string::npos) << result.Describe();
    EXPECT_EQ(row.id, 7);
}

TEST(JsonRecords, OrderedParseKeepsDocumentOrderAndNamesThePositionOfAFault) {
    json::OrderedJson j;
    std::string error;
    ASSERT_TRUE(json::Parse(R"({"z":1,"a":{"y":2,"b":3}})", j, error));
    // Sorted keys would put "a" before "z" and "b" before "y", so this fails if order is lost at
    // either level.
    EXPECT_EQ(j.dump(), R"({"z":1,"a":{"y":2,"b":3}})");
    EXPECT_FALSE(json::Parse("{\n\"a\": }", j, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(JsonRecords, NumbersBeyondTheFieldsRangeAreErrorsNotAborts) {
    // Beyond a double the text does not parse; beyond a float the field keeps its default.
    struct Case {
        // Owns its text, unlike the Case above, because one entry is built by concatenation and a
        // plain pointer to that temporary would dangle.
        std::string text;
        bool parses;
        const char* errorFragment;
    };
    // A double ends near 1.8e308 and a float near 3.4e38. So 1e400 and a 1 with 400 zeros stop the
    // parse, while 1e300 and -1e39 parse and then fail as float fields.
    const Case cases[] = {
        {R"({"id": 1e400})", false, "number overflow"},
        {R"({"upgrades": [{"cost": -1e400}]})", false, "number overflow"},
        {"{\"id\": 1" + std::string(400, '0') + "}", false, "number overflow"},
        {R"({"upgrades": [{"cost": 1e300}]})", true,
         "upgrades[0].cost: number 1e+300 is out of range"},
        {R"({"offset": {"x": -1e39}})", true, "offset.x: number -1e+39 is out of range"},
    };
    for (const auto& c : cases) {
        Row row;
        auto result = json::Read(c.text, row);
        EXPECT_EQ(result.parsed, c.parses) << c.text;
        EXPECT_NE(result.Describe().find(c.errorFragment), std::string::npos)
            << c.text << " -> " << result.Describe();
        EXPECT_EQ(row.id, 7) << c.text;
        EXPECT_EQ(row.offset, Vector2(1, 1)) << c.text;
        // Holds with no elements too, as when the text did not parse; an element that was added
        // must still have its default cost.
        for (const Upgrade& upgrade : row.upgrades)
            EXPECT_EQ(upgrade.cost, 0.0f) << c.text;
    }
}

TEST(JsonRecords, WritingIsCompactInDeclarationOrderAndReadsBack) {
    Row row;
    row.id = 3;
    row.upgrades = {{2, 10.5f}};
    row.counts = {{"b", 2}};
    std::string text = json::Write(row);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the text after the first upgrade is not compared.
    EXPECT_EQ(
        text.rfind(R"({"id":3,"name":"default","vip":false,"upgrades":[{"level":2,"cost":10.5}])",
                   0),
        0u)
        << text;
    Row back;
    EXPECT_TRUE(json::Read(text, back).ok());
    EXPECT_EQ(back.counts.at("b"), 2);
    EXPECT_EQ(back.upgrades[0].level, 2);
}

}  // namespace
}  // namespace engine
