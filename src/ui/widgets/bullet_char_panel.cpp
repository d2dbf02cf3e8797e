/*
 * Shows a mood picture by cloning a template image and keeping a reference to the clone, so that
 * the next call can destroy it before making another.
 */
#include "ui/widgets/bullet_char_panel.hpp"

#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/log.hpp"
#include "ui/widgets/random_pick.hpp"

void BulletCharPanel::RegisterType() {
    engine::ComponentRegistry::Register<BulletCharPanel>("BulletCharPanel");
}

void BulletCharPanel::ShowEmoji(bool isHappy) {
    const engine::Sprite* sprite = RandomPick(isHappy ? happySprite : badSprite);
    const engine::Image* image = emojiImage.get();
    // Both are checked before the old copy is destroyed, so a failed call leaves the earlier
    // picture up.
    if (!sprite || !image) {
        Log::Warn(image ? "BulletCharPanel: no pictures of that mood"
                        : "BulletCharPanel: no template image");
        return;
    }
    if (engine::GameObject* shown = emoji.get()) engine::Destroy(shown);
    engine::GameObject& copy =
        engine::Instantiate(image->gameObject(), image->transform().parent());
    if (auto* picture = copy.GetComponent<engine::Image>()) {
        picture->sprite = sprite->name;
        picture->rectTransform().set_sizeDelta(sprite->size);
    }
    // Needed when the template itself is kept inactive.
    copy.SetActive(true);
    emoji = copy;
}
