#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/particle_system.hpp"
#include "engine/routine.hpp"
#include "framework/game_object_pool.hpp"
#include "framework/single_instance.hpp"

// The scene's visual feedback: particle bursts at world positions, pooled effects that follow a
// character, the income pop-up of every venue payment, the star effects and the VIP parking
// highlights.
class EffectManager : public SingleInstance<EffectManager> {
  public:
    // Effect templates: inactive objects of the scene content.
    engine::Ref<engine::GameObject> cash, dust, tearing, money, unlock, unlock2, angry,
        characterTrail, soul, levelUp, inspireBuff, boneAshResetSmoke;
    std::vector<engine::Ref<engine::GameObject>> corpseDeathEffects;
    std::unique_ptr<GameObjectPool> cashPool, dustPool, angryPool, characterTrailPool;
    engine::Ref<engine::GameObject> effectSpace;
    std::vector<engine::Ref<engine::ParticleSystem>> StarEffect;  // one per star of the bar
    engine::Ref<engine::ParticleSystem> StarFillEffect, offlinemoney, AdsMoneyeffect,
        AdsDiamondsEffect;
    engine::Ref<engine::GameObject> ParkVipwide, ParkVipHigh;

    template <class V>
    void Fields(V& v) {
        v("cash", cash);
        v("dust", dust);
        v("tearing", tearing);
        v("money", money);
        v("unlock", unlock);
        v("unlock2", unlock2);
        v("angry", angry);
        v("characterTrail", characterTrail);
        v("soul", soul);
        v("levelUp", levelUp);
        v("inspireBuff", inspireBuff);
        v("boneAshResetSmoke", boneAshResetSmoke);
        v("corpseDeathEffects", corpseDeathEffects);
        v("effectSpace", effectSpace);
        v("StarEffect", StarEffect);
        v("StarFillEffect", StarFillEffect);
        v("offlinemoney", offlinemoney);
        v("AdsMoneyeffect", AdsMoneyeffect);
        v("AdsDiamondsEffect", AdsDiamondsEffect);
        v("ParkVipwide", ParkVipwide);
        v("ParkVipHigh", ParkVipHigh);
    }

    void Awake() override;
    void Start() override;

    // The income pop-up of a venue payment: money particles, then the interface's part of it.
    void ShowProfitExp(engine::Vector3 pos, int amount, bool vip, float scale);
    // The interface's part of the income pop-up (the x2 or VIP head badge and the floating
    // amount), which the game's start-up fills in; unset, a payment shows its particles only.
    static inline std::function<void(engine::Vector3 pos, int amount, bool vip)> showIncomeOnHud;

    void GetMoneyExp(engine::Vector3 pos, float scale);
    void GetUnlockExp(engine::Vector3 pos, engine::Quaternion qua);
    void GetUnlockExp(engine::Vector3 pos, engine::Vector3 eulerAngles, float size);
    void GetSoulExp(engine::Vector3 pos);
    void GetLevelUpExp(engine::Vector3 pos);
    void GetBoneAshSmokeExp(engine::Vector3 pos, float size);
    void GetTearingExp(engine::Vector3 pos, engine::Quaternion rot);
    void CreateDustExp(engine::Vector3 pos);
    void CreateExp(const engine::GameObject* effect, engine::Vector3 pos,
                   engine::Quaternion rot = engine::Quaternion::Identity(), float scale = 1);
    void CreateExp(const engine::GameObject* effect, const engine::Transform& at);

    engine::GameObject* GetCashExp();
    engine::GameObject* GetAngryExp(engine::Transform& tf, engine::Vector3 pos,
                                    engine::Quaternion qua);
    engine::GameObject* GetCharacterTrailExp(engine::Transform& tf, float time);
    engine::GameObject* GetCharacterTrailExp(engine::Transform& tf);
    void HideCharacterTrail(engine::GameObject& effect);

    engine::GameObject* GetRangeCorpseDeathEffects(engine::GameObject& obj);
    engine::GameObject* CreateInspireBuff();
    engine::GameObject* CreateEffect(const engine::GameObject& effect);

    void OneStarShow(int i);
    void StarFillShow();
    void OFFlineMoneyShow();
    void AdsmoneyShow();
    void AdsDiamonesShow();

    void ParkVIPWideShow() { SetShown(ParkVipwide, true); }
    void ParkVIPWideFalse() { SetShown(ParkVipwide, false); }
    void ParkVIPHighShow() { SetShown(ParkVipHigh, true); }
    void ParkVIPHighFalse() { SetShown(ParkVipHigh, false); }

    static void RegisterType();

  private:
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    // Returns the effect after `seconds` unless it went back meanwhile (and may be out again for
    // another caller).
    engine::Routine ReturnAfter(engine::Ref<engine::GameObject> effect, GameObjectPool* pool,
                                float seconds);
    engine::Routine HideAfter(engine::Ref<engine::GameObject> object, float seconds);
    void ReturnToPool(engine::GameObject& effect, GameObjectPool& pool);

    // The number of times each pooled effect went back, so that a timed return knows whether the
    // effect it waits for is still out on the same hand-out.
    std::unordered_map<const engine::GameObject*, std::uint64_t> returns_;
};
