// World 1 as shipped with the crematorium area opened by its own unlock and one place of each
// venue open as the building models would open them: a customer's family chooses cremation
// after the morgue, holds the farewell, watches the body burn, waits in the lounge for the urn,
// stores it in the columbarium and rides a shuttle car back to its own car, every venue paid once.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "actors/actor.hpp"
#include "app/game_manager.hpp"
#include "app/venues/shipped_world.hpp"
#include "data/data_test_support.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/bone_ash.hpp"
#include "venues/disposal/cremation.hpp"
#include "venues/disposal/cremation_idle.hpp"
#include "venues/disposal/crematorium.hpp"

namespace {

// World 1 on a save whose newbie guide is done.
class CremationVisit : public ShippedWorld {
  protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        LoadShippedWorld(1, {{PrefKeys::NewbieGuide(1)}});
    }
};

TEST_F(CremationVisit, AFamilyCrematesItsDeadStoresTheUrnAndRidesTheShuttleBack) {
    ASSERT_NO_FATAL_FAILURE(OpenPlacesByHand());
    Factory& factory = Venue<Factory>("Factory");
    ParkingLot& lot = Venue<ParkingLot>("ParkingLot");
    Crematorium& area = Venue<Crematorium>("Crematorium");
    RunFixedSteps(1);  // everything starts
    ASSERT_NE(area.state, UnlockState::Unlock) << "a new world starts closed";
    area.Unlock();
    ASSERT_TRUE(Crematorium::IsUnlock());

    for (int id : {10011, 10012, 10013})
        lot.AddParking(Place(id, 10), true);
    Venue<Reception>("Reception").AddReceptionistCount(Place(11011, 20, 2), true);
    Venue<Church>("Church").SetChurchSeat(2, 30);
    Morgue& morgue = Venue<Morgue>("Morgue");
    morgue.AddMorgueRoom(Place(13011, 40), true);
    morgue.MorgueRoomUpdataCharge(3);
    StaffLounge& staff = Venue<StaffLounge>("StaffLounge");
    staff.InitStaffLounge(2);
    staff.SetBlackMenWalkSpeed(3);
    Memorial& farewell = Venue<Memorial>("Memorial");
    farewell.AddMemorialRoom(17011, 50, true);
    farewell.InitMemorialRoomTime(3);
    Cremation& furnaces = Venue<Cremation>("Cremation");
    furnaces.AddCremationRoom(18011, 60, true);
    furnaces.InitCremationRoomWaitTime(3);
    furnaces.InitCremationRoomTidyCorpseTime(2);
    furnaces.InitCremationRoomCoolTime(5);
    CremationIdle& lounge = Venue<CremationIdle>("CremationIdle");
    lounge.InitCrematoriumIdleRoom(1);
    lounge.InitCrematoriumIdleRoomCharge(25);
    BoneAsh& columbarium = Venue<BoneAsh>("BoneAsh");
    columbarium.AddBoneAshRoom(20011, 35, true);
    columbarium.InitBoneAshRoomSize(3, true);
    WhiteCar& shuttle = Venue<WhiteCar>("WhiteCar");
    shuttle.AddCar();
    shuttle.whiteCarCharge = 15;

    SentCustomer sent;
    ASSERT_NO_FATAL_FAILURE(SendOneCustomer(factory, sent));
    const engine::Ref<Actor>& leader = sent.leader;
    const engine::Ref<Actor>& body = sent.body;
    const auto parked = [&] { return ParkedIn(lot, sent.visitorId); };

    // Each stop of the way, seen as the visit passes it. From the farewell line on, the coffin
    // walks into its room: it keeps near the line until the farewell is paid.
    bool chose = false, furnaceTaken = false, seated = false, rode = false, wasParked = false;
    int stored = 0;
    std::optional<engine::Vector3> line;
    float farthestFromLine = 0;
    for (int step = 0; step < 900 * 50 && (!wasParked || parked()); ++step) {
        RunFixedSteps(1);
        wasParked = wasParked || parked();
        chose = chose || (leader && leader->actorDemand == AcotrDemand::Cremation);
        furnaceTaken = furnaceTaken || furnaces.cremationRooms.front().use;
        seated = seated || (leader && lounge.crematoriumIdleRoom.GetSeat(*leader) == 0);
        stored = columbarium.boneAshRooms.front().count;
        for (const auto& car : shuttle.buses)
            rode = rode || (car && IsObject(car->actor, sent.visitorId));
        if (!line && !farewell.memorialActorList.empty() && body)
            line = body->transform().position();
        if (line && body && PaidOn(ResourcesChannel::Memorial) == 0)
            farthestFromLine =
                std::max(farthestFromLine, (body->transform().position() - *line).Magnitude());
    }
    ASSERT_TRUE(line) << "the coffin reaches the farewell rooms";
    EXPECT_LT(farthestFromLine, 20) << "no detour between the farewell line and its room";
    EXPECT_TRUE(chose) << "the disposal choice sends the family to cremation";
    EXPECT_TRUE(furnaceTaken && seated && stored == 1)
        << "furnace " << furnaceTaken << ", lounge " << seated << ", columbarium " << stored << "\n"
        << data_test::ConsoleText();
    EXPECT_FALSE(farewell.memorialRooms.front().use || furnaces.cremationRooms.front().use ||
                 lounge.crematoriumIdleRoom.InUse(0))
        << "the farewell room, the furnace and the lounge group are free again";
    EXPECT_EQ(columbarium.boneAshRooms.front().readyLoadCount, 0);
    EXPECT_TRUE(rode) << "the family rides the shuttle back";
    EXPECT_TRUE(wasParked && !parked()) << "the family drove home";
    ASSERT_TRUE(body && body->actorModel.boneAshBox);
    EXPECT_FALSE(body->actorModel.boneAshBox->gameObject().activeSelf()) << "the urn is stored";
    EXPECT_EQ(prefs->GetInt(PrefKeys::BoneAshUrns(20011, 1)), 1) << "the stored urn is kept";
    ExpectEachPaidOnce(
        sent,
        {ResourcesChannel::Parking, ResourcesChannel::Reception, ResourcesChannel::Church,
         ResourcesChannel::Morgue, ResourcesChannel::Memorial, ResourcesChannel::CremationFurnace,
         ResourcesChannel::CremationIdle, ResourcesChannel::BoneAsh,
         ResourcesChannel::CrematoriumWhiteCar},
        10 + 20 + 30 + 40 + 50 + 60 + 25 + 35 + 15);
}

}  // namespace
