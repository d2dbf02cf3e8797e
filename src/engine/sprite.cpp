/*
 * Looks sprites up by name in a registry read from a JSON resource at the first lookup. Get and
 * the JSON reader ReadValue go through Registry(), which fills the one shared copy held in
 * Loaded(); Reload empties it, so the next lookup reads again.
 */
#include "engine/sprite.hpp"

#include <vector>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace engine {
namespace {

struct SpriteEntry {
    std::string name;
    Vector2 size;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("size", size);
    }
};

struct SpriteRegistryFile {
    std::vector<SpriteEntry> sprites;

    template <class V>
    void Fields(V& v) {
        v("sprites", sprites);
    }
};

std::optional<SpriteRegistryFile>& Loaded() {
    static std::optional<SpriteRegistryFile> loaded;
    return loaded;
}

const SpriteRegistryFile& Registry() {
    auto& loaded = Loaded();
    if (!loaded) {
        // Filled before the read, so a missing or faulty resource still counts as loaded and is
        // not tried again until Reload.
        loaded.emplace();
        if (auto text = Resources::LoadText("Sprites/sprites")) {
            auto result = json::Read(*text, *loaded);
            if (!result.ok()) LogError("Sprites: Sprites/sprites: " + result.Describe());
        }
    }
    return *loaded;
}

}  // namespace

std::optional<Sprite> Sprites::Get(std::string_view name) {
    // A linear search; if a name is listed twice, the first entry wins.
    for (const SpriteEntry& entry : Registry().sprites)
        if (entry.name == name) return Sprite{entry.name, entry.size};
    LogWarning("Sprites: no sprite named \"" + std::string(name) + "\"");
    return std::nullopt;
}

void Sprites::Reload() {
    Loaded().reset();
}

void ReadValue(const json::Json& j, Sprite& out, const std::string& path, json::Errors& errors) {
    if (!j.is_string()) {
        json::TypeError(j, "sprite name", path, errors);
        return;
    }
    // A failed lookup leaves `out` as it was.
    if (auto sprite = Sprites::Get(j.get<std::string>()))
        out = *sprite;
    else
        errors.push_back(path + ": no sprite named \"" + j.get<std::string>() + "\"");
}

}  // namespace engine
