/*
 * Finds the graphics under a screen point from a flat list prepared in advance. Build orders the
 * canvases front to back and walks each hierarchy in depth, storing a graphic's area together with
 * the index of the mask around it. Hit tests then run through the canvases in that order and
 * through each one's entries backwards, mapping the point into local space. Overlay canvases use a
 * direct screen-to-local map, the others a ray from their camera. Moves and setting changes made
 * after Build show up only after the next one.
 */
#include "engine/ui/ui_raycaster.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

// All four edges count as inside.
bool InRect(const Rect& r, float x, float y) {
    return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

}  // namespace

UiRaycaster::Area UiRaycaster::MakeArea(const Affine& toWorld, const Rect& rect, bool overlay,
                                        int mask) {
    Area a;
    a.rect = rect;
    a.mask = mask;
    if (!toWorld.Inverse(a.toLocal)) a.toLocal = Affine{};  // degenerate: left unmatched below
    if (!overlay) return a;
    // On the rect's plane local z is 0: solve world z from screen x and y, then substitute.
    const auto& L = a.toLocal.m;
    // A plane seen edge-on has no single z for a screen point; flatValid stays false and Contains
    // rejects the area.
    if (std::fabs(L[2][2]) < 1e-9f) return a;
    // Setting L[2][0] * x + L[2][1] * y + L[2][2] * z + L[2][3] to 0 gives z = zx * x + zy * y +
    // z0. An unrotated, unscaled rect at z = 5 has L[2][3] = -5, so z is 5 everywhere.
    const float zx = -L[2][0] / L[2][2], zy = -L[2][1] / L[2][2], z0 = -L[2][3] / L[2][2];
    a.flat[0] = L[0][0] + L[0][2] * zx;
    a.flat[1] = L[0][1] + L[0][2] * zy;
    a.flat[2] = L[0][3] + L[0][2] * z0;
    a.flat[3] = L[1][0] + L[1][2] * zx;
    a.flat[4] = L[1][1] + L[1][2] * zy;
    a.flat[5] = L[1][3] + L[1][2] * z0;
    a.flatValid = true;
    const Vector3 corners[4] = {
        toWorld.Point({rect.xMin(), rect.yMin(), 0}), toWorld.Point({rect.xMin(), rect.yMax(), 0}),
        toWorld.Point({rect.xMax(), rect.yMax(), 0}), toWorld.Point({rect.xMax(), rect.yMin(), 0})};
    // Rotation can put any corner at an extreme, so the bounds take in all four. Contains uses
    // them as a cheap rejection before the exact test.
    a.screenMin = a.screenMax = {corners[0].x, corners[0].y};
    for (const Vector3& c : corners) {
        a.screenMin = {std::min(a.screenMin.x, c.x), std::min(a.screenMin.y, c.y)};
        a.screenMax = {std::max(a.screenMax.x, c.x), std::max(a.screenMax.y, c.y)};
    }
    return a;
}

void UiRaycaster::Build(const std::vector<Ref<Canvas>>& canvases) {
    canvases_.clear();
    entries_.clear();
    masks_.clear();
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& c : canvases)
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c.get());
    // Hit order: screen space above world space, higher sorting order first, later first.
    std::reverse(roots.begin(), roots.end());
    // The sort must be stable to keep the reversed order among equals: canvases A, B, C with
    // orders 0, 1, 0 come out as B, C, A.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay;
        const bool bo = b->renderMode == RenderMode::ScreenSpaceOverlay;
        if (ao != bo) return ao;
        return a->sortingOrder > b->sortingOrder;
    });

    struct Node {
        const Transform* transform;
        Affine parentToWorld;
        Vector2 parentSize;
        bool blocks;
        int mask;
    };
    std::vector<Node> stack;
    for (Canvas* canvas : roots) {
        const bool overlay = canvas->renderMode == RenderMode::ScreenSpaceOverlay;
        CanvasRange range{Ref<Canvas>(canvas), Ref<Camera>(canvas->eventCamera()), overlay,
                          entries_.size(), 0};
        const Transform& root = canvas->transform();
        Affine rootParent = root.parent() ? Affine::LocalToWorld(*root.parent()) : Affine{};
        const RectTransform* rootRect = canvas->GetComponent<RectTransform>();
        const RectTransform* above = rootRect ? rootRect->parentRect() : nullptr;
        // The walk starts unblocked and with mask -1, meaning no mask.
        stack.push_back({&root, rootParent, above ? above->rect().size() : Vector2(), true, -1});
        while (!stack.empty()) {
            Node node = stack.back();
            stack.pop_back();
            const Transform& t = *node.transform;
            // Its children are never pushed, so the whole subtree drops out.
            if (!t.gameObject().activeInHierarchy()) continue;
            const Affine toWorld =
                node.parentToWorld *
                Affine::TRS(t.localPosition(), t.localRotation(), t.localScale());
            bool blocks = node.blocks;
            int mask = node.mask;
            // Stays zero without a RectTransform, and the children then resolve their rects
            // against a zero-sized parent.
            Vector2 size;
            if (const RectTransform* rt = t.gameObject().GetComponent<RectTransform>()) {
                const Rect rect = rt->RectIn(node.parentSize);
                size = rect.size();
                // A group that ignores its parents discards a block from above, but its own
                // blocksRaycasts still decides.
                if (const CanvasGroup* g = rt->canvasGroup(); g && g->isActiveAndEnabled())
                    blocks = (g->ignoreParentGroups || blocks) && g->blocksRaycasts();
                if (const RectMask* m = rt->rectMask(); m && m->isActiveAndEnabled()) {
                    // The new area links to the mask outside it before its own index takes over:
                    // an outer mask gets index 0, and one nested in it gets index 1 with link 0.
                    // The object's own graphic, added afterwards, is clipped by its mask too.
                    masks_.push_back(MakeArea(toWorld, rect, overlay, mask));
                    mask = static_cast<int>(masks_.size()) - 1;
                }
                if (Graphic* g = rt->graphic();
                    g && blocks && g->raycastTarget() && g->isActiveAndEnabled())
                    entries_.push_back({Ref<Graphic>(g), MakeArea(toWorld, rect, overlay, mask)});
            }
            // Pushed last to first so that the first child is popped first. Entries thus list a
            // parent before its children and siblings in order, which the backward scan in
            // ForEachHit relies on.
            for (int i = t.childCount() - 1; i >= 0; --i)
                stack.push_back({t.GetChild(i), toWorld, size, blocks, mask});
        }
        range.end = entries_.size();
        canvases_.push_back(range);
    }
}

bool UiRaycaster::Contains(const Area& a, bool overlay, Vector2 s, const Ray& ray) const {
    float x = 0, y = 0;
    if (overlay) {
        if (!a.flatValid) return false;
        if (s.x < a.screenMin.x || s.x > a.screenMax.x || s.y < a.screenMin.y ||
            s.y > a.screenMax.y)
            return false;
        x = a.flat[0] * s.x + a.flat[1] * s.y + a.flat[2];
        y = a.flat[3] * s.x + a.flat[4] * s.y + a.flat[5];
    } else {
        // The rect lies at local z = 0, so the ray meets it at k = -o.z / d.z: from z = -10 with
        // direction z = 1, k is 10. A ray parallel to the plane or a plane behind the origin is no
        // hit.
        const Vector3 o = a.toLocal.Point(ray.origin), d = a.toLocal.Direction(ray.direction);
        if (std::fabs(d.z) < 1e-9f) return false;
        const float k = -o.z / d.z;
        if (k < 0) return false;
        x = o.x + d.x * k;
        y = o.y + d.y * k;
    }
    if (!InRect(a.rect, x, y)) return false;
    // The point must also lie in each enclosing mask. The recursion ends because a mask links only
    // to one stored earlier, or to -1.
    return a.mask < 0 || Contains(masks_[static_cast<std::size_t>(a.mask)], overlay, s, ray);
}

// Passes hits to `f` front to back until it returns false.
template <class F>
void UiRaycaster::ForEachHit(Vector2 screen, F&& f) const {
    for (const CanvasRange& c : canvases_) {
        Canvas* canvas = c.canvas.get();
        if (!canvas) continue;
        Ray ray;
        if (!c.overlay) {
            const Camera* camera = c.camera.get();
            if (!camera) continue;
            ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
        }
        // Counting from one past the entry keeps the unsigned index from wrapping below zero when
        // begin is 0.
        for (std::size_t i = c.end; i > c.begin; --i) {
            const Entry& e = entries_[i - 1];
            if (!Contains(e.area, c.overlay, screen, ray)) continue;
            if (Graphic* graphic = e.graphic.get(); graphic && !f(Hit{graphic, canvas})) return;
        }
    }
}

void UiRaycaster::RaycastAll(Vector2 screen, std::vector<Hit>& out) const {
    out.clear();
    ForEachHit(screen, [&](const Hit& h) {
        out.push_back(h);
        return true;
    });
}

// Stops at the first hit; `out` is written only when there is one.
bool UiRaycaster::Raycast(Vector2 screen, Hit& out) const {
    bool found = false;
    ForEachHit(screen, [&](const Hit& h) {
        out = h;
        found = true;
        return false;
    });
    return found;
}

}  // namespace engine::ui
