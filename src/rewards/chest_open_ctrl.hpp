#pragma once

#include <vector>

#include "data/enums.hpp"
#include "engine/animator.hpp"
#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"

// The chest panel's 3D stage: one chest model per chest type, each with the animation triggers
// "Open" and "Close", seen by the stage's own camera, which shows only while a chest does.
class ChestOpenCtrl : public engine::Cloneable<ChestOpenCtrl> {
  public:
    std::vector<engine::Ref<engine::GameObject>> chestItems;  // by chest type - 1
    engine::Ref<engine::GameObject> cameraParent;
    engine::Ref<engine::Animator> curAnimator;

    template <class V>
    void Fields(V& v) {
        v("chestItems", chestItems);
        v("cameraParent", cameraParent);
    }
    static void RegisterType();

    // The stage of the loaded scenes; null without one.
    static ChestOpenCtrl* Existing() { return engine::FindObjectOfType<ChestOpenCtrl>(); }

    void Start() override { HideCamera(); }
    // Shows the camera and the model of `type` alone, closed.
    void ShowChest(ChestType type);
    void Open() { Fire("Open", "Close"); }
    void Close() { Fire("Close", "Open"); }
    void ShowCamera();
    void HideCamera();

  private:
    // Fires `trigger` and drops a pending `other`, which would undo it on the next step (a
    // "Close" fired at a chest that is closed already waits for a state to leave).
    void Fire(const char* trigger, const char* other);
};
