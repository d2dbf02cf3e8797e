#pragma once

#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace engine {

struct StyledChar {
    char32_t character;
    Color color;
};

// The characters of a marked-up text with the colour each is drawn in. The tags are taken out:
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=NAME> up to </color> (nestable; the tag's colour
// replaces the base colour, its alpha multiplied by the base alpha), and <b>, <i> and <size=N>
// with their closing tags, which do not change the characters. A tag that is malformed, unknown,
// or closes nothing that is open stays in the text as plain characters.
std::vector<StyledChar> ParseRichText(std::u32string_view text, Color base);

}  // namespace engine
