#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefab.hpp"
#include "engine/sprite.hpp"

// One picture of an asset registry under its lookup name.
struct SpriteItem {
    std::string m_SpriteName;
    engine::Sprite sprite;

    template <class V>
    void Fields(V& v) {
        v("m_SpriteName", m_SpriteName);
        v("sprite", sprite);
    }
};

// One scene-object template of an asset registry under its lookup name.
struct GameObjectItem {
    std::string m_ObjectName;
    engine::Prefab Object;

    template <class V>
    void Fields(V& v) {
        v("m_ObjectName", m_ObjectName);
        v("Object", Object);
    }
};

// An asset registry: names to pictures and templates, kept as a data file under resources/.
struct PrefAssetItem {
    std::vector<SpriteItem> m_SpritesAssets;
    std::vector<GameObjectItem> m_GameObjectAssets;
    std::string path;                     // name prefix of pictures added by Add()
    std::vector<engine::Sprite> AddList;  // pictures for Add() and Delete()

    template <class V>
    void Fields(V& v) {
        v("m_SpritesAssets", m_SpritesAssets);
        v("m_GameObjectAssets", m_GameObjectAssets);
        v("path", path);
        v("AddList", AddList);
    }

    // The registry at a resource path, or nothing (with a log line).
    static std::optional<PrefAssetItem> Load(std::string_view resourcePath);

    // Authoring: each picture of AddList replaces the picture of the entry whose name, cut at the
    // last "/", is the picture's name, or is appended under `path` + its name.
    void Add();
    // Authoring: removes, for each picture of AddList, the first entry showing that picture.
    void Delete();
};
