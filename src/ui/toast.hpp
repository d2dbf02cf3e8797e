#pragma once

#include <string>
#include <vector>

#include "data/enums.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/toast_manager.hpp"
#include "ui/icons.hpp"

// One icon of the toast: the object shown for a resource type.
struct RewardIcon {
    ResourcesType rewardType = ResourcesType::None;
    engine::Ref<engine::GameObject> iconObj;

    template <class V>
    void Fields(V& v) {
        v("rewardType", rewardType);
        v("iconObj", iconObj);
    }
};

// The HUD's toast: a message that fades in, holds and fades out, one at a time. It runs on
// unscaled time, so a toast shown while the game stands still still ends.
class Toast : public engine::Cloneable<Toast, ToastView> {
  public:
    float fadeDuration = 0.2f;
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::Text> toastText;  // its child "Image" shows the sprite of a refusal
    engine::Sprite diamond;
    engine::Sprite money;
    std::vector<RewardIcon> tipIcons;

    template <class V>
    void Fields(V& v) {
        v("fadeDuration", fadeDuration);
        v("cg", cg);
        v("toastText", toastText);
        v("diamond", diamond);
        v("money", money);
        v("tipIcons", tipIcons);
    }
    static void RegisterType();

    // Dropped while a toast shows.
    void ShowToast(const std::string& text, float duration, ResourcesType resourcesType) override;
    // Fits the element to `str` and shows the icon of `resourcesType`; without one, the refusals
    // for money, diamonds and coins show their sprite.
    void SetText(engine::Text& element, const std::string& str, ResourcesType resourcesType);

  private:
    engine::Routine Play(std::string text, float duration);
    engine::Routine Fade(float from, float to);
    void SetAlpha(float alpha);
};
