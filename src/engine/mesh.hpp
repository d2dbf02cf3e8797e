#pragma once

#include <string>

#include "engine/json.hpp"

namespace engine {

// The shape a renderer draws, by resource name, with the number of blend shapes it offers.
// Headless nothing is drawn; a mesh is a value that game code swaps and a video driver will load.
struct Mesh {
    std::string name;
    int blendShapeCount = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("blendShapeCount", blendShapeCount);
    }

    friend bool operator==(const Mesh&, const Mesh&) = default;
};

// Content gives a mesh as its record, or as a name alone for one without blend shapes.
inline void ReadValue(const json::Json& j, Mesh& out, const std::string& path,
                      json::Errors& errors) {
    if (j.is_string()) {
        out = Mesh{j.get<std::string>()};
        return;
    }
    if (!j.is_object()) {
        json::TypeError(j, "mesh", path, errors);
        return;
    }
    json::FieldReader reader(j, path, errors);
    out.Fields(reader);
    reader.NoteUnknownKeys();
}

}  // namespace engine
