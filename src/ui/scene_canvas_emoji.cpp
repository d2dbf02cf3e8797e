#include "engine/transform.hpp"
#include "ui/scene_canvas.hpp"

engine::GameObject& SceneCanvas::CreateEmojiFrame(engine::Vector3 pos, EmojiType /*type*/) {
    engine::GameObject& bubble = engine::GameObject::Create("Emoji", &transform());
    bubble.transform().set_position(pos);
    return bubble;
}
