#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// The metrics of a font file, read with FreeType: glyph advances and line height at a pixel size.
// Fonts are found by family name in the font folder (DejaVu's by default): "<family>.ttf",
// "<family>-Bold.ttf", "<family>-Oblique.ttf" and "<family>-BoldOblique.ttf". They are loaded
// once and kept for the whole process.
class Font {
  public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font, or nullptr (with a log line) when its file cannot be read.
    static const Font* Get(std::string_view family, FontStyle style = FontStyle::Normal);
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& Folder();

    // The advance of one character at a size in pixels; 0 for a character the font lacks.
    float Advance(char32_t character, float pixelSize) const;
    // The width of the widest line of a UTF-8 text: the sum of its advances (no kerning).
    float MeasureWidth(std::string_view utf8, float pixelSize) const;
    float LineHeight(float pixelSize) const;

  private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);

    std::unique_ptr<Face> face_;
    int unitsPerEm_ = 2048;
    int lineHeightUnits_ = 0;
    mutable std::unordered_map<char32_t, long> advanceUnits_;
};

}  // namespace engine
