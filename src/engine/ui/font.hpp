#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// The anti-aliased image of one character at a whole pixel size: 8-bit coverage, row-major with
// the top row first. Its top-left pixel is `left` pixels right of the pen and `top` pixels above
// the baseline; `advance` moves the pen to the next character.
struct GlyphImage {
    int width = 0, height = 0;
    int left = 0, top = 0;
    float advance = 0;
    std::vector<std::uint8_t> coverage;
};

// A font file read with FreeType: glyph advances, line metrics and glyph images at a pixel size.
// Fonts are found by family name in the font folder (DejaVu's by default): "<family>.ttf",
// "<family>-Bold.ttf", "<family>-Oblique.ttf" and "<family>-BoldOblique.ttf". A character a font
// lacks is taken from the fallback file (a Chinese face by default), and one neither has is the
// font's missing-glyph box. Fonts and glyph images are made once and kept for the whole process.
class Font {
  public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font, or nullptr (with a log line) when its file cannot be read.
    static const Font* Get(std::string_view family, FontStyle style = FontStyle::Normal);
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& Folder();
    // The file whose first face draws the characters a font lacks. When it cannot be read, that
    // is logged once and those characters are boxes.
    static void SetFallbackFile(std::filesystem::path file);
    static const std::filesystem::path& FallbackFile();

    // The advance of one character at a size in pixels, from the face that draws it.
    float Advance(char32_t character, float pixelSize) const;
    // The width of the widest line of a UTF-8 text: the sum of its advances (no kerning).
    float MeasureWidth(std::string_view utf8, float pixelSize) const;
    float LineHeight(float pixelSize) const;
    // The height of the baseline below the top of a line.
    float Ascent(float pixelSize) const;
    // The image of a character at a pixel size, drawn by the face its advance comes from; nullptr
    // for a size below 1. The image stays at the same address for the whole process.
    const GlyphImage* Glyph(char32_t character, int pixelSize) const;

  private:
    struct Face;
    struct GlyphSource {
        Face* face;
        unsigned index;
    };
    explicit Font(std::unique_ptr<Face> face);
    static Face* FallbackFace();
    GlyphSource Find(char32_t character) const;

    std::unique_ptr<Face> face_;
};

}  // namespace engine
