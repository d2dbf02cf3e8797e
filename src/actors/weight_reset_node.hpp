#pragma once

#include "engine/component.hpp"

// A trigger on the road that numbers the visitors passing it, in the order they enter, as their
// give-way weights; family members and VIP customers are not counted.
class WeightResetNode : public engine::Cloneable<WeightResetNode> {
  public:
    int weight = 1;  // the number the next visitor gets

    template <class V>
    void Fields(V& v) {
        v("weight", weight);
    }

    void OnTriggerEnter(engine::Collider& other) override;
};
