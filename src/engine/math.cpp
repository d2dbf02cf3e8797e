/*
 * Builds and blends quaternion rotations, converts them to and from Euler degrees, and turns
 * vectors along an arc. Euler is a product of AngleAxis turns, and EulerAngles undoes it by
 * reading entries of the matching rotation matrix. LookRotation goes the other way, from matrix
 * columns to a quaternion. Nearly parallel, opposite or zero inputs take branches of their own,
 * where the general formula would divide by almost nothing.
 */
#include "engine/math.hpp"

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // Half the angle, because rotating a vector applies the quaternion twice, once from each side.
    // 90 degrees about Up gives about (0, 0.707, 0, 0.707).
    float half = degrees * mathf::kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts first, so the order is z, x, y; EulerAngles relies on it.
    return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) *
           AngleAxis(zDeg, Vector3::Forward());
}

Quaternion Quaternion::Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < mathf::kEpsilon) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // Looking along `up` leaves no sideways direction, so Z stands in for up; if that is parallel
    // too, X serves as the right.
    if (r.SqrMagnitude() == 0.0f) r = Vector3::Cross(Vector3::Forward(), f).Normalized();
    if (r.SqrMagnitude() == 0.0f) r = Vector3::Right();
    Vector3 u = Vector3::Cross(f, r);
    // Columns of the rotation matrix are r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times the component it takes from the diagonal, chosen so that
    // the divisor stays well away from zero. The identity has trace 3, so s = 4 and w = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

namespace {
// Some unit vector perpendicular to the unit vector `v`.
Vector3 AnyPerpendicular(Vector3 v) {
    // An axis nearly along `v` would make the cross product vanish, so X is used only while `v`
    // leans away from it.
    Vector3 axis = std::fabs(v.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    return Vector3::Cross(v, axis).Normalized();
}
}  // namespace

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = mathf::Clamp01(t);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA <= mathf::kEpsilon || lengthB <= mathf::kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const float cosAngle = mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    const float length = mathf::LerpUnclamped(lengthA, lengthB, t);
    // Below about 1.8 degrees apart, a straight blend is as good and avoids normalising a tiny
    // difference.
    if (cosAngle > 0.9995f) return LerpUnclamped(from, to, t).Normalized() * length;
    // The unit vector in the plane of the turn, perpendicular to `from`.
    Vector3 side =
        cosAngle < -0.9995f ? AnyPerpendicular(from) : (to - from * cosAngle).Normalized();
    const float angle = std::acos(cosAngle) * t;
    return (from * std::cos(angle) + side * std::sin(angle)) * length;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = mathf::Clamp01(t);
    float cosTheta = Dot(a, b);
    // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    // The weights run from (1, 0) at t = 0 to (0, 1) at t = 1.
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Rounding can push the dot past 1, where acos gives NaN.
    float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * mathf::kRad2Deg;
}

namespace {
float WrapDegrees(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0.0f) w += 360.0f;
    // Without this, a tiny negative angle such as -0.00001 would come out as almost 360 instead of
    // 0.
    if (w >= 360.0f - 1e-4f) w = 0.0f;
    return w;
}
}  // namespace

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    Quaternion q = Normalized();
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);  // -sin(x)
    float sx = mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    // Near x = ±90 degrees both arguments of each atan2 below shrink to zero, so y and z cannot be
    // told apart.
    if (std::fabs(sx) < 0.99999f) {
        float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold the whole turn into y.
        float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        // Euler(90, 30, 10) comes back as about (90, 20, 0), the same rotation.
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * mathf::kRad2Deg), WrapDegrees(ey * mathf::kRad2Deg),
            WrapDegrees(ez * mathf::kRad2Deg)};
}

}  // namespace engine
