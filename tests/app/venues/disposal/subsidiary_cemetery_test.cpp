/*
 * Checks the second cemetery of world 3, whose rows stand on the last two slots of the main
 * cemetery's building but keep their own charge, open graves and label. SecondScene builds both
 * cemeteries over the same slots and registers the second one; a test then calls Open to set up
 * its rows. The tests read grave meshes, capacity counts, fences and camera targets after each
 * step.
 */
#include "venues/disposal/subsidiary_cemetery.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/venues/arrival/camera_view_probe.hpp"
#include "app/venues/disposal/cemetery_scene.hpp"
#include "data/data_test_support.hpp"
#include "engine/log.hpp"

namespace {

using namespace cemetery_test;

// World 3: a main cemetery of 7 slots of 4 graves (14011 to 14017), the main rows on the first
// five, and an open second cemetery whose row slots are 14016 and 14017.
struct SecondScene : CemeteryScene {
    Cemetery& cemetery = MakeCemetery(7, 4);
    SubsidiaryCemetery& second =
        engine::GameObject::Create("SubsidiaryCemetery").AddComponent<SubsidiaryCemetery>();
    EventProbe probe;

    SecondScene() {
        game.context().worldId = 3;
        registry.subsidiaryCemetery = &second;
        second.state = UnlockState::Unlock;
        // The same slot objects as the main cemetery's indices 5 and 6, ids 14011 + 5 = 14016 and
        // 14017, so both cemeteries can reach their graves.
        second.builds = {cemetery.builds[5], cemetery.builds[6]};
        second.fences = {{"SecondFence_1"}, {"SecondFence_2"}};
        probe.Listen();
    }
    ~SecondScene() { probe.StopListening(); }
    // `rows` second-cemetery rows with `column` open graves, its charge 60 and times 2 s.
    void Open(int rows, int column) {
        second.InitSubsidiaryCemeteryData(rows, column, 60, 3, 2, 2);
    }
    engine::Transform& Slot(int k) const { return *cemetery.builds[k].build; }
};

const engine::SkinnedMeshRenderer& Look(engine::Transform& grave) {
    return *grave.GetChild(0)->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
}

bool MarkerShown(engine::Transform& slot) {
    // The marker is the Lock under the slot's first grave, so one object stands for the whole row.
    return slot.GetChild(0)->Find("Lock")->gameObject().activeSelf();
}

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << label;
}

TEST(SubsidiaryCemetery, RowsTakeItsSlotsWithItsSettingsAndExtraRowsAreSkipped) {
    SecondScene s;
    s.cemetery.InitCemetery(2, 1, 50, 10, 0, 5, 5, 100);
    // Drops what the main set-up logged, leaving only the messages of Open.
    engine::Logger::ClearConsole();
    s.Open(3, 3);
    ASSERT_EQ(s.second.cemeteryLists.size(), 2u);
    EXPECT_TRUE(engine::Logger::ConsoleContains("rows: 3 asked for, only 2 there"))
        << data_test::ConsoleText();
    for (int k = 0; k < 2; ++k) {
        const CemeteryList& row = *s.second.cemeteryLists[k];
        EXPECT_EQ(row.unitId, 14016 + k);
        EXPECT_TRUE(row.isSubsidiary);
    }
    EXPECT_EQ(s.cemetery.cemeteryLists.size(), 2u) << "the main rows stay the main cemetery's";
    EXPECT_EQ(s.second.Charge(), 60);
    EXPECT_EQ(s.second.capacityMax, 2);

    // Each cemetery's column upgrade opens the graves of its own rows only.
    const auto opened = [](const std::vector<Cemetery::Row>& rows, std::vector<bool> expected,
                           const std::string& label) {
        for (const auto& row : rows)
            EXPECT_EQ(row->unlock, expected) << label << " row " << row->unitId;
    };
    opened(s.second.cemeteryLists, {true, true, true, false}, "second, opened");
    s.cemetery.CemeteryColumnUpgrade(2);
    opened(s.cemetery.cemeteryLists, {true, true, false, false}, "main after its upgrade");
    opened(s.second.cemeteryLists, {true, true, true, false}, "second after the main upgrade");
    // The column counts are static, one for each kind of row. With a single one, the main upgrade
    // to 2 would have overwritten this 3, and the second upgrade to 4 the 2 checked below.
    EXPECT_EQ(SCemeteryList::column, 3);
    s.second.CemeteryColumnUpgrade(4);
    opened(s.second.cemeteryLists, {true, true, true, true}, "second after its upgrade");
    opened(s.cemetery.cemeteryLists, {true, true, false, false}, "main after the second upgrade");
    EXPECT_EQ(CemeteryList::column, 2);
}

TEST(SubsidiaryCemetery, TheClosedAreaLooksFullAndOpeningClosesTheSlotsBeforeTheRowsOpen) {
    SecondScene s;
    // The state has to change before the first Step, the one that dresses the closed area.
    s.second.state = UnlockState::Lock;
    s.Step();
    for (int k = 5; k < 7; ++k) {
        EXPECT_FALSE(MarkerShown(s.Slot(k)));
        for (int g = 0; g < 4; ++g) {
            EXPECT_EQ(Look(*s.Slot(k).GetChild(g)).sharedMesh.name, "Grave");
            EXPECT_EQ(Look(*s.Slot(k).GetChild(g)).GetBlendShapeWeight(0), 100) << "used";
        }
    }
    // The last slot before the closed area, which catches a loop that starts one slot early.
    EXPECT_EQ(Look(*s.Slot(4).GetChild(0)).sharedMesh.name, "") << "main slots untouched";

    s.second.state = UnlockState::Unlock;
    // One row of two open graves: slot 5 keeps graves 2 and 3 closed, slot 6 all four. If the
    // closing ran after the row opened, graves 0 and 1 would show Closed as well.
    s.Open(1, 2);
    s.Step();
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(Look(*s.Slot(5).GetChild(g)).sharedMesh.name, g < 2 ? "Grave" : "Closed") << g;
    EXPECT_EQ(Look(*s.Slot(5).GetChild(0)).GetBlendShapeWeight(1), 100) << "open";
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(Look(*s.Slot(6).GetChild(g)).sharedMesh.name, "Closed") << g;
    EXPECT_TRUE(MarkerShown(s.Slot(6))) << "the slot of the next row shows its marker";
}

TEST(SubsidiaryCemetery, ResettingRowsAreUsedOnTheLabelButNotOfferedAndTheLabelFollowsTheRows) {
    SecondScene s;
    s.Open(2, 2);
    CemeteryList& row = *s.second.cemeteryLists[0];
    row.state = CemeteryListState::Resetting;
    s.second.cemeteryLists[1]->state = CemeteryListState::Occupy;
    // Recounts the label after the states were set by hand. The two counts differ: capacityUse
    // takes both rows, while the rooms count leaves out only the resetting row, 2 - 1 = 1, and
    // still includes the occupied one.
    s.second.ActorInOrOutUpdata();
    EXPECT_EQ(s.second.capacityUse, 2);
    EXPECT_EQ(s.second.GetMemorialRoomsCount(), 1);

    // Called on the main cemetery with a row of the second one, whose label has to follow without
    // another ActorInOrOutUpdata. Row 1 stays occupied, so the label falls only to 1.
    s.cemetery.CemeteryListReset(row);  // the cemetery resets the row
    EXPECT_EQ(s.second.capacityUse, 1) << "the second cemetery's label refreshed";
    EXPECT_EQ(s.second.GetMemorialRoomsCount(), 2);
}

TEST(SubsidiaryCemetery, ALevelUpDressesTheFencesAndShowsEveryMarkerAgain) {
    SecondScene s;
    s.Open(2, 2);
    // Hides the markers first, so that finding them shown is the level-up's work.
    s.second.SetUnlockIcon(false);
    s.second.UpgradeScene(2, false);
    for (const auto& row : s.second.cemeteryLists) {
        EXPECT_TRUE(row->FirstGrave()->Find("Lock")->gameObject().activeSelf());
        for (const auto& stone : row->tombsTones)
            EXPECT_EQ(stone->transform()
                          .Find("fence")
                          ->gameObject()
                          .GetComponent<engine::MeshFilter>()
                          ->mesh.name,
                      "SecondFence_2");
    }
}

TEST(SubsidiaryCemetery, CameraViewsOfTheBuildingAndItsUnits) {
    // 2 rows of 3 open graves: a = 5; the last open grave is grave 2 of the second row (slot
    // 14017), the guide's focus grave 1 of that row.
    const std::vector<std::string> none;
    const struct {
        int unit, dataid;
        engine::Vector3 offset;  // from the last open grave; absolute for the building
        bool fromGrave;
        float size;
        std::vector<std::string> guide;
    } cases[] = {
        {2302, 0, {-21.05f, 20, 23.7f}, true, 26.5f, none},
        {2306, 1, {-6.05f, 20, 13.7f}, true, 26.5f, {"look 3,60", "select 23,23061"}},
        {23, 0, {-53, 20, -94}, false, 50, none},
        {23, 1, {-53, 20, -89}, false, 50, {"look -60,-40", "select 23,23"}},
        {23, 2, {}, false, 20, none},
        {1402, 0, {}, false, 20, none},
    };
    for (const auto& c : cases) {
        // A new scene for each row, since lastTargetPosition and the probe's events would carry
        // over.
        SecondScene s;
        s.Open(2, 3);
        engine::Transform& look = engine::GameObject::Create("Look").transform();
        look.set_position({-60, 20, -40});
        s.second.unlockCameraPoint = &look;
        const std::string label = std::to_string(c.unit) + " dataid " + std::to_string(c.dataid);
        // Index 6 is the second row's slot and child 2 its third and last open grave. Unit 2306 is
        // measured from it too, although only two rows exist.
        const engine::Vector3 last = s.Slot(6).GetChild(2)->position();
        engine::Vector3 target;
        float size = 0;
        CallBack<> finish;
        // A dataid without a view (23 with 2) and a unit outside building 23 (1402) still return
        // true, with a zero target and size 20.
        ASSERT_TRUE(s.second.TryGetCameraPosition(c.unit, c.dataid, target, size, finish));
        ExpectNear(target, c.fromGrave ? last + c.offset : c.offset, label);
        EXPECT_FLOAT_EQ(size, c.size) << label;
        ExpectNear(s.second.lastTargetPosition, target, label + " stored");
        if (finish) finish();
        EXPECT_EQ(s.probe.seen, c.guide) << label;
    }
}

TEST(SubsidiaryCemetery, TheBackViewReturnsTheLastTargetAndUnitViewsNeedAnOpenGrave) {
    SecondScene s;
    engine::Vector3 target{9, 9, 9};
    float size = 0;
    CallBack<> finish;
    // Back needs no row: it answers with the stored target, still zero here, and overwrites the
    // 9s.
    ASSERT_TRUE(s.second.TryGetCameraPosition(23, CameraView::Back, target, size, finish));
    ExpectNear(target, {}, "right after start");
    EXPECT_FALSE(s.second.TryGetCameraPosition(2301, 0, target, size, finish)) << "no row yet";

    // A row without open graves has no grave to aim from, so the unit view fails until the column
    // upgrade opens two.
    s.Open(1, 0);
    EXPECT_FALSE(s.second.TryGetCameraPosition(2303, 0, target, size, finish)) << "no open grave";
    s.second.CemeteryColumnUpgrade(2);
    ASSERT_TRUE(s.second.TryGetCameraPosition(2303, 0, target, size, finish));
    const engine::Vector3 rowView = target;
    ASSERT_TRUE(s.second.TryGetCameraPosition(23, CameraView::Back, target, size, finish));
    ExpectNear(target, rowView, "back to the row view");
    EXPECT_FLOAT_EQ(size, 20);
}

}  // namespace
