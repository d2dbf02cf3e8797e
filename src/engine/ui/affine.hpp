#pragma once

#include "engine/math.hpp"

namespace engine {
class Transform;
}

namespace engine::ui {

// A 3D affine map (a 3x3 linear part and a translation), for walking a rect tree without asking
// each transform for its world matrix.
struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static Affine TRS(Vector3 t, Quaternion r, Vector3 s);
    // The map from a transform's local space to world space, through its parents.
    static Affine LocalToWorld(const Transform& t);
    Affine operator*(const Affine& o) const;
    Vector3 Point(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    Vector3 Direction(Vector3 d) const {
        return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z,
                m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
                m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
    }
    // The inverse map; false when the linear part is singular (a rect seen edge-on or scaled to 0).
    bool Inverse(Affine& out) const;
};

}  // namespace engine::ui
