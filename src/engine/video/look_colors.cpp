/*
 * Chooses the colour a material's faces are drawn in, and makes a stable colour out of any name.
 * The palette is read once into a map by Load, and FaceColor then goes from the material's own
 * colour to the map and last to the hash of the name. A palette that is missing or unreadable
 * leaves the map empty, so lookups still give a colour.
 */
#include "engine/video/look_colors.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/material.hpp"
#include "engine/resources.hpp"

namespace engine {
namespace {

// Fields pairs each JSON key with the member it fills, so the strings must match the keys in the
// resource.
struct PaletteEntry {
    std::string name;
    Color color;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("color", color);
    }
};

struct PaletteFile {
    std::vector<PaletteEntry> materials;

    template <class V>
    void Fields(V& v) {
        v("materials", materials);
    }
};

// Hue in turns, saturation and value in 0..1.
Color FromHsv(float hue, float saturation, float value) {
    // Only the fraction of the hue counts, so -0.25 becomes 0.75 and h is 4.5, in the fifth sixth
    // of the circle.
    const float h = (hue - std::floor(hue)) * 6.0f;
    // For hue 0.25, saturation 0.5 and value 0.8: h is 1.5, c 0.4, x 0.2 and m 0.4, which gives
    // (0.6, 0.8, 0.4).
    const float c = value * saturation;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    // A tiny negative hue can round to a full turn and make h exactly 6; the remainder brings it
    // back to red.
    switch (static_cast<int>(h) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

}  // namespace

Color ColorFromName(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Separate bits of the hash drive each part: the low 16 the hue, the next 8 a saturation of
    // 0.45 to 0.70, the top 8 a value of 0.65 to 0.90.
    const float hue = static_cast<float>(hash & 0xffffu) / 65536.0f;
    const float saturation = 0.45f + 0.25f * static_cast<float>((hash >> 16) & 0xffu) / 255.0f;
    const float value = 0.65f + 0.25f * static_cast<float>(hash >> 24) / 255.0f;
    return FromHsv(hue, saturation, value);
}

MaterialPalette MaterialPalette::Load() {
    MaterialPalette palette;
    const auto text = Resources::TryLoadText("Materials/palette");
    if (!text) {
        LogWarning(
            "MaterialPalette: no Materials/palette; materials take the colours of their names");
        return palette;
    }
    PaletteFile file;
    if (const auto result = json::Read(*text, file); !result.ok()) {
        LogError("MaterialPalette: Materials/palette: " + result.Describe());
        return palette;
    }
    // When a name occurs twice, the later entry wins.
    for (const PaletteEntry& entry : file.materials)
        palette.colors_[entry.name] = entry.color;
    return palette;
}

Color MaterialPalette::FaceColor(const Material& material) const {
    if (material.color != Color::White() || material.name.empty()) return material.color;
    const auto it = colors_.find(material.name);
    return it != colors_.end() ? it->second : ColorFromName(material.name);
}

}  // namespace engine
