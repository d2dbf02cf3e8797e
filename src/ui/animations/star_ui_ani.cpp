/*
 * Plays the star flight as a chain of tweens, each started by the end of the one before. FXShow
 * prepares the parts and runs the chain, about 1.2 seconds long, and Land changes the star image
 * and puts the parts away for the next flight.
 */
#include "ui/animations/star_ui_ani.hpp"

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/effect_manager.hpp"

void StarUIAni::Start() {
    StartTrans = &transform();
}

void StarUIAni::FXShow(engine::Transform& aimpos,
                       const std::vector<engine::Ref<engine::Image>>& Starimg, int index,
                       const engine::Sprite& img) {
    if (!Star_W || !Star_Y || !fx || !Effect) {
        engine::LogWarning("StarUIAni: \"" + gameObject().name() + "\" lacks a part");
        return;
    }
    using engine::tweens::Scale;
    Effect->SetActive(true);
    Star_W->transform().set_localScale(engine::Vector3::Zero());
    Star_Y->transform().set_localScale(engine::Vector3::Zero());
    engine::Transform& spark = fx->transform();
    engine::Ref<StarUIAni> self(this);
    // Held as a Ref because the by-value captures below would otherwise copy the transform itself.
    engine::Ref<engine::Transform> aim(&aimpos);
    // Each stage asks this again, since the component or one of its parts may be destroyed while a
    // tween runs.
    auto whole = [self] {
        return self && self->Star_W && self->Star_Y && self->fx && self->Effect;
    };
    // Capturing by value copies the image list and the sprite although they are reference
    // parameters, so the chain does not depend on the caller's objects living on.
    Scale(spark, 0, 0.4f).OnComplete([=] {
        if (!whole()) return;
        Scale(self->fx->transform(), 1.5f, 0.1f).OnComplete([=] {
            if (!whole()) return;
            self->fx->SetActive(true);
            Scale(self->Star_Y->transform(), 0.3f, 0.1f).SetEase(engine::EaseType::OutElastic);
            Scale(self->Star_W->transform(), 0.4f, 0.2f)
                .SetEase(engine::EaseType::OutElastic)
                .OnComplete([=] {
                    if (!whole() || !aim) return;
                    engine::Transform& f = self->fx->transform();
                    Scale(f, 0.1f, 0.5f).SetEase(engine::EaseType::Linear);
                    engine::tweens::Rotate(f, {0, 0, 360}, 0.5f).SetEase(engine::EaseType::Linear);
                    // The target position is read once, at take-off, so a target that moves during
                    // the half second is not followed.
                    engine::tweens::Move(f, aim->position(), 0.5f).OnComplete([=] {
                        if (whole()) self->Land(Starimg, index, img);
                    });
                });
        });
    });
}

// Uses Effect and fx unchecked, so it may be called only after whole() has held.
void StarUIAni::Land(const std::vector<engine::Ref<engine::Image>>& Starimg, int index,
                     const engine::Sprite& img) {
    if (index >= 0 && index < static_cast<int>(Starimg.size()) && Starimg[index])
        Starimg[index]->sprite = img.name;
    else
        engine::LogWarning("StarUIAni: no star image " + std::to_string(index));
    EffectManager::Instance().OneStarShow(index);
    Effect->SetActive(false);
    fx->SetActive(false);
    // Brings the flown part back to this object's position, where the next flight starts.
    if (StartTrans) fx->transform().set_position(StartTrans->position());
}

void StarUIAni::RegisterType() {
    engine::ComponentRegistry::Register<StarUIAni>("StarUIAni");
}
