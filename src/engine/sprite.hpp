#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json.hpp"
#include "engine/math.hpp"

namespace engine {

// A picture by name. There is no pixel data headless; a sprite is its name and its size in pixels.
// An empty name is no sprite.
struct Sprite {
    std::string name;
    Vector2 size;

    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.name == b.name; }
};

// The sprites of the game, read once from the resource "Sprites/sprites":
// {"sprites": [{"name": "UI/Money", "size": {"x": 64, "y": 64}}, ...]}.
class Sprites {
  public:
    // The sprite of that exact name, or nothing (with a log line).
    static std::optional<Sprite> Get(std::string_view name);
    // Forgets the loaded registry so the next lookup reads it again, for tests.
    static void Reload();
};

// Content names a sprite by its registry name.
void ReadValue(const json::Json& j, Sprite& out, const std::string& path, json::Errors& errors);

}  // namespace engine
