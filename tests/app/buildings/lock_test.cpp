/*
 * Tests the lock overlays on buildings, the wording of their requirement, and the unlock track
 * with its progress, stored flags and fill animation. Overlays are filed by building in
 * LockUI::buildingLockDic, and UpdateStatus reaches them there with a building id and a level. The
 * track is read from the tables in G::dc, which LockScene starts empty so that each test loads its
 * own rows, while ShippedUnlockTrack reads the tables of world 1. Overlays and the panel work
 * across frames, so tests step the engine before they check, and the guide flag has to be stored
 * before an overlay starts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/start_up.hpp"
#include "app/world_fixture.hpp"
#include "building_world_fixture.hpp"
#include "buildings/lock/lock_ui.hpp"
#include "buildings/lock/unlock_manager.hpp"
#include "buildings/lock/unlock_plane.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "data/language_manager.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"

namespace {

// A world scene with a controller; every overlay, flag and loaded table is dropped afterwards.
class LockScene : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // An empty GameData instead of the loaded tables: a test fills just the entries it reads,
        // and nothing else can influence the result.
        G::dc.gd = std::make_unique<GameData>();
    }
    void TearDown() override {
        // These statics outlive a test, so they are emptied before the base fixture takes its
        // scene down; a later UpdateStatus would otherwise reach overlays of a finished test.
        LockUI::buildingLockDic.clear();
        LanguageManager::instance = nullptr;
        UnlockManager::Reset();
        G::dc.Reset();
        WorldFixture::TearDown();
    }

    void FinishGuide() {
        // Call this before adding an overlay. An overlay that starts without the flag comes up in
        // its guide state and then ignores levels until NewbieGuideAfter.
        engine::PreferenceStore::Current().SetInt(PrefKeys::NewbieGuide(game.context().worldId), 1);
    }

    // An overlay on `building` needing `level`, with its two tips, a label and one hidden object.
    struct Overlay {
        // Plain pointers to objects of the engine, usable until the object is destroyed; a test
        // that destroys the overlay must not touch them afterwards.
        LockUI* lock;
        engine::GameObject* behind;
    };
    Overlay AddOverlay(BuildingType building, int level) {
        engine::GameObject& sign = engine::GameObject::Create("Lock");
        // Inactive while the fields are filled, so that the overlay is first enabled with its
        // building, level, tips and hidden objects already in place.
        sign.SetActive(false);
        LockUI& lock = sign.AddComponent<LockUI>();
        lock.buildingType = building;
        lock.focusOnBuildingLevel = level;
        lock.levelTip = &engine::GameObject::Create("LevelTip", &sign.transform());
        lock.lockTip = &engine::GameObject::Create("LockTip", &sign.transform());
        engine::GameObject& label =
            engine::GameObject::Create("Label", &lock.levelTip->transform());
        label.AddComponent<engine::Text>();
        engine::GameObject& behind = engine::GameObject::Create("Behind");
        lock.hideShowObjs = {&behind};
        sign.SetActive(true);
        return {&lock, &behind};
    }

    GameManager& game = Add<GameManager>("GameManager");
};

// After the guide the objects behind an overlay hide two frames after it starts; the overlay
// falls when its building reaches the level, shows them, and never comes back.
TEST_F(LockScene, AnOverlayFallsForGoodAtItsLevel) {
    FinishGuide();
    const Overlay overlay = AddOverlay(BuildingType::Farewell, 3);
    engine.StepFrame(0.02f);  // starts
    EXPECT_TRUE(overlay.behind->activeSelf());
    engine.StepFrame(0.02f);
    EXPECT_FALSE(overlay.behind->activeSelf());
    EXPECT_TRUE(overlay.lock->levelTip->activeSelf());
    EXPECT_FALSE(overlay.lock->lockTip->activeSelf());

    // Farewell has id 12. Level 2 is below the required 3, and the next call carries a level that
    // would be enough but belongs to building 13, so it would bring the overlay down if the
    // building were ignored.
    LockUI::UpdateStatus(12, 2);
    LockUI::UpdateStatus(13, 5);  // another building
    EXPECT_TRUE(overlay.lock->gameObject().activeSelf());
    EXPECT_FALSE(overlay.behind->activeSelf());

    LockUI::UpdateStatus(12, 3);
    EXPECT_FALSE(overlay.lock->gameObject().activeSelf());
    EXPECT_TRUE(overlay.behind->activeSelf());

    // Neither a lower level nor switching the object on brings the overlay back: being enabled
    // again makes it switch itself off at once, without a frame in between.
    LockUI::UpdateStatus(12, 1);
    overlay.lock->gameObject().SetActive(true);  // re-enabled: still hidden
    EXPECT_FALSE(overlay.lock->gameObject().activeSelf());
    EXPECT_TRUE(overlay.behind->activeSelf());

    engine::Destroy(&overlay.lock->gameObject());
    engine.StepFrame(0.02f);
    // The building's key has to be gone as well, not just the overlay in the list under it.
    EXPECT_TRUE(LockUI::buildingLockDic.empty());
}

// During the guide overlays show the plain lock and ignore levels; when it ends each shows the
// tip of its focus level and waits for its building's next status.
TEST_F(LockScene, TheGuideHoldsOverlaysUntilItEnds) {
    // Two overlays on one building share a dictionary entry but need different levels, which is
    // what decides their tip after the guide: level 1 keeps the plain lock, level 3 shows the
    // level tip.
    const Overlay levelOne = AddOverlay(BuildingType::Parking, 1);
    const Overlay levelThree = AddOverlay(BuildingType::Parking, 3);
    engine.StepFrame(0.02f);
    for (const Overlay& o : {levelOne, levelThree}) {
        EXPECT_TRUE(o.lock->IsNewbie);
        EXPECT_FALSE(o.lock->levelTip->activeSelf());
        EXPECT_TRUE(o.lock->lockTip->activeSelf());
    }
    // Level 5 would meet both overlays, so it is the guide alone that keeps them up.
    LockUI::UpdateStatus(10, 5);
    EXPECT_TRUE(levelOne.lock->gameObject().activeSelf());
    EXPECT_TRUE(levelThree.lock->gameObject().activeSelf());

    // The status sent during the guide is not remembered. Both overlays stay up after this call
    // although level 5 was reported, and they fall when it is reported again. The objects behind
    // are hidden at once here, with no frame step.
    LockUI::NewbieGuideAfter();
    EXPECT_TRUE(levelOne.lock->lockTip->activeSelf());
    EXPECT_FALSE(levelOne.lock->levelTip->activeSelf());
    EXPECT_TRUE(levelThree.lock->levelTip->activeSelf());
    EXPECT_FALSE(levelThree.lock->lockTip->activeSelf());
    EXPECT_FALSE(levelThree.behind->activeSelf());
    EXPECT_TRUE(levelThree.lock->gameObject().activeSelf());

    LockUI::UpdateStatus(10, 5);
    EXPECT_FALSE(levelOne.lock->gameObject().activeSelf());
    EXPECT_FALSE(levelThree.lock->gameObject().activeSelf());
    EXPECT_TRUE(levelThree.behind->activeSelf());
}

TEST(LockRequirementText, LayoutPerLanguage) {
    struct Case {
        SystemLanguage language;
        BuildingType building;
        const char* text;
    };
    // N, B and L2 stand for the need word, the building and the level. Japanese and Korean put the
    // building first and the need last, the other languages start with the need. Parking and
    // WhiteCar get a compact form, on one line or two, while Embalming, Hall and Cemetery get one
    // part per line.
    const Case cases[] = {
        {SystemLanguage::Japanese, BuildingType::Parking, "B\nL2 N"},
        {SystemLanguage::Korean, BuildingType::WhiteCar, "B\nL2 N"},
        {SystemLanguage::Japanese, BuildingType::Embalming, "B\nL2\nN"},
        {SystemLanguage::ChineseTraditional, BuildingType::Parking, "NBL2"},
        {SystemLanguage::ChineseTraditional, BuildingType::Hall, "N\nB\nL2"},
        {SystemLanguage::English, BuildingType::Parking, "N B L2"},
        {SystemLanguage::ChineseSimplified, BuildingType::Cemetery, "N\nB\nL2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LockRequirementText(c.language, c.building, "N", "B", "L2"), c.text)
            << static_cast<int>(c.language) << " " << static_cast<int>(c.building);
}

// An overlay from scene content: the requirement is written into the first text under it, hidden
// or not, with the level number after the level text.
TEST_F(LockScene, AnOverlayFromContentWritesItsRequirement) {
    StartUpGame();
    FinishGuide();
    // The third value is the language key of the building's name, the same key that the expected
    // text below looks up.
    G::dc.gd->idBuilingDict[10] = BuildingModle{10, "Parking", "Building_Parking"};
    ASSERT_TRUE(engine::LoadSceneContent(R"({"objects": [
        {"name": "Behind"},
        {"name": "Lock", "components": [{"type": "LockUI", "levelTip": "Lock/LevelTip",
            "lockTip": "Lock/LockTip", "hideShowObjs": ["Behind"], "buildingType": 10,
            "focusOnBuildingLevel": 2}], "children": [
            {"name": "LevelTip", "active": false, "children": [
                {"name": "Label", "components": [{"type": "Text"}]}]},
            {"name": "LockTip"}]}]})",
                                         "overlay"));
    engine.StepFrame(0.02f);
    // Indexing adds an empty list for an absent building, so the size is asserted before the first
    // element is read.
    ASSERT_EQ(LockUI::buildingLockDic[BuildingType::Parking].size(), 1u);
    const LockUI& lock = *LockUI::buildingLockDic[BuildingType::Parking][0];
    EXPECT_EQ(lock.focusOnBuildingLevel, 2);
    EXPECT_EQ(lock.hideShowObjs.size(), 1u);

    const LanguageManager& language = LanguageManager::Instance();
    // The expected text is built with the language in use, so the test holds in any language. It
    // proves that the right parts reach the label; their layout has its own test above.
    EXPECT_EQ(lock.levelTip->GetComponentInChildren<engine::Text>(true)->text(),
              LockRequirementText(language.NowLanguageType, BuildingType::Parking,
                                  language.GetNewLanguage("Text_Need"),
                                  language.GetNewLanguage("Building_Parking"),
                                  language.GetNewLanguage("Text_Level") + "2"));
}

// ---- the unlock track ----

// A row of the track as loaded: `level` is the level at which it opens.
UnlockData Row(int id, int level, int needLevel, const char* typeName = "type1", int typeId = 0) {
    UnlockData row;
    row.id = id;
    // Any order other than 0 makes the row start locked, so rows built here are locked unless a
    // test sets the order itself.
    row.order = id;
    row.level = level;
    row.needLevel = needLevel;
    row.typeName = typeName;
    row.typeId = typeId;
    return row;
}

void LoadTrack(const std::vector<UnlockData>& rows) {
    // The list is replaced as a whole, but the dictionary is only added to or overwritten. Rows of
    // an earlier track in the same test therefore stay there under their ids.
    G::dc.gd->unlockDataList = rows;
    for (const UnlockData& row : rows)
        G::dc.gd->unlockDatasDict[row.id] = row;
}

TEST_F(LockScene, UnlockProgressAndTheEndOfTheTrack) {
    using Progress = std::optional<std::pair<float, float>>;
    struct Case {
        const char* name;
        std::vector<UnlockData> track;
        int level;
        Progress progress;
        bool allUnlocked;
    };
    // A row covers the needLevel levels before the one at which it opens, one equal step per
    // level. Row 1 opens at 3 and needs 2, so level 1 runs from 0 to 0.5 and level 2 from 0.5 to
    // 1. Row 2 opens at 7 and needs 4, so level 6 is its last step: (6 - 3) / 4 = 0.75, up to 1.
    // The last case needs no level at all, and no progress is returned where the fraction would
    // divide by zero.
    const std::vector<UnlockData> ranked = {Row(1, 3, 2), Row(2, 7, 4)};
    const Case cases[] = {
        {"first row, first level", ranked, 1, Progress({0.0f, 0.5f}), false},
        {"first row, last level", ranked, 2, Progress({0.5f, 1.0f}), false},
        {"later row, first level", ranked, 3, Progress({0.0f, 0.25f}), false},
        {"later row, last level", ranked, 6, Progress({0.75f, 1.0f}), false},
        {"empty track", {}, 4, Progress({0.0f, 1.01f}), true},
        {"at the last row", ranked, 7, std::nullopt, true},
        {"beyond the last row", ranked, 12, std::nullopt, true},
        {"row needing no level", {Row(1, 1, 0), Row(2, 3, 2)}, 0, std::nullopt, false},
    };
    for (const Case& c : cases) {
        LoadTrack(c.track);
        // Compared exactly, which works because the steps are halves and quarters that a float
        // holds without rounding.
        EXPECT_EQ(UnlockManager::GetCurLevelUnlockProgress(c.level), c.progress) << c.name;
        EXPECT_EQ(UnlockManager::IsAllUnlock(c.level), c.allUnlocked) << c.name;
    }
}

// A row is unlocked from the start when it is open (order 0) or its stored flag says so; the flags
// are read once per process and a later unlock is stored.
TEST_F(LockScene, UnlockFlagsFromOrderAndStore) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    // Of these two stored texts only "true" counts as unlocked; "yes" leaves row 8 locked.
    prefs.SetString(PrefKeys::UnlockFlag("7"), "true");
    prefs.SetString(PrefKeys::UnlockFlag("8"), "yes");
    UnlockManager::InitUnlockInformation([] {
        GameData data;
        data.unlockDatas = {Row(1, 1, 0), Row(7, 3, 2), Row(8, 5, 2), Row(9, 7, 2)};
        data.unlockDatas[0].order = 0;
        return data;
    }());
    EXPECT_EQ(UnlockManager::unlockDataDict,
              (std::map<int, bool>{{1, true}, {7, true}, {8, false}, {9, false}}));

    UnlockManager::SetUnlockData(9);
    EXPECT_TRUE(UnlockManager::unlockDataDict[9]);
    EXPECT_EQ(prefs.GetString(PrefKeys::UnlockFlag("9")), "true");

    // Order 0 would open row 8 if this second table were read. The flag stays false because the
    // first call has already filled the dictionary.
    GameData other;
    other.unlockDatas = {Row(8, 1, 0)};
    other.unlockDatas[0].order = 0;
    UnlockManager::InitUnlockInformation(other);
    EXPECT_FALSE(UnlockManager::unlockDataDict[8]);
}

Collectionmsg Entry(int id, const char* icon, const char* model, const char* name) {
    Collectionmsg entry;
    entry.Id = id;
    entry.icon = icon;
    entry.model = model;
    entry.Name = name;
    return entry;
}

// A row names the collection entry it unlocks: a customer for "type1", a relic for "type2".
TEST_F(LockScene, RowsNameTheEntryTheyUnlock) {
    // Both tables hold an entry with id 3, so the row's typeName alone decides which of them is
    // found.
    G::dc.gd->collectionCustomerDict[3] = Entry(3, "customer_03", "Customer_03", "Cust_3");
    G::dc.gd->collectionRelicsDict[3] = Entry(3, "relic_03", "Relic_03", "Relic_3");
    LoadTrack({Row(1, 3, 2, "type1", 3), Row(2, 5, 2, "type2", 3), Row(3, 7, 2, "type2", 99),
               Row(4, 9, 2, "type9", 3)});

    EXPECT_EQ(UnlockManager::GetUnlockDataIconName(G::dc.gd->unlockDatasDict[1]), "customer_03");
    EXPECT_EQ(UnlockManager::GetUnlockDataIconName(G::dc.gd->unlockDatasDict[2]), "relic_03");
    ASSERT_TRUE(UnlockManager::GetUnlockData(G::dc.gd->unlockDatasDict[2]));
    EXPECT_EQ(UnlockManager::GetUnlockData(G::dc.gd->unlockDatasDict[2])->Name, "Relic_3");

    struct Case {
        int level;
        const char* model;
        const char* icon;
        const char* name;
    };
    // The next row is the first one whose level lies above the given level. At level 3 row 1 is
    // already open, so row 2 is named. Where nothing can be found the answer is an empty string.
    const Case cases[] = {
        {1, "Customer_03", "customer_03", "Cust_3"},  // next row: 1 (level 3)
        {3, "Relic_03", "relic_03", "Relic_3"},       // next row: 2 (level 5)
        {5, "", "", ""},                              // a relic that is not in the table
        {7, "", "", ""},                              // an unknown kind
        {9, "", "", ""},                              // past the last row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnlockManager::GetReadyUnlockModelName(c.level), c.model) << c.level;
        EXPECT_EQ(UnlockManager::GetReadyUnlockDataIconName(c.level), c.icon) << c.level;
        EXPECT_EQ(UnlockManager::GetReadyUnlockDataName(c.level), c.name) << c.level;
    }
}

// The bar fills over one second of game time from one level's step start to its end; only a bar
// that reaches the row turns the panel to its unlocked face, a frame after the fill ends.
TEST_F(LockScene, ThePlaneFillsTowardsTheNextRow) {
    LoadTrack({Row(1, 3, 2)});
    struct Case {
        int level;
        float start, end;
        bool turns;
    };
    // The fill has already moved a quarter of its way when the call returns. Level 2 runs from 0.5
    // to 1, so it shows 0.5 + 0.25 * 0.5 = 0.625; level 1 runs from 0 to 0.5 and shows 0.125.
    for (const Case& c : {Case{2, 0.625f, 1.0f, true}, Case{1, 0.125f, 0.5f, false}}) {
        UnlockPlane& plane = Add<UnlockPlane>("Plane");
        plane.lockUI = &engine::GameObject::Create("Locked", &plane.transform());
        plane.unlockUI = &engine::GameObject::Create("Unlocked", &plane.transform());
        plane.unlockUI->SetActive(false);
        plane.unlockImage = &engine::GameObject::Create("Fill").AddComponent<engine::Image>();
        // Gives the new panel a frame of its own before the animation is asked for, with the same
        // 0.25 s step as the frames that follow.
        engine.StepFrame(0.25f);

        plane.PlayUnlockAnimation(c.level);
        EXPECT_FLOAT_EQ(plane.unlockImage->fillAmount(), c.start) << c.level;
        for (int frame = 0; frame < 4; ++frame)
            engine.StepFrame(0.25f);
        EXPECT_FLOAT_EQ(plane.unlockImage->fillAmount(), c.end) << c.level;
        EXPECT_TRUE(plane.lockUI->activeSelf()) << c.level;
        engine.StepFrame(0.25f);
        EXPECT_EQ(plane.lockUI->activeSelf(), !c.turns) << c.level;
        EXPECT_EQ(plane.unlockUI->activeSelf(), c.turns) << c.level;
    }
}

}  // namespace

namespace {

// Has its own fixture because LockScene swaps the loaded tables for an empty GameData.
class ShippedUnlockTrack : public BuildingWorld {};

TEST_F(ShippedUnlockTrack, EveryRowOpensAnEntryOfTheCollection) {
    const std::vector<UnlockData>& rows = Config().unlockDataList;
    // The loop below would pass without checking anything if the track were empty.
    ASSERT_FALSE(rows.empty());
    for (const UnlockData& row : rows) {
        EXPECT_TRUE(UnlockManager::GetUnlockData(row)) << "row " << row.id;
        EXPECT_FALSE(UnlockManager::GetUnlockDataIconName(row).empty()) << "row " << row.id;
    }
    // The console was cleared at the end of SetUp, so a warning found here comes from the lookups
    // above and not from loading.
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning));
}

}  // namespace
