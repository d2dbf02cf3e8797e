/*
 * Implements the upgrade panel's small widgets and the choice between sliding a level bar and
 * setting it at once. ShowBar puts that choice to SlidesBar, then hands the fill to the animation
 * or writes it itself.
 */
#include "ui/upgrade/upgrade_parts.hpp"

#include "engine/scene_loader.hpp"
#include "ui/widgets/progress_animation.hpp"

void BuffItem::RegisterType() {
    engine::ComponentRegistry::Register<BuffItem>("BuffItem");
}

void BuffItem::SetValue(const std::string& sprite, const std::string& value) {
    if (engine::Image* image = icon.get()) image->sprite = sprite;
    if (engine::Text* text = valueText.get()) text->set_text(value);
}

void ButtonStatus::RegisterType() {
    engine::ComponentRegistry::Register<ButtonStatus>("ButtonStatus");
}

void ButtonStatus::Show(bool selected) {
    if (engine::GameObject* o = selecteObj.get()) o->SetActive(selected);
    if (engine::GameObject* o = noSelecteObj.get()) o->SetActive(!selected);
    // Looked up on first use and kept; a failed lookup is tried again at the next Show.
    if (!btnImage) btnImage = GetComponent<engine::Image>();
    if (engine::Image* image = btnImage.get())
        image->sprite = selected ? selecteSprite : noSelecteSprite;
}

namespace upgrade_parts {

namespace {
constexpr float kBarSeconds = 0.3f;
}  // namespace

bool SlidesBar(bool sameItem, float current, float target) {
    // For the same item, 0.4 to 0.6 slides, while 0.0 to 0.2 and 0.4 to 0.4 do not.
    return sameItem && current != 0.0f && current != target;
}

void ShowBar(engine::Image* fill, ProgressAnimation* animation, bool sameItem, float target) {
    if (!fill) return;
    if (animation && SlidesBar(sameItem, fill->fillAmount(), target)) {
        animation->ShowAnimation(target, kBarSeconds);
        return;
    }
    // Stopped before the fill is set, so that a slide still running cannot overwrite the new
    // value.
    if (animation) animation->StopAnimation();
    fill->set_fillAmount(target);
    if (animation) animation->HideFx();
}

}  // namespace upgrade_parts
