/*
 * Measures a text with the style its fields describe; a wrap width of 0 leaves '\n' as the only
 * line break.
 */
#include "engine/ui/text.hpp"

namespace engine {

TextStyle Text::textStyle() const {
    // richText is not set here and keeps its default, true.
    TextStyle style;
    style.family = font;
    style.style = fontStyle;
    style.pixelSize = static_cast<float>(fontSize);
    style.lineSpacing = lineSpacing;
    style.alignment = alignment;
    style.color = color_;
    return style;
}

float Text::preferredWidth() const {
    return MeasureText(text_, textStyle(), 0).x;
}

float Text::preferredHeight() const {
    return MeasureText(text_, textStyle(), 0).y;
}

}  // namespace engine
