/*
 * Draws the world by software into a raster with depth. Renderers, particles and debug lines all
 * end in DrawViewTriangle, which cuts a view-space triangle to the near and far planes, projects
 * it, and then either fills it at once when opaque or stores it in seeThrough_. Draw sorts and
 * blends the stored ones after everything opaque is in. The point lists and seeThrough_ are
 * members reused from call to call, so one pass can't serve two Draw calls at the same time.
 */
#include "engine/video/world_pass.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/debug_lines.hpp"
#include "engine/game_object.hpp"
#include "engine/particle_system.hpp"
#include "engine/renderer.hpp"
#include "engine/ui/affine.hpp"
#include "engine/video/primitive_meshes.hpp"

namespace engine {
namespace {

using ui::Affine;

// Light from above, a little from the camera's side, so that tops, fronts and sides differ.
const Vector3 kLight = Vector3(-0.35f, 0.85f, -0.4f).Normalized();
constexpr float kAmbient = 0.45f;
constexpr float kParticleSize = 0.25f;   // world units across
constexpr float kDebugLineWidth = 0.1f;  // world units across
// Faces of a big shape move this share of its size away from the camera, so that a thin shape
// lying on it (a road on the ground, a plot in a lawn) shows instead of flickering with it.
constexpr float kDepthBiasPerSize = 0.001f;

// Only the sign matters to the caller: a scale of (-1, 1, 1) gives -1, while (-1, -1, 1) gives 1
// because two mirrorings cancel out.
float Determinant(const Affine& a) {
    const auto& m = a.m;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Packs as opaque 0xAARRGGBB whatever the colour's alpha, so it suits only colours that need no
// blending. Channels are clamped and rounded: 0.5 becomes 128.
std::uint32_t Pack(Color c) {
    const auto channel = [](float v) {
        return static_cast<std::uint32_t>(mathf::Clamp01(v) * 255.0f + 0.5f);
    };
    return 0xff000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

Color Shade(Color c, float light) {
    return {c.r * light, c.g * light, c.b * light, c.a};
}

// A skinned renderer names its own mesh; any other takes the name from the MeshFilter on its
// object, or an empty name when there is none.
const PrimitiveMesh& MeshOf(const Renderer& renderer) {
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer))
        return PrimitiveMeshNamed(skinned->sharedMesh.name);
    const auto* filter = renderer.GetComponent<MeshFilter>();
    return PrimitiveMeshNamed(filter ? std::string_view(filter->mesh.name) : std::string_view());
}

// Cuts a polygon in view space to the side of the plane z = limit where (z - limit) * sign >= 0.
int ClipToPlane(const Vector3* in, int count, float limit, float sign, Vector3* out) {
    // Walks the edges p to q, keeping p when it is inside and adding the crossing point when the
    // edge changes sides. With limit 1 and sign 1, an edge from z 0 to z 3 has dp -1 and dq 2, so
    // it is cut at 1/3, where z is 1. The divisor can't be zero there, as the two ends lie on
    // different sides. `out` must not be `in`, which is still being read.
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3 p = in[i], q = in[(i + 1) % count];
        const float dp = (p.z - limit) * sign, dq = (q.z - limit) * sign;
        if (dp >= 0) out[n++] = p;
        if ((dp >= 0) != (dq >= 0)) out[n++] = Vector3::LerpUnclamped(p, q, dp / (dp - dq));
    }
    return n;
}

}  // namespace

void WorldPass::Draw(const Camera& camera, DepthRaster& raster) {
    const ViewProjection view(camera, raster.width(), raster.height());
    raster.SetClip(view.clipX0, view.clipY0, view.clipX1, view.clipY1);
    seeThrough_.clear();
    for (const Renderer* renderer : FindObjectsOfType<Renderer>())
        if (!dynamic_cast<const TrailRenderer*>(renderer)) DrawRenderer(*renderer, view, raster);
    for (const ParticleSystem* system : FindObjectsOfType<ParticleSystem>())
        DrawParticles(*system, view, raster);
    if (const DebugLines* debug = Engine::Current().FindSubsystem<DebugLines>())
        for (const DebugLine& line : debug->lines())
            DrawDebugLine(line, view, raster);
    // Depth grows with distance in both projections, so this puts the farthest first. The stable
    // sort keeps triangles of equal depth in the order they were added, so they don't swap from
    // frame to frame by the sort's doing.
    std::stable_sort(seeThrough_.begin(), seeThrough_.end(),
                     [](const SeeThrough& p, const SeeThrough& q) { return p.depth > q.depth; });
    for (const SeeThrough& t : seeThrough_)
        raster.BlendTriangle(t.a, t.b, t.c, t.color);
}

void WorldPass::DrawRenderer(const Renderer& renderer, const ViewProjection& view,
                             DepthRaster& raster) {
    const Color color = palette_.FaceColor(renderer.material());
    // A fully transparent material stops here, before any point is transformed.
    if (color.a <= 0) return;
    const PrimitiveMesh& mesh = MeshOf(renderer);
    const Affine world = Affine::LocalToWorld(renderer.transform());
    // A box around the shape, to skip what lies wholly outside the view.
    Vector3 corners[8];
    // The bits of i choose the side on x, y and z: 5 gives (0.5, -1, 0.5). The box is two units
    // high to hold the taller primitives; a mesh reaching beyond it could be skipped while still
    // in sight.
    for (int i = 0; i < 8; ++i)
        corners[i] = view.ToView(
            world.Point({i & 1 ? 0.5f : -0.5f, i & 2 ? 1.0f : -1.0f, i & 4 ? 0.5f : -0.5f}));
    if (view.OutsideView(corners)) return;

    const bool mirrored = Determinant(world) < 0;  // a negative scale turns the winding over
    // Corners 1, 2 and 4 each differ from corner 0 along one axis, so these are the box's edge
    // lengths. Unscaled they are 1, 2 and 1, giving a size of 2 and a bias of 0.002.
    const float size =
        std::max({(corners[1] - corners[0]).Magnitude(), (corners[2] - corners[0]).Magnitude(),
                  (corners[4] - corners[0]).Magnitude()});
    const Vector3 bias(0, 0, kDepthBiasPerSize * size);
    worldPoints_.clear();
    viewPoints_.clear();
    for (const Vector3& v : mesh.vertices) {
        // The two lists share the mesh's indices. World points stay without the bias and serve the
        // lighting; view points carry it and are what gets drawn.
        worldPoints_.push_back(world.Point(v));
        viewPoints_.push_back(view.ToView(worldPoints_.back()) + bias);
    }
    for (const auto& t : mesh.triangles) {
        const Vector3 inView[3] = {viewPoints_[t[0]], viewPoints_[t[1]], viewPoints_[t[2]]};
        // The outward normal; a face turned away from the camera is hidden by the shape's front.
        Vector3 viewNormal = Vector3::Cross(inView[1] - inView[0], inView[2] - inView[0]);
        if (mirrored) viewNormal = -viewNormal;
        // The camera is the origin of view space, so a vertex is also the line of sight to it: a
        // face at z 5 with normal (0, 0, -1) gives -5 and is drawn. Orthographic sight lines all
        // run along z, so the normal's z is enough.
        const float facing =
            view.orthographic() ? viewNormal.z : Vector3::Dot(viewNormal, inView[0]);
        // Zero drops faces seen edge-on and those without area, which have no normal to light.
        if (facing >= 0) continue;
        const Vector3 a = worldPoints_[t[0]], b = worldPoints_[t[1]], c = worldPoints_[t[2]];
        // Taken in world space, so that a face keeps its brightness while the camera turns.
        const Vector3 normal =
            Vector3::Cross(b - a, c - a).Normalized() * (mirrored ? -1.0f : 1.0f);
        // Runs from 0.45 for a face turned away from the light to 1 for one facing it; a dot
        // product of 0.5 gives 0.725.
        const float light =
            kAmbient + (1 - kAmbient) * std::max(0.0f, Vector3::Dot(normal, kLight));
        DrawViewTriangle(inView, Shade(color, light), view, raster);
    }
}

void WorldPass::DrawParticles(const ParticleSystem& system, const ViewProjection& view,
                              DepthRaster& raster) {
    if (system.particles().empty()) return;
    const Affine toWorld = Affine::LocalToWorld(system.transform());
    const bool local = system.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Color color = ColorFromName(system.gameObject().name());
    for (const Particle& particle : system.particles()) {
        // Particles simulated in local space follow their system's transform; the others already
        // hold world positions.
        const Vector3 centre =
            view.ToView(local ? toWorld.Point(particle.position) : particle.position);
        // A small square facing the camera, fading with age.
        const float h = kParticleSize * 0.5f;
        const Vector3 corners[4] = {centre + Vector3(-h, -h, 0), centre + Vector3(h, -h, 0),
                                    centre + Vector3(h, h, 0), centre + Vector3(-h, h, 0)};
        Color faded = color;
        // At age 1 of a lifetime of 4 the alpha is 0.75. A new particle has alpha 1 and is filled
        // as opaque; once it ages it is blended instead. Without a lifetime it doesn't fade, which
        // also avoids dividing by zero.
        faded.a = particle.lifetime > 0 ? 1 - particle.age / particle.lifetime : 1;
        // The square is split along the diagonal from corner 0 to corner 2, both halves wound like
        // the front faces DrawRenderer keeps.
        DrawViewTriangle({corners[0], corners[2], corners[1]}, faded, view, raster);
        DrawViewTriangle({corners[0], corners[3], corners[2]}, faded, view, raster);
    }
}

void WorldPass::DrawDebugLine(const DebugLine& line, const ViewProjection& view,
                              DepthRaster& raster) {
    const Vector3 a = view.ToView(line.from), b = view.ToView(line.to);
    // A thin strip facing the camera.
    const Vector3 across(a.y - b.y, b.x - a.x, 0);
    // A line running straight along the view's depth, or one without length, has no sideways
    // direction to normalise.
    if (across.Magnitude() < 1e-6f) return;
    const Vector3 h = across.Normalized() * (kDebugLineWidth * 0.5f);
    DrawViewTriangle({a - h, b + h, b - h}, line.color, view, raster);
    DrawViewTriangle({a - h, a + h, b + h}, line.color, view, raster);
}

void WorldPass::DrawViewTriangle(const Vector3 (&corners)[3], Color color,
                                 const ViewProjection& view, DepthRaster& raster) {
    // At most two vertices more per plane cut.
    Vector3 polygon[5], cut[5];
    // The near cut has to come before ToRaster, which divides by z. A plane adds at most one
    // vertex to a convex polygon, so the count goes from 3 to at most 4 and then 5, the size of
    // the arrays.
    int count = ClipToPlane(corners, 3, view.nearPlane(), 1, cut);
    count = ClipToPlane(cut, count, view.farPlane(), -1, polygon);
    if (count < 3) return;
    RasterVertex points[5];
    for (int i = 0; i < count; ++i)
        points[i] = view.ToRaster(polygon[i]);
    // Splits the convex polygon into a fan around its first point: five points give (0, 1, 2), (0,
    // 2, 3) and (0, 3, 4).
    for (int i = 1; i + 1 < count; ++i) {
        if (color.a >= 1) {
            raster.FillTriangle(points[0], points[i], points[i + 1], Pack(color));
        } else {
            // Sorting goes by each triangle's mean depth, so triangles that cross one another are
            // still blended whole, one after the other.
            const float depth = (points[0].depth + points[i].depth + points[i + 1].depth) / 3;
            seeThrough_.push_back({points[0], points[i], points[i + 1], color, depth});
        }
    }
}

}  // namespace engine
