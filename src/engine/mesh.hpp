#pragma once

#include <string>

#include "engine/content_values.hpp"

namespace engine {

// A mesh by resource name with the number of its blend shapes. So far only the record a skinned
// renderer swaps; nothing is drawn headless.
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
        out = Mesh{};
        out.name = j.get<std::string>();
        return;
    }
    if (!j.is_object()) {
        json::TypeError(j, "mesh", path, errors);
        return;
    }
    json::FieldReader reader(j, path, errors);
    out.Fields(reader);
}

}  // namespace engine
