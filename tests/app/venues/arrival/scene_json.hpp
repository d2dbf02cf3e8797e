#pragma once

#include <string>
#include <vector>

#include "engine/math.hpp"

// Pieces of scene content written as JSON text by the venue tests.

// A position record.
inline std::string Point(const engine::Vector3& p) {
    return R"({"x": )" + std::to_string(p.x) + R"(, "y": )" + std::to_string(p.y) + R"(, "z": )" +
           std::to_string(p.z) + "}";
}

// An object named `name` whose children P0, P1, … are waypoints at `points`.
inline std::string Path(const std::string& name, const std::vector<engine::Vector3>& points) {
    std::string children;
    for (std::size_t i = 0; i < points.size(); ++i)
        children += std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i) +
                    R"(", "position": )" + Point(points[i]) + "}";
    return R"({"name": ")" + name + R"(", "children": [)" + children + "]}";
}
