/*
 * Lays out and measures text in one font at one size and compares the result with that font's own
 * metrics, so the expected positions are computed rather than written down as pixels. Drawn turns
 * placed glyphs back into lines of characters by looking up their images, which works because the
 * font hands out the same image address for the same character and size. The later tests cover
 * colour tags, the glyph images themselves and the fallback font for characters the main one
 * lacks. One of them swaps the process-wide fallback file and must put it back.
 */
#include "engine/ui/text_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/ui/text.hpp"
#include "engine/utf8.hpp"

namespace engine {
namespace {

constexpr int kSize = 20;
constexpr char32_t kNoFontHasIt = 0xE000;  // private use

const Font& Sans() {
    return *Font::Get("DejaVuSans");
}

// Not rounded, so sums and differences of widths can be compared with the layout before it snaps
// to pixels.
float Width(std::string_view utf8) {
    return Sans().MeasureWidth(utf8, kSize);
}

// Keeps the default family, which has to be the font of Sans(): Drawn recognises glyphs by that
// font's images.
TextStyle Style(TextAnchor alignment = TextAnchor::UpperLeft) {
    TextStyle style;
    style.pixelSize = kSize;
    style.alignment = alignment;
    return style;
}

// A drawn line: its characters (spaces draw nothing), where its pen starts and its baseline.
struct DrawnLine {
    std::u32string chars;
    float penX, baseline;
};

// The lines of laid-out glyphs, each glyph told by its image among those of the text's
// characters.
std::vector<DrawnLine> Drawn(const std::vector<PlacedGlyph>& glyphs, std::string_view text) {
    // Characters that share an image, such as two that no font has, would both read back as the
    // later one.
    std::map<const GlyphImage*, char32_t> characters;
    for (char32_t c : DecodeUtf8(text))
        characters[Sans().Glyph(c, kSize)] = c;
    std::vector<DrawnLine> lines;
    for (const PlacedGlyph& glyph : glyphs) {
        // A glyph's y is the top edge of its image, and top is how far that edge lies above the
        // baseline: y 5 and top 14 give baseline 19. Letters of different heights on one line
        // therefore agree.
        const float baseline = glyph.y + static_cast<float>(glyph.image->top);
        // Glyphs come line by line, so a changed baseline starts a new line. Its pen position is
        // that of the first drawn glyph, with the image's left offset taken away.
        if (lines.empty() || lines.back().baseline != baseline)
            lines.push_back({U"", glyph.x - static_cast<float>(glyph.image->left), baseline});
        const auto it = characters.find(glyph.image);
        lines.back().chars += it == characters.end() ? U'?' : it->second;
    }
    return lines;
}

TEST(TextLayout, LinesBreakWrapAlignAndTruncate) {
    const float lineHeight = Sans().LineHeight(kSize);
    const float ascent = Sans().Ascent(kSize);
    const float cjk = Sans().Advance(U'中', kSize);
    struct Case {
        const char* name;
        std::string text;
        Vector2 rect;
        TextAnchor alignment;
        std::vector<std::u32string> lines;
        std::vector<float> penX;  // where each line starts
        float firstBaseline;
    };
    const float wide = 400;
    // In the lower left case 2.5 line heights hold two of three lines, and those two sit at the
    // bottom, half a line down. In the punctuation case two characters fit on a line, but the
    // comma may not start one, so 文 moves down with it; 《 may not end one, so it moves down to 字.
    // That turns three possible lines into four.
    const Case cases[] = {
        {"newline", "AV\nWA", {wide, 100}, TextAnchor::UpperLeft, {U"AV", U"WA"}, {0, 0}, ascent},
        {"wrap at the last space that fits",
         "AV WA VAW",
         {Width("AV WA V"), 100},
         TextAnchor::UpperLeft,
         {U"AVWA", U"VAW"},
         {0, 0},
         ascent},
        {"spaces at a wrap neither overflow nor start the next line",
         "AV   WA",
         {Width("AV ") + 1, 100},
         TextAnchor::UpperLeft,
         {U"AV", U"WA"},
         {0, 0},
         ascent},
        {"a word wider than the rect breaks between characters",
         "AVWAVW",
         {Width("AVW") + 1, 100},
         TextAnchor::UpperLeft,
         {U"AVW", U"AVW"},
         {0, 0},
         ascent},
        {"centre",
         "AV",
         {wide, 100},
         TextAnchor::MiddleCenter,
         {U"AV"},
         {(wide - Width("AV")) / 2},
         (100 - lineHeight) / 2 + ascent},
        {"lower right; a wrap's trailing spaces do not count",
         "AV   WA\nW",
         {Width("AV W"), 100},
         TextAnchor::LowerRight,
         {U"AV", U"WA", U"W"},
         {Width("AV W") - Width("AV"), Width("AV W") - Width("WA"), Width("AV W") - Width("W")},
         100 - 3 * lineHeight + ascent},
        {"lines below the rect are left out",
         "A\nV\nW",
         {wide, 2.5f * lineHeight},
         TextAnchor::LowerLeft,
         {U"A", U"V"},
         {0, 0},
         0.5f * lineHeight + ascent},
        {"the first line is always kept",
         "A\nV",
         {wide, 0.5f * lineHeight},
         TextAnchor::UpperLeft,
         {U"A"},
         {0},
         ascent},
        {"Chinese breaks between characters, never inside punctuation",
         "中文，中《字",
         {2.5f * cjk, 100},
         TextAnchor::UpperLeft,
         {U"中", U"文，", U"中", U"《字"},
         {0, 0, 0, 0},
         ascent},
        {"a word after Chinese goes to the next line whole",
         "中AV",
         {cjk + Width("A") + 1, 100},
         TextAnchor::UpperLeft,
         {U"中", U"AV"},
         {0, 0},
         ascent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style = Style(c.alignment);
        const std::vector<DrawnLine> lines = Drawn(LayOutText(c.text, style, c.rect), c.text);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].chars, c.lines[i]) << "line " << i;
            EXPECT_EQ(lines[i].penX, std::round(c.penX[i])) << "line " << i;
            // The line offset is added before rounding, so errors do not pile up. From 18 with a
            // line height of 23.6 the baselines are 18, 42 and 65; adding a rounded 24 each time
            // would reach 66.
            EXPECT_EQ(lines[i].baseline, std::round(c.firstBaseline + i * lineHeight))
                << "line " << i;
        }
    }
}

TEST(TextLayout, MeasuringAgreesWithTheLaidOutText) {
    const std::string text = "Hello world, a longer line\nand 中文混排的文字 too";
    // A wrap width of 0 means no wrapping, so only the newline breaks the text.
    for (const float wrap : {0.0f, 120.0f}) {
        SCOPED_TRACE(wrap);
        const Vector2 size = MeasureText(text, Style(), wrap);
        // In a rect of its measured size the text loses no line and gains no wrap, so it fills
        // the rect exactly: laid out from the lower right corner, its widest line and its first
        // baseline are where they are from the upper left.
        const auto upperLeft = Drawn(LayOutText(text, Style(), size), text);
        const auto lowerRight = Drawn(LayOutText(text, Style(TextAnchor::LowerRight), size), text);
        // The great height drops no line, which makes this the reference for the other two.
        const auto unbounded = Drawn(LayOutText(text, Style(), {wrap, 1e4f}), text);
        ASSERT_EQ(upperLeft.size(), unbounded.size());
        ASSERT_EQ(lowerRight.size(), unbounded.size());
        EXPECT_EQ(lowerRight.front().baseline, upperLeft.front().baseline);
        // Aligned right, a line starts at the rect's width less its own, so the widest line starts
        // at 0 if the measured width is exact.
        float leftmost = size.x;
        for (std::size_t i = 0; i < unbounded.size(); ++i) {
            EXPECT_EQ(upperLeft[i].chars, unbounded[i].chars);
            leftmost = std::min(leftmost, lowerRight[i].penX);
        }
        EXPECT_EQ(leftmost, 0);
        EXPECT_NEAR(size.y, Sans().LineHeight(kSize) * unbounded.size(), 1e-3f);
    }
    EXPECT_NEAR(MeasureText("AV\nW", Style(), 0).x, Width("AV"), 1e-3f);
}

TEST(TextLayout, NothingIsLaidOutOffAWrappingRectBelowOnePixelOrWithoutAFont) {
    // W is twice as wide as the rect, and a break between characters cannot help a single one, so
    // nothing is placed. A width of 0 turns wrapping off instead of leaving no room, so the next
    // check gets its glyph.
    EXPECT_TRUE(LayOutText("W", Style(TextAnchor::UpperCenter), {Width("W") / 2, 100}).empty());
    EXPECT_EQ(LayOutText("W", Style(TextAnchor::UpperCenter), {0, 100}).size(), 1u);
    TextStyle tiny = Style();
    tiny.pixelSize = 0.5f;
    EXPECT_TRUE(LayOutText("AV", tiny, {100, 100}).empty());
    EXPECT_EQ(MeasureText("AV", tiny, 0).x, 0);
    TextStyle unknown = Style();
    unknown.family = "NoSuchFont";
    EXPECT_TRUE(LayOutText("AV", unknown, {100, 100}).empty());
    EXPECT_EQ(MeasureText("AV", unknown, 0).y, 0);
}

TEST(TextRichText, ColourTagsColourTheirCharactersAndAreNotDrawn) {
    TextStyle style = Style();
    style.color = {0.2f, 0.2f, 1, 0.5f};
    const std::string text = "A<color=#FF000080>V<color=green>W</color>i</color><color=grey>m";
    const auto glyphs = LayOutText(text, style, {400, 100});
    ASSERT_EQ(glyphs.size(), 5u);
    const Color grey(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 0.5f);
    // A tag's alpha is multiplied by the style's: 80 in hex is 128, and 128 / 255 times 0.5 is
    // about 0.25. Closing green brings back the enclosing red for the i, not the style's colour.
    // The grey tag is never closed and holds to the end.
    const Color expected[] = {style.color,
                              {1, 0, 0, 128 / 255.0f * 0.5f},
                              {0, 128 / 255.0f, 0, 0.5f},
                              {1, 0, 0, 128 / 255.0f * 0.5f},
                              grey};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(glyphs[i].color.r, expected[i].r, 1e-6f) << i;
        EXPECT_NEAR(glyphs[i].color.g, expected[i].g, 1e-6f) << i;
        EXPECT_NEAR(glyphs[i].color.b, expected[i].b, 1e-6f) << i;
        EXPECT_NEAR(glyphs[i].color.a, expected[i].a, 1e-6f) << i;
    }
    EXPECT_NEAR(MeasureText(text, style, 0).x, Width("AVWim"), 1e-3f);
    // With rich text off, the tags are ordinary characters and count towards the width.
    style.richText = false;
    EXPECT_NEAR(MeasureText(text, style, 0).x, Width(text), 1e-3f);
}

TEST(TextRichText, OnlyWellFormedTagsAreTakenOut) {
    struct Case {
        std::string text;
        std::u32string drawn;
    };
    // Size and bold tags are removed without effect: the W inside size=30 still has its image at
    // kSize, or it would read back as a question mark. A closing tag with nothing open is drawn,
    // and so is a tag with a bad value or no end. In the last case the first < is plain text and
    // only <b> goes.
    const Case cases[] = {
        {"<b>A</b><i>V</i><size=30>W</size>", U"AVW"},
        {"<color=#12>A", U"<color=#12>A"},
        {"<color=#GG0000>A", U"<color=#GG0000>A"},
        {"<color=pink>A", U"<color=pink>A"},
        {"<colour=red>A", U"<colour=red>A"},
        {"<size=big>A", U"<size=big>A"},
        {"</color>A</b>", U"</color>A</b>"},
        {"<color=red A", U"<color=redA"},
        {"<<b>A>", U"<A>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto lines = Drawn(LayOutText(c.text, Style(), {1000, 100}), c.text);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].chars, c.drawn);
    }
}

TEST(FontGlyph, ImagesAreCoverageTopRowFirstAndKeepTheirAddress) {
    const GlyphImage* a = Sans().Glyph(U'A', kSize);
    const GlyphImage* v = Sans().Glyph(U'V', kSize);
    ASSERT_TRUE(a && v);
    ASSERT_EQ(a->coverage.size(), static_cast<std::size_t>(a->width * a->height));
    // 1493 * 20 / 2048 is about 14.6, while top counts whole pixels, hence the tolerance of 1. The
    // advance, about 13.68, is not rounded and has to match closely.
    EXPECT_NEAR(a->top, 1493 * kSize / 2048.0f, 1);  // the cap height, in font units
    EXPECT_NEAR(a->advance, 1401 * kSize / 2048.0f, 1e-3f);
    const auto inked = [](const GlyphImage& image, int row) {
        int count = 0;
        for (int x = 0; x < image.width; ++x)
            count += image.coverage[row * image.width + x] > 128;
        return count;
    };
    EXPECT_LT(inked(*a, 0), inked(*a, a->height - 1));  // an A is narrow at its top
    // V is the mirror case of A: together they show that row 0 is the top, which a single letter's
    // shape would prove less firmly.
    EXPECT_GT(inked(*v, 0), inked(*v, v->height - 1));
    // Fills the cache with 32 more images. A container that moved its elements as it grew would
    // change the address checked next.
    for (int size = 8; size < 40; ++size)
        Sans().Glyph(U'x', size);
    EXPECT_EQ(Sans().Glyph(U'A', kSize), a);
    EXPECT_EQ(Sans().Glyph(U'A', 0), nullptr);
}

TEST(FontFallback, ChineseComesFromTheFallbackFaceAndUnknownCharactersAreBoxes) {
    const GlyphImage* box = Sans().Glyph(kNoFontHasIt, kSize);
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->coverage.empty());
    EXPECT_GT(box->advance, 0);
    EXPECT_EQ(Sans().Advance(kNoFontHasIt, kSize), box->advance);
    for (char32_t c : std::u32string_view(U"中文")) {
        const GlyphImage* image = Sans().Glyph(c, kSize);
        ASSERT_TRUE(image);
        EXPECT_NE(image, box);
        // Different addresses could still hold copies of the box, so the pixels are compared as
        // well.
        EXPECT_NE(image->coverage, box->coverage);
        EXPECT_GT(*std::max_element(image->coverage.begin(), image->coverage.end()), 128);
        EXPECT_EQ(Sans().Advance(c, kSize), image->advance);
        EXPECT_NE(image->advance, box->advance);
    }

    // The Text component needs a game object, and that needs an engine. Its preferred width must
    // leave out the tags and use the fallback font for 中.
    Engine engine;
    Text& text = GameObject::Create("label").AddComponent<Text>();
    text.fontSize = kSize;
    text.set_text("<color=red>AV</color>中");
    EXPECT_NEAR(text.preferredWidth(), Width("AV") + Sans().Advance(U'中', kSize), 1e-3f);
}

TEST(FontFallback, AMissingFallbackFileIsLoggedOnceAndItsCharactersAreBoxes) {
    static int run = 0;  // a fresh file each run: a file is only tried once per process
    const std::filesystem::path missing = "/nonexistent/fallback-" + std::to_string(run++) + ".ttc";
    const std::filesystem::path kept = Font::FallbackFile();
    Font::SetFallbackFile(missing);
    Logger::ClearConsole();
    // The width of the box for an unknown character, which 中 must also get while no fallback can
    // be read.
    const float box = Sans().Advance(kNoFontHasIt, kSize);
    EXPECT_EQ(Sans().Advance(U'中', kSize), box);
    EXPECT_EQ(Sans().Glyph(U'中', kSize), Sans().Glyph(kNoFontHasIt, kSize));
    EXPECT_NEAR(MeasureText("中文", Style(), 0).x, 2 * box, 1e-3f);
    Font::SetFallbackFile(kept);
    // The earlier miss must not stick: once the fallback is back, 中 has its own width again.
    EXPECT_NE(Sans().Advance(U'中', kSize), box);
    int lines = 0;
    for (const LogLine& line : Logger::Console())
        lines += line.text.find(missing.string()) != std::string::npos;
    // Several lookups needed the missing file, yet its path may appear in one line only.
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace engine
