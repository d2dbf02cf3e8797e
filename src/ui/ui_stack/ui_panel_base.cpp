/*
 * Turns the manager's enter, resume, pause and exit calls into one switch: whether the panel's
 * CanvasGroup blocks raycasts.
 */
#include "ui/ui_stack/ui_panel_base.hpp"

#include "engine/game_object.hpp"
#include "framework/com_util.hpp"
#include "framework/log.hpp"

void UIPanelBase::Awake() {
    canvasGroup = &ComUtil::GetOrAddComponent<engine::CanvasGroup>(gameObject());
}

std::string UIPanelBase::GetName() const {
    Log::Error("UIPanelBase: the panel on " + gameObject().name() + " does not name itself");
    // UIManager::AddUIBase refuses an empty name, so such a panel is not registered from the
    // scene's list.
    return {};
}

void UIPanelBase::OnEnter(const UIArgs& /*args*/) {
    gameObject().SetActive(true);
    PanelEnable(true);
}

void UIPanelBase::OnResume() {
    gameObject().SetActive(true);
    PanelEnable(true);
}

void UIPanelBase::OnPause() {
    PanelEnable(false);
}

void UIPanelBase::OnExit() {
    PanelEnable(false);
}

// Can run before Awake, so it fetches or adds the group itself when needed.
void UIPanelBase::PanelEnable(bool enable) {
    // A panel that was never active has not taken its group yet.
    if (!canvasGroup) canvasGroup = &ComUtil::GetOrAddComponent<engine::CanvasGroup>(gameObject());
    canvasGroup->set_blocksRaycasts(enable);
}
