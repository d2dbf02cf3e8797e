/*
 * Animates a bar towards the next unlock row and swaps the locked face for the unlocked one when
 * it fills. PlayUnlockAnimation asks UnlockManager for the two fractions and starts Fill, which
 * moves the bar a little each frame.
 */
#include "buildings/lock/unlock_plane.hpp"

#include <algorithm>
#include <string>

#include "buildings/lock/unlock_manager.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"
#include "framework/resources_load_manager.hpp"

void UnlockPlane::RegisterType() {
    engine::ComponentRegistry::Register<UnlockPlane>("UnlockPlane");
}

void UnlockPlane::ShowUnlockPlane() {
    if (plane) plane->SetActive(true);
}

void UnlockPlane::HideUnlockPlane() {
    if (plane) plane->SetActive(false);
}

void UnlockPlane::InitUnlockData(const LevelData& /*levelData*/) {
    const engine::Sprite sprite = ResourcesLoadManager::Instance().GetSprite(kSpriteName);
    if (!sprite) {
        Log::Warn(std::string("UnlockPlane: no sprite ") + kSpriteName + " in the asset registry");
        return;
    }
    for (engine::Image* image : {unlockBgImage.get(), unlockImage.get()})
        if (image) image->sprite = sprite.name;
}

void UnlockPlane::PlayUnlockAnimation(int level) {
    const auto progress = UnlockManager::GetCurLevelUnlockProgress(level);
    // Without a step to show, the bar and both faces stay as they are.
    if (!progress) return;
    StartCoroutine(Fill(progress->first, progress->second));
}

engine::Routine UnlockPlane::Fill(float from, float to) {
    float remaining = kFillSeconds;
    while (remaining > 0) {
        remaining -= engine::Time::deltaTime();
        // Elapsed seconds serve directly as the fraction, which works because kFillSeconds is 1.
        // From 0.4 to 0.6, half a second gives 0.5; a last step past one second is clamped and
        // lands on 0.6.
        if (unlockImage)
            unlockImage->set_fillAmount(from + std::clamp(kFillSeconds - remaining, 0.0f, 1.0f) *
                                                   (to - from));
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    if (to >= 1) {
        if (lockUI) lockUI->SetActive(false);
        if (unlockUI) unlockUI->SetActive(true);
    }
}
