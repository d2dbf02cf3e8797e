/*
 * Shows a message by activating the toast's object, fitting the text and its icon, then running a
 * coroutine that fades in, waits, fades out and deactivates the object. The object's active flag
 * doubles as the busy mark: ShowToast returns early while it is set, and the end of Play clears
 * it.
 */
#include "ui/toast.hpp"

#include <algorithm>
#include <utility>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/game_util.hpp"

namespace {

enum class RefusalSprite { None, Money, Diamond };

// Whether `str` is the text of the toast key `key` in the player's language.
bool IsTextOf(const std::string& str, const std::string& key) {
    // The match is on the whole localized text, and an empty key matches nothing, not even an
    // empty message.
    return !key.empty() && str == dialog::Localized(key);
}

// The refusals that carry a sprite, told by the text of their key.
RefusalSprite SpriteOfRefusal(const std::string& str) {
    const UIToastData& keys = DataCenter::Instance().Ltext.uIToastData;
    if (IsTextOf(str, keys.Toast_NO_MONEY)) return RefusalSprite::Money;
    if (IsTextOf(str, keys.Toast_NO_DIAMOND) || IsTextOf(str, keys.Toast_NO_COIN))
        return RefusalSprite::Diamond;
    return RefusalSprite::None;
}

}  // namespace

void Toast::RegisterType() {
    engine::ComponentRegistry::Register<Toast>("Toast");
}

void Toast::ShowToast(const std::string& text, float duration, ResourcesType resourcesType) {
    if (gameObject().activeSelf()) return;
    gameObject().SetActive(true);
    if (engine::Text* element = toastText.get()) SetText(*element, text, resourcesType);
    StartCoroutine(Play(text, duration));
}

void Toast::SetText(engine::Text& element, const std::string& str, ResourcesType resourcesType) {
    // The measured width is truncated to whole pixels; one more keeps the text on one line.
    if (auto* rect = element.gameObject().GetComponent<engine::RectTransform>())
        rect->set_sizeDelta({static_cast<float>(GameUtil::CalculateLengthOfText(str, element) + 1),
                             rect->sizeDelta().y});
    // Hidden before anything is chosen, because the early returns below would otherwise leave the
    // last toast's sprite on view.
    engine::Transform* imageObject = element.transform().Find("Image");
    if (imageObject) imageObject->gameObject().SetActive(false);
    // Each icon is switched on or off, so one left from an earlier toast goes out here.
    for (const RewardIcon& icon : tipIcons)
        dialog::SetActive(icon.iconObj, icon.rewardType == resourcesType);
    if (resourcesType != ResourcesType::None || !imageObject) return;

    auto* image = imageObject->gameObject().GetComponent<engine::Image>();
    if (!image) return;
    switch (SpriteOfRefusal(str)) {
        case RefusalSprite::Money:
            image->sprite = money.name;
            break;
        case RefusalSprite::Diamond:
            image->sprite = diamond.name;
            if (auto* rect = imageObject->gameObject().GetComponent<engine::RectTransform>())
                if (diamond) rect->set_sizeDelta(diamond.size);
            break;
        case RefusalSprite::None:
            return;
    }
    imageObject->gameObject().SetActive(true);
}

// The text is taken by value because the coroutine outlives the call to ShowToast, whose argument
// is only a reference.
engine::Routine Toast::Play(std::string text, float duration) {
    engine::Text* element = toastText.get();
    const engine::Color colour = element ? element->color() : engine::Color::White();
    if (element) element->set_text(std::move(text));
    co_await Fade(0, 1);
    co_await engine::WaitForSecondsRealtime{duration};
    co_await Fade(1, 0);
    // The text element is looked up again, since it may have gone during the waits.
    if (engine::Text* live = toastText.get()) live->set_color(colour);
    gameObject().SetActive(false);
}

engine::Routine Toast::Fade(float from, float to) {
    SetAlpha(from);
    // With a fadeDuration of 0.2 and frames of 0.06 seconds, a fade from 0 to 1 writes 0, 0.3,
    // 0.6, 0.9 and then 1, as 0.24 / 0.2 is clamped. A duration of zero or less skips the loop and
    // goes straight to the end value.
    for (float counter = 0; counter < fadeDuration;) {
        co_await engine::NextFrame{};
        counter += engine::Time::unscaledDeltaTime();
        const float t = fadeDuration > 0 ? std::clamp(counter / fadeDuration, 0.0f, 1.0f) : 1.0f;
        SetAlpha(from + (to - from) * t);
    }
    SetAlpha(to);
}

void Toast::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = cg.get()) group->set_alpha(alpha);
}
