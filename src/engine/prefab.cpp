/*
 * Reads template paths from JSON, checking that each exists, and instantiates templates by path.
 */
#include "engine/prefab.hpp"

#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"

namespace engine {

GameObject* Prefab::Instantiate(Transform* parent) const {
    return InstantiatePrefab(path, parent);
}

void ReadValue(const json::Json& j, Prefab& out, const std::string& path, json::Errors& errors) {
    if (!j.is_string()) {
        json::TypeError(j, "template path", path, errors);
        return;
    }
    std::string name = j.get<std::string>();
    if (!Resources::Exists(name)) {
        errors.push_back(path + ": no template at \"" + name + "\"");
        return;
    }
    // Reached only after both checks pass: on a failed read, out keeps its earlier path and errors
    // gains an entry.
    out.path = std::move(name);
}

}  // namespace engine
