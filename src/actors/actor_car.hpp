#pragma once

#include "engine/component.hpp"

// The body of a car model. So far only the flag that says whether it is driving.
class ActorCar : public engine::Cloneable<ActorCar> {
  public:
    bool isDrive = false;
};
