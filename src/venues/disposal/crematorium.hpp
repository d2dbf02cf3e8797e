#pragma once

#include <string>

#include "buildings/scene_build_base.hpp"
#include "data/progress_records.hpp"
#include "engine/game_object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"

class SceneCanvas;

// Where an area that opens on a countdown stands.
enum class UnlockState { Lock = 0, Unlocking = 1, Unlock = 2 };

// The crematorium area (worlds 1 and 2): its lock state with one scene look per state, the
// countdown the player buys with money and shortens with ads or diamonds, and, once open, the
// start of the area's venues. The open flag and the remaining time live in the preference store
// under the world's keys, so a countdown goes on across restarts, the closed time included.
class Crematorium : public engine::Cloneable<Crematorium, SceneBuildBase> {
  public:
    int sceneModuleUnlockId = 1;
    SceneModuleUnlockData sceneModuleUnlockData;
    engine::Ref<engine::GameObject> lockModel, unlockingModel, unlockModel;
    engine::Ref<engine::Image> uiNeedTimeImage;  // the dialog's time bar while it is linked
    engine::Ref<engine::Text> uiCostText;        // the dialog's price text while it is linked
    engine::Ref<SceneCanvas> sceneCanvas;
    engine::Ref<engine::Transform> cameraLookatPoint;
    float unlockTime = 0;  // seconds left
    UnlockState crematoriumState = UnlockState::Lock;

    static constexpr const char* kPlacement = "unlock_Crematorium";
    static constexpr const char* kMoneyChannel = "unlock_crematorium";
    static constexpr const char* kDiamondChannel = "crematorium_unlock";

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("cameraLookatPoint", cameraLookatPoint);
    }
    void RemapReferences(const engine::CloneMap& map) override;
    static void RegisterType();

    // Finds the three looks among its children and the world canvas in the scene registry.
    void Awake() override;
    // Takes its tick out of the one-second list, then sets itself up again.
    void Start() override;
    void OnDestroy() override;

    // Loads the row and the saved state (carrying the keys of earlier saves into world 1, and
    // counting the time the game stood closed off a running countdown) and binds the widget.
    // Running it again leaves one tick and one binding.
    void Init();
    // Enters `state` and shows its look; an open area also reports its unlock.
    void UpdataSceneState(UnlockState state);
    // True once the area is open in the running world scene (or, in world 1, in an earlier save).
    // Only reads the store.
    static bool IsUnlock();
    // The dialog's unlock: with the stars and the price, pays it and starts the countdown.
    void UnlockPanel();
    // The one-second tick while the countdown runs.
    void Unlocking();
    // Writes the remaining time, the fill and the price into the linked dialog.
    void UpdataUITimeText();
    // Links the dialog's time bar and price text (empty refs unlink); the widget in the scene
    // shows only while nothing is linked.
    void SetUITImeText(engine::Ref<engine::Image> image, engine::Ref<engine::Text> costText);
    // The dialog's diamond finish at the widget's price; with too few diamonds a toast and the
    // shop, and the countdown goes on.
    void CostDiamondUnlock();
    void UnlockComplet();
    // Opens the area: look, flag, marker props, building messages, tap hook, venues.
    void Unlock();
    void InitCrematoriumBuild();
    // The share of customers sent here when every venue is full: the row's ratio at the world's
    // star count, the last ratio past the end of the list, 0 without a row.
    float GetActorIntoCrematoriumRatio() const;
    // The sum of the charges of the area's venues.
    int Charge() override;
    // The mission guide's look at the area; `finishCallback` runs when the camera is there.
    void UnlockTaskCamera(CallBack<> finishCallback);

  private:
    CallBack<> Tick();
    void FindLooks();
};
