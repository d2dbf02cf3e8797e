/*
 * Paints the UI by walking each root canvas's tree and sending images and glyphs to SDL as
 * textured triangles. Paint orders the canvases and picks a Surface for each, which maps world
 * points to renderer pixels. PaintCanvas carries transform, parent size, alpha and clip down the
 * tree, and hands each visible graphic to PaintImage or PaintText with its Area. The clip last
 * given to SDL is remembered in current_, so clip changes have to go through UseClip during a
 * paint. The vertex and index vectors are scratch space, refilled for each draw.
 */
#include "engine/video/canvas_painter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/video/image_fill.hpp"
#include "engine/video/look_colors.hpp"
#include "engine/video/texture_cache.hpp"

namespace engine {
namespace {

using ui::Affine;

// Alpha is multiplied in before clamping, and adding 0.5 rounds to nearest: 0.5 becomes 127.5 +
// 0.5 = 128. The clamp keeps the cast within a byte.
SDL_Color ToSdl(Color c, float alpha) {
    const auto channel = [](float v) {
        return static_cast<Uint8>(mathf::Clamp01(v) * 255.0f + 0.5f);
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

// Root canvases in drawing order: world space below screen space, lower sorting order first,
// and among equals the one enabled first.
std::vector<const Canvas*> DrawingOrder(const std::vector<Ref<Canvas>>& canvases) {
    std::vector<const Canvas*> roots;
    for (const Ref<Canvas>& c : canvases)
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c.get());
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay;
        const bool bo = b->renderMode == RenderMode::ScreenSpaceOverlay;
        // When just one of the two is an overlay, a goes first exactly when b is that overlay. Any
        // other render mode counts as world space.
        if (ao != bo) return bo;
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

}  // namespace

bool CanvasPainter::Surface::Map(Vector3 world, SDL_FPoint& out) const {
    if (camera) {
        // The camera gives screen coordinates with z as the distance in front of it. Without a
        // camera the world coordinates are taken as screen pixels.
        world = camera->WorldToScreenPoint(world);
        if (world.z <= 0) return false;
    }
    // Screen y runs up and renderer y runs down: with a height of 600, y = 100 lands at 500.
    out = {world.x, static_cast<float>(height) - world.y};
    return true;
}

void CanvasPainter::Paint(int screenHeight) {
    // The renderer's clip may have been changed since the last paint, so it is reset together with
    // current_ to make the two agree.
    SDL_RenderSetClipRect(renderer_, nullptr);
    current_ = {};
    for (const Canvas* canvas : DrawingOrder(UiSystem::Get().canvases())) {
        Surface surface;
        surface.height = screenHeight;
        if (canvas->renderMode != RenderMode::ScreenSpaceOverlay) {
            surface.camera = canvas->eventCamera();
            // A canvas that needs a camera and has none is not drawn.
            if (!surface.camera) continue;
        }
        PaintCanvas(*canvas, surface);
    }
    // Leaves the renderer unclipped for whatever draws next.
    UseClip({});
}

void CanvasPainter::PaintCanvas(const Canvas& canvas, const Surface& surface) {
    // What a transform inherits from its parent. Each node holds its own copy, so a fade or mask
    // on one branch does not reach its siblings.
    struct Node {
        const Transform* transform;
        Affine parentToWorld;
        Vector2 parentSize;
        float alpha;
        Clip clip;
    };
    const Transform& root = canvas.transform();
    const RectTransform* rootRect = canvas.GetComponent<RectTransform>();
    const RectTransform* above = rootRect ? rootRect->parentRect() : nullptr;
    // A root canvas may itself hang under other transforms, so the walk starts from its parent's
    // map and the size of the rect above it.
    std::vector<Node> stack{{&root, root.parent() ? Affine::LocalToWorld(*root.parent()) : Affine{},
                             above ? above->rect().size() : Vector2(), 1.0f, Clip{}}};
    // Depth first in sibling order, so later siblings and children draw over earlier ones.
    while (!stack.empty()) {
        // Copied, because the pushes below may move the stack's storage.
        const Node node = stack.back();
        stack.pop_back();
        const Transform& t = *node.transform;
        // Skips the whole subtree, as its children are never pushed.
        if (!t.gameObject().activeInHierarchy()) continue;
        const Affine toWorld =
            node.parentToWorld * Affine::TRS(t.localPosition(), t.localRotation(), t.localScale());
        float alpha = node.alpha;
        Clip clip = node.clip;
        // Stays zero for an object without a RectTransform, and its children then see a parent of
        // zero size.
        Vector2 size;
        if (const RectTransform* rt = t.gameObject().GetComponent<RectTransform>()) {
            const Area area{toWorld, rt->RectIn(node.parentSize)};
            size = area.rect.size();
            // Under an inherited alpha of 0.5, a group of 0.8 gives 0.4, or 0.8 when it ignores
            // its parents.
            if (const CanvasGroup* g = rt->canvasGroup(); g && g->isActiveAndEnabled())
                alpha = (g->ignoreParentGroups ? 1.0f : alpha) * g->alpha();
            // Comes before the graphic is drawn, so a mask also clips the graphic on its own
            // object.
            if (const RectMask* m = rt->rectMask(); m && m->isActiveAndEnabled())
                clip = MaskClip(area, surface, clip);
            // Only this graphic is skipped. The children are still pushed, since a group below
            // that ignores its parents can be visible again.
            if (alpha > 0 && !(clip.active && (clip.rect.w <= 0 || clip.rect.h <= 0)))
                if (const Graphic* g = rt->graphic(); g && g->isActiveAndEnabled()) {
                    UseClip(clip);
                    if (const auto* image = dynamic_cast<const Image*>(g))
                        PaintImage(*image, area, alpha, surface);
                    else if (const auto* text = dynamic_cast<const Text*>(g))
                        PaintText(*text, area, alpha, surface);
                }
        }
        // Pushed last to first, so the first child is popped next and its whole subtree is painted
        // before its sibling.
        for (int i = t.childCount() - 1; i >= 0; --i)
            stack.push_back({t.GetChild(i), toWorld, size, alpha, clip});
    }
}

void CanvasPainter::PaintImage(const Image& image, const Area& area, float alpha,
                               const Surface& surface) {
    Color color = image.color();
    SDL_Texture* texture = nullptr;
    if (!image.sprite.empty()) {
        texture = textures_.Sprite(image.sprite);
        if (!texture) {
            // The image's own alpha is kept; only the three colour channels are multiplied by the
            // named colour.
            const Color own = ColorFromName(image.sprite);
            color = {color.r * own.r, color.g * own.g, color.b * own.b, color.a};
        }
    }
    if (color.a * alpha <= 0) return;
    const std::vector<Vector2> shape = FilledShape(image);
    // Fewer than three points enclose no area, so there is nothing to draw.
    if (shape.size() >= 3) FillPolygon(shape, area, texture, ToSdl(color, alpha), surface);
}

void CanvasPainter::FillPolygon(const std::vector<Vector2>& unit, const Area& area,
                                SDL_Texture* texture, SDL_Color color, const Surface& surface) {
    vertices_.clear();
    indices_.clear();
    const Rect& r = area.rect;
    for (const Vector2& u : unit) {
        SDL_Vertex v{};
        const Vector3 local(r.x + u.x * r.width, r.y + u.y * r.height, 0);
        // One point behind the camera drops the whole polygon; it is not cut at the camera plane.
        if (!surface.Map(area.toWorld.Point(local), v.position)) return;
        v.color = color;
        // Texture v runs down from the top while the unit square's y runs up, so y = 1 takes v =
        // 0.
        v.tex_coord = {u.x, 1 - u.y};
        vertices_.push_back(v);
    }
    // Five points give (0,1,2), (0,2,3) and (0,3,4). This covers the shape correctly only if all
    // of it can be seen from the first point, as in a convex one.
    for (int i = 1; i + 1 < static_cast<int>(unit.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void CanvasPainter::PaintText(const Text& text, const Area& area, float alpha,
                              const Surface& surface) {
    const Rect& r = area.rect;
    if (text.text().empty() || r.width <= 0 || r.height <= 0) return;
    // Glyphs are laid out in pixels of the renderer: how many a unit of the rect spans.
    SDL_FPoint left, right, bottom;
    // Three corners are enough to measure the top and left edges, and measuring lengths keeps the
    // sizes right when the rect is rotated.
    if (!surface.Map(area.toWorld.Point({r.xMin(), r.yMax(), 0}), left) ||
        !surface.Map(area.toWorld.Point({r.xMax(), r.yMax(), 0}), right) ||
        !surface.Map(area.toWorld.Point({r.xMin(), r.yMin(), 0}), bottom))
        return;
    const float widthPixels = std::hypot(right.x - left.x, right.y - left.y);
    const float heightPixels = std::hypot(bottom.x - left.x, bottom.y - left.y);
    // A rect 200 units wide that spans 300 pixels gives 1.5, so a font size of 20 is laid out at
    // 30 pixels.
    const float pixelsPerUnit = widthPixels / r.width;
    // Written as a negation so that NaN is turned away along with zero.
    if (!(pixelsPerUnit > 0)) return;

    TextStyle style;
    style.family = text.font;
    style.style = text.fontStyle;
    style.pixelSize = static_cast<float>(text.fontSize) * pixelsPerUnit;
    style.lineSpacing = text.lineSpacing;
    style.alignment = text.alignment;
    style.color = text.color();
    // The inherited fade goes into the style's colour here, which is why ToSdl below gets an alpha
    // of 1.
    style.color.a *= alpha;
    const std::vector<PlacedGlyph> glyphs =
        LayOutText(text.text(), style, {widthPixels, heightPixels});
    for (const PlacedGlyph& placed : glyphs) {
        SDL_Texture* texture = placed.image ? textures_.Glyph(*placed.image) : nullptr;
        if (!texture) continue;
        // The glyph's box in the rect's unit square, y up.
        const float x0 = placed.x / widthPixels, y1 = 1 - placed.y / heightPixels;
        // In a box of 300 by 60 pixels, a 15 by 24 glyph at (30, 12) spans x from 0.1 to 0.15 and
        // y from 0.4 to 0.8. Going through the unit square lets glyphs follow the rect's rotation
        // and scale.
        const float x1 = x0 + static_cast<float>(placed.image->width) / widthPixels;
        const float y0 = y1 - static_cast<float>(placed.image->height) / heightPixels;
        vertices_.clear();
        indices_.assign({0, 1, 2, 0, 2, 3});
        const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        // Matches corners index by index: the bottom left corner takes v = 1, the last row of the
        // glyph's picture.
        const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        bool seen = true;
        for (int i = 0; i < 4; ++i) {
            SDL_Vertex v{};
            const Vector3 local(r.x + corners[i].x * r.width, r.y + corners[i].y * r.height, 0);
            // Once a corner fails to map, seen stays false and the glyph is dropped whole.
            seen = seen && surface.Map(area.toWorld.Point(local), v.position);
            v.color = ToSdl(placed.color, 1);
            v.tex_coord = uv[i];
            vertices_.push_back(v);
        }
        if (seen) SDL_RenderGeometry(renderer_, texture, vertices_.data(), 4, indices_.data(), 6);
    }
}

// Clip rects are upright, so a rotated mask clips to the bounding box of its four corners.
CanvasPainter::Clip CanvasPainter::MaskClip(const Area& area, const Surface& surface,
                                            const Clip& outer) const {
    // The mask's box on the renderer, within the clip around it.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const Rect& r = area.rect;
    for (Vector2 corner : {Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMin()),
                           Vector2(r.xMax(), r.yMax()), Vector2(r.xMin(), r.yMax())}) {
        SDL_FPoint p;
        // An active clip with an empty rect hides everything under the mask.
        if (!surface.Map(area.toWorld.Point({corner.x, corner.y, 0}), p)) return {true, {}};
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const auto whole = [](float v) {
        // The clamp keeps far-off corners within what an int can hold.
        return static_cast<int>(std::lround(std::clamp(v, -1e7f, 1e7f)));
    };
    // Size is the difference of rounded edges, so masks that share an edge also share its pixel
    // column: 10.4 to 20.6 gives x = 10 and w = 11.
    SDL_Rect rect{whole(x0), whole(y0), whole(x1) - whole(x0), whole(y1) - whole(y0)};
    if (outer.active) {
        SDL_Rect both;
        // Without overlap the result is set to an empty rect but stays active, since an inactive
        // clip would show everything.
        if (!SDL_IntersectRect(&rect, &outer.rect, &both)) both = {0, 0, 0, 0};
        rect = both;
    }
    return {true, rect};
}

void CanvasPainter::UseClip(const Clip& clip) {
    // Inactive clips all carry a zero rect, so they compare equal and cause no call to SDL.
    if (clip.active == current_.active && SDL_RectEquals(&clip.rect, &current_.rect)) return;
    SDL_RenderSetClipRect(renderer_, clip.active ? &clip.rect : nullptr);
    current_ = clip;
}

}  // namespace engine
