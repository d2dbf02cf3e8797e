#include "game/toast_manager.hpp"

#include <cstddef>

#include "framework/log.hpp"
#include "game/world_hud.hpp"

namespace {
constexpr std::size_t kMaxKept = 1000;  // oldest dropped beyond this

std::vector<ToastManager::Shown>& ShownList() {
    static std::vector<ToastManager::Shown> shown;
    return shown;
}
}  // namespace

void ToastManager::Prepare() {
    if (canvas) return;
    WorldHud* hud = WorldHud::Current();
    if (!hud) return;
    // The HUD's canvas is its parent; the play canvas carries the HUD on its own object.
    engine::Transform* parent = hud->transform().parent();
    canvas = parent ? &parent->gameObject() : &hud->gameObject();
    engine::Transform* toast = canvas->transform().Find("Toast");
    theToast = toast ? &toast->gameObject() : nullptr;
    curToast = toast ? toast->gameObject().GetComponent<ToastView>() : nullptr;
    if (!curToast) Log::Warn("ToastManager: the HUD canvas has no toast, no toasts show");
}

void ToastManager::Show(const std::string& text, float duration, ResourcesType resourcesType) {
    std::vector<Shown>& shown = ShownList();
    if (shown.size() >= kMaxKept) shown.erase(shown.begin());
    shown.push_back({text, duration, resourcesType});

    Prepare();
    ToastView* toast = curToast.get();
    if (!toast) return;
    theToast->transform().SetAsLastSibling();  // over every other part of the canvas
    toast->ShowToast(text, duration, resourcesType);
}

const std::vector<ToastManager::Shown>& ToastManager::ShownToasts() {
    return ShownList();
}

void ToastManager::Clear() {
    ShownList().clear();
}
