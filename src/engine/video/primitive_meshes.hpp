#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace engine {

// The geometry a renderer draws for its mesh name: the world is simple shapes. "Capsule" is a
// capsule two units tall and one across, centred on its object; "Figure" is a person, a capsule
// 1.8 units tall and 0.56 across standing on its object's origin; every other name (and none) is
// the unit cube centred on its object. Triangles wind so that the cross product of their first
// two edges points out of the shape.
struct PrimitiveMesh {
    std::vector<Vector3> vertices;
    std::vector<std::array<int, 3>> triangles;
    Vector3 min, max;  // the box around the vertices
};

const PrimitiveMesh& PrimitiveMeshNamed(std::string_view name);

}  // namespace engine
