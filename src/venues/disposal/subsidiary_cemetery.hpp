#pragma once

#include <memory>
#include <string>
#include <vector>

#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "data/progress_records.hpp"
#include "engine/math.hpp"
#include "engine/mesh.hpp"
#include "engine/transform.hpp"
#include "venues/disposal/cemetery_list.hpp"
#include "venues/disposal/timed_area.hpp"

// The second cemetery (world 3): an area that opens on a countdown like the crematorium area,
// under the global keys "subsidiaryCemetery_unlock" and "subsidiaryCemetery_unlock_time". Its
// grave rows are ordinary cemetery rows, built, dug, filled, paid and reset by the main cemetery
// on the main cemetery's slots above Cemetery::kLastMainSlot; this venue keeps their list, their
// shared settings (SCemeteryList), its capacity label, the looks of the closed area and the
// camera views of building 23.
class SubsidiaryCemetery : public engine::Cloneable<SubsidiaryCemetery, TimedArea> {
  public:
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
        v("builds", builds);
        v("fences", fences);
    }

    // Sets itself up (its only set-up: the game controller's start pass leaves the second
    // cemetery out).
    void Start() override;
    // Opens the area: flag, look, building models, marker props and building messages.
    void Unlock() override;

    // ---- the rows (subsidiary_cemetery_rows.cpp) ----
    // Row slots: row k is built on the main cemetery's slot with the unit id of entry k.
    std::vector<BuildId> builds;
    std::vector<std::shared_ptr<CemeteryList>> cemeteryLists;  // in the order built
    std::vector<engine::Mesh> fences;                          // the tombstone fence per level
    int capacityUse = 0, capacityMax = 0;                      // as last shown

    // Writes the shared settings, then builds `row` rows.
    void InitSubsidiaryCemeteryData(int row, int column, int charge, float resetTime,
                                    float waitTime, float waitTime2);
    // Up to `count` rows on the entries of `builds` still free (a count beyond them is logged
    // once); returns how many were added.
    int AddRows(int count, bool isInit);
    // The next row on the next entry of `builds`; skipped, logged, past the last entry or when
    // the cemetery refuses the slot.
    void AddCemetery(bool isInit);
    // Opens the graves below `count` in every row of this venue; the main rows keep theirs.
    void CemeteryColumnUpgrade(int count);
    void CemetertChargeUpgrade(int charge) { SCemeteryList::charge = charge; }
    void CemetertResetTimeUpgrade(float time) { SCemeteryList::resetTime = time; }
    void CemeteryDiggingTime(float time) { SCemeteryList::diggingTime = time; }
    void CemeteryBuryTime(float time) { SCemeteryList::buryTime = time; }
    // Shows or hides the next-grave marker "Lock" of every row.
    void SetUnlockIcon(bool show);
    // Refreshes the capacity label: rows taken or resetting over all rows.
    void ActorInOrOutUpdata();
    // The rows not resetting, which the disposal choice may fill.
    int GetMemorialRoomsCount() const;
    // The tombstone fences take the level's mesh and every row shows its marker again.
    void UpgradeScene(int level, bool isInit) override;
    int Charge() override { return SCemeteryList::charge; }

    // The looks of the row slots of a closed or just opened area: while closed every grave is
    // used and the markers are hidden; on opening every grave is closed and the first grave of
    // each slot shows its marker, before the building model builds the rows.
    void ShowGraveLooks(UnlockState state);
    // The closed area's look, once, on the first frame after the area came up closed.
    void Update() override;

    // ---- camera views of building 23 and its units (subsidiary_cemetery_camera.cpp) ----
    engine::Vector3 lastTargetPosition;
    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;

  protected:
    const char* AreaName() const override { return "SubsidiaryCemetery"; }
    std::string UnlockKey() const override;
    std::string UnlockTimeKey() const override;
    timed_area::WidgetBinding Binding() override;
    std::string MoneyChannel() const override { return kChannel; }
    std::string DiamondChannel() const override { return kChannel; }
    void ReportOpen() override;
    MissionConditionType UnlockMission() const override {
        return MissionConditionType::UnlockSubsidiaryCemetery;
    }
    engine::Vector3 UnlockLookPoint() const override;

  private:
    void DressFences(const CemeteryList& row, int level) const;
    bool closedLookShown_ = false;
};
