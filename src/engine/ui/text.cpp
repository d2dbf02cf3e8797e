#include "engine/ui/text.hpp"

#include <algorithm>

namespace engine {

float Text::preferredWidth() const {
    const Font* f = Font::Get(font, fontStyle);
    return f ? f->MeasureWidth(text_, static_cast<float>(fontSize)) : 0.0f;
}

float Text::preferredHeight() const {
    const Font* f = Font::Get(font, fontStyle);
    if (!f) return 0;
    const auto lines = 1 + std::count(text_.begin(), text_.end(), '\n');
    return f->LineHeight(static_cast<float>(fontSize)) * lineSpacing * static_cast<float>(lines);
}

}  // namespace engine
