#include "engine/screen.hpp"

#include <algorithm>

namespace engine {

void Screen::SetResolution(int width, int height) {
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

}  // namespace engine
