#pragma once

#include <string>

#include "engine/content_values.hpp"
#include "engine/math.hpp"

namespace engine {

// How a renderer draws: a named record of a tint colour and a texture by resource name. Nothing is
// drawn headless; the record is what a later video driver will draw with, and what game code
// swaps. A material is a value: giving one to a renderer copies it.
struct Material {
    std::string name;
    Color color = Color::White();
    std::string texture;  // empty for the colour alone

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("color", color);
        v("texture", texture);
    }

    friend bool operator==(const Material&, const Material&) = default;
};

// Content gives a material as its record, or as a name alone for one of the default tint.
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
}

}  // namespace engine
