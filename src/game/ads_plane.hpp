#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "game/ads_items.hpp"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

// The ad plane of a scene interaction: it flies in from the start point, lands at the airport
// point with its cargo (money, diamonds or coins), waits to be tapped, and leaves for the end
// point, happy with its effects when the ad was watched, angry when not.
class adsplane : public engine::Cloneable<adsplane> {
  public:
    static void RegisterType();

    engine::Ref<engine::Transform> airportTrans, EndTrans, StartTrans;  // found when it starts
    engine::Ref<engine::Animator> planeani;
    engine::Ref<engine::GameObject> Effectfly, EffectStop;  // flying and standing effects
    engine::Ref<engine::ParticleSystem> Effectmoney, Effectcoins;
    engine::Ref<engine::Transform> emjioTrans;  // the anger effect shows above it
    bool endcomplete = true;
    float time = 5;                       // seconds to the landing point
    float endtime = 7.5;                  // seconds to the end point
    ADSTag nowdas1 = ADSTag::Ads_Double;  // the cargo
    engine::Ref<AdsItems> testcs;         // the interaction it serves

    // Flies in for `interaction` from "Ads/PlanePos/Start" to "Ads/PlanePos/airport" and lands;
    // the landed plane can be tapped and the interaction's button shows.
    void StartFly(AdsItems& interaction);
    // Leaves (once, with or without its animator): with the reward's effects when `rewarded`,
    // else angry. Its interaction's cool-down runs again, and the controller hears that the
    // interaction has ended as soon as the plane has climbed.
    void EndFly(bool rewarded);
    // The anger effect above the plane.
    void angry();
    void moneyEffect();
    void DiamondsEffect();

    template <class V>
    void Fields(V& v) {
        v("planeani", planeani);
        v("Effectfly", Effectfly);
        v("EffectStop", EffectStop);
        v("Effectmoney", Effectmoney);
        v("Effectcoins", Effectcoins);
        v("emjioTrans", emjioTrans);
        v("time", time);
        v("endtime", endtime);
    }

  private:
    void Landed();
    void SetTapTag(const char* tag);
    // Leaves at once when the scene lacks a point: the interaction must not hold the queue.
    void GiveUp();
    bool leaving_ = false;
};
