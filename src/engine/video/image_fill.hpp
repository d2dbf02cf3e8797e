#pragma once

#include <vector>

#include "engine/math.hpp"
#include "engine/ui/image.hpp"

namespace engine {

// The part of an image's rect that shows, in the rect's unit square (0..1 each way, y up), as a
// polygon that is a fan around its first point: the whole square unless the image is Filled, then
// the share `fillAmount` of it growing from `fillOrigin` the way its fill method grows. Empty when
// nothing shows.
std::vector<Vector2> FilledShape(const Image& image);

}  // namespace engine
