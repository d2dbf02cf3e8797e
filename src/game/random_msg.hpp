#pragma once

#include "data/world_records.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

// The spawn rule of one kind of scene pickup: copies of `itemTemplate` grow on the free children
// of `pointListRoot`, timed by the ad-message row `configId`, at most `maxCount` at once.
struct RandomMsg {
    // The ad-message rows whose pickups the A/B values "scene_diamond" and "scene_coin" switch off.
    static constexpr int kDiamondsRow = 2;
    static constexpr int kCoinRow = 8;

    // ---- authored ----
    int configId = 0;
    int maxCount = 0;
    engine::Ref<engine::GameObject> itemTemplate;
    engine::Ref<engine::Transform> pointListRoot;  // each child is one free spot

    // ---- state ----
    int curCount = 0;  // pickups of this rule lying now
    bool isFirst = true;
    float timer = 0;        // seconds since the last spawn attempt
    float curDuration = 0;  // the current interval
    ADSMessage message;
    bool hasMessage = false;  // the row of `configId` was found; without it the rule stays idle
    engine::Ref<engine::Transform> parent;  // holds the pickups and the spots they took

    // At the spawner's start: the row, the first interval, the template hidden.
    void IninValue(engine::Transform& spawner);
    // One frame: the interval runs while there is room for a pickup, else starts again.
    void OnUpdate();
    // The interval has passed: the next interval, and a pickup on a free spot drawn at random.
    void Grow();
    // A pickup of this rule has paid out: its spot is free again.
    void Taken(engine::Transform& point);

    template <class V>
    void Fields(V& v) {
        v("configId", configId);
        v("maxCount", maxCount);
        v("itemTemplate", itemTemplate);
        v("pointListRoot", pointListRoot);
    }
};
