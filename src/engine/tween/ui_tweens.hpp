#pragma once

#include <string>

#include "engine/tween/tweens.hpp"

namespace engine {

class RectTransform;
class Graphic;
class Image;
class Text;
class CanvasGroup;

// Tweens of UI parts; each has its part as its target.
namespace tweens {

Tween& AnchorPos(RectTransform& rect, Vector2 to, float duration);
Tween& AnchorPosX(RectTransform& rect, float to, float duration);
Tween& AnchorPosY(RectTransform& rect, float to, float duration);
Tween& SizeDelta(RectTransform& rect, Vector2 to, float duration);
Tween& ColorTo(Graphic& graphic, Color to, float duration);
Tween& Fade(Graphic& graphic, float alpha, float duration);
Tween& Fade(CanvasGroup& group, float alpha, float duration);
Tween& FillAmount(Image& image, float to, float duration);
// Reveals `text` one character after the other, replacing what the text showed.
Tween& Reveal(Text& label, std::string text, float duration);

}  // namespace tweens
}  // namespace engine
