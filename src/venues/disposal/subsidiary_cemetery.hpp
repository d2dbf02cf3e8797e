#pragma once

#include <memory>
#include <vector>

#include "buildings/scene_build_base.hpp"
#include "data/progress_records.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"
#include "venues/disposal/cemetery_list.hpp"
#include "venues/disposal/crematorium.hpp"

// The second cemetery (world 3): an area that opens on a countdown like the crematorium area,
// under the global keys "subsidiaryCemetery_unlock" and "subsidiaryCemetery_unlock_time". So far
// only its unlock, its place among the venues of a world scene and the price one visitor pays
// along the second cemetery as its building model last set it.
class SubsidiaryCemetery : public engine::Cloneable<SubsidiaryCemetery, SceneBuildBase> {
  public:
    int routeCharge = 0;

    int Charge() override { return routeCharge; }
    // True once the area's unlock has completed in the running world scene.
    static bool IsUnlock();
    // So far only its place in the world scenes that have one.
    static void RegisterType();

    // ---- the area's unlock: its looks, the countdown and the open flag (see Crematorium) ----
    SceneModuleUnlockData sceneModuleUnlockData;
    engine::Ref<engine::Transform> unlockCameraPoint;
    engine::Ref<engine::GameObject> lockModel, unlockingModel, unlockModel;
    engine::Ref<SceneCanvas> sceneCanvas;
    engine::Ref<engine::Image> uiNeedTimeImage;  // the dialog's time bar while it is linked
    engine::Ref<engine::Text> uiCostText;        // the dialog's price text while it is linked
    float unlockTime = 0;                        // seconds left
    static constexpr const char* kPlacement = "unlock_SubsidiaryCrematorium";
    static constexpr const char* kChannel = "subsidiary_crematorium_unlock";

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("unlockCameraPoint", unlockCameraPoint);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Awake() override;
    // Takes its tick out of the one-second list, then sets itself up (its only set-up).
    void Start() override;
    void OnDestroy() override;
    // Loads the row and the saved state (the closed time counting off a running countdown) and
    // binds the widget; running it again leaves one tick and one binding.
    void Init();
    void UpdataSceneState(UnlockState state);
    void UnlockPanel();
    void Unlocking();
    void UpdataUITimeText();
    void SetUITimeText(engine::Ref<engine::Image> image, engine::Ref<engine::Text> costText);
    void CostDiamondUnlock();
    void UnlockComplet();
    void Unlock();

  private:
    CallBack<> Tick();

  public:
    // So far only the rows the cemetery built for it; nothing builds them yet.
    std::vector<std::shared_ptr<CemeteryList>> cemeteryLists;

    // The area's unlock state, the id of its unlock row and the share of customers sent here when
    // every venue is full (the row's ratio at the world's star count, the last ratio past the end
    // of the list); so far only its rows not resetting, with the resetting ones counted by hand.
    UnlockState subsidiaryState = UnlockState::Lock;
    int sceneModuleUnlockId = 1;
    float GetActorIntoCrematoriumRatio() const;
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
};
