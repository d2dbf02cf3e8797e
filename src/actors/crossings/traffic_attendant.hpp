#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"

// A stand-alone counter of every hearse in its zone: from the maxCount-th on it blocks its
// blocker (its first child), looking again every 0.2 s until the count falls below.
class TrafficAttendant : public engine::Cloneable<TrafficAttendant> {
  public:
    engine::Ref<engine::GameObject> region;
    int count = 0;
    int maxCount = 4;

    template <class V>
    void Fields(V& v) {
        v("maxCount", maxCount);
    }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    static bool Counts(engine::Collider& other);
    void Check();
    engine::Routine CheckLater();
};
