/*
 * Checks UTF-8 decoding of valid and broken input, and that cutting a string by code points agrees
 * with decoding it.
 */
#include <gtest/gtest.h>

#include "engine/utf8.hpp"

namespace engine {
namespace {

TEST(Utf8Test, MalformedSequencesBecomeReplacementsWithoutSwallowingWhatFollows) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
    };
    const char32_t R = U'\uFFFD';
    // A valid start that is cut off gives one replacement: E2 82 before "A" is a single R. A byte
    // that cannot follow its lead gives one per byte, so E0 80 AF becomes three. Literals are
    // split before A and B because those are hex digits and would join the escape.
    const Case cases[] = {
        {"well formed", "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"A\u00E9\u20AC\U0001F600"},
        {"lead byte before plain text",
         "\xE2"
         "AB",
         {R, U'A', U'B'}},
        {"sequence cut by plain text",
         "\xE2\x82"
         "A",
         {R, U'A'}},
        {"four-byte sequence cut short",
         "\xF0\x9F\x98"
         "A",
         {R, U'A'}},
        {"sequence cut by the end", "A\xE2\x82", {U'A', R}},
        {"stray continuation bytes",
         "\x80\xBF"
         "A",
         {R, R, U'A'}},
        {"lead byte before another lead", "\xC3\xC3\xA9", {R, U'\u00E9'}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"overlong three-byte form", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"bytes that never start a sequence",
         "\xF8\xFF"
         "A",
         {R, R, U'A'}},
        {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop below runs to one past the length, where both sides must give the whole text.
        EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded);
        // A prefix of n code points decodes as the first n code points of the whole.
        for (std::size_t n = 0; n <= c.decoded.size() + 1; ++n)
            EXPECT_EQ(DecodeUtf8(Utf8Prefix(c.bytes, n)), c.decoded.substr(0, n)) << n;
    }
}

}  // namespace
}  // namespace engine
