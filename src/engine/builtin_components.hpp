#pragma once

namespace engine {

// Makes the engine's own components (cameras, colliders, UI parts) available to scene content
// under their class names.
void RegisterEngineComponents();

}  // namespace engine
