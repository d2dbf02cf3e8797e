/*
 * Builds, chains and inverts affine maps stored as three rows of four, with an implied last row of
 * 0, 0, 0, 1. LocalToWorld makes one TRS map per transform and joins them with the product, in
 * which the right-hand map is applied first.
 */
#include "engine/ui/affine.hpp"

#include <cmath>

#include "engine/transform.hpp"

namespace engine::ui {

// The first three columns are the scaled and rotated axes, and the last is the translation.
Affine Affine::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Affine a;
    const Vector3 x = r * Vector3(s.x, 0, 0), y = r * Vector3(0, s.y, 0),
                  z = r * Vector3(0, 0, s.z);
    a.m[0][0] = x.x, a.m[0][1] = y.x, a.m[0][2] = z.x, a.m[0][3] = t.x;
    a.m[1][0] = x.y, a.m[1][1] = y.y, a.m[1][2] = z.y, a.m[1][3] = t.y;
    a.m[2][0] = x.z, a.m[2][1] = y.z, a.m[2][2] = z.z, a.m[2][3] = t.z;
    return a;
}

Affine Affine::LocalToWorld(const Transform& t) {
    Affine m = TRS(t.localPosition(), t.localRotation(), t.localScale());
    // Each parent goes on the left, because its map applies after those of its descendants.
    for (const Transform* p = t.parent(); p; p = p->parent())
        m = TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        }
        // The loop has only carried o's translation through the linear part, so this map's own is
        // added here.
        r.m[i][3] += m[i][3];
    }
    return r;
}

// On false, out is left untouched. It must be a different object, since m's translation is still
// read while out's is written.
bool Affine::Inverse(Affine& out) const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (std::fabs(det) < 1e-12f) return false;
    const float k = 1.0f / det;
    out.m[0][0] = (e * i - f * h) * k, out.m[0][1] = (c * h - b * i) * k,
    out.m[0][2] = (b * f - c * e) * k;
    out.m[1][0] = (f * g - d * i) * k, out.m[1][1] = (a * i - c * g) * k,
    out.m[1][2] = (c * d - a * f) * k;
    out.m[2][0] = (d * h - e * g) * k, out.m[2][1] = (b * g - a * h) * k,
    out.m[2][2] = (a * e - b * d) * k;
    // Needs the inverted linear part from above: scale 2 with translation 6 inverts to scale 0.5
    // with translation -3.
    for (int r = 0; r < 3; ++r)
        out.m[r][3] = -(out.m[r][0] * m[0][3] + out.m[r][1] * m[1][3] + out.m[r][2] * m[2][3]);
    return true;
}

}  // namespace engine::ui
