#include "engine/ui/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/ui/rich_text.hpp"
#include "engine/utf8.hpp"

namespace engine {

namespace {

// Room for rounding when a width is compared with the width it was measured at.
constexpr float kSlack = 0.01f;

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that stays on the line of the character before it.
bool ClosesPhrase(char32_t c) {
    return std::u32string_view(U"、。，．！？：；）」』》〉】〕…％").find(c) !=
           std::u32string_view::npos;
}

// Punctuation that stays on the line of the character after it.
bool OpensPhrase(char32_t c) {
    return std::u32string_view(U"（「『《〈【〔").find(c) != std::u32string_view::npos;
}

bool BreakAllowedBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    if (before == U' ') return true;
    return (IsCjk(before) || IsCjk(after)) && !ClosesPhrase(after) && !OpensPhrase(before);
}

// The characters of a text with their colours and advances, and the font they are drawn in.
struct Shaped {
    const Font* font = nullptr;
    std::vector<StyledChar> chars;
    std::vector<float> advances;
};

Shaped Shape(std::string_view utf8, const TextStyle& style) {
    Shaped shaped;
    if (style.pixelSize < 1) return shaped;
    shaped.font = Font::Get(style.family, style.style);
    if (!shaped.font) return shaped;
    const std::u32string text = DecodeUtf8(utf8);
    if (style.richText) {
        shaped.chars = ParseRichText(text, style.color);
    } else {
        for (char32_t c : text)
            shaped.chars.push_back({c, style.color});
    }
    for (const StyledChar& c : shaped.chars)
        shaped.advances.push_back(shaped.font->Advance(c.character, style.pixelSize));
    return shaped;
}

struct Line {
    std::size_t begin, end;  // characters [begin, end) of the text
    float width;
};

// Where the line from `begin` ends: at `hardEnd` when the rest fits in the width, else at the
// last place a break is allowed, else before the first character that does not fit. A line
// holds at least one character, and spaces never overflow it: a wrap comes after them, and the
// next line starts after them.
std::size_t WrapEnd(const Shaped& shaped, std::size_t begin, std::size_t hardEnd, float wrapWidth) {
    if (wrapWidth <= 0) return hardEnd;
    float pen = 0;
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < hardEnd; ++i) {
        const char32_t c = shaped.chars[i].character;
        if (i > begin && BreakAllowedBetween(shaped.chars[i - 1].character, c)) lastBreak = i;
        if (c != U' ' && i > begin && pen + shaped.advances[i] > wrapWidth + kSlack)
            return lastBreak > begin ? lastBreak : i;
        pen += shaped.advances[i];
    }
    return hardEnd;
}

// The lines of the text. A wrapped line's trailing spaces are left out: they would only push an
// aligned line off its place, or out of the rect.
std::vector<Line> BreakLines(const Shaped& shaped, float wrapWidth) {
    const auto& chars = shaped.chars;
    const auto line = [&](std::size_t begin, std::size_t end) {
        if (wrapWidth > 0)
            while (end > begin && chars[end - 1].character == U' ')
                --end;
        float width = 0;
        for (std::size_t i = begin; i < end; ++i)
            width += shaped.advances[i];
        return Line{begin, end, width};
    };
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (true) {
        std::size_t hardEnd = begin;
        while (hardEnd < chars.size() && chars[hardEnd].character != U'\n')
            ++hardEnd;
        std::size_t end;
        while ((end = WrapEnd(shaped, begin, hardEnd, wrapWidth)) < hardEnd) {
            lines.push_back(line(begin, end));
            begin = end;
        }
        lines.push_back(line(begin, hardEnd));
        if (hardEnd == chars.size()) return lines;
        begin = hardEnd + 1;
    }
}

}  // namespace

std::vector<PlacedGlyph> LayOutText(std::string_view utf8, const TextStyle& style,
                                    Vector2 rectSize) {
    const Shaped shaped = Shape(utf8, style);
    if (!shaped.font) return {};
    const bool wraps = rectSize.x > 0;
    const std::vector<Line> lines = BreakLines(shaped, rectSize.x);
    const float lineHeight = shaped.font->LineHeight(style.pixelSize) * style.lineSpacing;
    std::size_t shown = lines.size();
    if (lineHeight > 0)
        shown = std::clamp<std::size_t>(
            static_cast<std::size_t>(std::max(0.0f, (rectSize.y + kSlack) / lineHeight)), 1,
            lines.size());

    // The anchor's column and row, 0 to 2, place a line and the block by halves of the room left.
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    const float top = (rectSize.y - static_cast<float>(shown) * lineHeight) * 0.5f * row;
    const float ascent = shaped.font->Ascent(style.pixelSize);
    const int imageSize = static_cast<int>(std::lround(style.pixelSize));

    std::vector<PlacedGlyph> placed;
    for (std::size_t l = 0; l < shown; ++l) {
        const Line& line = lines[l];
        const float baseline = std::round(top + static_cast<float>(l) * lineHeight + ascent);
        float pen = (rectSize.x - line.width) * 0.5f * column;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float x = pen;
            pen += shaped.advances[i];
            if (wraps && (x < -kSlack || pen > rectSize.x + kSlack)) continue;  // off the rect
            const GlyphImage* image = shaped.font->Glyph(shaped.chars[i].character, imageSize);
            if (image && !image->coverage.empty())
                placed.push_back({image, std::round(x) + static_cast<float>(image->left),
                                  baseline - static_cast<float>(image->top),
                                  shaped.chars[i].color});
        }
    }
    return placed;
}

Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    const Shaped shaped = Shape(utf8, style);
    if (!shaped.font) return {};
    const std::vector<Line> lines = BreakLines(shaped, wrapWidth);
    float width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.width);
    const float lineHeight = shaped.font->LineHeight(style.pixelSize) * style.lineSpacing;
    return {width, lineHeight * static_cast<float>(lines.size())};
}

}  // namespace engine
