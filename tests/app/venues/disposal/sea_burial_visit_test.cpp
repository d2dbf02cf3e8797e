// World 3 as shipped with the port area opened by its own unlock and one place of each venue
// open as the building models would open them: a customer's family chooses sea burial after the
// morgue, its coffin is carried to the port, put on a ship built by the shipyard, the family
// mourns at a salute seat, the archers sink the ship, and the family rides the carriage back to
// its own car.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "actors/actor.hpp"
#include "app/game_manager.hpp"
#include "app/venues/shipped_world.hpp"
#include "data/data_test_support.hpp"
#include "engine/ui/image.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/bartizan.hpp"
#include "venues/disposal/carriage.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/salute_stand.hpp"
#include "venues/disposal/shipyard.hpp"
#include "venues/visit_tally.hpp"

namespace {

// World 3 on a save whose newbie guide is done.
class SeaBurialVisit : public ShippedWorld {
  protected:
    // The base set-up has to run before the world is loaded.
    void SetUp() override {
        ShippedWorld::SetUp();
        LoadShippedWorld(3, {{PrefKeys::NewbieGuide(3)}});
    }
};

TEST_F(SeaBurialVisit, AFamilyBuriesItsDeadAtSeaAndRidesTheCarriageBack) {
    // A fatal assertion inside a helper returns from that helper alone; the wrapper makes it end
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(OpenPlacesByHand());
    Factory& factory = Venue<Factory>();
    ParkingLot& lot = Venue<ParkingLot>();
    Port& port = Venue<Port>();
    // The port's closed state is read after one step, when the components have started, and before
    // the test unlocks it.
    RunFixedSteps(1);  // everything starts
    ASSERT_NE(port.state, UnlockState::Unlock) << "a new world starts closed";
    port.Unlock();
    ASSERT_TRUE(Port::IsUnlock());

    // The charges set from here on are 10, 20, 30, 40, 50, 60 and 15, all different, and add up to
    // the total checked at the end.
    for (int id : {10011, 10012, 10013})
        lot.AddParking(Place(id, 10), true);
    Venue<Reception>().AddReceptionistCount(Place(11011, 20, 2), true);
    Venue<Church>().SetChurchSeat(2, 30);
    Morgue& morgue = Venue<Morgue>();
    morgue.AddMorgueRoom(Place(13011, 40), true);
    morgue.MorgueRoomUpdataCharge(3);
    StaffLounge& staff = Venue<StaffLounge>();
    staff.InitStaffLounge(2);
    staff.SetBlackMenWalkSpeed(3);
    SaluteStand& stand = Venue<SaluteStand>();
    stand.AddPortSeat(25011, true);
    stand.SetCharge(25011, 50);
    stand.SetMournTime(3);
    Shipyard& yard = Venue<Shipyard>();
    yard.InitShipyard(2, 1);
    Bartizan& tower = Venue<Bartizan>();
    tower.AddBartizan(26011, true);
    tower.SetCharge(26011, 60);
    tower.BartizanArrowTime(1);
    Carriage& carriage = Venue<Carriage>();
    carriage.AddCar(true);
    carriage.SetCharge(15);
    // Guards the dereference on the next line.
    ASSERT_TRUE(carriage.whiteCar);
    const WhiteCar& shuttle = *carriage.whiteCar;

    SentCustomer sent;
    ASSERT_NO_FATAL_FAILURE(SendOneCustomer(factory, sent));
    // Looks the visitor up by id, which still works after the family's objects are gone.
    const auto parked = [&] { return ParkedIn(lot, sent.visitorId); };

    // Each stop of the way, seen as the visit passes it.
    bool chose = false, queued = false, seated = false, boarded = false, paid = false;
    // These flags latch: each stage passes within the run, so it is recorded when seen and judged
    // after the loop.
    bool freedAtHalf = false, rode = false, wasParked = false;
    engine::Ref<engine::Transform> ship;
    float lowestHpBar = 1;  // the fill of the hit-point bar of the ship under fire
    float shipZ = 0;        // the z of the boarded ship, last seen
    bool shipTurnedBack = false;
    // Runs until the car has been seen parked and has then left. The cap of 45,000 steps turns a
    // stuck visit into failed expectations instead of an endless loop.
    for (int step = 0; step < 900 * 50 && (!wasParked || parked()); ++step) {
        RunFixedSteps(1);
        wasParked = wasParked || parked();
        const PortSeat& seat = stand.portSeats.front();
        chose = chose || (sent.leader && sent.leader->actorDemand == AcotrDemand::Port);
        queued = queued || !port.actors.empty();
        // The body is tested first, because an empty seat and a missing body would otherwise
        // compare equal as null.
        seated = seated || (sent.body && seat.user.get() == sent.body.get());
        // Taken once, at the first boarding. The seat can receive another ship later, and the
        // trace must stay on the one that carries this coffin.
        if (seat.ship && seat.shipState == ShipState::Using && !boarded) {
            boarded = true;
            ship = seat.ship;
            shipZ = ship->position().z;
        }
        // Compares with the previous step's z before storing the new one. When the ship is
        // destroyed, shipZ keeps its last position for the checks below.
        if (ship) {
            shipTurnedBack = shipTurnedBack || ship->position().z > shipZ + 1e-4f;
            shipZ = ship->position().z;
        }
        for (const auto& target : tower.bartizanShipSeats) {
            // A target may lack a bar, and the bar its fill image; such steps are skipped and
            // leave the minimum as it was.
            const engine::Transform* fill = target->bar ? target->bar->Find("Bar") : nullptr;
            const auto* image = fill ? fill->gameObject().GetComponent<engine::Image>() : nullptr;
            if (image) lowestHpBar = std::min(lowestHpBar, image->fillAmount());
        }
        paid = paid || PaidOn(ResourcesChannel::SaluteStand) > 0;
        // Needs the seat already free while the target is still listed, which shows that the
        // release came before the sinking.
        if (ship && !seat.use && !tower.bartizanShipSeats.empty())
            freedAtHalf = freedAtHalf || tower.bartizanShipSeats.front()->HalfSunk();
        for (const auto& car : shuttle.buses)
            rode = rode || (car && IsObject(car->actor, sent.visitorId));
    }
    EXPECT_TRUE(chose) << "the disposal choice sends the family to the port\n"
                       << data_test::ConsoleText();
    EXPECT_TRUE(queued) << "the morgue's procession hands the coffin to the port";
    EXPECT_TRUE(seated) << "the coffin takes the salute seat";
    EXPECT_TRUE(boarded) << "a ship from the shipyard moors at the seat";
    EXPECT_TRUE(paid) << "the family mourns and pays";
    EXPECT_TRUE(freedAtHalf) << "the seat frees while the ship sails at half its hit points";
    EXPECT_LT(lowestHpBar, 0.5f) << "the ship's hit-point bar shows its losses";
    EXPECT_FALSE(shipTurnedBack) << "out to sea the ship's z only falls";
    // Index 0 is the line of the one archer opened here.
    EXPECT_LT(shipZ, tower.ArcheryRangeMin[0]) << "the ship sailed into the archer's reach";
    EXPECT_FALSE(ship) << "the sunk ship is removed";
    EXPECT_FALSE(stand.portSeats.front().use || stand.portSeats.front().user);
    EXPECT_TRUE(tower.bartizanShipSeats.empty()) << "no ship is left under fire";
    EXPECT_TRUE(rode) << "the family rides the carriage back";
    EXPECT_TRUE(wasParked && !parked()) << "the family drove home";
    EXPECT_EQ(PaidOn(ResourcesChannel::SaluteStand), 2)
        << "the rite and the shot that sank its ship book on the salute stand";
    const VisitCounts& counted = VisitTally::Counts();
    EXPECT_EQ(counted.finished, (std::map<std::string, long long>{{VisitTally::Sea, 1}}))
        << "one rite at sea; the archers' shot is no burial";
    // Looks for the key first, since at() throws for a venue that was never counted; a missing
    // venue then reads as 0 and fails the check.
    for (const char* venue : {VisitTally::SaluteStand, VisitTally::ArcherTower,
                              VisitTally::Carriage, VisitTally::Parking})
        EXPECT_EQ(counted.served.count(venue) ? counted.served.at(venue) : 0, 1) << venue;
    EXPECT_EQ(counted.served.count(VisitTally::Shuttle), 0u) << "the ride back was a carriage's";
    EXPECT_EQ(counted.tipsLeft, 1);
    // The salute stand is left off this list because it books twice, 50 for the rite and 60 for
    // the shot. Both are still part of the total of 225.
    ExpectEachPaidOnce(
        sent,
        {ResourcesChannel::Parking, ResourcesChannel::Reception, ResourcesChannel::Church,
         ResourcesChannel::Morgue, ResourcesChannel::CrematoriumWhiteCar},
        10 + 20 + 30 + 40 + 50 + 60 + 15);
}

}  // namespace
