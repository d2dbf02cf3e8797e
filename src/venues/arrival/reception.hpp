#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "buildings/seats/reception_seat.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "framework/callback.hpp"

// A visitor on the way to a desk: how long it has stood still and the queue it is counted in.
struct ReceptionActor {
    engine::Ref<Actor> actor;
    float waitTime = 0;
    int indexPath = 0;
};

// The reception hall. A parked visitor joins the shortest desk queue and walks its lane; the desk
// serves on a timer and pays, the flower stand (once open) sells a bouquet, and the family is
// handed to the church while the body joins the morgue's doorway queue. A visitor who stands too
// long before reaching a desk leaves in anger. The hall also serves the VIP at its own desk and
// shows the two billboards that set the spawner's intervals.
class Reception : public engine::Cloneable<Reception, SceneBuildBase> {
  public:
    // ---- scene content ----
    std::vector<BuildId> builds;  // desk objects keyed by their unit data id (11011, 11012, ...)
    std::vector<engine::Ref<engine::Transform>> actorInPath;   // one lane per desk, ending there
    std::vector<engine::Ref<engine::Transform>> actorOutPath;  // exit routes 0 and 1
    engine::Vector3 barPoint{0, 3, 0};
    engine::Ref<NPC> vipNpc, flowersNpc;
    engine::Ref<engine::Transform> tableposition, flowerPosion, passengerFlowBillboard;
    std::vector<engine::Ref<engine::GameObject>> flowerOccupiedObject;
    int flowerCharge = 0;

    // ---- state ----
    std::vector<BuildId> ownBuilds;                       // desks already opened
    std::vector<ReceptionSeat> seatActors;                // open desks in opening order
    std::vector<std::vector<engine::Ref<Actor>>> actors;  // one queue per desk
    std::vector<ReceptionActor> receptionActors;          // the anger list
    ReceptionSeat vipReceptionSeat, flowerReceptionSeat;
    engine::Ref<engine::GameObject> billboard, billboard2, pathDirection;
    int receptionActorCount_Day = 0, receptionActorCount_Total = 0;  // customers served
    int angryCount_Customer_Day = 0, angryCount_Customer_Total = 0;  // customers who left angry
    float waitTime = 30;  // how long a visitor stands before it leaves in anger
    CallBack<> callBack;  // runs once after the next desk service
    bool npcWorkHard = false;
    float npcAnimationSpeed = 1;

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("builds", builds);
        v("actorInPath", actorInPath);
        v("actorOutPath", actorOutPath);
        v("barPoint", barPoint);
        v("vipNpc", vipNpc);
        v("flowersNpc", flowersNpc);
        v("tableposition", tableposition);
        v("flowerPosion", flowerPosion);
        v("passengerFlowBillboard", passengerFlowBillboard);
        v("flowerOccupiedObject", flowerOccupiedObject);
        v("flowerCharge", flowerCharge);
    }
    static void RegisterType();

    void Awake() override;
    void Start() override;
    // The anger rule, once per frame; behind the developer switch, W opens a test desk.
    void Update() override;

    // ---- visitors ----
    // The visitor of the car in parking space `seat` and its family join the shortest queue.
    bool ApplyIntoReception(engine::Transform& seat, Actor& actor);
    // The VIP walks to the VIP desk and the family to their seats; once the VIP sits, the desk
    // serves it and the VIP car's own driver takes the car away along the road.
    void VipIntoRception(Actor& actor);

    // ---- desks, flower stand and billboards, opened and upgraded by the building model ----
    // Opens the desk of `sa`, shown or hidden. A desk registered hidden opens once it is shown;
    // any other second opening is refused with a log line.
    void AddReceptionistCount(const SeatActor& sa, bool isShow);
    bool ReceptionistUpgrade(const SeatActor& sa);
    void AddFlowersNpc(bool isInit);
    void UpdateFlowersNpc(int charge) { flowerCharge = charge; }
    void AddParkingBillboard(bool init);
    void AddParkingBillboard2();
    // The spawner's base interval and the new-customer button's cooldown, in seconds.
    void UpgreateParkingBillboard(float time);
    void UpgreateParkingBillboard2(float time);

    // ---- incomes ----
    int ReceptionCharge(int baseCharge) const;
    int FlowerCharge(int baseCharge) const;
    // The highest desk charge without bonus + the flower stand's income.
    int GetReceptionCharge() const;
    // The shortest desk service time, at most 60 s.
    float GetVIpReceptionTime() const;

    // ---- staff display ----
    void NpcWorkHard();
    void NpcWorkNormal();
    void SetNpcAniamtionSpeed(float value);

    // ---- camera views and hint points ----
    bool TryGetCameraPosition(int unitid, int dataid, engine::Vector3& target, float& orthoSize,
                              CallBack<>& finishCallback) override;
    // Where a unit not yet opened is pointed at: a hidden desk, billboard or flower place.
    bool TryGetTipPosition(int unitID, int dataId, engine::Vector3& position) const;
    bool TryGetUpgradeFxPosition(int unitID, int dataId, engine::Vector3& position) const;

    engine::Vector3 GetReceptionPosition() const;
    void ReceptionProceduresComple(CallBack<> action) { callBack = std::move(action); }

  private:
    int ChooseQueue() const;
    std::vector<engine::Vector3> LanePoints(int index) const;
    std::vector<engine::Vector3> GetOutReceptionPath(const Actor& actor, int index) const;
    int ExitRouteFor(int index) const;
    // Hands the visitor at the end of lane `index` to desk `index`.
    void ReachDesk(Actor& actor, int index, int exitRoute);
    void LeaveAngry(const ReceptionActor& entry);
    void Rebalance();
    void MoveToNextQueue(Actor& actor, int from);
    void RemoveFromQueue(const Actor& actor, int index);
    void RemoveFromAngerList(const Actor& actor);
    void SaveCounters() const;
    bool BuyFlower() const;

    // The desk service of one visitor; `queue` is the desk index of its queue, -1 for the VIP.
    engine::Routine Wait(int desk, engine::Ref<Actor> actor, int queue,
                         std::vector<engine::Vector3> outReceptionPath, bool vip);
    ReceptionSeat* DeskOf(int desk);
    const engine::Transform* DeskObject(int unitId) const;
    engine::Routine WorkHardRepeat();

    engine::RoutineHandle workHardRoutine_;
    int nextTestUnitId_ = 1102;  // the developer key's next test desk
};
