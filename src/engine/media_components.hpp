#pragma once

namespace engine {

// Makes the animator, particle system, audio source and renderers available to scene content
// under their class names. Safe to call more than once.
void RegisterMediaComponents();

}  // namespace engine
