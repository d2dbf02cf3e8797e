/*
 * Shows effects in three ways. One-off bursts go from a template through CreateExp to the particle
 * emitter. Cash, anger and trail effects are borrowed from pools built in Start, and go back
 * through ReturnToPool, either by a timed coroutine or by an explicit hide. Other effects are
 * instantiated for the caller or are scene objects switched on and off. The pooled paths share a
 * count of returns per object, which lets a late timer recognise that its loan is over.
 */
#include "framework/effect_manager.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "framework/particle_template.hpp"
#include "framework/ui_effect.hpp"

namespace {

// An unset template gives no pool, and the getters then return null, so their callers have to
// expect that.
std::unique_ptr<GameObjectPool> MakePool(const engine::Ref<engine::GameObject>& effect) {
    if (!effect) return nullptr;
    return std::make_unique<GameObjectPool>(effect.get());
}

}  // namespace

void EffectManager::Awake() {
    // A space assigned in the scene content is kept; otherwise CreateEffect gets a new object to
    // put its copies under.
    if (!effectSpace) effectSpace = &engine::GameObject::Create("EffectSpace");
}

void EffectManager::Start() {
    cashPool = MakePool(cash);
    dustPool = MakePool(dust);
    angryPool = MakePool(angry);
    characterTrailPool = MakePool(characterTrail);
}

void EffectManager::ShowProfitExp(engine::Vector3 pos, int amount, bool vip, float scale) {
    GetMoneyExp(pos, scale);
    if (showIncomeOnHud) showIncomeOnHud(pos, amount, vip);
}

// An unset template arrives here as null and shows nothing, which is why the functions for single
// effects pass their Ref's pointer on unchecked. The scale applies equally to all three axes.
void EffectManager::CreateExp(const engine::GameObject* effect, engine::Vector3 pos,
                              engine::Quaternion rot, float scale) {
    if (!effect) return;
    ParticleTemplate::Emit(*effect, pos, rot, engine::Vector3::One() * scale);
}

void EffectManager::CreateExp(const engine::GameObject* effect, const engine::Transform& at) {
    if (effect) ParticleTemplate::Emit(*effect, at);
}

void EffectManager::GetMoneyExp(engine::Vector3 pos, float scale) {
    CreateExp(money.get(), pos, engine::Quaternion::Identity(), scale);
}

void EffectManager::GetUnlockExp(engine::Vector3 pos, engine::Quaternion qua) {
    engine::Vector3 e = qua.EulerAngles();
    // Turns the template relative to the given rotation, in degrees: angles of (0, 90, 0) become
    // (-90, 270, 0).
    CreateExp(unlock.get(), pos, engine::Quaternion::Euler(e.x - 90, e.y + 180, e.z));
}

void EffectManager::GetUnlockExp(engine::Vector3 pos, engine::Vector3 eulerAngles, float size) {
    CreateExp(unlock2.get(), pos, engine::Quaternion::Euler(eulerAngles), size);
}

void EffectManager::GetSoulExp(engine::Vector3 pos) {
    CreateExp(soul.get(), pos, engine::Quaternion::Euler(0, 0, -90));
}

void EffectManager::GetLevelUpExp(engine::Vector3 pos) {
    CreateExp(levelUp.get(), pos);
}

void EffectManager::GetBoneAshSmokeExp(engine::Vector3 pos, float size) {
    CreateExp(boneAshResetSmoke.get(), pos, engine::Quaternion::Identity(), size);
}

void EffectManager::GetTearingExp(engine::Vector3 pos, engine::Quaternion rot) {
    CreateExp(tearing.get(), pos, rot);
}

void EffectManager::CreateDustExp(engine::Vector3 pos) {
    CreateExp(dust.get(), pos);
}

// Lends a pooled effect under the manager's own transform for 3 seconds. The caller must not keep
// the pointer longer, as the same object may then be handed to someone else.
engine::GameObject* EffectManager::GetCashExp() {
    engine::GameObject* effect = cashPool ? cashPool->GetGameObject(transform()) : nullptr;
    if (effect) StartCoroutine(ReturnAfter(effect, cashPool.get(), 3));
    return effect;
}

engine::GameObject* EffectManager::GetAngryExp(engine::Transform& tf, engine::Vector3 pos,
                                               engine::Quaternion qua) {
    engine::GameObject* effect = angryPool ? angryPool->GetGameObject(tf) : nullptr;
    if (!effect) return nullptr;
    // The parent is set before the position and rotation, so that reparenting cannot disturb the
    // final placement.
    effect->transform().SetParent(&tf);
    effect->transform().set_position(pos);
    effect->transform().set_rotation(qua);
    StartCoroutine(ReturnAfter(effect, angryPool.get(), 3));
    return effect;
}

// The timed loan may end early through HideCharacterTrail; the timer then finds a changed return
// count and does nothing.
engine::GameObject* EffectManager::GetCharacterTrailExp(engine::Transform& tf, float time) {
    engine::GameObject* effect = GetCharacterTrailExp(tf);
    if (effect) StartCoroutine(ReturnAfter(effect, characterTrailPool.get(), time));
    return effect;
}

// Starts no timer: the trail stays out until the caller passes it to HideCharacterTrail.
engine::GameObject* EffectManager::GetCharacterTrailExp(engine::Transform& tf) {
    engine::GameObject* effect =
        characterTrailPool ? characterTrailPool->GetGameObject(tf) : nullptr;
    if (!effect) return nullptr;
    effect->transform().SetParent(&tf);
    // Relative to the character, so the trail keeps this offset as the character moves.
    effect->transform().set_localPosition({0, 1, -0.15f});
    return effect;
}

void EffectManager::HideCharacterTrail(engine::GameObject& effect) {
    if (characterTrailPool) ReturnToPool(effect, *characterTrailPool);
}

// Every return must come through here. Going to the pool directly would leave the count unchanged,
// and a pending timer could take the effect from its next user. Moving it under the manager also
// detaches it from the character, whose destruction would otherwise take the pooled object along.
void EffectManager::ReturnToPool(engine::GameObject& effect, GameObjectPool& pool) {
    ++returns_[&effect];
    effect.transform().SetParent(&transform());
    pool.RemoveGameObject(effect);
}

engine::Routine EffectManager::ReturnAfter(engine::Ref<engine::GameObject> effect,
                                           GameObjectPool* pool, float seconds) {
    // Read before the wait to mark this loan. Say the count is 4 and the trail is hidden early,
    // making it 5, then lent again: when the first timer ends, 5 differs from 4 and the new user
    // keeps the trail.
    const std::uint64_t returnsBefore = returns_[effect.get()];
    co_await engine::WaitForSeconds{seconds};
    if (effect && pool && returns_[effect.get()] == returnsBefore) ReturnToPool(*effect, *pool);
}

// Places a random effect under the first child of `obj`, so an object without children gets none.
// The copy belongs to no pool and no timer here removes it.
engine::GameObject* EffectManager::GetRangeCorpseDeathEffects(engine::GameObject& obj) {
    if (corpseDeathEffects.empty() || obj.transform().childCount() == 0) {
        engine::LogWarning("EffectManager::GetRangeCorpseDeathEffects: nothing to place on \"" +
                           obj.name() + "\"");
        return nullptr;
    }
    // The upper bound has to be exclusive: with 4 effects the last valid index is 3.
    int pick = engine::Random::Current().Range(0, static_cast<int>(corpseDeathEffects.size()));
    const engine::GameObject* effect = corpseDeathEffects[pick].get();
    if (!effect) return nullptr;
    engine::GameObject& copy = engine::Instantiate(*effect, obj.transform().GetChild(0));
    // Templates are inactive, and the copy starts out the same way.
    copy.SetActive(true);
    return &copy;
}

engine::GameObject* EffectManager::CreateInspireBuff() {
    return inspireBuff ? CreateEffect(*inspireBuff) : nullptr;
}

// Unlike the corpse effects, the copy is not switched on here, so its active state is still that
// of the template.
engine::GameObject* EffectManager::CreateEffect(const engine::GameObject& effect) {
    return &engine::Instantiate(effect, effectSpace ? &effectSpace->transform() : nullptr);
}

void EffectManager::OneStarShow(int i) {
    if (i < 0 || i >= static_cast<int>(StarEffect.size()) || !StarEffect[i]) {
        engine::LogWarning("EffectManager::OneStarShow: no star effect " + std::to_string(i));
        return;
    }
    engine::ParticleSystem& star = *StarEffect[i];
    star.gameObject().SetActive(true);
    // Clears particles left from an earlier show, so that Play starts the burst afresh.
    star.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    star.Play();
    StartCoroutine(HideAfter(&star.gameObject(), 2));
}

engine::Routine EffectManager::HideAfter(engine::Ref<engine::GameObject> object, float seconds) {
    // The star may be destroyed during the wait, hence the Ref and the test after it.
    co_await engine::WaitForSeconds{seconds};
    if (object) object->SetActive(false);
}

void EffectManager::StarFillShow() {
    if (!StarFillEffect) return;
    StarFillEffect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    StarFillEffect->Play();
}

void EffectManager::OFFlineMoneyShow() {
    UIEffect::Instance().ShowMoney();
}

void EffectManager::AdsmoneyShow() {
    UIEffect::Instance().ShowMoney();
}

void EffectManager::AdsDiamonesShow() {
    UIEffect::Instance().ShowDiamond();
}

// An unset object is ignored, so the parking highlights may be missing from a scene.
void EffectManager::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void EffectManager::RegisterType() {
    engine::ComponentRegistry::Register<EffectManager>("EffectManager");
}
