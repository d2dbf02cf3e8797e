#pragma once

#include "engine/component.hpp"

class ZebraCross;

// A zone beyond a crossing that counts one flow: ordinary hearses on the road side; on the path
// side the carried coffins, or every actor with CustomerLeave. From the maxCount-th actor on it
// holds that flow at the crossing, looking again every 0.2 s until the count falls below.
class TrafficAttendantTrigger : public engine::Cloneable<TrafficAttendantTrigger> {
  public:
    engine::Ref<ZebraCross> zebraCross;
    int count = 0;
    int maxCount = 4;
    bool IsHearse = true;  // watches the road; false: the path
    bool CustomerLeave = false;

    template <class V>
    void Fields(V& v) {
        v("maxCount", maxCount);
        v("IsHearse", IsHearse);
        v("CustomerLeave", CustomerLeave);
    }

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    bool Counts(engine::Collider& other) const;
    void SetFlowOpen(bool open);
    void Check();
    engine::Routine CheckLater();
};
