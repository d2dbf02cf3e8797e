#include "game/layer.hpp"

#include "engine/physics/physics.hpp"

void SetUpLayerCollisions() {
    engine::Physics::IgnoreLayerCollision(Layer::LURK, Layer::MOVE);
    engine::Physics::IgnoreLayerCollision(Layer::LURK, Layer::LURK);
}
