/*
 * Checks where the cemetery puts the camera for its rows, bus stop and building, and which guide
 * events follow. A scene fills a cemetery by hand with evenly spaced graves and two anchors, so
 * every expected position is a known point plus a fixed offset. The view call returns the target,
 * the size and a callback that sends the guide events, and it remembers the target for a later
 * back view. World id and open grave count are set before the cemetery is asked, since both change
 * the answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/bus.hpp"
#include "app/venues/arrival/camera_view_probe.hpp"
#include "app/wallet_fixture.hpp"
#include "engine/game_object.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/electric_vehicle.hpp"

namespace {

using engine::Vector3;

// Not a whole number, so grave 2 stands at x 7.7 and the expected event "look 7,10" shows that the
// fraction is dropped.
constexpr float kSpacing = 3.85f;
const Vector3 kBusAnchor{-30, 20, -12};
const Vector3 kBuildingAnchor{40, 20, -50};

// A cemetery with `rows` main rows of 5 graves, row r 10 apart along z, its graves kSpacing
// apart along x, `column` of them open; and its two camera anchors.
struct CameraScene : WalletScene {
    Cemetery* cemetery = nullptr;
    EventProbe probe;

    // Needs at most 5 open graves for a view: `column` may be larger, and one test does that on
    // purpose.
    CameraScene(int world, int rows, int column) {
        game.context().worldId = world;
        CemeteryList::ResetSettings();
        // Set after ResetSettings, which would otherwise put the static column back to its
        // default.
        CemeteryList::column = column;
        engine::GameObject& object = engine::GameObject::Create("Cemetery");
        // Switched off before the component is added; the rows and anchors are then filled in by
        // hand and not by the cemetery's own set-up.
        object.SetActive(false);
        cemetery = &object.AddComponent<Cemetery>();
        for (int r = 0; r < rows; ++r) {
            auto row = std::make_shared<CemeteryList>();
            row->unitId = Cemetery::SlotUnitId(r);
            for (int g = 0; g < 5; ++g) {
                engine::GameObject& grave = engine::GameObject::Create("Grave");
                grave.transform().set_position({kSpacing * g, 0, 10.0f * r});
                row->seats.emplace_back(grave.transform());
            }
            cemetery->cemeteryLists.push_back(row);
        }
        cemetery->busCameraOffsetPoint = &Point(kBusAnchor);
        cemetery->cemeteryCameraOffsetPoint = &Point(kBuildingAnchor);
        probe.Listen();
    }
    // The row settings are static, so they are put back for the next scene.
    ~CameraScene() { CemeteryList::ResetSettings(); }
    static engine::Transform& Point(Vector3 at) {
        engine::Transform& point = engine::GameObject::Create("Anchor").transform();
        point.set_position(at);
        return point;
    }
};

// Compares each axis by itself, so a failure names the axis. The slack of a thousandth absorbs the
// rounding of sums such as 3 * 3.85 - 20.27.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << label;
}

}  // namespace

TEST(CemeteryCamera, EveryUnitAndWorldGivesItsViewAndGuide) {
    // 3 rows, 4 open graves: a = 7; the last open grave is grave 3 of row 2, the guide's focus
    // grave 2 of row 1.
    const Vector3 last{3 * kSpacing, 0, 20};
    const std::vector<std::string> noGuide;
    // Three kinds of unit appear: row units look at the last open grave, 1405 and 1406 at the bus
    // anchor, and 14 at the building anchor. The offset depends on the world: unit 1402 in world 1
    // gives 11.55 - 29 = -17.45 for x and 20 + 15 = 35 for z. The last two cases match no view,
    // yet the call succeeds with a zero target and size 20.
    const struct {
        int world, unit, dataid;
        Vector3 target;
        float size;
        std::vector<std::string> guide;
    } cases[] = {
        {1, 1402, 0, last + Vector3{-29, 20, 15}, 29.5f, noGuide},
        {1, 1402, 1, last + Vector3{-29, 20, 15}, 29.5f, {"look 7,10", "select 14,14021"}},
        {2, 1401, 3, last + Vector3{-27, 15, 27.5f}, 29.5f, noGuide},
        {2, 1408, 4, last + Vector3{-13, 15, 13.5f}, 29.5f, {"look 7,10", "select 14,14081"}},
        {3, 1403, 0, last + Vector3{-20.27f, 20, 28.38f}, 29.5f, noGuide},
        {3, 1407, 1, last + Vector3{-5.27f, 20, 18.38f}, 29.5f, {"look 7,10", "select 14,14071"}},
        {1, 1405, 0, kBusAnchor + Vector3{-25.1f, 20, 18.2f}, 25, noGuide},
        {1,
         1406,
         1,
         kBusAnchor + Vector3{-20.1f, 20, 13.2f},
         25,
         {"look -30,-12", "select 14,14061"}},
        {2,
         1405,
         1,
         kBusAnchor + Vector3{-13.1f, 20, 13.2f},
         25,
         {"look -30,-12", "select 14,14051"}},
        {3, 1406, 4, kBusAnchor + Vector3{-18.1f, 20, 18.2f}, 25, noGuide},
        {1, 14, 0, {25, 20, -30}, 50, noGuide},
        {2, 14, 1, {35.5f, 20, -77}, 50, {"look 40,-50", "select 14,14"}},
        {3, 14, 0, {-60, 20, -40}, 50, noGuide},
        {1, 14, 2, {}, 20, noGuide},
        {2, 1300, 1, {}, 20, noGuide},
    };
    for (const auto& c : cases) {
        // A new scene per case, because the world id is chosen when it is built and the probe must
        // start empty.
        CameraScene s(c.world, 3, 4);
        const std::string label = "world " + std::to_string(c.world) + " unit " +
                                  std::to_string(c.unit) + " dataid " + std::to_string(c.dataid);
        // Both start values differ from every expected target, so even the cases that end at zero
        // prove that the target and the stored position were written.
        s.cemetery->lastTargetPosition = {1, 2, 3};
        Vector3 target{9, 9, 9};
        float size = 0;
        CallBack<> finish;
        ASSERT_TRUE(s.cemetery->TryGetCameraPosition(c.unit, c.dataid, target, size, finish))
            << label;
        ExpectNear(target, c.target, label);
        EXPECT_FLOAT_EQ(size, c.size) << label;
        ExpectNear(s.cemetery->lastTargetPosition, c.target, label + " stored");
        if (finish) finish();
        EXPECT_EQ(s.probe.seen, c.guide) << label;
    }
}

TEST(CemeteryCamera, RowViewsMarkTheLastOpenGraveAndTheBackViewStoresNothing) {
    CameraScene s(1, 2, 3);
    Vector3 target;
    float size = 0;
    CallBack<> finish;
    // Nothing has been viewed yet, so the back view gives the zero position with its own size of
    // 20.
    ASSERT_TRUE(s.cemetery->TryGetCameraPosition(14, CameraView::Back, target, size, finish));
    ExpectNear(target, {}, "back view right after start");
    EXPECT_FLOAT_EQ(size, 20);

    // Selects the point 5,0,5 first, so the check below shows that the row view replaces a clicked
    // place with the last open grave.
    s.cemetery->ClickCemetery({5, 0, 5}, 14012);
    EXPECT_EQ(s.cemetery->curid, 14012);
    ASSERT_TRUE(s.cemetery->TryGetCameraPosition(1404, 0, target, size, finish));
    const Vector3 lastOpen{2 * kSpacing, 0, 10};
    ExpectNear(s.cemetery->curSelectPos, lastOpen, "the row view selects the last open grave");
    // Copied because the next call writes into the same target variable.
    const Vector3 rowView = target;

    ASSERT_TRUE(s.cemetery->TryGetCameraPosition(14, CameraView::Back, target, size, finish));
    ExpectNear(target, rowView, "back to the row view");
    ExpectNear(s.cemetery->lastTargetPosition, rowView, "the back view keeps the stored one");
    EXPECT_FALSE(finish);
}

// The last open grave is what a row view aims at. Without one the call must return false, store
// nothing and hand out no callback, even for data id 1, which brings a guide when a grave is open.
TEST(CemeteryCamera, RowViewsWithoutAnOpenGraveLeaveTheCameraAlone) {
    const struct {
        int rows, column;
    } cases[] = {{0, 3}, {2, 0}, {2, 6}};  // no row, no open grave, more open than the graves
    for (const auto& c : cases) {
        CameraScene s(1, c.rows, c.column);
        // A value that no view produces, so any write to it would show.
        s.cemetery->lastTargetPosition = {1, 2, 3};
        Vector3 target;
        float size = 0;
        CallBack<> finish;
        EXPECT_FALSE(s.cemetery->TryGetCameraPosition(1401, 1, target, size, finish))
            << c.rows << " rows, column " << c.column;
        ExpectNear(s.cemetery->lastTargetPosition, {1, 2, 3}, "nothing stored");
        EXPECT_FALSE(finish);
    }
}

// carCount serves as the index of the next bus: with 1 bought the tip points at buses[1], at x 10.
// With 2 bought the index has passed the last bus and the call returns false, as it does when no
// line is set.
TEST(CemeteryCamera, TheUpgradeTipPointsAtTheNextBusToBuy) {
    CameraScene s(1, 1, 1);
    Vector3 at;
    EXPECT_FALSE(s.cemetery->GetNextUpgradeTipPostion(at)) << "no bus line";

    engine::GameObject& line = engine::GameObject::Create("ElectricVehicle");
    line.SetActive(false);
    ElectricVehicle& vehicle = line.AddComponent<ElectricVehicle>();
    for (int k = 0; k < 2; ++k) {
        engine::GameObject& bus = engine::GameObject::Create("Bus", &line.transform());
        bus.transform().set_position({10.0f * k, 0, 4});
        vehicle.buses.emplace_back(bus.AddComponent<Bus>());
    }
    // Linked after the first check, which needs the cemetery to have no bus line.
    s.cemetery->electricVehicle = &vehicle;
    vehicle.carCount = 1;
    ASSERT_TRUE(s.cemetery->GetNextUpgradeTipPostion(at));
    ExpectNear(at, {10, 0, 4}, "the second bus");
    vehicle.carCount = 2;
    EXPECT_FALSE(s.cemetery->GetNextUpgradeTipPostion(at)) << "every bus bought";
}
