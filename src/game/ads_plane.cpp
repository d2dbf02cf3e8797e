/*
 * Plays one visit of the plane as two tween sequences, with a wait for the player in between.
 * StartFly stores the interaction, looks up the route points and ends in Landed, which makes the
 * plane tappable and shows the interaction's button. EndFly then sends it off once, restarts the
 * cool-down and, after the climb, calls the controller's Leave so that the queue can move on.
 * GiveUp ends the visit early when a route point is missing. The interaction kept in testcs links
 * these steps.
 */
#include "game/ads_plane.hpp"

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "game/ad_offer_hooks.hpp"
#include "game/ads_ctrl.hpp"
#include "game/layer.hpp"

namespace {

using engine::EaseType;
namespace tweens = engine::tweens;

constexpr float kDescent = 1;        // seconds from flying height to the ground
constexpr float kClimb = 1;          // seconds up to the leaving height
constexpr float kLeavingHeight = 5;  // above the ground
constexpr float kLeavingSpeed = 2;   // the animator's speed on the way out
constexpr float kBurstDelay = 0.3f;  // the HUD burst after the plane's own one
constexpr float kRewardedWait = 1;   // seconds before a rewarded plane climbs
constexpr float kAngerHeight = 3;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// The interaction of the controller's list that carries `cargo`; -1 for other cargo.
int InteractionOf(ADSTag cargo) {
    // These positions must match the order of the controller's adsSceneInteractions, because
    // EndFly restarts the cool-down of whatever entry it finds there. Position 2 belongs to no
    // plane cargo.
    switch (cargo) {
        case ADSTag::Ads_ASumOfMoney:
            return 0;
        case ADSTag::Ads_ASumOfDiamonds:
            return 1;
        case ADSTag::Ads_ASumOfCoin:
            return 3;
        default:
            return -1;
    }
}

const char* TapTagOf(ADSTag cargo) {
    switch (cargo) {
        case ADSTag::Ads_ASumOfMoney:
            return Tag::PLANEM;
        case ADSTag::Ads_ASumOfDiamonds:
            return Tag::PLANED;
        case ADSTag::Ads_ASumOfCoin:
            return Tag::PLANEC;
        default:
            return nullptr;
    }
}

}  // namespace

void adsplane::RegisterType() {
    engine::ComponentRegistry::Register<adsplane>("adsplane");
}

// The tag goes on the object that holds the collider found, which need not be the plane's own
// object. Without a collider nothing is tagged.
void adsplane::SetTapTag(const char* tag) {
    if (engine::Collider* collider = gameObject().GetComponentInChildren<engine::Collider>(true))
        collider->gameObject().set_tag(tag);
}

void adsplane::StartFly(AdsItems& interaction) {
    // Stored before the points are checked, since GiveUp needs the interaction to free the queue.
    testcs = &interaction;
    nowdas1 = interaction.Ads_tag;
    AdOfferHooks* hooks = AdOfferHooks::Current();
    engine::Transform* root = hooks ? hooks->AdsRoot() : nullptr;
    airportTrans = root ? root->Find("PlanePos/airport") : nullptr;
    EndTrans = root ? root->Find("PlanePos/end") : nullptr;
    StartTrans = root ? root->Find("PlanePos/Start") : nullptr;
    if (!airportTrans || !EndTrans || !StartTrans) {
        Log::Warn("adsplane: the scene has no \"Ads/PlanePos\" airport, end and start points");
        GiveUp();
        return;
    }
    engine::Transform& self = transform();
    // The first leg below keeps the start point's height: from a height of 12 the plane crosses to
    // the airport's x and z at 12, then drops to 0 within kDescent.
    self.set_position(StartTrans->position());
    endcomplete = false;
    SetShown(Effectfly, true);
    SetShown(EffectStop, false);
    const engine::Vector3 airport = airportTrans->position();
    // The callbacks run seconds later, when the plane may be gone, so each tests this reference
    // before use.
    engine::Ref<adsplane> me(this);
    tweens::NewSequence()
        .Append(tweens::Move(self, {airport.x, self.position().y, airport.z}, time)
                    .SetEase(EaseType::Linear))
        .AppendCallback([me] {
            if (me && me->planeani) me->planeani->speed = 1;
        })
        .Append(tweens::MoveY(self, 0, kDescent).SetEase(EaseType::Linear))
        .AppendCallback([me] {
            if (me) me->Landed();
        })
        .SetTarget(&self);
}

void adsplane::Landed() {
    // Stops the animation while the plane stands; EndFly switches the animator on again.
    if (engine::Animator* animator = planeani.get()) animator->set_enabled(false);
    SetShown(Effectfly, false);
    SetShown(EffectStop, true);
    if (const char* tag = TapTagOf(nowdas1)) SetTapTag(tag);
    if (AdsItems* interaction = testcs.get()) interaction->BtnShow();
}

void adsplane::GiveUp() {
    if (AdsItems* interaction = testcs.get()) {
        // The interaction stopped its clock when it was queued. Without this line the clock would
        // stay stopped, and without Leave the queue would wait for a plane that never lands.
        interaction->IsEnable = true;
        if (AdsCtrl* ctrl = interaction->ctrl.get()) ctrl->Leave();
    }
    endcomplete = true;
    engine::Destroy(&gameObject());
}

void adsplane::EndFly(bool rewarded) {
    // A leaving plane is no longer the interaction's: a second end would end the next one.
    if (leaving_) return;
    leaving_ = true;
    SetTapTag("Untagged");
    // A plane without its animator leaves all the same: it must not hold the queue.
    if (engine::Animator* animator = planeani.get()) {
        animator->set_enabled(true);
        animator->speed = 1;
    }
    SetShown(Effectfly, true);
    SetShown(EffectStop, false);
    engine::Ref<adsplane> me(this);
    // A declined plane climbs at once and frees the queue after 1 second (kClimb); a rewarded one
    // waits kRewardedWait first and frees it after 2.
    float wait = 0;
    if (rewarded) {
        wait = kRewardedWait;
        engine::ParticleSystem* burst = nullptr;
        void (adsplane::*hudBurst)() = nullptr;
        // Money and diamonds have a burst at the plane and a later one on the HUD; diamonds use
        // Effectcoins for theirs. Coins have neither, but the plane still waits.
        if (nowdas1 == ADSTag::Ads_ASumOfMoney) {
            burst = Effectmoney.get();
            hudBurst = &adsplane::moneyEffect;
        } else if (nowdas1 == ADSTag::Ads_ASumOfDiamonds) {
            burst = Effectcoins.get();
            hudBurst = &adsplane::DiamondsEffect;
        }
        if (burst) burst->Play();
        if (hudBurst)
            tweens::NewSequence()
                .AppendInterval(kBurstDelay)
                .AppendCallback([me, hudBurst] {
                    if (adsplane* plane = me.get()) (plane->*hudBurst)();
                })
                .SetTarget(this);
    } else {
        angry();
    }
    AdsCtrl* ctrl = testcs ? testcs->ctrl.get() : nullptr;
    // Restarts the clock while the plane is still leaving. Cargo with position -1, or a list too
    // short for the position, changes nothing.
    const int index = InteractionOf(nowdas1);
    if (ctrl && index >= 0 && index < static_cast<int>(ctrl->adsSceneInteractions.size()))
        if (AdsSceneInteraction* interaction = ctrl->adsSceneInteractions[index].get())
            interaction->IsEnable = true;
    engine::Transform& self = transform();
    tweens::NewSequence()
        .AppendInterval(wait)
        .Append(tweens::MoveY(self, kLeavingHeight, kClimb).SetEase(EaseType::Linear))
        .AppendCallback([me] {
            adsplane* plane = me.get();
            if (!plane) return;
            if (engine::Animator* a = plane->planeani.get()) a->speed = kLeavingSpeed;
            AdsItems* served = plane->testcs.get();
            // Called between the climb and the long flight out, so the queue doesn't wait another
            // endtime seconds.
            if (AdsCtrl* owner = served ? served->ctrl.get() : nullptr) owner->Leave();
        })
        .Append(tweens::Move(self, EndTrans ? EndTrans->position() : self.position(), endtime)
                    .SetEase(EaseType::Linear))
        .AppendCallback([me] {
            adsplane* plane = me.get();
            if (!plane) return;
            plane->endcomplete = true;
            if (plane->StartTrans) plane->transform().set_position(plane->StartTrans->position());
            engine::Destroy(&plane->gameObject(), engine::Time::deltaTime());
        })
        .SetTarget(&self);
}

void adsplane::angry() {
    // Without emjioTrans the effect is anchored to the plane itself.
    engine::Transform* anchor = emjioTrans ? emjioTrans.get() : &transform();
    EffectManager::Instance().GetAngryExp(*anchor,
                                          anchor->position() + engine::Vector3{0, kAngerHeight, 0},
                                          engine::Quaternion::Identity());
}

void adsplane::moneyEffect() {
    EffectManager::Instance().AdsmoneyShow();
}

void adsplane::DiamondsEffect() {
    EffectManager::Instance().AdsDiamonesShow();
}
