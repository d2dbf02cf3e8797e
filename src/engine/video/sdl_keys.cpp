/*
 * Translates SDL keycodes to the engine's KeyCode, by offset for letters, digits and function keys
 * and by a switch for the others. It keeps no state, and several SDL keys may share one engine
 * key.
 */
#include "engine/video/sdl_keys.hpp"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key) {
    // The offset carries over, so SDLK_c, two after SDLK_a, becomes A + 2. This and the two ranges
    // below need KeyCode to list these keys consecutively in the same order.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
            return KeyCode::Back;
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        // Keypad digits have keycodes outside SDLK_0 to SDLK_9, so they end here, as does F13.
        default:
            return KeyCode::None;
    }
}

}  // namespace engine
