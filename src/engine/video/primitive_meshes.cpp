#include "engine/video/primitive_meshes.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void FindBounds(PrimitiveMesh& mesh) {
    mesh.min = mesh.max = mesh.vertices.front();
    for (const Vector3& v : mesh.vertices) {
        mesh.min = {std::min(mesh.min.x, v.x), std::min(mesh.min.y, v.y),
                    std::min(mesh.min.z, v.z)};
        mesh.max = {std::max(mesh.max.x, v.x), std::max(mesh.max.y, v.y),
                    std::max(mesh.max.z, v.z)};
    }
}

// Turns every triangle of a shape that is convex around its centre so that it faces outwards.
void FaceOutwards(PrimitiveMesh& mesh) {
    for (auto& t : mesh.triangles) {
        const Vector3 a = mesh.vertices[t[0]], b = mesh.vertices[t[1]], c = mesh.vertices[t[2]];
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), a + b + c) < 0) std::swap(t[1], t[2]);
    }
}

PrimitiveMesh MakeCube() {
    PrimitiveMesh cube;
    for (int i = 0; i < 8; ++i)
        cube.vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    // Two triangles per face, corners by index bits (x 1, y 2, z 4).
    cube.triangles = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                      {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    FaceOutwards(cube);
    FindBounds(cube);
    return cube;
}

// A capsule around the vertical axis through (0, lift, 0), `radius` across its round and
// `height` from pole to pole.
PrimitiveMesh MakeCapsule(float radius, float height, float lift) {
    constexpr int kSides = 10;
    constexpr int kCapRings = 3;  // rings of each half sphere besides the pole
    const float kRadius = radius, kHalfShaft = height / 2 - radius;
    PrimitiveMesh capsule;
    std::vector<int> ringStarts;
    capsule.vertices.push_back({0, -kHalfShaft - kRadius, 0});  // bottom pole
    // Rings from the bottom up: the lower cap's rings, then the upper cap's.
    for (int half = 0; half < 2; ++half)
        for (int r = 1; r <= kCapRings; ++r) {
            const int step = half == 0 ? r : kCapRings + 1 - r;
            const float angle = 0.5f * mathf::kPi * static_cast<float>(step) / (kCapRings + 1);
            const float ringRadius = kRadius * std::sin(angle);
            const float y = (half == 0 ? -1.0f : 1.0f) * (kHalfShaft + kRadius * std::cos(angle));
            ringStarts.push_back(static_cast<int>(capsule.vertices.size()));
            for (int s = 0; s < kSides; ++s) {
                const float around = 2 * mathf::kPi * static_cast<float>(s) / kSides;
                capsule.vertices.push_back(
                    {ringRadius * std::cos(around), y, ringRadius * std::sin(around)});
            }
        }
    const int top = static_cast<int>(capsule.vertices.size());
    capsule.vertices.push_back({0, kHalfShaft + kRadius, 0});
    for (int s = 0; s < kSides; ++s) {
        const int next = (s + 1) % kSides;
        capsule.triangles.push_back({0, ringStarts.front() + s, ringStarts.front() + next});
        capsule.triangles.push_back({top, ringStarts.back() + next, ringStarts.back() + s});
        for (std::size_t r = 0; r + 1 < ringStarts.size(); ++r) {
            const int low = ringStarts[r], high = ringStarts[r + 1];
            capsule.triangles.push_back({low + s, high + s, high + next});
            capsule.triangles.push_back({low + s, high + next, low + next});
        }
    }
    FaceOutwards(capsule);  // while still centred
    for (Vector3& v : capsule.vertices)
        v.y += lift;
    FindBounds(capsule);
    return capsule;
}

}  // namespace

const PrimitiveMesh& PrimitiveMeshNamed(std::string_view name) {
    static const PrimitiveMesh cube = MakeCube();
    static const PrimitiveMesh capsule = MakeCapsule(0.5f, 2.0f, 0.0f);
    static const PrimitiveMesh figure = MakeCapsule(0.28f, 1.8f, 0.9f);
    if (name == "Capsule") return capsule;
    return name == "Figure" ? figure : cube;
}

}  // namespace engine
