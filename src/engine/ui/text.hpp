#pragma once

#include <string>

#include "engine/ui/font.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text_anchor.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {

// A text in a rect, with rich-text tags. Its preferred size is measured from the font's real
// metrics.
class Text : public Cloneable<Text, Graphic> {
  public:
    const std::string& text() const { return text_; }
    void set_text(std::string value) { text_ = std::move(value); }
    std::string font = "DejaVuSans";
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;

    // How it is laid out, at its font size.
    TextStyle textStyle() const;
    // The size of its unwrapped lines at the font size, in canvas units.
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
