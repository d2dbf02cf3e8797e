#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <vector>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "buildings/seats/dressing_room_seat.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "framework/callback.hpp"

class StaffLounge;

// The morgue. The parking lot sends each hearse to its door; the reception puts the body in the
// doorway queue (a VIP body at its head, any other by its spawn weight). Once a second the head
// is fetched by the doctor of the first free dressing room and made up on a timer that pays
// "morgue"; the made-up body then queues for a pallbearer team of the staff lounge, the family
// leaves the church, the coffin is carried to the doctor, the body is laid into it, and the
// procession sets out towards the disposal the family's leader asked for.
class Morgue : public engine::Cloneable<Morgue, SceneBuildBase> {
  public:
    // ---- scene content ----
    // One slot per dressing room, in room order, keyed by the room's unit data id. A slot has
    // child 0 (locked look), child 1 (opened look), a "Doctor" with its paths 0 (to the door) and
    // 1 (to the coffin hand-over point), and a "Bar".
    std::vector<BuildId> builds;
    std::vector<engine::Ref<engine::Transform>> actorInPath;  // 0: parking lot to the door
    // 0: procession start to the cemetery; 1: pallbearers' pick-up point to the doctors; 2: the
    // hearse's way out; 3: doctors to the gathering point; 4: gathering point to procession start.
    // The base's paths: 0 procession start to the VIP graves, 1 towards the farewell rooms/port.
    std::vector<engine::Ref<engine::Transform>> actorOutPath;
    engine::Ref<engine::Transform> blackHouse;  // where a made-up body waits for its bearers
    engine::Ref<StaffLounge> staffLounge;
    engine::Ref<engine::Transform> camerOffsetPoint;
    std::vector<BuildId> upgradePointList;  // one point per unit data id
    engine::Vector3 barPoint{0, 3.3f, 0};

    // ---- state ----
    std::vector<DressingRoomSeat> dressingRooms;  // the opened rooms, in opening order
    std::vector<engine::Ref<Actor>> doorwayQueue;
    std::deque<engine::Ref<Actor>> findMen;  // made-up bodies asking for a pallbearer team
    std::vector<BuildId> ownBuilds;          // the slots already opened
    std::map<int, std::size_t> idRoomDic;    // unit data id to its index in dressingRooms
    bool findmening = false;                 // a team was granted and its body is leaving findMen
    // One-shot hooks of the newbie guide: each runs once and is then cleared.
    CallBack<> CorpseMakeUpEndCallBack;
    CallBack<> CorpseGoInCoffinCallBack;
    CallBack<> newbieGuideTipClickAddSpeed;
    engine::Vector3 lastTargetPosition;
    int capacityUse = 0, capacityMax = 0;  // the busy and the opened rooms as last shown
    bool npcWorkHard = false;
    float npcAnimationSpeed = 1;

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("builds", builds);
        v("actorInPath", actorInPath);
        v("actorOutPath", actorOutPath);
        v("blackHouse", blackHouse);
        v("staffLounge", staffLounge);
        v("camerOffsetPoint", camerOffsetPoint);
        v("upgradePointList", upgradePointList);
        v("barPoint", barPoint);
    }
    static void RegisterType();

    // Every slot shows its locked look.
    void Awake() override;
    // Joins the one-second list and makes sure the scene has a disposal choice.
    void Start() override;
    // Behind the developer switch, E shows building level 2.
    void Update() override;
    void OnDestroy() override;

    // ---- bodies ----
    // The hearse drives in-path 0 to the door. Always true.
    bool ApplyIntoMorgue(Actor& corpse);
    // A VIP body (`insert`) goes to the head; any other in front of the first body that weighs
    // more, else at the end. Always true.
    bool MorgueDoorwayQueue(Actor& corpse, bool insert);
    // The one-second step: the head of the doorway queue into the first free room.
    void ApplyGetIntoRoomTime();
    // False, and the body keeps waiting, while every room is busy.
    bool ApplyGetIntoRoom(Actor& corpse);
    // Frees the room of the body; false when it has none.
    bool GetOutAutopsyRoom(const Actor& corpse);

    std::vector<engine::Vector3> GetOutMorguePath(int index) const;
    std::vector<engine::Vector3> GetIntoMorguePath(int index) const;

    // ---- rooms, opened and upgraded by the building model ----
    void AddMorgueRoom(const SeatActor& sa, bool isInit);
    void MorgueRoomUpgrade(const SeatActor& sa);
    // Sets the makeup time every room shares.
    void MorgueRoomUpdataCharge(float time) { DressingRoomSeat::waitTime = time; }
    void InitAutopsyRoom(const std::vector<SeatActor>& sa);

    // ---- incomes ----
    // MorgueCharge of the dearest room; 0 without rooms.
    int GetMorgueCharge() const;
    int Charge() override { return GetMorgueCharge(); }
    // `baseCharge` with the morgue's and the all-venue income bonuses, truncated.
    int MorgueCharge(int baseCharge) const;

    // ---- staff display ----
    void NpcWorkHard();
    void NpcWorkNormal();
    void SetNpcAniamtionSpeed(float value);

    // ---- guide hooks, camera views and hint points ----
    void CorpseMakeUpEnd(CallBack<> action) { CorpseMakeUpEndCallBack = std::move(action); }
    void CorpseGoInCoffin(CallBack<> action) { CorpseGoInCoffinCallBack = std::move(action); }
    // The first dressing-room slot; the venue's own position without slots.
    engine::Vector3 GetReceptionPosition() const;
    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position);
    bool TryGetTipPosition(int unitID, int dataId, engine::Vector3& position);

  private:
    NPC* DoctorOf(std::size_t room) const;
    void ActorInOrOutUpdata();
    void CapacityUpdadta(int use, int max);
    std::vector<engine::Vector3> PathPoints(
        const std::vector<engine::Ref<engine::Transform>>& paths, int index,
        const char* kind) const;

    // The doctor's fetch of the body from its hearse into room `room`.
    void FetchBody(std::size_t room, Actor& corpse);
    void LayOnTable(std::size_t room, engine::Ref<Actor> corpse, engine::Ref<NPC> doctor);
    engine::Routine PutOnMakeup(std::size_t room, engine::Ref<Actor> corpse,
                                engine::Ref<NPC> doctor, bool vip);
    void PayMakeup(const DressingRoomSeat& room, Actor& corpse, bool vip);
    engine::Routine RequestPallbearers(const engine::Ref<Actor>& corpse,
                                       const engine::Ref<NPC>& doctor, bool vip);
    // The coffin, risen, is carried to the doctor, who lays the body in and frees the room.
    void CarryCoffinToDoctor(std::size_t room, Actor& corpse, NPC& doctor);
    void LayIntoCoffin(std::size_t room, engine::Ref<Actor> corpse, engine::Ref<NPC> doctor);
    engine::Routine ActorGather(engine::Ref<Actor> corpse);
    engine::Routine GuideProcessionPause(const engine::Ref<Actor>& corpse);
    // The hand-off at the procession start, by the leader's disposal.
    void HandOff(Actor& corpse);
    // A body and its family on base path `path`; `arrived` runs on the body's arrival.
    void WalkToDisposal(Actor& corpse, Actor& leader, int path, CallBack<> arrived);
    void SendTeamHome(Actor& corpse);
    engine::Routine InvokeNpcWorkHard();

    engine::RoutineHandle workHardRoutine_;
};
