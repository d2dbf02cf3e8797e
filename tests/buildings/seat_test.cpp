/*
 * Checks what seat records get from their constructors, and how SeatShowWithLevel carries a unit's
 * visibility over to its seats. The record tests run tables of cases and read each record through
 * a SeatActor pointer, so they see the base record's fields whatever the derived type is. The
 * SeatShow test toggles and destroys real objects: hiding the unit has to reach the seats added to
 * the component, and a destroyed seat has to leave its list entry open for the next AddSeat.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/npc.hpp"
#include "buildings/seat_show_with_level.hpp"
#include "buildings/seats/cemetery_seat.hpp"
#include "buildings/seats/church_seat.hpp"
#include "buildings/seats/dressing_room_seat.hpp"
#include "buildings/seats/parking_seat.hpp"
#include "buildings/seats/reception_seat.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"

namespace {

// Compared with the base record's fields; the static DressingRoomSeat::waitTime is a separate
// value with its own check.
struct Expected {
    int level;
    float waitTime;
    int charge;
    int npcCount;
};

class SeatRecords : public ::testing::Test {
  protected:
    // The wait time is static and outlives both records and engine, so it is zeroed on both sides
    // of a test to keep values from leaking into the next one.
    void SetUp() override { DressingRoomSeat::waitTime = 0; }
    void TearDown() override { DressingRoomSeat::waitTime = 0; }

    // Declared before place, because members are initialised in order and the engine has to exist
    // when the object is created.
    engine::Engine engine;
    engine::Transform& place = engine::GameObject::Create("Place").transform();
};

// Each record made for a place: the values its level sets, and whether a later level reaches it
// through the base record.
TEST_F(SeatRecords, PlaceConstructorAppliesTheRecordsOwnLevel) {
    using Make = std::function<std::unique_ptr<SeatActor>(engine::Transform&)>;
    struct Case {
        const char* name;
        Make make;
        Expected made;
        // 7 where the derived record takes the new level, 2 where the base record ignores it.
        int levelAfterSetLevel7;
    };
    const Case cases[] = {
        {"base record",
         [](auto& t) { return std::make_unique<SeatActor>(&t, 1001, 2); },
         {2, 0, 0, 0},
         2},
        {"parking space",
         [](auto& t) { return std::make_unique<ParkingSeat>(&t, 1001, 2); },
         {2, 5, 5, 0},
         7},
        {"reception desk",
         [](auto& t) { return std::make_unique<ReceptionSeat>(&t, 1001, 2); },
         {2, 5, 5, 0},
         7},
        {"dressing room",
         [](auto& t) { return std::make_unique<DressingRoomSeat>(&t, 1001, 2); },
         {2, 0, 0, 0},
         7},
        {"pew", [](auto& t) { return std::make_unique<ChurchSeat>(&t, 1001, 2); }, {2, 5, 5, 0}, 7},
        {"grave",
         [](auto& t) { return std::make_unique<CemeterySeat>(&t, 1001, 2); },
         {2, 5, 5, 0},
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<SeatActor> record = c.make(place);
        EXPECT_EQ(record->seat, &place);
        EXPECT_EQ(record->unitId, 1001);
        EXPECT_EQ(record->level, c.made.level);
        EXPECT_EQ(record->waitTime, c.made.waitTime);
        EXPECT_EQ(record->charge, c.made.charge);
        EXPECT_EQ(record->npcCount, c.made.npcCount);
        EXPECT_TRUE(record->npcList.empty());
        EXPECT_FALSE(record->unlock || record->vip || record->actor);
        // Called through the base pointer, as code holding a plain SeatActor would, so the 7
        // proves that the derived override runs.
        record->SetLevel(7);
        EXPECT_EQ(record->level, c.levelAfterSetLevel7);
    }
    // Neither the dressing room's constructor nor its SetLevel(7) may have written the shared wait
    // time.
    EXPECT_EQ(DressingRoomSeat::waitTime, 0);
}

// The records that start empty: -1 where a value is unknown, and no SetLevel.
TEST_F(SeatRecords, EmptyRecords) {
    auto& staffObject = engine::GameObject::Create("Clerk");
    NPC& clerk = staffObject.AddComponent<NPC>();
    const std::vector<engine::Ref<NPC>> staff = {&clerk};
    struct Case {
        const char* name;
        std::unique_ptr<SeatActor> record;
        engine::Transform* seat;
        int unitId, level;
        Expected values;
        std::size_t staffCount;
    };
    // The staff constructor sets wait time and charge to 5 but leaves npcCount at -1; the number
    // of staff shows in the size of npcList instead.
    Case cases[] = {
        {"parameterless", std::make_unique<ParkingSeat>(), nullptr, -1, -1, {-1, -1, -1, -1}, 0},
        {"pew of a place",
         std::make_unique<ChurchSeat>(&place),
         &place,
         -1,
         -1,
         {-1, -1, -1, -1},
         0},
        {"desk of staff",
         std::make_unique<ReceptionSeat>(staff, 1101, 3),
         nullptr,
         1101,
         3,
         {3, 5, 5, -1},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record->seat.get(), c.seat);
        EXPECT_EQ(c.record->unitId, c.unitId);
        EXPECT_EQ(c.record->level, c.values.level);
        EXPECT_EQ(c.record->waitTime, c.values.waitTime);
        EXPECT_EQ(c.record->charge, c.values.charge);
        EXPECT_EQ(c.record->npcCount, c.values.npcCount);
        EXPECT_EQ(c.record->waitTime2, 0);
        ASSERT_EQ(c.record->npcList.size(), c.staffCount);
        // Rows without staff have an empty list, so element 0 may be read only when staff are
        // expected.
        if (c.staffCount) {
            EXPECT_EQ(c.record->npcList[0], &clerk);
        }
    }
}

class SeatShow : public ::testing::Test {
  protected:
    engine::GameObject& Seat(const std::string& name, engine::Vector3 at) {
        engine::GameObject& seat = engine::GameObject::Create(name);
        seat.transform().set_position(at);
        return seat;
    }

    engine::Engine engine;
    engine::GameObject& unit = engine::GameObject::Create("Pew slot");
    SeatShowWithLevel& show = unit.AddComponent<SeatShowWithLevel>();
};

// The seats follow the unit's visibility; one that is gone is passed over, and its slot is the
// first a new seat takes.
TEST_F(SeatShow, SeatsFollowTheUnitAndReuseTheSlotOfAGoneOne) {
    // With no seat added yet, GetPosition falls back to the unit's own position.
    unit.transform().set_position({9, 0, 9});
    EXPECT_EQ(show.GetPosition(), (engine::Vector3{9, 0, 9}));

    engine::GameObject& first = Seat("First", {1, 0, 0});
    engine::GameObject& second = Seat("Second", {2, 0, 0});
    show.AddSeat(first);
    show.AddSeat(second);
    // With seats present the answer is the first list entry, not the unit and not the latest seat.
    EXPECT_EQ(show.GetPosition(), (engine::Vector3{1, 0, 0}));

    unit.SetActive(false);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    unit.SetActive(true);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());

    engine::Destroy(&first);
    // The destroyed seat counts as gone at once, before another frame runs. The position falls
    // back to the unit's {9, 0, 9} and does not move on to the second seat at {2, 0, 0}.
    EXPECT_EQ(show.GetPosition(), (engine::Vector3{9, 0, 9}));
    engine.StepFrame(0.1f);
    unit.SetActive(false);  // passes over the gone seat
    EXPECT_FALSE(second.activeSelf());

    engine::GameObject& third = Seat("Third", {3, 0, 0});
    show.AddSeat(third);
    // The third seat fills entry 0 and the list does not grow to 3, so GetPosition follows the new
    // seat.
    ASSERT_EQ(show.seatsList.size(), 2u);
    EXPECT_EQ(show.seatsList[0], &third);
    EXPECT_EQ(show.GetPosition(), (engine::Vector3{3, 0, 0}));
}

}  // namespace
