/*
 * Switches off the layer pairs that must not meet and leaves the others unchanged.
 */
#include "game/layer.hpp"

#include "engine/physics/physics.hpp"
#include "engine/physics/physics_world.hpp"

void SetUpLayerCollisions() {
    using engine::Physics;
    Physics::IgnoreLayerCollision(Layer::LURK, Layer::MOVE);
    Physics::IgnoreLayerCollision(Layer::LURK, Layer::LURK);
    // Covers every layer index, the tap layer's own included.
    for (const int tapLayer : {Layer::EXHIBITION, Layer::BUILD, Layer::ADS, Layer::PROP})
        for (int other = 0; other < engine::PhysicsWorld::kLayers; ++other)
            Physics::IgnoreLayerCollision(tapLayer, other);
}
