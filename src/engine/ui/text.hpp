#pragma once

#include <string>

#include "engine/ui/font.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

// Where a text sits in its rect, and where children of a layout group sit in the group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text in a rect. Its preferred size is measured from the font's real metrics.
class Text : public Cloneable<Text, Graphic> {
  public:
    Text() { raycastTarget_ = false; }

    const std::string& text() const { return text_; }
    void set_text(std::string value) { text_ = std::move(value); }
    std::string font = "DejaVuSans";
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;

    // The width of the widest line at the font size, in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;

    template <class V>
    void Fields(V& v) {
        v("text", text_);
        v("font", font);
        v("fontStyle", fontStyle);
        v("fontSize", fontSize);
        v("lineSpacing", lineSpacing);
        v("alignment", alignment);
        v("color", color_);
        v("raycastTarget", raycastTarget_);
    }

  private:
    std::string text_;
};

}  // namespace engine
