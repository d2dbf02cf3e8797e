#pragma once

#include "engine/component.hpp"

class ZebraCross;

// A counting zone of a crossing. A side zone counts every actor waiting in it; the centre zone
// counts one flow at a time (ordinary hearses, or walkers heavier than a VIP visitor) and
// ignores the other flow while it is on the crossing. Each fixed step it reports to the crossing.
class ZebraCrossTrigger : public engine::Cloneable<ZebraCrossTrigger> {
  public:
    bool IsCenter = true;
    float number = 0;  // actors counted inside
    engine::Ref<ZebraCross> zebraCross;
    int nowtype = 0;  // the flow the centre counts: 1 hearses, 2 walkers, 0 none

    template <class V>
    void Fields(V& v) {
        v("IsCenter", IsCenter);
    }

    void Awake() override;
    void FixedUpdate() override { Report(); }
    void OnTriggerEnter(engine::Collider& other) override { Count(other, +1); }
    void OnTriggerExit(engine::Collider& other) override { Count(other, -1); }

  private:
    void Count(engine::Collider& other, int step);
    void CountAtCenter(engine::Collider& other, int step);
    void Report();
};
