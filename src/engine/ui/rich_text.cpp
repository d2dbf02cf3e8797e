/*
 * Turns marked-up text into characters with colours in a single pass. ParseRichText looks for a
 * '<' with a later '>', and ApplyTag either updates the set of open tags and accepts the text
 * between them or refuses it, in which case the '<' is kept as a plain character. Only colours
 * affect the result; bold, italic and size are tracked just to tell whether a closing tag matches
 * something open.
 */
#include "engine/ui/rich_text.hpp"

#include <optional>
#include <string>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"red", {1, 0, 0}},
    {"green", {0, 128 / 255.0f, 0}},
    {"blue", {0, 0, 1}},
    {"white", {1, 1, 1}},
    {"black", {0, 0, 0}},
    {"yellow", {1, 1, 0}},
    {"orange", {1, 165 / 255.0f, 0}},
    {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f}},
    {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB", "#RRGGBBAA" or a colour name.
std::optional<Color> ParseColor(std::string_view value) {
    for (const NamedColor& named : kNamedColors)
        if (value == named.name) return named.color;
    // These two lengths leave an even number of digits after '#', so reading value[i + 1] stays in
    // range.
    if ((value.size() != 7 && value.size() != 9) || value[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1; i < value.size(); i += 2) {
        const int high = HexDigit(value[i]), low = HexDigit(value[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // i runs over 1, 3, 5 and 7, filling channels 0 to 3; alpha stays 1 when only six digits
        // are given. In \"#FF8000\" the pair at 3 gives 8 * 16 + 0 = 128, or about 0.5.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

bool IsWholeNumber(std::string_view value) {
    return !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
}

// The tags open at a point of the text.
struct OpenTags {
    // Colours need a stack, because closing one brings back the one around it. For the other kinds
    // a count is enough. Kinds are tracked apart, so tags of different kinds may overlap without
    // nesting.
    std::vector<Color> colors;  // innermost last
    int bold = 0, italic = 0, size = 0;
};

// Closes a tag of a kind; false when none is open.
bool Close(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
}

// Applies the tag between '<' and '>'; false, changing nothing, when it is not one.
bool ApplyTag(std::string_view tag, Color base, OpenTags& open) {
    // Names must match exactly: a capital letter or an extra space makes the tag plain text.
    if (tag == "/b") return Close(open.bold);
    if (tag == "/i") return Close(open.italic);
    if (tag == "/size") return Close(open.size);
    if (tag == "/color") {
        if (open.colors.empty()) return false;
        open.colors.pop_back();
        return true;
    }
    if (tag == "b") {
        ++open.bold;
    } else if (tag == "i") {
        ++open.italic;
    } else if (tag.starts_with("size=") && IsWholeNumber(tag.substr(5))) {
        ++open.size;
    } else if (tag.starts_with("color=")) {
        const std::optional<Color> color = ParseColor(tag.substr(6));
        if (!color) return false;
        // Alpha is multiplied by the base alpha, not by that of the enclosing colour tag, so
        // nesting doesn't fade text further.
        open.colors.push_back({color->r, color->g, color->b, color->a * base.a});
    } else {
        return false;
    }
    return true;
}

// The tag's text when it is all ASCII (every tag is).
std::optional<std::string> AsciiTag(std::u32string_view tag) {
    std::string ascii;
    for (char32_t c : tag) {
        // Without this test the cast could cut a wide character down to a tag letter: U+0162 would
        // become 'b'.
        if (c > 0x7F) return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    return ascii;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::u32string_view text, Color base) {
    std::vector<StyledChar> chars;
    chars.reserve(text.size());
    OpenTags open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'<') {
            // The first '>' ends the tag. In \"<<b>\" the first '<' yields the unknown tag \"<b\"
            // and is kept, then the second one opens bold.
            const std::size_t end = text.find(U'>', i + 1);
            if (end != std::u32string_view::npos) {
                const auto tag = AsciiTag(text.substr(i + 1, end - i - 1));
                if (tag && ApplyTag(*tag, base, open)) {
                    // The loop's own increment then steps past the '>'.
                    i = end;
                    continue;
                }
            }
        }
        // Tags still open at the end of the text need no closing; their colour simply runs to the
        // last character.
        chars.push_back({text[i], open.colors.empty() ? base : open.colors.back()});
    }
    return chars;
}

}  // namespace engine
