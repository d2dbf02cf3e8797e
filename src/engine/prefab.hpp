#pragma once

#include <string>

#include "engine/json.hpp"

namespace engine {

class GameObject;
class Transform;

// A scene-object template by its resource path ("Prefabs/Coin"). An empty path is no template.
struct Prefab {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    friend bool operator==(const Prefab&, const Prefab&) = default;

    // A new copy, or nullptr (with a log line) when there is no such template.
    GameObject* Instantiate(Transform* parent = nullptr) const;
};

// Content names a template by its resource path.
void ReadValue(const json::Json& j, Prefab& out, const std::string& path, json::Errors& errors);

}  // namespace engine
