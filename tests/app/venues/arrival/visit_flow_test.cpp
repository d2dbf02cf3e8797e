// World 1 as shipped, with a parking row, a reception desk and two pews open as the building
// models would open them: one customer spawns, drives in, parks, is received and paid for, sits
// in the church, the body is handed on to the morgue, made up and paid for there, and carried to
// the cemetery, where it is buried and paid for before the family drives home, on foot to its car
// or, with a bus in service, by bus.
#include <gtest/gtest.h>

#include <string>

#include "actors/actor.hpp"
#include "app/game_manager.hpp"
#include "app/venues/shipped_world.hpp"
#include "data/data_test_support.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/jewel.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/pianoplayer.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/electric_vehicle.hpp"

namespace {

// World 1 on a save whose newbie guide is done.
class VisitFlow : public ShippedWorld {
  protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        LoadShippedWorld(1, {{PrefKeys::NewbieGuide(1)}});
    }
    void RunSeconds(float seconds) { RunFixedSteps(static_cast<int>(seconds / 0.02f + 0.5f)); }

    bool Parked() const { return ParkedIn(*lot, visitorId); }

    // Opens the places of the arrival venues by hand, spawns one customer and follows the visit
    // until the cemetery holds the family leader, every venue on the way paid once.
    void VisitUpToTheCemetery();

    ParkingLot* lot = nullptr;
    StaffLounge* lounge = nullptr;
    Cemetery* cemetery = nullptr;
    std::int64_t visitorId = 0;  // the customer's instance id: it may be gone at the end
    engine::Ref<Actor> body;
};

void VisitFlow::VisitUpToTheCemetery() {
    ASSERT_NO_FATAL_FAILURE(OpenPlacesByHand());
    Factory& factory = Venue<Factory>("Factory");
    lot = &Venue<ParkingLot>("ParkingLot");
    Reception& hall = Venue<Reception>("Reception");
    Church& church = Venue<Church>("Church");
    Morgue& morgue = Venue<Morgue>("Morgue");
    RunFixedSteps(1);  // everything starts

    for (int id : {10011, 10012, 10013}) {
        SeatActor space;
        space.unitId = id;
        space.level = 1;
        space.charge = 10;
        lot->AddParking(space, true);
    }
    SeatActor desk;
    desk.unitId = 11011;
    desk.level = 1;
    desk.charge = 20;
    desk.waitTime = 2;
    hall.AddReceptionistCount(desk, true);
    church.SetChurchSeat(2, 30);
    ASSERT_NO_FATAL_FAILURE(CollectCustomers(factory));

    const int moneyBefore = game->wallet().money();
    Actor* customer = factory.VisitorCrossTheThreshold(false);
    ASSERT_TRUE(customer);
    visitorId = customer->GetInstanceID();
    body = customer->relatedPerson;

    auto seated = [&] {
        for (const ChurchSeat& pew : church.seatActors)
            if (IsObject(pew.actor, visitorId)) return true;
        return false;
    };
    int second = 0;
    for (; second < 240 && !Parked(); ++second)
        RunSeconds(1);
    ASSERT_TRUE(Parked()) << data_test::ConsoleText();
    for (; second < 240 && !seated(); ++second)
        RunSeconds(1);
    ASSERT_TRUE(seated()) << data_test::ConsoleText();
    EXPECT_EQ(game->wallet().money() - moneyBefore, 20) << "the desk's service";
    ASSERT_TRUE(body);
    bool bodyAtMorgue = false;
    for (const auto& waiting : morgue.doorwayQueue)
        bodyAtMorgue = bodyAtMorgue || waiting.get() == body.get();
    EXPECT_TRUE(bodyAtMorgue);

    // The first dressing room opens: its doctor fetches the body from the hearse and the makeup
    // pays the room's charge.
    SeatActor room;
    room.unitId = 13011;
    room.level = 1;
    room.charge = 40;
    morgue.AddMorgueRoom(room, true);
    morgue.MorgueRoomUpdataCharge(3);
    const int moneyAtMorgue = game->wallet().money();
    const auto asking = [&] { return !morgue.findMen.empty(); };
    for (; second < 300 && !asking(); ++second)
        RunSeconds(1);
    ASSERT_TRUE(asking()) << data_test::ConsoleText();
    EXPECT_TRUE(morgue.doorwayQueue.empty());
    EXPECT_EQ(game->wallet().money() - moneyAtMorgue, 40) << "the makeup";
    ASSERT_EQ(morgue.findMen.size(), 1u) << "made up, the body asks the lounge for a team";
    EXPECT_EQ(morgue.findMen.front().get(), body.get());

    // The lounge opens with two rested teams: one runs to the coffin lift, the family leaves the
    // church and pays for its pew, the coffin rises, is carried to the doctor, takes the body and
    // walks in procession to the cemetery, where the leader is handed over for the burial.
    lounge = &Venue<StaffLounge>("StaffLounge");
    cemetery = &Venue<Cemetery>("Cemetery");
    lounge->InitStaffLounge(2);
    lounge->SetBlackMenWalkSpeed(3);
    const int moneyAtLounge = game->wallet().money();
    const auto handedOver = [&] {
        for (const auto& leader : cemetery->actors)
            if (IsObject(leader, visitorId)) return true;
        return false;
    };
    bool teamGranted = false, coffinRose = false, bodyInCoffin = false;
    for (int step = 0; step < 240 * 50 && !handedOver(); ++step) {
        RunFixedSteps(1);
        teamGranted = teamGranted || morgue.findMen.empty();
        coffinRose = coffinRose || (body && body->actorModel.HasLifters() &&
                                    body->actorModel.coffin->gameObject().activeInHierarchy());
        bodyInCoffin =
            bodyInCoffin || (body && body->actorModel.characterModel &&
                             body->actorModel.characterModel->parent() == &body->transform());
    }
    ASSERT_TRUE(handedOver()) << "granted " << teamGranted << ", coffin risen " << coffinRose
                              << ", body in its coffin " << bodyInCoffin;
    EXPECT_TRUE(teamGranted && coffinRose && bodyInCoffin);
    EXPECT_EQ(game->wallet().money() - moneyAtLounge, 30)
        << "the pew, paid as the family leaves the church";
    ASSERT_TRUE(body);
    EXPECT_EQ(body->actorModel.lifters->size(), 4u) << "the team carries the coffin on";
    int busyRooms = 0;
    for (const DressingRoomSeat& dressing : morgue.dressingRooms)
        busyRooms += dressing.actor ? 1 : 0;
    EXPECT_EQ(busyRooms, 0) << "the dressing room is free again";
}

TEST_F(VisitFlow, ACustomersVisitRunsFromArrivalThroughTheMorgueToTheCemetery) {
    VisitUpToTheCemetery();
    if (HasFatalFailure()) return;

    // Two rows of three graves open: the leader takes the first grave, the coffin is buried and
    // paid once, the pallbearers' carry is paid to the lounge, and the family walks to its car,
    // which leaves the parking lot.
    lounge->charge = 7;
    cemetery->InitCemetery(2, 3, 60, 10, 0, 3, 3, 100);
    cemetery->UpgradeScene(1, true);
    ASSERT_EQ(cemetery->cemeteryLists.size(), 2u);
    const int moneyAtCemetery = game->wallet().money();
    const auto buried = [&] {
        return prefs->GetInt(CemeteryGraveKey(1, Cemetery::SlotUnitId(0), 0)) == 1;
    };
    for (int step = 0; step < 120 * 50 && !buried(); ++step)
        RunFixedSteps(1);
    ASSERT_TRUE(buried()) << data_test::ConsoleText();
    EXPECT_EQ(PaidOn(ResourcesChannel::Cemetery), 1);
    EXPECT_EQ(PaidOn(ResourcesChannel::Staff), 1) << "the lounge's carry fee";
    EXPECT_EQ(game->wallet().money() - moneyAtCemetery, 60 + lounge->GetStaffCharge());
    EXPECT_TRUE(cemetery->cemeteryLists[0]->used[0]);
    for (int second = 0; second < 180 && Parked(); ++second)
        RunSeconds(1);
    EXPECT_FALSE(Parked()) << "the family drove home";
    EXPECT_EQ(PaidOn(ResourcesChannel::Cemetery), 1) << "paid once";
    EXPECT_FALSE(data_test::ConsoleText().find("[error]") != std::string::npos)
        << data_test::ConsoleText();
}

TEST_F(VisitFlow, WithABusInServiceTheFamilyRidesBackAndEveryVenuePaysOnce) {
    VisitUpToTheCemetery();
    if (HasFatalFailure()) return;

    // One bus in service as the cemetery's bus unit at level 1 puts it: after the burial the
    // family walks to the row's stop, the bus fetches it to the depot and earns its fare, and the
    // family walks on to its car, which leaves the parking lot and pays for its space.
    ElectricVehicle& line = Venue<ElectricVehicle>("ElectricVehicle");
    line.SetProfit(15);
    lounge->charge = 7;
    cemetery->InitCemetery(2, 3, 60, 10, 0, 3, 3, 100);
    cemetery->UpgradeScene(1, true);
    cemetery->CemetertBusCountUpgrade(1);
    ASSERT_TRUE(line.IsHaveCar());
    bool rodeTheBus = false;
    for (int step = 0; step < 300 * 50 && Parked(); ++step) {
        RunFixedSteps(1);
        for (const auto& bus : line.buses)
            rodeTheBus = rodeTheBus || (bus && IsObject(bus->actor, visitorId));
    }
    EXPECT_TRUE(rodeTheBus) << data_test::ConsoleText();
    EXPECT_FALSE(Parked()) << "the family drove home";
    for (const char* channel :
         {ResourcesChannel::Parking, ResourcesChannel::Reception, ResourcesChannel::Church,
          ResourcesChannel::Morgue, ResourcesChannel::Staff, ResourcesChannel::Cemetery,
          ResourcesChannel::WhiteCar})
        EXPECT_EQ(PaidOn(channel), 1) << channel;
    EXPECT_FALSE(data_test::ConsoleText().find("[error]") != std::string::npos)
        << data_test::ConsoleText();
}

}  // namespace
