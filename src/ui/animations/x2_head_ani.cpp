/*
 * Pops up a badge as either a picture or a multiplier text, lets it rise and fade, then hands it
 * back to a pool. Both entry methods hide the other graphic, reset the position of their own and
 * end in FlyTo, which runs the tween and books the return.
 */
#include "ui/animations/x2_head_ani.hpp"

#include <charconv>

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "framework/world_controller.hpp"
#include "game/world.hpp"
#include "ui/play_ui.hpp"

namespace {
constexpr float kBackToPool = 3;
}

std::string X2HeadAni::MultipleText(float number) {
    // The shortest form of a float fits well within 32 characters. to_chars writes no terminating
    // zero, so the string is built from the range up to result.ptr.
    char digits[32];
    auto result = std::to_chars(digits, digits + sizeof digits, number);
    return "x" + std::string(digits, result.ptr);
}

void X2HeadAni::Anishowimg() {
    if (!img) return;
    if (text) text->gameObject().SetActive(false);
    img->gameObject().SetActive(true);
    // An earlier flight leaves the graphic at y 1.2 with alpha 0, so a reused badge must start
    // from zero again.
    img->transform().set_localPosition(engine::Vector3::Zero());
    FlyTo(*img, img->color());
}

void X2HeadAni::Anishowtext(float number) {
    if (!text) return;
    text->set_text(MultipleText(number));
    if (img) img->gameObject().SetActive(false);
    text->gameObject().SetActive(true);
    text->transform().set_localPosition(engine::Vector3::Zero());
    FlyTo(*text, text->color());
}

// The badge goes back through the game controller's delayed call, so that it returns whether or
// not it is active now or later.
void X2HeadAni::FlyTo(engine::Graphic& graphic, engine::Color c) {
    graphic.set_color(c);
    engine::Transform& t = graphic.transform();
    // The joined fades run beside their moves, so the flight lasts 0.5 + 0.2 + 0.5 = 1.2 s and is
    // over well before the 3 s return.
    engine::tweens::NewSequence()
        .Append(engine::tweens::LocalMoveY(t, 0.5f, 0.5f))
        .Join(engine::tweens::Fade(graphic, 1, 0.1f))
        .AppendInterval(0.2f)
        .Append(engine::tweens::LocalMoveY(t, 1.2f, 0.5f))
        .Join(engine::tweens::Fade(graphic, 0, 0.5f))
        .SetTarget(&graphic);

    World* world = World::Current();
    if (!world) {
        engine::LogWarning("X2HeadAni: no game controller to take \"" + gameObject().name() +
                           "\" back to its pool");
        return;
    }
    engine::Ref<engine::GameObject> self(&gameObject());
    world->controller().DelayAction(kBackToPool, [self] {
        // The badge may be gone when the delay ends, and the HUD is looked up only then, so both
        // are checked here.
        PlayUI* hud = self ? PlayUI::Current() : nullptr;
        if (hud && hud->addX2Pool) hud->addX2Pool->RemoveGameObject(*self);
    });
}

void X2HeadAni::RegisterType() {
    engine::ComponentRegistry::Register<X2HeadAni>("X2HeadAni");
}
