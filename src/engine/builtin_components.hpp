#pragma once

namespace engine {

// Makes the engine's own components (cameras, colliders, UI parts, animators, particle systems,
// audio sources, renderers, mesh filters) available to scene content under their class names. Safe
// to call more than once.
void RegisterEngineComponents();

}  // namespace engine
