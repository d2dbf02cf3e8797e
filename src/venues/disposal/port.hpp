#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"
#include "data/progress_records.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"
#include "venues/disposal/crematorium.hpp"

// The port of the sea burials (world 3): an area that opens on a countdown like the crematorium
// area, under the global keys "port_unlock" and "port_unlock_time". So far only its unlock, its
// place among the venues of a world scene and the price one visitor pays along the sea-burial
// route as its building model last set it.
class Port : public engine::Cloneable<Port, SceneBuildBase> {
  public:
    int routeCharge = 0;

    int Charge() override { return routeCharge; }
    // True once the area's unlock has completed in the running world scene.
    static bool IsUnlock();

    // ---- the area's unlock: its looks, the countdown and the open flag (see Crematorium) ----
    SceneModuleUnlockData sceneModuleUnlockData;
    engine::Ref<engine::Transform> unlockCameraPoint;
    engine::Ref<engine::GameObject> lockModel, unlockingModel, unlockModel;
    engine::Ref<SceneCanvas> sceneCanvas;
    engine::Ref<engine::Image> uiNeedTimeImage;  // the dialog's time bar while it is linked
    engine::Ref<engine::Text> uiCostText;        // the dialog's price text while it is linked
    float unlockTime = 0;                        // seconds left
    static constexpr const char* kPlacement = "unlock_Port";
    static constexpr const char* kChannel = "port_unlock";

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("unlockCameraPoint", unlockCameraPoint);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Awake() override;
    // Takes its tick out of the one-second list, then sets itself up again.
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
    UnlockState portState = UnlockState::Lock;
    // The id of the area's unlock row and the share of customers sent here when every venue is
    // full: the row's ratio at the world's star count, the last ratio past the end of the list.
    int sceneModuleUnlockId = 2;
    float GetActorIntoRatio() const;

    // So far only the sea-burial waiting list, which the coffins join on arrival.
    std::vector<engine::Ref<Actor>> actors;
    void ApplyIntoPort(Actor& corpse) { actors.emplace_back(corpse); }
};
