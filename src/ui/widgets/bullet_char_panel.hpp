#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/image.hpp"

// The HUD's reaction bubble: a happy or an unhappy picture at random, shown in a copy of the
// template image, one at a time.
class BulletCharPanel : public engine::Cloneable<BulletCharPanel> {
  public:
    engine::Ref<engine::Image> emojiImage;  // the template, beside its copy
    std::vector<engine::Sprite> happySprite, badSprite;
    engine::Ref<engine::GameObject> emoji;  // the copy shown, or nothing

    template <class V>
    void Fields(V& v) {
        v("emojiImage", emojiImage);
        v("happySprite", happySprite);
        v("badSprite", badSprite);
    }
    static void RegisterType();

    // Replaces the shown copy by a new one with a random picture of the mood at its own size.
    // Nothing changes without a picture of that mood or without a template.
    void ShowEmoji(bool isHappy);
};
