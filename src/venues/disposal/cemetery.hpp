#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"
#include "engine/mesh.hpp"
#include "engine/object.hpp"
#include "engine/renderer.hpp"
#include "engine/routine.hpp"
#include "framework/callback.hpp"
#include "framework/process_static.hpp"
#include "venues/disposal/cemetery_list.hpp"
#include "venues/disposal/electric_vehicle.hpp"

// The first cemetery: rows of graves on the slots under its "Seat", each row with its digger,
// serving one burial at a time. Families queue here after the morgue; the head of the queue
// takes the next free grave of the first idle row, the digger digs, the coffin is laid in, the
// grave is filled and paid for, and the family goes home. The same venue builds the rows of the
// second cemetery on the slots above the main ones.
class Cemetery : public engine::Cloneable<Cemetery, SceneBuildBase> {
  public:
    using Row = std::shared_ptr<CemeteryList>;

    // The number of used VIP graves.
    static inline ProcessStatic<int> VIPnumber = 0;

    // ---- scene content ----
    // Row slots: slot k has the unit id "1401" followed by k + 1; main rows take them from the
    // first, the second cemetery those above kLastMainSlot.
    std::vector<BuildId> builds;
    std::vector<BuildId> buildsVIP;  // VIP slots: "14010" followed by k + 1
    engine::Ref<ElectricVehicle> electricVehicle;
    std::vector<engine::Ref<engine::Transform>> actorInPath;   // 0: into the rows
    std::vector<engine::Ref<engine::Transform>> actorOutPath;  // 0: home, 1: pallbearers out
    std::vector<CemeteryModel> cemeteryModel;                  // 0 closed plot, 1 grave
    std::vector<engine::Mesh> fences;                          // per building level
    std::vector<engine::Ref<engine::GameObject>> tombsTones;   // tombstone templates
    std::vector<engine::Ref<engine::GameObject>> vipTombstone;
    engine::Ref<engine::GameObject> vipFences;
    engine::Ref<engine::Transform> busCameraOffsetPoint;
    engine::Ref<engine::Transform> cemeteryCameraOffsetPoint;

    // ---- state ----
    std::vector<Row> cemeteryLists;               // main rows, in the order built
    std::vector<Row> vipCemeteryLists;            // VIP rows
    std::vector<engine::Ref<Actor>> actors;       // main queue of leaders; head first
    std::vector<engine::Ref<Actor>> subsidiarys;  // second-cemetery queue
    engine::Vector3 lockSpritePoint;
    engine::Vector3 barPoint{0, 4, -2};
    engine::Vector3 timeTextPoint{0, 7, 0};
    engine::Vector3 coffinBuryPoint{2, 1, 1.75f};
    engine::Vector3 actorBuryPoint{3, 1, -3};
    float cemeterySpacing = 3.85f;
    int level = 1;
    CallBack<> CorpseBuryCallBack;
    CallBack<> CorpseBuryEndCallBack;
    engine::Vector3 curSelectPos;
    int curid = 1;
    engine::Vector3 lastTargetPosition;
    int capacityUse = 0, capacityMax = 0;  // as last shown
    bool npcWorkHard = false;
    float npcAnimationSpeed = 1;

    static constexpr int kLastMainSlot = 14015;

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("builds", builds);
        v("buildsVIP", buildsVIP);
        v("electricVehicle", electricVehicle);
        v("actorInPath", actorInPath);
        v("actorOutPath", actorOutPath);
        v("cemeteryModel", cemeteryModel);
        v("fences", fences);
        v("tombsTones", tombsTones);
        v("vipTombstone", vipTombstone);
        v("vipFences", vipFences);
        v("busCameraOffsetPoint", busCameraOffsetPoint);
        v("cemeteryCameraOffsetPoint", cemeteryCameraOffsetPoint);
    }
    static void RegisterType();

    // Reads the marker's spot in a grave from the first slot.
    void Awake() override;
    // Lays the VIP rows; in world 3 the bars sit straight over the graves.
    void Start() override;
    // Schedules a poll of the queues while anyone waits.
    void Update() override;

    // The unit id of row slot k and of VIP slot k.
    static int SlotUnitId(int k);
    static int VipSlotUnitId(int k);

    // ---- rows, set by the building model ----
    // `resetCost` is not read: the reset board takes its price from the cost settings.
    void InitCemetery(int row, int column, int charge, float resetTime, int busCount,
                      float waitTime, float waitTime2, int resetCost);
    // Up to `count` main rows on the main slots still free (a count beyond them is logged once);
    // returns how many were added.
    int AddRows(int count, bool isInit);
    // A main row (uid -1) on the next main slot, or a second-cemetery row on the slot `uid`;
    // nothing, logged, when there is no such slot.
    Row AddCemetery(bool isInit, int uid, bool isSubsidiary);
    void CemeteryColumnUpgrade(int column);
    // Opens the graves of one row up to `column`; graves never close again.
    void CemeTeryColumnUpGrade(CemeteryList& row, int column);
    void CemetertChargeUpgrade(int charge) { CemeteryList::charge = charge; }
    void CemetertResetTimeUpgrade(float time) { CemeteryList::resetTime = time; }
    // One more bus on the line; `count`, the new bus level, is not read.
    void CemetertBusCountUpgrade(int count);
    void CemeteryDiggingTime(float time) { CemeteryList::diggingTime = time; }
    void CemeteryBuryTime(float time) { CemeteryList::buryTime = time; }
    void SetUnlockIcon(bool show);
    void UpgradeScene(int level, bool isInit) override;
    // Moves the row's "Lock" marker onto its first closed grave, hidden when none is closed.
    void UnlockIconUpdata(const CemeteryList& row);

    // ---- grave looks, on the skinned mesh of the grave's first child ----
    void UsedCemetery(engine::Transform& grave);
    engine::SkinnedMeshRenderer* UnlockCemetery(engine::Transform& grave);
    engine::SkinnedMeshRenderer* LockCemetery(engine::Transform& grave);

    // ---- capacity and income ----
    void ActorInOrOutUpdata();
    int CemeteryCharge(int baseCharge) const;
    int GetCemeteryCharge() const { return CemeteryCharge(CemeteryList::charge); }

    // ---- queue and burial ----
    // A family leader whose coffin came from the morgue; it waits where it stands until a grave
    // is given, or first walks to the line of the cemetery the balancing picks.
    void GetIntoCemetery(Actor& leader);
    // One poll of both queues: the head of each is offered a grave while its queue stands.
    void ApplyGetIntoCemetery();
    // The next free grave of the first idle row of `rows` for the leader; false when none.
    bool ApllyIntoCemeterySeat(Actor& leader, std::vector<Row>& rows, bool isSubsidiary);
    void CorpseBury(CallBack<> action) { CorpseBuryCallBack = std::move(action); }
    void CorpseBuryEnd(CallBack<> action) { CorpseBuryEndCallBack = std::move(action); }

    std::vector<engine::Vector3> GetIntoCemeteryPath1(const engine::Transform& grave,
                                                      bool isSubsidiary) const;
    std::vector<engine::Vector3> GetIntoCemeteryPath2(const engine::Transform& grave,
                                                      bool isSubsidiary) const;
    std::vector<engine::Vector3> GetGraveDiggerOutPath(const engine::Transform& grave) const;
    std::vector<engine::Vector3> GetGotoBusStation(const CemeteryList& row,
                                                   const engine::Transform& grave) const;
    std::vector<engine::Vector3> GetOutCemetery() const;

    // ---- the diggers ----
    void NpcWorkHard();
    void NpcWorkNormal();
    void SetNpcAniamtionSpeed(float value);

    // ---- VIP graves and worship ----
    // One VIP row per VIP slot, its graves read back from their keys, with tombstones and fences.
    void InitVIPCemetery();
    // The VIP coffin (its related person the leader) takes the first free VIP grave; when every
    // VIP grave is used the family joins the ordinary queue instead.
    void IntoVipCemeterySeat(Actor& corpse);
    // Shows the VIP capacity; true when every VIP grave is used.
    bool ActorInOrOutUpdataVIP();
    void CapacityUpdadtaVIP(int use, int max);
    int GetVipUsedCount() const;
    // The number of VIP graves, so that it compares with the used count.
    int GetVipSeatCount() const;
    // The worshipper drives in, prays at a used VIP grave, pays three times and drives away.
    void ApplyIntoVipWorship(Actor& worshipper);

    // ---- camera targets and the upgrade tip ----
    // The views of the building (14), of the row units and of the shuttle-bus units; true with a
    // target and a size, false for a row view while no main row has an open grave.
    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    // Where the next shuttle bus to buy stands; false when every bus is bought.
    bool GetNextUpgradeTipPostion(engine::Vector3& position) const;
    // Keeps the tapped spot and the id of its row.
    void ClickCemetery(engine::Vector3 pos, int Id);

    // The row slots of `builds` that main rows may take (those below the second cemetery's).
    int MainSlotCount() const;

  private:
    Row MakeRow(int unitId, bool isSubsidiary);
    // A copy of the spawner's grave digger; nothing without a spawner or a digger template.
    NPC* NewGraveDigger();
    void LayGraves(CemeteryList& row, engine::Transform& slot, bool isInit);
    void PlaceRowWidgets(CemeteryList& row);
    int World() const;

    engine::Routine QueueForCemetery(engine::Ref<Actor> leader);
    void SeatLeader(Actor& leader, const Row& row, int grave, bool isSubsidiary);
    void LeaderAtGrave(const engine::Ref<Actor>& leader, Row row, int grave);
    engine::Routine Bury(Row row, int index, bool vip);
    engine::Routine PollLater();
    void PayBurial(const CemeteryList& row, Actor& leader, bool vip);
    void MoveOnOrClose(CemeteryList& row, int index);
    void SendFamilyHome(const CemeteryList& row, Actor& leader, const engine::Transform& grave);
    engine::Routine WalkOutOnFoot(engine::Ref<Actor> leader);
    // The waypoint group that leads into the rows.
    const engine::Transform* IntoRows(bool isSubsidiary) const;
    std::vector<engine::Vector3> ApproachGrave(const engine::Transform& grave, bool isSubsidiary,
                                               engine::Vector3 local,
                                               engine::Vector3 approach) const;
    engine::Routine InvokeNpcWorkHard();

    // ---- VIP graves and worship ----
    Row MakeVipRow(const BuildId& slot, int slotIndex);
    void VipLeaderAtGrave(const engine::Ref<Actor>& leader, Row row, int grave);
    std::vector<engine::Vector3> GetVipBearersOutPath(const engine::Transform& grave) const;
    // The VIP ending after the grave is filled: the family back to its car, the counts, the
    // analytics and the VIP offer; `vipRow` is false for a VIP buried in an ordinary grave.
    void FinishVipBurial(CemeteryList& row, int index, Actor& leader, bool vipRow);
    void WorshipperParked(const engine::Ref<Actor>& worshipper);
    void WorshipperAtGrave(const engine::Ref<Actor>& worshipper, Row row);
    engine::Routine ActorWorship(engine::Ref<Actor> worshipper, Row row);
    void WorshipperDriveAway(const engine::Ref<Actor>& worshipper);

    bool pollPending_ = false;
    engine::RoutineHandle workHardRoutine_;

    // ---- row reset and cleaning ----
  public:
    // A full row closes: 3 s later it is fenced and its board counts down, from the saved
    // remainder less the time away when one is saved; at 0 the row is emptied.
    void CemeteryListClean(CemeteryList& row);
    // Empties the row: its open graves free, their tombstones gone, the digger back at the first
    // grave, the saved countdown and grave keys 0, the row idle.
    void CemeteryListReset(CemeteryList& row);
    void ShowCemeteryFence(const CemeteryList& row);
    void HideCemeteryFence(const CemeteryList& row);
    // The key of a row's saved countdown: world + "_" + unit id + "_reset_time".
    static std::string CemeteryResetTimeKey(int world, int unitId);

  private:
    // The row's reset board on the scene canvas; none, logged, without a canvas or a grave.
    void MakeResetBoard(CemeteryList& row);
    engine::Routine CleanRow(std::weak_ptr<CemeteryList> row);
    // With the developer keys on, the key R fences the first main row.
    void DeveloperKey();
};
