#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text_anchor.hpp"

namespace engine {

struct TextStyle {
    std::string family = "DejaVuSans";
    FontStyle style = FontStyle::Normal;
    float pixelSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::White();
    bool richText = true;
};

// One glyph to draw: its image's top-left pixel at (x, y) from the rect's top-left corner, y
// growing down.
struct PlacedGlyph {
    const GlyphImage* image;
    float x, y;
    Color color;
};

// The glyphs of a UTF-8 text laid out in a rect of `rectSize` pixels. Lines break at '\n' and wrap
// at the rect's width (after spaces, between CJK characters, and between the characters of a word
// wider than the rect); lines below the rect's bottom are left out, but never the first one.
// Advances and line height are at the style's pixel size, the images at the nearest whole size,
// each on a whole-pixel baseline. A rect no wider than 0 does not wrap. Nothing is laid out at a
// pixel size below 1 or when the font cannot be read.
std::vector<PlacedGlyph> LayOutText(std::string_view utf8, const TextStyle& style,
                                    Vector2 rectSize);

// The size of the text laid out without a height limit, wrapped at `wrapWidth` when it is above
// 0: the widest line's advances (trailing spaces at a wrap left out) by the lines' height.
Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth);

}  // namespace engine
