#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefab.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"
#include "framework/pref_asset_item.hpp"
#include "framework/single_instance.hpp"

// Finds pictures and scene-object templates by exact, case-sensitive path-like names in the asset
// registries "Asset/PrefManager" (loaded once for the run) and "Asset/Handbook" (the collection
// book's pictures, loaded on demand). Survives scene loads.
class ResourcesLoadManager : public SingleInstance<ResourcesLoadManager> {
  public:
    bool IsInit = false;
    std::optional<PrefAssetItem> prefAssetItem;
    std::optional<PrefAssetItem> handbookItem;
    bool request = false;  // the last background load has completed

    // Loads "Asset/PrefManager", once per run.
    void Init() override;

    // The picture or template stored under exactly that name; nothing (no sprite, no template,
    // no log line) for a name that is not registered.
    engine::Sprite GetSprite(std::string_view name) const;
    engine::Prefab GetGameobject(std::string_view name) const;
    // A template by its own resource path, outside the registries.
    engine::Prefab GetWorldModeGameobjet(std::string_view path) const;

    // Loads "Asset/Handbook" and maps its pictures by their own names (a later picture of a name
    // replaces an earlier one).
    std::map<std::string, engine::Sprite> LoadHandBook();
    // Forgets the collection-book registry and releases what nothing uses any more.
    void UnlockHandBook();
    // Releases what nothing uses any more; the world plays no part.
    void InitWorldMode(int id);
    // Loads "Asset/World3_Scenes" in the background and logs "Load Done" when it is there.
    engine::Routine AsyncGetRes();

    void Awake() override;
    void Start() override;
};
