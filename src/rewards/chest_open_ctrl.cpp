/*
 * Stages one chest at a time: ShowChest hides the models, shows the chosen one and keeps its
 * animator in curAnimator, which the trigger calls then drive.
 */
#include "rewards/chest_open_ctrl.hpp"

#include "engine/scene_loader.hpp"

void ChestOpenCtrl::RegisterType() {
    engine::ComponentRegistry::Register<ChestOpenCtrl>("ChestOpenCtrl");
}

void ChestOpenCtrl::ShowChest(ChestType type) {
    ShowCamera();
    for (const engine::Ref<engine::GameObject>& model : chestItems)
        if (model) model->SetActive(false);
    const int index = static_cast<int>(type) - 1;
    // Cleared before the range check, so that a type without a model leaves no animator of the
    // previous chest to fire at. Type 1 maps to index 0.
    curAnimator = nullptr;
    if (index < 0 || index >= static_cast<int>(chestItems.size()) || !chestItems[index]) return;
    chestItems[index]->SetActive(true);
    curAnimator = chestItems[index]->GetComponent<engine::Animator>();
    Close();
}

void ChestOpenCtrl::Fire(const char* trigger, const char* other) {
    engine::Animator* animator = curAnimator.get();
    if (!animator) return;
    animator->ResetTrigger(other);
    animator->SetTrigger(trigger);
}

void ChestOpenCtrl::ShowCamera() {
    if (cameraParent) cameraParent->SetActive(true);
}

void ChestOpenCtrl::HideCamera() {
    if (cameraParent) cameraParent->SetActive(false);
}
