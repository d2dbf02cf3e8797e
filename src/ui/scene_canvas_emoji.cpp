/*
 * Creates the bubbles over the actors and changes their picture. A new bubble gets its first
 * picture through SetEmojiPicture, the same method that changes it later.
 */
#include "engine/engine.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "framework/log.hpp"
#include "ui/scene_canvas.hpp"

engine::GameObject& SceneCanvas::CreateEmojiFrame(engine::Vector3 pos, EmojiType type) {
    const engine::GameObject* shape = emojiFrame.get();
    if (!shape) Log::Warn("SceneCanvas: no bubble template");
    engine::Transform* parent =
        shape && shape->transform().parent() ? shape->transform().parent() : &transform();
    engine::GameObject& bubble =
        shape ? engine::Instantiate(*shape, parent) : engine::GameObject::Create("Emoji", parent);
    bubble.transform().set_position(pos);
    // The picture is set while the clone of the hidden template is still inactive, so the bubble
    // does not appear with the template's own picture first.
    SetEmojiPicture(bubble, type);
    bubble.SetActive(true);
    return bubble;
}

void SceneCanvas::SetEmojiPicture(engine::GameObject& bubble, EmojiType type) {
    const engine::Transform* content = bubble.transform().Find("content");
    engine::Image* picture = content ? content->GetComponent<engine::Image>() : nullptr;
    if (!picture) return;  // a bare bubble without a template has nothing to draw
    // Without a picture set, the bubble keeps the sprite it had.
    if (const Emoji* pictures = emoji.get())
        picture->sprite = pictures->GetEmojiSprite(type).name;
    else
        Log::Warn("SceneCanvas: no bubble pictures");
}
