/*
 * Animates a pooled income text: Anishow finds the text, FlyTo starts the move, fade and shrink
 * together, and the shrink's end returns the object to the pool.
 */
#include "ui/animations/profit_ani.hpp"

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "ui/play_ui.hpp"

void ProfitAni::Anishow() {
    if (!text && transform().childCount() > 0)
        text = transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    if (!text) {
        engine::LogWarning("ProfitAni: no text on \"" + gameObject().name() + "\"");
        return;
    }
    FlyTo(*text, text->color());
}

void ProfitAni::FlyTo(engine::Graphic& graphic, engine::Color c) {
    engine::Transform& t = graphic.transform();
    engine::Vector3 p = t.localPosition();
    t.set_localPosition({p.x, 10, p.z});
    // Starts transparent with the given colour, so the first fade has something to bring in.
    graphic.set_color({c.r, c.g, c.b, 0});

    // Delay and move add up to 3 seconds, the length of the shrink below. The text is already
    // invisible after about 1.1 seconds: 0.1 in, 0.5 waiting, 0.5 out.
    engine::tweens::LocalMoveY(t, 0, 2.5f).SetDelay(0.5f);
    engine::Ref<engine::Graphic> faded(&graphic);
    engine::tweens::Fade(graphic, 1, 0.1f).OnComplete([faded] {
        if (faded) engine::tweens::Fade(*faded, 0, 0.5f).SetDelay(0.5f);
    });
    engine::Ref<engine::GameObject> self(&gameObject());
    engine::tweens::Scale(transform(), 0, 3).OnComplete([self] {
        PlayUI* hud = self ? PlayUI::Current() : nullptr;
        if (hud && hud->addCoinTextPool) hud->addCoinTextPool->RemoveGameObject(*self);
    });
}

void ProfitAni::RegisterType() {
    engine::ComponentRegistry::Register<ProfitAni>("ProfitAni");
}
