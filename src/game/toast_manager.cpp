#include "game/toast_manager.hpp"

#include <cstddef>

namespace {
constexpr std::size_t kMaxKept = 1000;  // oldest dropped beyond this

std::vector<ToastManager::Shown>& ShownList() {
    static std::vector<ToastManager::Shown> shown;
    return shown;
}
}  // namespace

void ToastManager::Show(const std::string& text, float duration, ResourcesType resourcesType) {
    std::vector<Shown>& shown = ShownList();
    if (shown.size() >= kMaxKept) shown.erase(shown.begin());
    shown.push_back({text, duration, resourcesType});
}

const std::vector<ToastManager::Shown>& ToastManager::ShownToasts() {
    return ShownList();
}

void ToastManager::Clear() {
    ShownList().clear();
}
