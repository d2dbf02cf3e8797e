/*
 * Keeps the stored screen size at one pixel or more and the reported safe area within the screen.
 */
#include "engine/screen.hpp"

#include <algorithm>

#include "engine/video/video_driver.hpp"

namespace engine {

void Screen::SetResolution(int width, int height) {
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

Rect Screen::safeArea() {
    const Rect screen{0, 0, static_cast<float>(width()), static_cast<float>(height())};
    const std::optional<Rect> area = Video::Driver().safeArea();
    if (!area) return screen;
    // A driver's area reaching past the screen is cut to it.
    const float x0 = std::clamp(area->xMin(), 0.0f, screen.width);
    const float y0 = std::clamp(area->yMin(), 0.0f, screen.height);
    // Bounded below by x0 so the width can't be negative: on a 1080 wide screen, an area from 1200
    // to 1300 gives x0 and x1 of 1080, width 0.
    const float x1 = std::clamp(area->xMax(), x0, screen.width);
    const float y1 = std::clamp(area->yMax(), y0, screen.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
