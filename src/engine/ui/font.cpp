#include "engine/ui/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <map>

#include "engine/log.hpp"
#include "engine/utf8.hpp"

namespace engine {

struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

namespace {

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

}  // namespace

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {
    unitsPerEm_ = face_->face->units_per_EM > 0 ? face_->face->units_per_EM : 2048;
    lineHeightUnits_ = face_->face->height;
}

Font::~Font() = default;

void Font::SetFolder(std::filesystem::path folder) {
    FolderSetting() = std::move(folder);
}

const std::filesystem::path& Font::Folder() {
    return FolderSetting();
}

const Font* Font::Get(std::string_view family, FontStyle style) {
    static std::map<std::filesystem::path, std::unique_ptr<Font>> loaded;
    const std::filesystem::path file =
        FolderSetting() / (std::string(family) + StyleSuffix(style) + ".ttf");
    if (auto it = loaded.find(file); it != loaded.end()) return it->second.get();
    FT_Library library = Library();
    auto face = std::make_unique<Face>();
    if (!library || FT_New_Face(library, file.c_str(), 0, &face->face) != 0) {
        LogError("Font: cannot read \"" + file.string() + "\"");
        face->face = nullptr;
        loaded.emplace(file, nullptr);  // asked again, it fails without a second line
        return nullptr;
    }
    auto font = std::unique_ptr<Font>(new Font(std::move(face)));
    return loaded.emplace(file, std::move(font)).first->second.get();
}

float Font::Advance(char32_t character, float pixelSize) const {
    auto it = advanceUnits_.find(character);
    if (it == advanceUnits_.end()) {
        FT_Fixed units = 0;
        const FT_UInt glyph = FT_Get_Char_Index(face_->face, character);
        if (glyph == 0 || FT_Get_Advance(face_->face, glyph, FT_LOAD_NO_SCALE, &units) != 0)
            units = 0;
        it = advanceUnits_.emplace(character, static_cast<long>(units)).first;
    }
    return static_cast<float>(it->second) * pixelSize / static_cast<float>(unitsPerEm_);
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
    return std::max(widest, line);
}

float Font::LineHeight(float pixelSize) const {
    return static_cast<float>(lineHeightUnits_) * pixelSize / static_cast<float>(unitsPerEm_);
}

}  // namespace engine
