#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"

class Actor;

// The customer spawner of a world scene. So far only its place in the scene registry, the list
// of live actors it ticks each frame and each fixed step, the bouquets it hands out, copies of
// the barrow template and the family members it makes for a visitor.
class Factory : public engine::Cloneable<Factory> {
  public:
    std::vector<engine::Ref<Actor>> actorList;  // every actor appends itself at creation
    bool IsSpeedUp = false;                     // the walk-speed boost runs
    std::vector<engine::Ref<engine::GameObject>> flowerPrefabs;
    engine::Ref<engine::GameObject> barrow;                // template of the morgue doctor's barrow
    engine::Ref<engine::GameObject> visitorAcort;          // template of a visitor, with its Actor
    std::vector<engine::Ref<engine::GameObject>> variant;  // visitor character models
    std::vector<bool> variantCame;                         // per model: already seen in play
    std::vector<engine::Ref<engine::GameObject>> variantVip;  // VIP character models
    engine::Vector3 visitorCreatePoint;
    // So far only stand-ins for the intervals the reception's billboards set, in seconds: the
    // base spawn interval and the new-customer button's cooldown.
    float reduceSpawntime = 0;
    float reduceAddGuestBtnCDTime = 0;

    // A new copy of a bouquet drawn uniformly from `flowerPrefabs`; nothing when there is none.
    engine::GameObject* GetFlower();

    // Ticks the existing, active actors; the fixed step also drops destroyed ones.
    void Update() override;
    void FixedUpdate() override;
    // A new copy of the barrow template; nothing, with a log line, without a template.
    engine::GameObject* GetBarrow();
    // `count` new visitors whose models differ from model `fristindex`, drawn among the seen
    // models (the VIP ones among all VIP models); nothing, with a log line, when there are fewer
    // models than `count` or no visitor template.
    std::vector<Actor*> GetVisitors(int fristindex, int count);
    std::vector<Actor*> GetVipVisitors(int fristindex, int count);

  private:
    std::vector<Actor*> MakeFamilyVisitors(
        const std::vector<engine::Ref<engine::GameObject>>& models, const std::vector<bool>* seen,
        int fristindex, int count);
};
