/*
 * Defines small float value types for vectors, rotations and colours, on top of a few scalar
 * helpers. Values are passed and returned by copy, and the compound operators are written through
 * the plain ones. Normalising a vector too short to have a direction gives the zero vector instead
 * of dividing, and LookRotation tests for that result to pick a fallback. The == operators compare
 * components exactly; Approximately is the tolerant test, for scalars.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

namespace mathf {
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Compared with plain lengths, not squared ones; a squared length would need this value squared.
inline constexpr float kEpsilon = 1e-5f;

// If `lo` is above `hi`, the result is `hi`. A NaN passes through unchanged.
inline float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
// `t` outside [0, 1] stops at the nearer end: Lerp(0, 10, 1.5) is 10, where LerpUnclamped gives
// 15.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline bool Approximately(float a, float b) {
    // The tolerance is relative for magnitudes above 1 and a fixed 1e-6 below that. Near 1000 it
    // is about 0.001, so 1000 and 1000.0005 match; near zero a purely relative tolerance would
    // shrink to nothing.
    return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace mathf

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root; enough for comparing two lengths or testing for zero.
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // The zero vector in place of a division by a tiny length, so a caller that needs a
        // direction must check for it.
        return m > mathf::kEpsilon ? Vector2(x / m, y / m) : Vector2();
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) {
        return Vector2(a.x - b.x, a.y - b.y).Magnitude();
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > mathf::kEpsilon ? Vector3(x / m, y / m, z / m) : Vector3();
    }

    // For unit vectors this is the cosine of the angle between them; Slerp normalises both ends
    // first for that reason.
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        // The order of the arguments matters: Cross(Right, Up) is Forward, and Cross(Up, Right) is
        // Back. LookRotation depends on this to get its right and up columns.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude();
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, mathf::Clamp01(t));
    }
    // Any `t` is taken as it is, and values outside [0, 1] run past the ends. Lerp and Slerp clamp
    // before they call it.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Multiplies component by component; for a uniform factor use the float operators.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Turns `a` towards `b` by the fraction `t` (clamped to [0, 1]) of the angle between them,
    // while the length goes linearly from |a| to |b|. Opposite directions turn through a
    // perpendicular; a zero vector at either end falls back to a straight line.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // Moves `current` towards `target` by at most `maxDelta`, landing exactly on the target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
        float dist = d.Magnitude();
        // The zero test matters when `maxDelta` is negative: the first test then fails even at the
        // target, and the division below would be by zero. Otherwise a negative `maxDelta` moves
        // away from the target.
        if (dist <= maxDelta || dist == 0.0f) return target;
        // From (0, 0, 0) towards (10, 0, 0) with `maxDelta` 4, s is 0.4 and the result is (4, 0,
        // 0).
        float s = maxDelta / dist;
        return {current.x + d.x * s, current.y + d.y * s, current.z + d.z * s};
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    // Dividing by zero gives infinities or NaN, so Slerp checks its lengths before it divides.
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

// Only stores and compares four components; it has no arithmetic.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    friend constexpr bool operator==(Vector4 a, Vector4 b) = default;
};

// Unit quaternion rotation. Euler angles are in degrees and compose as in most game engines:
// a rotation of z degrees about Z, then x about X, then y about Y (left-handed, Y up, Z forward).
struct Quaternion {
    // The default is the identity rotation, hence w = 1. With all four at zero it would not be a
    // rotation.
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation whose forward (+Z) looks along `forward` with `up` as close to up as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // For unit quaternions this is the cosine of half the angle between the rotations, give or
    // take the sign, since q and -q turn alike. Angle and Slerp both deal with that sign.
    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Angle(Quaternion a, Quaternion b);

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    // This is the conjugate, which equals the inverse only at unit length; normalise first if the
    // length may have drifted.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    // a * b applies `b` first, then `a`, and the order cannot be swapped in general. Long chains
    // of products gather rounding error, which Normalized() removes.
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        // Rotates without building a matrix, and assumes unit length. For 90 degrees about Up and
        // v = Forward, t is about (1.414, 0, 0); t * w adds (1, 0, 0) and the last cross product
        // adds (0, 0, -1), which leaves Right.
        Vector3 u(q.x, q.y, q.z);
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    // Exact, so q and -q differ here although they rotate alike; Angle gives about 0 for that
    // pair.
    friend constexpr bool operator==(Quaternion a, Quaternion b) = default;
};

// Opaque white by default, which leaves a colour unchanged when multiplied in. Components are not
// clamped, so values outside [0, 1] are kept.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Alpha blends like the other channels and does not weight them: halfway from Clear to White
    // is (0.5, 0.5, 0.5, 0.5), a half-transparent grey.
    static Color Lerp(Color from, Color to, float t) {
        t = mathf::Clamp01(t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
    friend constexpr bool operator==(Color p, Color q) = default;
};

}  // namespace engine
