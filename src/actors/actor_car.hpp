#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

// The body of a car model: while it drives, the body bobs and the wheels spin; when it stops,
// both stay as they were. Only when frames are drawn: without a drawing driver both stay still.
class ActorCar : public engine::Cloneable<ActorCar> {
  public:
    std::vector<engine::Ref<engine::Transform>> wheels;
    engine::Ref<engine::Transform> carModel;  // the body; the first child of the first child
    float shakeTime = 0;                      // phase of the bob
    float wheelAngles = 0;                    // degrees, growing without bound
    bool isDrive = false;

    template <class V>
    void Fields(V& v) {
        v("wheels", wheels);
        v("carModel", carModel);
    }

    void Start() override;
    void Update() override;
    void Drive() { isDrive = true; }
    void CancelDrive() { isDrive = false; }
};
