#include "engine/utf8.hpp"

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

struct Utf8Char {
    char32_t codePoint;
    std::size_t length;  // bytes taken from the text, at least 1
};

// The code point that starts at `text[at]`, before the end of the text.
Utf8Char DecodeUtf8At(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    // The length of the sequence, the bits the lead byte gives, and the range the second byte
    // must fall in: narrower after some leads, to rule out overlong forms, surrogates and values
    // beyond U+10FFFF.
    std::size_t length = 0;
    char32_t value = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {kReplacement, 1};
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (at + k >= text.size()) return {kReplacement, k};
        const auto byte = static_cast<unsigned char>(text[at + k]);
        const bool fits = k == 1 ? byte >= low && byte <= high : IsContinuation(byte);
        if (!fits) return {kReplacement, k};
        value = (value << 6) | (byte & 0x3F);
    }
    return {value, length};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8At(text, i);
        out.push_back(c.codePoint);
        i += c.length;
    }
    return out;
}

std::string Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < count && end < text.size(); ++n)
        end += DecodeUtf8At(text, end).length;
    return std::string(text.substr(0, end));
}

}  // namespace engine
