#pragma once

#include <string>
#include <vector>

#include "actors/bus.hpp"
#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/content_values.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

class Actor;

// Buggy, or the port's horse carriage that reuses this venue.
enum class WhiteCarType { Normal = 0, Carriage = 1 };
// Content names the kind by its number.
inline void ReadValue(const engine::json::Json& j, WhiteCarType& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}

// The shuttle-car venue of the crematorium area: families back from a cremation ride a car from
// the venue to the drop-off point, pay the fare and walk on to their car. The vehicles are the
// children of the child "Bus"; the paths those of "Path": 0 the walk past the venue for riders
// without a car, 1 the drive to the drop-off, 2 the drive back. Once a second the first free car
// takes the head of the queue; a leader waits in the queue until a ride takes him.
class WhiteCar : public engine::Cloneable<WhiteCar, SceneBuildBase> {
  public:
    static constexpr float kParkingSize = 9;

    std::vector<BuildId> buildIds;
    std::vector<engine::Ref<Bus>> buses;
    std::vector<engine::Ref<Actor>> actorQueue;  // family leaders, first come first served
    WhiteCarType whiteCarType = WhiteCarType::Normal;
    bool unlock = false;     // takes riders: set by AddCar unless IsLock
    int whiteCarCharge = 0;  // the base fare of one ride
    engine::Ref<engine::Transform> cameraOffsetPoint;
    bool headstockInto = true;         // riders board in front of the car (false: behind it)
    float parkingSize = kParkingSize;  // how far a car drives straight out of its spot
    bool IsLock = false;               // closed in this scene: no vehicle unlocks and nobody rides
    engine::Vector3 lastTargetPosition{};
    int carCount = 0;  // cars granted by the building model

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("buildIds", buildIds);
        v("whiteCarType", whiteCarType);
        v("cameraOffsetPoint", cameraOffsetPoint);
        v("headstockInto", headstockInto);
        v("parkingSize", parkingSize);
        v("IsLock", IsLock);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    // Joins the one-second list with the dispatch.
    void Start() override;
    void OnDestroy() override;

    // Collects the car of each child of "Bus"; the drivers' box colliders are switched off and the
    // models of the cars still locked hidden. Calling it again keeps the cars already in service.
    void Init();
    // Unless IsLock, AddCar `count` times.
    void InitWhiteCar(int count);
    // The cars not yet in service.
    int LockedCars() const;
    // Unless IsLock: the first locked car comes into service (its driver weighs its index + 1, so
    // every driver takes part in the give-way; model shown, lock icon hidden) and the venue takes
    // riders. With IsLock the venue takes none.
    void AddCar();
    // A leader on his way: queued for a ride while the venue takes riders, else on his arrival he
    // and his family walk path 0 and go to their car.
    void ApplyDriveCar(Actor& leader);
    // The fare with the manager bonuses: the carriage's alone, the buggy's with the shuttle-wide.
    int WhiteCharge(int baseCharge) const;

    int Charge() override { return whiteCarCharge; }
    void UpgradeScene(int level, bool isInit) override;
    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    // Where the upgrade effect of item `dataid` plays: its entry of buildIds.
    bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const;
    // The upgrade tip of a car item (unit 2101 only): in the buildIds entry of `dataId`, the first
    // child whose own first child shows.
    bool TryGetTipPosition(int unitID, int dataId, engine::Vector3& tipPosition) const;

    // The one-second handler: the first free car takes the head of the queue.
    void DriveCar();

    static void RegisterType();

  private:
    Bus* FirstFreeCar() const;
    // A car whose rider vanished before boarding stands free again.
    void FreeAbandonedCars();
    void WalkToParkingLot(Actor& leader);
    void Board(Bus& car, Actor& leader);
    void DropOff(Bus& car);
    void DriveBack(Bus& car);
    void ParkAtSpot(Bus& car);
};
