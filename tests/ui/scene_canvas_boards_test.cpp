/*
 * Checks the texts that the scene canvas puts over buildings: the timer boards made by SceneCanvas
 * and the capacity labels written by CapacityText. A board is created by the canvas with its full
 * price, full time and a completion callback, and TimeText::SetTimeText then turns the seconds
 * left into a clock text and a price. Capacity labels are ordinary Text objects assigned to the
 * component's fields, and the building type passed in selects which of them is written. Both tests
 * drive the components by direct calls and step no frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "buildings/time_text.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/text.hpp"
#include "ui/capacity_text.hpp"
#include "ui/scene_canvas.hpp"

namespace {

// The engine is declared first because members are built in order: it must exist before the canvas
// object is created, and it is destroyed after the reference to it.
struct CanvasScene {
    engine::Engine engine;
    SceneCanvas& canvas = engine::GameObject::Create("SceneCanvas").AddComponent<SceneCanvas>();
};

}  // namespace

TEST(SceneCanvasBoards, ATimerBoardShowsTheTimeLeftAndPricesItsShareOfTheFullPrice) {
    CanvasScene s;
    int completed = 0;
    // 47 is the full price and 30 the full time in seconds, the two numbers behind the prices in
    // the table below.
    engine::GameObject& board = s.canvas.CreateTimeText(
        {1, 2, 3}, 47, 30, [&completed] { ++completed; }, BuildType::StaffLounge, "blackmen_idle",
        "lounge_reset", true, false);
    EXPECT_FALSE(board.activeSelf()) << "made hidden";
    EXPECT_EQ(board.transform().parent(), &s.canvas.transform());
    const TimeText& values = *board.GetComponent<TimeText>();
    EXPECT_EQ(values.placement, "blackmen_idle");
    EXPECT_EQ(values.channel, "lounge_reset");

    const struct {
        float seconds;
        bool isFive;
        const char* text;
        int price;
    } cases[] = {
        {14, false, "00:00:14", 24},  // ceil(ceil(4.67) × 0.1 × 47) = ceil(23.5)
        {14, true, "00:00:14", 25},   // up to a multiple of 5
        {30, true, "00:00:30", 50},   // ceil(47) = 47, up to 50
        {29.5f, false, "00:00:29", 47},
        {3725, false, "01:02:05", 5838},  // past the full time the price grows on
        {-1, true, "00:00", 0},
    };
    // The share of the full time is rounded up to tenths before it is priced. For 3725 s, 3725 /
    // 30 × 10 = 1241.67 becomes 1242, and 1242 × 0.1 × 47 = 5837.4 becomes 5838. The clock text
    // drops the fraction instead, so 29.5 s reads 00:00:29 yet costs the full 47. A negative time
    // gives the short text 00:00 and no price.
    for (const auto& c : cases) {
        TimeText::SetTimeText(board, c.seconds, c.isFive);
        EXPECT_EQ(values.text, c.text) << c.seconds;
        EXPECT_EQ(values.price, c.price) << c.seconds << (c.isFive ? " rounded to 5" : "");
    }
    // Complete runs the callback handed to CreateTimeText, and setting the times above has not run
    // it, so the count is exactly 1.
    values.Complete();
    EXPECT_EQ(completed, 1);

    engine::GameObject& plain = engine::GameObject::Create("Plain");
    TimeText::SetTimeText(plain, 5, true);  // logged: no board
}

TEST(SceneCanvasBoards, TheCapacityLabelsWriteTwoDigitsEachAndTurnRedWhenFull) {
    CanvasScene s;
    CapacityText& capacity = s.canvas.gameObject().AddComponent<CapacityText>();
    const auto label = [](const char* name) -> engine::Text& {
        return engine::GameObject::Create(name).AddComponent<engine::Text>();
    };
    engine::Text& parking = label("Parking");
    engine::Text& reception = label("Reception");
    engine::Text& church = label("Church");
    engine::Text& morgue = label("Morgue");
    engine::Text& cemetery = label("Cemetery");
    engine::Text& vip = label("Vip");
    engine::Text& second = label("Second");
    engine::Text& staff = label("Staff");
    capacity.parkingLotText = &parking;
    capacity.receptionText = &reception;
    capacity.churchText = &church;
    capacity.morgueText = &morgue;
    capacity.cemeteryText = &cemetery;
    capacity.vipCemeteryText = &vip;
    capacity.SubsidiaryCemeteryText = &second;
    capacity.staffText = &staff;

    // Each row holds a reference to its own label, so the table can be walked again later to see
    // whether a label was changed by a call meant for another.
    const struct {
        int use, max;
        BuildType type;
        engine::Text& label;
        const char* text;
        bool red;
    } cases[] = {
        {7, 10, BuildType::ParkingLot, parking, "07/10", false},
        {12, 12, BuildType::Church, church, "12/12", true},
        {120, 150, BuildType::Cemetery, cemetery, "120/150", false},
        {3, 2, BuildType::Reception, reception, "03/02", true},
        {0, 4, BuildType::Morgue, morgue, "00/04", false},
        {1, 1, BuildType::VipCemetery, vip, "01/01", true},
        {5, 9, BuildType::SubsidiaryCemetery, second, "05/09", false},
        {3, 12, BuildType::StaffLounge, staff, "03/12", false},
    };
    for (const auto& c : cases) {
        capacity.SetCapacityText(c.use, c.max, c.type);
        EXPECT_EQ(c.label.text(), c.text);
        // White is (1, 1, 1), so green at 0 with red still at 1 is enough to tell red from white.
        // A label counts as full at use >= max: 12/12 and 3/2 are both red.
        EXPECT_FLOAT_EQ(c.label.color().g, c.red ? 0 : 1) << c.text;
        EXPECT_FLOAT_EQ(c.label.color().r, 1) << c.text;
    }
    capacity.SetCapacityText(8, 12, BuildType::StaffLounge);
    EXPECT_FLOAT_EQ(staff.color().g, 1) << "white again below capacity";
    capacity.SetCapacityText(3, 5, BuildType::Memorial);  // no label of that kind: skipped
    // Neither the second staff call nor the Memorial one may touch another label, so all but the
    // staff label must still show their text from the table.
    for (const auto& c : cases) {
        if (&c.label != &staff) {
            EXPECT_EQ(c.label.text(), c.text);
        }
    }

    engine::Text& room1 = label("Room1");
    engine::Text& room2 = label("Room2");
    // Both room labels start hidden, so that the checks show the call reveals the label it writes
    // and leaves the other hidden.
    room1.gameObject().SetActive(false);
    room2.gameObject().SetActive(false);
    capacity.bone_1 = &room1;
    capacity.bone_2 = &room2;
    // The last argument picks the room: 1 writes bone_1, and the 0 used further down falls through
    // to bone_2.
    capacity.SetCapacityBoneText(2, 6, 1);
    EXPECT_TRUE(room1.gameObject().activeSelf());
    EXPECT_EQ(room1.text(), "02/06");
    EXPECT_FALSE(room2.gameObject().activeSelf());
    capacity.SetCapacityBoneText(6, 6, 0);  // any other room is the second
    EXPECT_TRUE(room2.gameObject().activeSelf());
    EXPECT_EQ(room2.text(), "06/06");
    EXPECT_FLOAT_EQ(room2.color().g, 0);
}
