#pragma once

#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/math.hpp"
#include "engine/ray.hpp"

namespace engine::physics {

// An axis-aligned box in world space.
struct Aabb {
    Vector3 min, max;

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    void Grow(const Aabb& o);
};

// A collider's volume in world space.
struct WorldShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Sphere;
    Vector3 center;              // box and sphere
    Quaternion rotation;         // box
    Vector3 axes[3];             // box: its local axes in world space, from the rotation
    Vector3 halfExtents;         // box
    Vector3 segmentA, segmentB;  // capsule: the axis between the centres of its end caps
    float radius = 0;            // sphere and capsule

    static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    static WorldShape Sphere(Vector3 center, float radius);
    static WorldShape Capsule(Vector3 a, Vector3 b, float radius);
    Aabb Bounds() const;
};

struct RayHit {
    float distance = 0;
    Vector3 normal;
};

// Every field of the two shapes the same to the bit: the same volume, whatever it is tested with.
// Compared a word at a time in a loop of fixed length, which the compiler unrolls in place.
inline bool SameBits(const WorldShape& a, const WorldShape& b) {
    static_assert(sizeof(WorldShape) == sizeof(WorldShape::Kind) + 7 * sizeof(Vector3) +
                                            sizeof(Quaternion) + sizeof(float),
                  "no padding between the fields");
    constexpr std::size_t kWords = sizeof(WorldShape) / sizeof(std::uint32_t);
    static_assert(kWords * sizeof(std::uint32_t) == sizeof(WorldShape));
    std::uint32_t wordsA[kWords], wordsB[kWords];
    std::memcpy(wordsA, &a, sizeof(WorldShape));
    std::memcpy(wordsB, &b, sizeof(WorldShape));
    std::uint32_t differ = 0;
    for (std::size_t k = 0; k < kWords; ++k)
        differ |= wordsA[k] ^ wordsB[k];
    return differ == 0;
}
bool Intersects(const WorldShape& a, const WorldShape& b);
// The separating-axis test of two boxes however turned, which Intersects shortens for two boxes
// turned only about the vertical axis and must agree with.
bool OrientedBoxesIntersect(const WorldShape& a, const WorldShape& b);
// The first entry of the ray into the shape within maxDistance; nothing when the ray starts
// inside it.
std::optional<RayHit> Raycast(const WorldShape& shape, const Ray& ray, float maxDistance);
// The ray's span inside the box, clipped to [0, maxDistance]; nothing when it misses.
std::optional<std::pair<float, float>> ClipRay(const Aabb& box, const Ray& ray, float maxDistance);

}  // namespace engine::physics
