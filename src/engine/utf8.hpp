#pragma once

// UTF-8 text decoded into code points. A well-formed sequence gives its code point; anything else
// gives U+FFFD for each longest run of bytes that could have begun a well-formed sequence (a stray
// continuation byte, a lead byte with its continuation bytes cut short, an overlong form, a
// surrogate, a value beyond U+10FFFF), and decoding goes on right after that run, so the byte that
// broke a sequence is read on its own.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The code points of a UTF-8 text.
std::u32string DecodeUtf8(std::string_view text);
// The bytes of the first `count` code points of a UTF-8 text.
std::string Utf8Prefix(std::string_view text, std::size_t count);

}  // namespace engine
