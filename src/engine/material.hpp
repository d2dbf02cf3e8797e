#pragma once

#include <map>
#include <string>

#include "engine/content_values.hpp"
#include "engine/math.hpp"

namespace engine {

// How a renderer draws: a named record of a tint colour, a texture by resource name, and named
// properties (colours, textures and numbers) for the drawing program. Nothing is drawn headless;
// the record is what a later video driver will draw with, and what game code swaps. A material is
// a value: giving one to a renderer copies it.
struct Material {
    std::string name;
    Color color = Color::White();
    std::string texture{};  // empty for the colour alone
    std::map<std::string, Color> colors{};
    std::map<std::string, std::string> textures{};
    std::map<std::string, float> floats{};

    void SetColor(const std::string& property, Color value) { colors[property] = value; }
    // White when the material has no such colour.
    Color GetColor(const std::string& property) const {
        auto it = colors.find(property);
        return it == colors.end() ? Color::White() : it->second;
    }
    void SetTexture(const std::string& property, const std::string& value) {
        textures[property] = value;
    }
    // Empty when the material has no such texture.
    std::string GetTexture(const std::string& property) const {
        auto it = textures.find(property);
        return it == textures.end() ? std::string() : it->second;
    }
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    // 0 when the material has no such number.
    float GetFloat(const std::string& property) const {
        auto it = floats.find(property);
        return it == floats.end() ? 0.0f : it->second;
    }
    // Whether a colour, texture or number goes by this name.
    bool HasProperty(const std::string& property) const {
        return colors.contains(property) || textures.contains(property) ||
               floats.contains(property);
    }

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("color", color);
        v("texture", texture);
        v("colors", colors);
        v("textures", textures);
        v("floats", floats);
    }

    friend bool operator==(const Material&, const Material&) = default;
};

// Content gives a material as its record ({"name", "color", "texture", "colors": {property:
// colour}, "textures": {property: name}, "floats": {property: number}}), or as a name alone for one
// of the default tint.
inline void ReadValue(const json::Json& j, Material& out, const std::string& path,
                      json::Errors& errors) {
    if (j.is_string()) {
        out = Material{};
        out.name = j.get<std::string>();
        return;
    }
    if (!j.is_object()) {
        json::TypeError(j, "material", path, errors);
        return;
    }
    json::FieldReader reader(j, path, errors);
    out.Fields(reader);
    reader.NoteUnknownKeys();
}

}  // namespace engine
