#pragma once

#include <SDL.h>

#include "engine/input/key_code.hpp"

namespace engine {

// The engine's key for a key of the keyboard; KeyCode::None for one the engine has no name for.
// Escape and a device's back key are the back key.
KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace engine
