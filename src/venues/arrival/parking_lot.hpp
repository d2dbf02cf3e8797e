#pragma once

#include <vector>

#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "buildings/seats/parking_seat.hpp"
#include "engine/math.hpp"
#include "engine/routine.hpp"

class Actor;

// The parking lot: it parks the head of the road queue in the first space opened, sends the
// hearse to the morgue door and the visitor (or a bus party, one a second) to the reception, and
// at the end of a visit brings the family back to its car, drives it out and pays the parking
// income and a tip into the vault. The number of occupied spaces is stored whenever it changes,
// so the next start re-spawns the customers who were parked.
class ParkingLot : public engine::Cloneable<ParkingLot, SceneBuildBase> {
  public:
    std::vector<BuildId> builds;  // every space of the scene with its space id
    // Entry lanes 0 and 1 and the exit lanes of the same index; their children are the waypoints.
    std::vector<engine::Ref<engine::Transform>> actorInPath;
    std::vector<engine::Ref<engine::Transform>> actorOutPath;
    int secondParkingSeatId = 100122;  // spaces with an id at or above it use lane 1
    engine::Ref<engine::Transform> FinalOutPath;
    std::vector<ParkingSeat> parkingSeat;  // the open spaces, in the order they were opened
    std::vector<engine::Ref<engine::GameObject>> carBarriers;  // one per building level
    std::vector<BuildId> ownBuilds;                            // the spaces already opened
    engine::Vector3 lastTargetPosition;

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("builds", builds);
        v("actorInPath", actorInPath);
        v("actorOutPath", actorOutPath);
        v("secondParkingSeatId", secondParkingSeatId);
        v("FinalOutPath", FinalOutPath);
        v("carBarriers", carBarriers);
    }
    // Behind the developer switch, Q opens the next 30 spaces at once.
    void Update() override;

    // Opens the space `sa.unitId` with the record's level and charge; the unlock effect plays
    // unless `isInit`. A space opened twice, one the scene lacks, or one past the last is logged
    // and skipped.
    void AddParking(const SeatActor& sa, bool isInit);
    // Copies level and charge onto the open space `sa.unitId`; false when none is open.
    bool ParkingUpgrade(const SeatActor& sa);
    // Parks the car of `actor` in the first free space in opening order; false when all are taken.
    bool GetIntoParkingLot(Actor& actor);
    // The end of a visit: the family walks back to its car, which drives out; unless `angry`
    // every returning member pays the parking income and one tip. False when the actor (or, for a
    // bus member, its main visitor) holds no space.
    bool GetIntoParkingLotFromCemetery(Actor& actor, bool angry);
    // The parking income of a space charge with the manager bonuses.
    static int ParkingLotCharge(int baseCharge);
    // The parking income of the dearest open space; the parking lot's share of a visitor's price.
    int GetParkingCharge() const;
    int Charge() override { return GetParkingCharge(); }
    // Stores the number of occupied spaces of the current world.
    void SaveParkingLotCarCount() const;
    // The stored count, at most the scene's spaces, minus one; -1 when nothing is stored.
    int ReadParkingLotCarCount() const;
    int OccupiedSpaceCount() const;

    void UpgradeScene(int level, bool isInit) override;
    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    // The middle space of the group that parking data `dataid` opens.
    bool TryGetBuildsPosition(int dataid, engine::Vector3& position) const;

    static void RegisterType();

  private:
    ParkingSeat* SpaceOf(const Actor& actor);
    void ActorInOrOutUpdata() const;
    std::vector<engine::Vector3> GetOutParkingLotPath(const Actor& actor, int lane) const;
    std::vector<engine::Vector3> GetFinalOutParkingLotPath(const Actor& actor) const;
    void ArriveAtCar(Actor& actor, int spaceUnitId, bool angry);
    void DriveOut(Actor& car, int spaceUnitId, bool busParty);
    engine::Routine BusGetOff(engine::Ref<Actor> bus, engine::Ref<engine::Transform> space);
    engine::Routine Departure(engine::Ref<Actor> actor, int spaceUnitId, bool angry);
};
