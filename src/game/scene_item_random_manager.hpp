#pragma once

#include <vector>

#include "engine/component.hpp"
#include "framework/singleton_auto_mono.hpp"
#include "game/random_msg.hpp"

// The spawner of the scene's reward pickups: once the HUD's feature gate has started it, each
// rule grows its pickups on its timer.
class SceneItemRandomManager
    : public engine::Cloneable<SceneItemRandomManager, SingletonAutoMono<SceneItemRandomManager>> {
  public:
    std::vector<RandomMsg> randomMsgs;  // one rule per kind of pickup
    bool isStartGrowAdsItems = false;   // the pickups may grow

    static void RegisterType();

    void StartRandomGrow() { isStartGrowAdsItems = true; }
    // Every rule takes its row and its first interval.
    void Start() override;
    void Update() override;
    // A pickup of the rule `configId` has paid out: the rule gets its spot `point` back.
    void PickupTaken(int configId, engine::Transform& point);
    // The rule of the ad-message row `configId`, or none.
    RandomMsg* Rule(int configId);

    template <class V>
    void Fields(V& v) {
        v("randomMsgs", randomMsgs);
    }
};
