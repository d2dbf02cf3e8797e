#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "actors/electric_vehicle.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/object.hpp"

// The first cemetery. So far only its place among the venues of a world scene, its share of one
// visitor's price as its building model last set it, its bus line, the switches of its staff,
// which only record their state, the counts of its VIP graves and the worshippers sent to them.
class Cemetery : public engine::Cloneable<Cemetery, SceneBuildBase> {
  public:
    int cemeteryCharge = 0;
    engine::Ref<ElectricVehicle> electricVehicle;

    int GetCemeteryCharge() const { return cemeteryCharge; }

    // So far only set by hand: the number of used VIP graves.
    static inline int VIPnumber = 0;

    bool npcWorkHard = false;
    float npcAnimationSpeed = 1;

    void NpcWorkHard() { npcWorkHard = true; }
    void NpcWorkNormal() { npcWorkHard = false; }
    void SetNpcAniamtionSpeed(float value) { npcAnimationSpeed = value; }

    int vipUsedCount = 0;  // VIP graves in use
    int vipSeatCount = 0;  // VIP graves
    std::vector<engine::Ref<Actor>> vipWorshippers;

    int GetVipUsedCount() const { return vipUsedCount; }
    int GetVipSeatCount() const { return vipSeatCount; }
    // Sends a VIP worshipper to the VIP graves.
    void ApplyIntoVipWorship(Actor& worshipper) { vipWorshippers.emplace_back(worshipper); }

    // ---- set by the building model; so far only recorded ----
    int rowCount = 0, columnCount = 0, busCount = 0, resetCost = 0;
    float resetTime = 0, diggingTime = 0, buryTime = 0;
    int addedRows = 0;  // rows added after the start
    bool unlockIcon = false;

    void InitCemetery(int row, int column, int charge, float resetTime_, int busCount_,
                      float waitTime, float waitTime2, int resetCost_) {
        rowCount = row;
        columnCount = column;
        cemeteryCharge = charge;
        resetTime = resetTime_;
        busCount = busCount_;
        diggingTime = waitTime;
        buryTime = waitTime2;
        resetCost = resetCost_;
    }
    void AddCemetery(bool /*isInit*/, int /*uid*/, bool /*isSubsidiary*/) { ++addedRows; }
    // So far only the rows set up and added, every state counted.
    int CemeteryRowCount() const { return rowCount + addedRows; }
    void CemeteryColumnUpgrade(int column) { columnCount = column; }
    void CemetertChargeUpgrade(int charge) { cemeteryCharge = charge; }
    void CemetertResetTimeUpgrade(float time) { resetTime = time; }
    void CemetertBusCountUpgrade(int count) { busCount = count; }
    void CemeteryDiggingTime(float time) { diggingTime = time; }
    void CemeteryBuryTime(float time) { buryTime = time; }
    void SetUnlockIcon(bool show) { unlockIcon = show; }
    // So far only keeps the tapped spot and the id of its row.
    engine::Vector3 curSelectPos;
    int curid = 0;
    void ClickCemetery(engine::Vector3 pos, int Id) {
        curSelectPos = pos;
        curid = Id;
    }
    // So far only records the coffins handed over by the morgue: the leaders of ordinary
    // burials and the bodies for the VIP graves.
    std::vector<engine::Ref<Actor>> burialLeaders;
    std::vector<engine::Ref<Actor>> vipBodies;
    void GetIntoCemetery(Actor& leader) { burialLeaders.emplace_back(leader); }
    void IntoVipCemeterySeat(Actor& corpse) { vipBodies.emplace_back(corpse); }
};
