/*
 * Loads font files through FreeType and answers width, line metric and glyph image queries from
 * caches. A lookup by family and style builds a file path and returns the one Font kept for it.
 * Character queries first pick a face and glyph index, from the font itself or the shared
 * fallback, and then ask that face, so an advance and an image come from the same source. Faces
 * fill their caches on first use, even through const Font methods.
 */
#include "engine/ui/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/log.hpp"
#include "engine/utf8.hpp"

namespace engine {

namespace {

// Started on first use, and a failure is remembered as nullptr, so it is logged once and
// Face::Open then refuses every file. The library is not shut down, so faces closed at process
// exit can still use it.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            LogError("Font: FreeType could not be started");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return library;
}

std::filesystem::path& FolderSetting() {
    static std::filesystem::path folder = "/usr/share/fonts/truetype/dejavu";
    return folder;
}

std::filesystem::path& FallbackSetting() {
    static std::filesystem::path file = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    return file;
}

const char* StyleSuffix(FontStyle style) {
    switch (style) {
        case FontStyle::Normal:
            return "";
        case FontStyle::Bold:
            return "-Bold";
        case FontStyle::Italic:
            return "-Oblique";
        case FontStyle::BoldItalic:
            return "-BoldOblique";
    }
    return "";
}

// The coverage of a rendered glyph slot, top row first whichever way FreeType stored the rows.
void CopyCoverage(const FT_Bitmap& bitmap, GlyphImage& image) {
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    image.coverage.resize(static_cast<std::size_t>(image.width) * image.height);
    const unsigned char* top = bitmap.buffer;
    // With a negative pitch the buffer starts at the bottom row, so the top row lies at its far
    // end. For pitch -4 and 3 rows, top is buffer + 8 and the loop reads offsets 8, 4 and 0.
    if (bitmap.pitch < 0) top -= static_cast<std::ptrdiff_t>(bitmap.pitch) * (image.height - 1);
    // Goes row by row because the pitch may include padding bytes beyond the width, while the
    // coverage is tightly packed.
    for (int row = 0; row < image.height; ++row)
        std::copy_n(top + static_cast<std::ptrdiff_t>(bitmap.pitch) * row, image.width,
                    image.coverage.begin() + static_cast<std::ptrdiff_t>(row) * image.width);
}

}  // namespace

// One FreeType face with its advances and glyph images, both by glyph index.
struct Font::Face {
    // Owned: closed by the destructor, and null only while opening or after a failed open.
    FT_Face face = nullptr;
    float unitsPerEm = 2048;
    std::unordered_map<FT_UInt, float> emAdvances;         // the advance at a size of one pixel
    std::unordered_map<std::uint64_t, GlyphImage> images;  // node-based: images never move

    ~Face() {
        if (face) FT_Done_Face(face);
    }

    // The first face of a file, or nullptr when it cannot be read.
    static std::unique_ptr<Face> Open(const std::filesystem::path& file) {
        FT_Library library = Library();
        auto opened = std::make_unique<Face>();
        if (!library || FT_New_Face(library, file.c_str(), 0, &opened->face) != 0) {
            // Cleared so that the destructor, run on return, does not close a face that was never
            // opened.
            opened->face = nullptr;
            return nullptr;
        }
        // A face that reports no em size keeps the default, so later divisions by unitsPerEm never
        // meet zero.
        if (opened->face->units_per_EM > 0) opened->unitsPerEm = opened->face->units_per_EM;
        return opened;
    }

    // Reads the unhinted advance in font units once per glyph and scales it linearly. With 2048
    // units per em, 1024 units are stored as 0.5 and give 8 at 16 pixels. A failed read is stored
    // as 0 and not tried again.
    float Advance(FT_UInt glyph, float pixelSize) {
        auto it = emAdvances.find(glyph);
        if (it == emAdvances.end()) {
            FT_Fixed units = 0;
            if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units) != 0) units = 0;
            it = emAdvances.emplace(glyph, static_cast<float>(units) / unitsPerEm).first;
        }
        return it->second * pixelSize;
    }

    const GlyphImage* Image(FT_UInt glyph, int pixelSize) {
        // Size in the high 32 bits, glyph index in the low 32, so each pair has its own entry.
        const std::uint64_t key = static_cast<std::uint64_t>(pixelSize) << 32 | glyph;
        // The entry is made before drawing. A glyph that cannot be drawn therefore stays as an
        // empty image with its advance, and later requests return it without another attempt or
        // warning.
        auto [it, made] = images.try_emplace(key);
        GlyphImage& image = it->second;
        if (!made) return &image;
        image.advance = Advance(glyph, static_cast<float>(pixelSize));
        // Embedded bitmaps are skipped so the outline is rendered at the requested size. The grey
        // mode check matters because CopyCoverage takes one byte per pixel.
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
            FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 ||
            face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
            LogWarning("Font: glyph " + std::to_string(glyph) + " of " + face->family_name +
                       " cannot be drawn at " + std::to_string(pixelSize) + " px");
            return &image;
        }
        image.left = face->glyph->bitmap_left;
        image.top = face->glyph->bitmap_top;
        CopyCoverage(face->glyph->bitmap, image);
        return &image;
    }
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() = default;

void Font::SetFolder(std::filesystem::path folder) {
    FolderSetting() = std::move(folder);
}

const std::filesystem::path& Font::Folder() {
    return FolderSetting();
}

void Font::SetFallbackFile(std::filesystem::path file) {
    FallbackSetting() = std::move(file);
}

const std::filesystem::path& Font::FallbackFile() {
    return FallbackSetting();
}

const Font* Font::Get(std::string_view family, FontStyle style) {
    static std::map<std::filesystem::path, std::unique_ptr<Font>> loaded;
    // The whole path is the key, so after SetFolder the same family name loads a new font, while
    // pointers handed out earlier stay valid.
    const std::filesystem::path file =
        FolderSetting() / (std::string(family) + StyleSuffix(style) + ".ttf");
    if (auto it = loaded.find(file); it != loaded.end()) return it->second.get();
    std::unique_ptr<Face> face = Face::Open(file);
    if (!face) {
        LogError("Font: cannot read \"" + file.string() + "\"");
        loaded.emplace(file, nullptr);  // asked again, it fails without a second line
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    auto font = std::unique_ptr<Font>(new Font(std::move(face)));
    return loaded.emplace(file, std::move(font)).first->second.get();
}

// Shared by all fonts and keyed by path, so a changed fallback file takes effect at the next
// lookup. An unreadable file is kept as nullptr and warned about once.
Font::Face* Font::FallbackFace() {
    static std::map<std::filesystem::path, std::unique_ptr<Face>> loaded;
    const std::filesystem::path& file = FallbackSetting();
    auto it = loaded.find(file);
    if (it == loaded.end()) {
        it = loaded.emplace(file, Face::Open(file)).first;
        if (!it->second)
            LogWarning("Font: cannot read the fallback font \"" + file.string() +
                       "\"; characters a font lacks are drawn as boxes");
    }
    return it->second.get();
}

// FreeType returns index 0 for a character the face lacks, and glyph 0 is the missing-glyph box.
// That is why 0 moves the search on to the fallback and is the final answer from the font's own
// face.
Font::GlyphSource Font::Find(char32_t character) const {
    if (const FT_UInt own = FT_Get_Char_Index(face_->face, character)) return {face_.get(), own};
    if (Face* fallback = FallbackFace())
        if (const FT_UInt other = FT_Get_Char_Index(fallback->face, character))
            return {fallback, other};
    return {face_.get(), 0};
}

float Font::Advance(char32_t character, float pixelSize) const {
    const GlyphSource source = Find(character);
    return source.face->Advance(source.index, pixelSize);
}

float Font::MeasureWidth(std::string_view utf8, float pixelSize) const {
    float widest = 0, line = 0;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += Advance(c, pixelSize);
    }
    // The last line has no newline to close it, so it is compared here; empty text gives 0.
    return std::max(widest, line);
}

// Taken from the font's own face only, so fallback characters do not change the line spacing.
float Font::LineHeight(float pixelSize) const {
    return static_cast<float>(face_->face->height) * pixelSize / face_->unitsPerEm;
}

float Font::Ascent(float pixelSize) const {
    return static_cast<float>(face_->face->ascender) * pixelSize / face_->unitsPerEm;
}

const GlyphImage* Font::Glyph(char32_t character, int pixelSize) const {
    if (pixelSize < 1) return nullptr;
    const GlyphSource source = Find(character);
    return source.face->Image(source.index, pixelSize);
}

}  // namespace engine
