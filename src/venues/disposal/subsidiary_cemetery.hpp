#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/transform.hpp"
#include "venues/disposal/cemetery_list.hpp"
#include "venues/disposal/timed_area.hpp"

// The second cemetery (world 3): an area that opens on a countdown like the crematorium area,
// under the global keys "subsidiaryCemetery_unlock" and "subsidiaryCemetery_unlock_time". So far
// only its unlock, its place among the venues of a world scene and the price one visitor pays
// along the second cemetery as its building model last set it.
class SubsidiaryCemetery : public engine::Cloneable<SubsidiaryCemetery, TimedArea> {
  public:
    int routeCharge = 0;

    int Charge() override { return routeCharge; }
    // True once the area's unlock has completed in the running world scene.
    static bool IsUnlock();
    // So far only its place in the world scenes that have one.
    static void RegisterType();

    static constexpr const char* kPlacement = "unlock_SubsidiaryCrematorium";
    static constexpr const char* kChannel = "subsidiary_crematorium_unlock";

    engine::Ref<engine::Transform> unlockCameraPoint;

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("unlockCameraPoint", unlockCameraPoint);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    // Sets itself up (its only set-up: the game controller's start pass leaves the second
    // cemetery out).
    void Start() override;
    // Opens the area: flag, look, building models, marker props and building messages.
    void Unlock() override;

    // So far only the rows the cemetery built for it; nothing builds them yet.
    std::vector<std::shared_ptr<CemeteryList>> cemeteryLists;

    // So far only its rows not resetting, with the resetting ones counted by hand.
    int resettingRows = 0;
    int GetMemorialRoomsCount() const { return rowCount + addedRows - resettingRows; }

    // ---- set by the building model; so far only recorded ----
    int rowCount = 0, columnCount = 0, charge = 0;
    float resetTime = 0, diggingTime = 0, buryTime = 0;
    int addedRows = 0;  // rows added after the start
    bool unlockIcon = false;

    void InitSubsidiaryCemeteryData(int row, int column, int charge_, float resetTime_,
                                    float waitTime, float waitTime2) {
        rowCount = row;
        columnCount = column;
        charge = charge_;
        resetTime = resetTime_;
        diggingTime = waitTime;
        buryTime = waitTime2;
    }
    void AddCemetery(bool /*isInit*/) { ++addedRows; }
    void CemeteryColumnUpgrade(int column) { columnCount = column; }
    void CemetertChargeUpgrade(int value) { charge = value; }
    void CemetertResetTimeUpgrade(float time) { resetTime = time; }
    void CemeteryDiggingTime(float time) { diggingTime = time; }
    void CemeteryBuryTime(float time) { buryTime = time; }
    void SetUnlockIcon(bool show) { unlockIcon = show; }

  protected:
    const char* AreaName() const override { return "SubsidiaryCemetery"; }
    std::string UnlockKey() const override;
    std::string UnlockTimeKey() const override;
    timed_area::WidgetBinding Binding() override;
    std::string MoneyChannel() const override { return kChannel; }
    std::string DiamondChannel() const override { return kChannel; }
    void ReportOpen() override;
};
