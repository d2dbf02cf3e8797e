/*
 * Builds tweens for UI parts on top of the To functions, with the part itself bound as the target.
 * Each factory passes a getter and a setter to Bound, and the manager then owns and steps the
 * tween. Setters that change one component of a larger value read the rest again on each write, so
 * tweens of different components can share a part.
 */
#include "engine/tween/ui_tweens.hpp"

#include <cmath>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/utf8.hpp"

namespace engine::tweens {
namespace {

// The explicit std::function types select the To overload for T, since a bare lambda has no type
// that names one. The part is bound so that the tween ends with it and can be killed through it.
template <class T, class Getter, class Setter>
Tween& Bound(Object& target, Getter get, Setter set, T to, float duration) {
    return To(std::function<T()>(get), std::function<void(const T&)>(set), to, duration)
        .SetTarget(&target);
}

}  // namespace

Tween& AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return Bound<Vector2>(
        rect, [r] { return r->anchoredPosition(); },
        [r](const Vector2& v) { r->set_anchoredPosition(v); }, to, duration);
}

Tween& AnchorPosX(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return Bound<float>(
        rect, [r] { return r->anchoredPosition().x; },
        [r](const float& x) {
            // Takes the current y on each write, so an AnchorPosY can run alongside.
            r->set_anchoredPosition({x, r->anchoredPosition().y});
        },
        to, duration);
}

Tween& AnchorPosY(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return Bound<float>(
        rect, [r] { return r->anchoredPosition().y; },
        [r](const float& y) {
            r->set_anchoredPosition({r->anchoredPosition().x, y});
        },
        to, duration);
}

Tween& SizeDelta(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return Bound<Vector2>(
        rect, [r] { return r->sizeDelta(); }, [r](const Vector2& v) { r->set_sizeDelta(v); }, to,
        duration);
}

Tween& ColorTo(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return Bound<Color>(
        graphic, [g] { return g->color(); }, [g](const Color& c) { g->set_color(c); }, to,
        duration);
}

// Only alpha is tweened and the other channels are read back each time. A ColorTo on the same
// graphic writes alpha too, so whichever is stepped later in a frame wins.
Tween& Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Bound<float>(
        graphic, [g] { return g->color().a; },
        [g](const float& a) {
            Color c = g->color();
            c.a = a;
            g->set_color(c);
        },
        alpha, duration);
}

Tween& Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return Bound<float>(
        group, [g] { return g->alpha(); }, [g](const float& a) { g->set_alpha(a); }, alpha,
        duration);
}

Tween& FillAmount(Image& image, float to, float duration) {
    Image* i = &image;
    return Bound<float>(
        image, [i] { return i->fillAmount(); }, [i](const float& f) { i->set_fillAmount(f); }, to,
        duration);
}

Tween& Reveal(Text& label, std::string text, float duration) {
    Text* t = &label;
    // Counts decoded characters, not bytes, and must come before the text is moved into the setter
    // below. The count is the end value and the start is always 0, so a speed-based reveal runs in
    // characters per second: 30 characters at speed 15 take 2 seconds.
    const auto length = static_cast<float>(DecodeUtf8(text).size());
    return Bound<float>(
        label, [] { return 0.0f; },
        [t, text = std::move(text)](const float& shown) {
            // The small addition keeps rounding from holding back a character: 2.99995 shows 3,
            // not 2.
            t->set_text(Utf8Prefix(text, static_cast<std::size_t>(std::floor(shown + 1e-4f))));
        },
        length, duration);
}

}  // namespace engine::tweens
