/*
 * Answers whether two world-space shapes touch, where a ray first enters a shape, and what part of
 * a ray lies within an axis-aligned box. The WorldShape factories fill in the fields that belong
 * to one kind, and Intersects and Raycast choose a routine by that kind. Pairs involving a sphere
 * or capsule reduce to a squared distance compared with a squared radius, while two boxes go
 * through a separating-axis test with a shorter path for upright ones. Nothing is kept between
 * calls, and contact exactly at the surface counts as touching.
 */
#include "engine/physics/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

float Component(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Columns of the box's rotation: its local axes in world space.
void Axes(Quaternion q, Vector3 out[3]) {
    out[0] = q * Vector3::Right();
    out[1] = q * Vector3::Up();
    out[2] = q * Vector3::Forward();
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // A segment shrunk to a point would divide by almost zero below, so its first end stands for
    // all of it.
    if (len2 < 1e-12f) return a;
    float t = mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

// Squared distance between segments p1q1 and p2q2.
float SegmentSegmentDistance2(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    // The near-zero lengths are sorted out first because each division below is by a, e or both.
    if (a <= 1e-12f && e <= 1e-12f) return r.SqrMagnitude();
    if (a <= 1e-12f) {
        t = mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have a denom near zero and many equally close pairs, so s starts
            // at 0 and t is worked out from it.
            s = denom > 1e-12f ? mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped to an end of the second segment, the earlier s no longer belongs
            // to it, so s is found again as the closest point to that end. From (0,0,0)-(1,0,0) to
            // (2,1,0)-(2,3,0), s is 1 and t is -0.5; t becomes 0, s stays 1, and the squared
            // distance is 2.
            if (t < 0) {
                t = 0;
                s = mathf::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = mathf::Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

// Squared distance from a point to a box.
float PointBoxDistance2(const WorldShape& box, Vector3 p) {
    // In the box's own frame each axis can be measured alone, and an axis within its half extent
    // adds nothing. With half extents of 1, the local point (3, 0, 2) gives 2, 0 and 1, hence 5; a
    // point inside gives 0.
    Vector3 local = box.rotation.Inverse() * (p - box.center);
    float dx = std::max(std::fabs(local.x) - box.halfExtents.x, 0.0f);
    float dy = std::max(std::fabs(local.y) - box.halfExtents.y, 0.0f);
    float dz = std::max(std::fabs(local.z) - box.halfExtents.z, 0.0f);
    return dx * dx + dy * dy + dz * dz;
}

// Turned only about the vertical axis: its up axis is vertical and the other two level.
bool Upright(const WorldShape& box) {
    const Vector3* ax = box.axes;
    // The comparison with zero is exact, so the slightest tilt sends the pair to the general test.
    // A box turned upside down still passes, which is why UprightBoxBox takes the absolute value
    // of the up axis.
    return ax[1].x == 0 && ax[1].z == 0 && ax[0].y == 0 && ax[2].y == 0;
}

// TooClose is no answer but a request for the general test.
enum class Verdict { Apart, Overlapping, TooClose };

// Two upright boxes: their four level axes on the ground plane and the vertical interval. Their
// other axes of the general test are these again, or none at all. The general test widens every
// box a little against rounding, so the answer is given only when every axis clears the contact
// by a margin beyond that widening; closer than that, the general test decides.
Verdict UprightBoxBox(const WorldShape& a, const WorldShape& b) {
    const Vector3* A = a.axes;
    const Vector3* B = b.axes;
    const float ea0 = a.halfExtents.x, ea2 = a.halfExtents.z;
    const float eb0 = b.halfExtents.x, eb2 = b.halfExtents.z;
    const Vector3 d = b.center - a.center;
    // The margin grows with the sizes and the distance, as rounding error does. Two unturned boxes
    // with half extents of 0.5, 1.2 apart along x, have a margin of 0.00042 and a gap of 0.2, so
    // they are Apart; at a distance of 1 the gap is 0 and the result is TooClose.
    const float margin = 1e-4f * (ea0 + a.halfExtents.y + ea2 + eb0 + b.halfExtents.y + eb2 +
                                  std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z));
    const float r00 = Vector3::Dot(A[0], B[0]), r02 = Vector3::Dot(A[0], B[2]);
    const float r20 = Vector3::Dot(A[2], B[0]), r22 = Vector3::Dot(A[2], B[2]);
    const float t0 = Vector3::Dot(d, A[0]), t2 = Vector3::Dot(d, A[2]);
    // The vertical gap comes first, then those along A's two level axes, then B's. For B's axes
    // the offset is rebuilt from t0 and t2, which is enough because a level axis takes nothing
    // from the vertical offset.
    const float gaps[5] = {
        std::fabs(d.y) -
            (a.halfExtents.y * std::fabs(A[1].y) + b.halfExtents.y * std::fabs(B[1].y)),
        std::fabs(t0) - (ea0 + eb0 * std::fabs(r00) + eb2 * std::fabs(r02)),
        std::fabs(t2) - (ea2 + eb0 * std::fabs(r20) + eb2 * std::fabs(r22)),
        std::fabs(t0 * r00 + t2 * r20) - (ea0 * std::fabs(r00) + ea2 * std::fabs(r20) + eb0),
        std::fabs(t0 * r02 + t2 * r22) - (ea0 * std::fabs(r02) + ea2 * std::fabs(r22) + eb2),
    };
    bool clear = true;
    for (float gap : gaps) {
        // One axis with a clear gap proves the boxes apart, but overlap needs every axis to be
        // clearly closed.
        if (gap > margin) return Verdict::Apart;
        clear = clear && gap < -margin;
    }
    return clear ? Verdict::Overlapping : Verdict::TooClose;
}

bool BoxBox(const WorldShape& a, const WorldShape& b) {
    if (Upright(a) && Upright(b)) {
        const Verdict v = UprightBoxBox(a, b);
        if (v != Verdict::TooClose) return v == Verdict::Overlapping;
    }
    return OrientedBoxesIntersect(a, b);
}

}  // namespace

bool OrientedBoxesIntersect(const WorldShape& a, const WorldShape& b) {
    const Vector3* A = a.axes;
    const Vector3* B = b.axes;
    const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(A[i], B[j]);
            // The cross product of two nearly parallel edges is close to zero, which leaves both
            // sides of its comparison as rounding noise. The small addition keeps that noise from
            // passing for a gap.
            AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    Vector3 d = b.center - a.center;
    const float t[3] = {Vector3::Dot(d, A[0]), Vector3::Dot(d, A[1]), Vector3::Dot(d, A[2])};
    for (int i = 0; i < 3; ++i) {
        // Along an axis of A, the reach of A is its own half extent and the reach of B is the sum
        // of its half extents projected on that axis. B's axes are handled the same way next.
        float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The remaining nine axes are the cross products of an edge of A with an edge of B.
            // They are left at their natural length, since the offset and both reaches scale by it
            // alike.
            float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

namespace {

// The distance from a point on the segment to a convex box is convex along the segment, so a
// ternary search finds its minimum.
bool CapsuleBox(const WorldShape& capsule, const WorldShape& box) {
    float lo = 0, hi = 1;
    auto at = [&](float s) {
        return PointBoxDistance2(box, capsule.segmentA + (capsule.segmentB - capsule.segmentA) * s);
    };
    // Each round keeps two thirds of the interval, so 40 rounds leave about a ten-millionth of the
    // segment.
    for (int i = 0; i < 40; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (at(m1) < at(m2))
            hi = m2;
        else
            lo = m1;
    }
    return at((lo + hi) * 0.5f) <= capsule.radius * capsule.radius;
}

// Solves the quadratic for the ray's distance to the surface with a leading coefficient of 1, so
// ray.direction must have unit length.
std::optional<RayHit> RaySphere(Vector3 center, float radius, const Ray& ray, float maxDistance) {
    Vector3 m = ray.origin - center;
    float c = m.SqrMagnitude() - radius * radius;
    // A start inside or on the sphere gives no hit. Past this check c is positive, so a ray with b
    // above 0 is moving away and cannot reach the sphere.
    if (c <= 0) return std::nullopt;
    float b = Vector3::Dot(m, ray.direction);
    if (b > 0) return std::nullopt;
    float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    // The smaller root is the entry. From x = -3 towards a unit sphere at the origin, c is 8, b is
    // -3 and disc is 1, so t is 2.
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return std::nullopt;
    return RayHit{t, (ray.GetPoint(t) - center).Normalized()};
}

// Narrows the span [tMin, tMax] by the box's three pairs of faces in its local frame. Rotation
// keeps lengths, so the distance found there also holds in the world.
std::optional<RayHit> RayBox(const WorldShape& box, const Ray& ray, float maxDistance) {
    Quaternion inv = box.rotation.Inverse();
    Vector3 o = inv * (ray.origin - box.center), d = inv * ray.direction;
    const float e[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    float tMin = 0, tMax = maxDistance;
    int axis = -1;
    float sign = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        float oi = Component(o, i), di = Component(d, i);
        if (std::fabs(oi) > e[i]) inside = false;
        // A ray parallel to this pair of faces either misses outright or is not limited by them,
        // and dividing by di would be meaningless.
        if (std::fabs(di) < 1e-9f) {
            if (std::fabs(oi) > e[i]) return std::nullopt;
            continue;
        }
        float t1 = (-e[i] - oi) / di, t2 = (e[i] - oi) / di;
        // A ray moving up the axis enters by the low face, whose normal is negative; the swap
        // means that it enters by the high one.
        float s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        // The latest of the entries is where the ray is within all three pairs of faces, so its
        // axis supplies the normal.
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
            sign = s;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    // The inside flag can be judged only after all three axes, and a start on the surface counts
    // as inside.
    if (inside || axis < 0) return std::nullopt;
    Vector3 n(axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0);
    return RayHit{tMin, box.rotation * n};
}

std::optional<RayHit> RayCapsule(const WorldShape& c, const Ray& ray, float maxDistance) {
    Vector3 closest = ClosestOnSegment(c.segmentA, c.segmentB, ray.origin);
    // The capsule is every point within the radius of its segment, so this one distance tells
    // whether the ray starts inside.
    if ((ray.origin - closest).SqrMagnitude() <= c.radius * c.radius) return std::nullopt;
    std::optional<RayHit> best;
    auto keep = [&](std::optional<RayHit> h) {
        if (h && (!best || h->distance < best->distance)) best = h;
    };
    // Both end spheres are tested whole. A hit on the part of a sphere buried in the capsule does
    // no harm, because the ray must have entered the capsule earlier and keep prefers the nearer
    // hit.
    keep(RaySphere(c.segmentA, c.radius, ray, maxDistance));
    keep(RaySphere(c.segmentB, c.radius, ray, maxDistance));
    // The side: a cylinder about the axis, between the end caps.
    Vector3 axis = c.segmentB - c.segmentA;
    float len = axis.Magnitude();
    if (len > 1e-6f) {
        Vector3 u = axis / len;
        Vector3 m = ray.origin - c.segmentA;
        // Removing the parts along the axis turns the cylinder into a circle, and a, b and k are
        // the coefficients of that circle's quadratic.
        Vector3 dPerp = ray.direction - u * Vector3::Dot(ray.direction, u);
        Vector3 mPerp = m - u * Vector3::Dot(m, u);
        float a = dPerp.SqrMagnitude(), b = Vector3::Dot(mPerp, dPerp),
              k = mPerp.SqrMagnitude() - c.radius * c.radius;
        float disc = b * b - a * k;
        // With a near zero the ray runs along the axis and can enter only through an end sphere.
        if (a > 1e-12f && disc >= 0) {
            float t = (-b - std::sqrt(disc)) / a;
            // The quadratic describes an endless cylinder, so an entry past either end of the
            // segment is dropped and left to the spheres.
            float along = Vector3::Dot(m + ray.direction * t, u);
            if (t >= 0 && t <= maxDistance && along >= 0 && along <= len) {
                Vector3 p = ray.GetPoint(t);
                keep(RayHit{t, (p - (c.segmentA + u * along)).Normalized()});
            }
        }
    }
    return best;
}

}  // namespace

void Aabb::Grow(const Aabb& o) {
    min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)};
    max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)};
}

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.rotation = rotation;
    // The axes must be renewed whenever the rotation changes: the box pair tests and Bounds read
    // the axes, while the point and ray tests read the rotation.
    Axes(rotation, s.axes);
    s.halfExtents = halfExtents;
    return s;
}

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.segmentA = a;
    s.segmentB = b;
    // The centre is derived for convenience; the routines here work from a capsule's two segment
    // ends.
    s.center = (a + b) * 0.5f;
    s.radius = radius;
    return s;
}

Aabb WorldShape::Bounds() const {
    switch (kind) {
        case Kind::Box: {
            const Vector3* ax = axes;
            // Each world axis takes the sum of the half extents projected on it. A box with half
            // extents of 1 turned 45 degrees about the vertical reaches about 1.414 along x and z
            // and still 1 along y.
            Vector3 e(std::fabs(ax[0].x) * halfExtents.x + std::fabs(ax[1].x) * halfExtents.y +
                          std::fabs(ax[2].x) * halfExtents.z,
                      std::fabs(ax[0].y) * halfExtents.x + std::fabs(ax[1].y) * halfExtents.y +
                          std::fabs(ax[2].y) * halfExtents.z,
                      std::fabs(ax[0].z) * halfExtents.x + std::fabs(ax[1].z) * halfExtents.y +
                          std::fabs(ax[2].z) * halfExtents.z);
            return {center - e, center + e};
        }
        case Kind::Sphere: {
            Vector3 r(radius, radius, radius);
            return {center - r, center + r};
        }
        case Kind::Capsule: {
            Vector3 r(radius, radius, radius);
            Aabb box{segmentA - r, segmentA + r};
            box.Grow({segmentB - r, segmentB + r});
            return box;
        }
    }
    return {};
}

bool Intersects(const WorldShape& a, const WorldShape& b) {
    using K = WorldShape::Kind;
    // Ordering the kinds leaves six pairs to handle instead of nine. The swapped call has its
    // kinds in order, so it recurses only once.
    if (a.kind > b.kind) return Intersects(b, a);  // Box < Sphere < Capsule
    if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
    if (a.kind == K::Box && b.kind == K::Sphere)
        return PointBoxDistance2(a, b.center) <= b.radius * b.radius;
    if (a.kind == K::Box && b.kind == K::Capsule) return CapsuleBox(b, a);
    if (a.kind == K::Sphere && b.kind == K::Sphere) {
        float r = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() <= r * r;
    }
    if (a.kind == K::Sphere && b.kind == K::Capsule) {
        float r = a.radius + b.radius;
        return (a.center - ClosestOnSegment(b.segmentA, b.segmentB, a.center)).SqrMagnitude() <=
               r * r;
    }
    // Two capsules are the only pair left here.
    float r = a.radius + b.radius;
    return SegmentSegmentDistance2(a.segmentA, a.segmentB, b.segmentA, b.segmentB) <= r * r;
}

std::optional<RayHit> Raycast(const WorldShape& shape, const Ray& ray, float maxDistance) {
    switch (shape.kind) {
        case WorldShape::Kind::Box:
            return RayBox(shape, ray, maxDistance);
        case WorldShape::Kind::Sphere:
            return RaySphere(shape.center, shape.radius, ray, maxDistance);
        case WorldShape::Kind::Capsule:
            return RayCapsule(shape, ray, maxDistance);
    }
    return std::nullopt;
}

// Unlike Raycast, a start inside the box gives a span, beginning at 0. For a box from -1 to 1 and
// a ray from x = -3 along x with maxDistance 10, the span is 2 to 4.
std::optional<std::pair<float, float>> ClipRay(const Aabb& box, const Ray& ray, float maxDistance) {
    float tMin = 0, tMax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        float o = Component(ray.origin, i), d = Component(ray.direction, i);
        float lo = Component(box.min, i), hi = Component(box.max, i);
        if (std::fabs(d) < 1e-12f) {
            if (o < lo || o > hi) return std::nullopt;
            continue;
        }
        float t1 = (lo - o) / d, t2 = (hi - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        // The span may shrink to a single point and still count, so a ray that grazes an edge is
        // kept.
        if (tMin > tMax) return std::nullopt;
    }
    return std::make_pair(tMin, tMax);
}

}  // namespace engine::physics
