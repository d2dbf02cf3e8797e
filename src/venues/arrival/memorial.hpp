#pragma once

#include <vector>

#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "framework/process_static.hpp"

class Actor;

// One farewell room: its stand, mourner seats, door, progress bar and lock mask, whether it is open
// and whether a coffin has it. The crematorium is handed the record with the finished coffin and
// frees the room when its carrier leaves with it.
struct MemorialRoom {
    int unitId = 0;
    engine::Ref<engine::Transform> coffinSeat;
    // The children of "Seats" in order, then every descendant of the coffin stand, depth first.
    std::vector<engine::Ref<engine::Transform>> seats;
    engine::Ref<engine::Transform> door;
    engine::Ref<engine::Transform> bar;
    engine::Ref<engine::Transform> lockMask;
    bool unlock = false;
    bool use = false;
    float barProgress = 0;                            // the bar's fill while a farewell runs, 0..1
    static inline ProcessStatic<float> waitTime = 0;  // the farewell time of every room, seconds
    int charge = 0;
};

// The farewell rooms of the crematorium area. Cremation coffins wait in a first-in-first-out line;
// once per second the head is led into the first open free room, where the family sits and lays
// its flowers, the coffin glides onto its stand, the pallbearers go home and the farewell runs.
// It pays "memorial", then asks the crematorium every 0.5 s for a furnace.
class Memorial : public engine::Cloneable<Memorial, SceneBuildBase> {
  public:
    static constexpr int kTimeDataId = 17021;

    // One per room object, in room order; each has the children "CoffinSeat", "Door",
    // "blackmask" and "Seats".
    std::vector<BuildId> buildIds;
    std::vector<MemorialRoom> memorialRooms;            // built by Init, one per entry of buildIds
    std::vector<engine::Ref<Actor>> memorialActorList;  // the coffins waiting for a room
    engine::Vector3 barPoint{0, 3, 0};                  // a room's bar above its coffin stand
    int unitIdIndex = 17011;  // the unit data id of room 0; room i has 17011 + i
    engine::Ref<engine::Transform> cameraOffsetPoint;
    engine::Vector3 lastTargetPosition{};

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("buildIds", buildIds);
        v("cameraOffsetPoint", cameraOffsetPoint);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Start() override;
    void OnDestroy() override;

    // The room records, every room locked, each with its bar above its stand.
    void Init();
    // Opens the room of that unit data id at that charge; unless `isInit` its unlock effect plays.
    // An open room stays as it is; an unknown id is logged.
    void AddMemorialRoom(int unitId, int charge, bool isInit);
    void InitMemorialRoomCharge(int unitId, int charge);
    void InitMemorialRoomTime(float time) { MemorialRoom::waitTime = time; }

    // The procession's coffin, with its leader, family and bearers, walks to the waiting line.
    void IntoCrematorium(Actor& corpse);
    void ApplyIntoMemorialRoom(Actor& corpse);
    // The one-second step: the line's head is led into the first open free room.
    void IntoMemorialRoom();
    // The farewell of one coffin in room `roomIndex`, to the furnace request.
    engine::Routine MemorialCoroutine(engine::Ref<Actor> corpse, std::size_t roomIndex);

    // `baseCharge` with the farewell rooms' and the all-venue income bonuses, truncated.
    static int MemorialCharge(int baseCharge);
    // MemorialCharge of the dearest room; 0 without open rooms.
    int Charge() override;
    int GetMemorialRoomsCount() const;

    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    // The room object of that unit data id + (−3.8, 0, −4.2); false (zero vector) without one.
    bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position);
    bool TryGetTipPosition(int, int, engine::Vector3&) const { return false; }

    static void RegisterType();

  private:
    MemorialRoom* RoomOf(int unitId);
    void SeatMourners(Actor& corpse, const MemorialRoom& room);
    void SendBearersHome(Actor& corpse, const MemorialRoom& room);
    void PayFarewell(const Actor& corpse, const MemorialRoom& room);
};
