#include "engine/video/image_fill.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTurn = 2 * mathf::kPi;

// Where the ray from `centre` at `angle` leaves the unit square.
Vector2 OnSquareEdge(Vector2 centre, float angle) {
    const Vector2 d(std::cos(angle), std::sin(angle));
    float reach = 1e9f;
    if (d.x > 1e-6f) reach = std::min(reach, (1 - centre.x) / d.x);
    if (d.x < -1e-6f) reach = std::min(reach, -centre.x / d.x);
    if (d.y > 1e-6f) reach = std::min(reach, (1 - centre.y) / d.y);
    if (d.y < -1e-6f) reach = std::min(reach, -centre.y / d.y);
    return {std::clamp(centre.x + d.x * reach, 0.0f, 1.0f),
            std::clamp(centre.y + d.y * reach, 0.0f, 1.0f)};
}

// A sector of the square around `centre`, from `start` turning clockwise (angles falling) or not,
// through `sweep` radians; the square's corners inside it keep the outline exact.
std::vector<Vector2> Sector(Vector2 centre, float start, float sweep, bool clockwise) {
    const float sign = clockwise ? -1.0f : 1.0f;
    std::vector<float> angles{0.0f};
    for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        const Vector2 d = corner - centre;
        if (d.SqrMagnitude() < 1e-12f) continue;
        float along = sign * (std::atan2(d.y, d.x) - start);  // how far the sweep must turn
        along -= kTurn * std::floor(along / kTurn);
        if (along > 0 && along < sweep) angles.push_back(along);
    }
    angles.push_back(sweep);
    std::sort(angles.begin(), angles.end());
    std::vector<Vector2> shape{centre};
    for (float along : angles)
        shape.push_back(OnSquareEdge(centre, start + sign * along));
    return shape;
}

}  // namespace

std::vector<Vector2> FilledShape(const Image& image) {
    const std::vector<Vector2> whole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (image.type != ImageType::Filled) return whole;
    const float amount = image.fillAmount();
    if (amount <= 0) return {};
    const int origin = image.fillOrigin;
    switch (image.fillMethod) {
        case FillMethod::Horizontal: {
            const float from = origin == 1 ? 1 - amount : 0, to = origin == 1 ? 1 : amount;
            return {{from, 0}, {to, 0}, {to, 1}, {from, 1}};
        }
        case FillMethod::Vertical: {
            const float from = origin == 1 ? 1 - amount : 0, to = origin == 1 ? 1 : amount;
            return {{0, from}, {1, from}, {1, to}, {0, to}};
        }
        case FillMethod::Radial90: {
            // Around the origin corner: bottom left, top left, top right, bottom right.
            static const Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float kClockwiseStart[4] = {0.5f, 0.0f, -0.5f, 1.0f};  // in half turns
            const int o = std::clamp(origin, 0, 3);
            const float quarter = kTurn / 4;
            const float start = kClockwiseStart[o] * mathf::kPi;
            if (amount >= 1) return whole;
            return image.fillClockwise
                       ? Sector(kCorners[o], start, quarter * amount, true)
                       : Sector(kCorners[o], start - quarter, quarter * amount, false);
        }
        case FillMethod::Radial180: {
            // Around the middle of the origin edge: bottom, left, top, right.
            static const Vector2 kMiddles[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float kClockwiseStart[4] = {1.0f, 0.5f, 0.0f, -0.5f};
            const int o = std::clamp(origin, 0, 3);
            const float half = kTurn / 2;
            const float start = kClockwiseStart[o] * mathf::kPi;
            if (amount >= 1) return whole;
            return image.fillClockwise ? Sector(kMiddles[o], start, half * amount, true)
                                       : Sector(kMiddles[o], start - half, half * amount, false);
        }
        case FillMethod::Radial360: {
            // From the centre, starting towards the origin side: bottom, right, top, left.
            static const float kStart[4] = {-0.5f, 0.0f, 0.5f, 1.0f};
            const int o = std::clamp(origin, 0, 3);
            if (amount >= 1) return whole;
            return Sector({0.5f, 0.5f}, kStart[o] * mathf::kPi, kTurn * amount,
                          image.fillClockwise);
        }
    }
    return whole;
}

}  // namespace engine
