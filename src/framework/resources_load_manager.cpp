/*
 * Serves sprites and prefabs from a registry that Start loads through Init and that stays in
 * memory, plus a second registry held only between LoadHandBook and UnlockHandBook. Lookups before
 * Init, or after a failed load, come back empty.
 */
#include "framework/resources_load_manager.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"

void ResourcesLoadManager::Awake() {
    engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void ResourcesLoadManager::Start() {
    Init();
}

void ResourcesLoadManager::Init() {
    if (IsInit) return;
    // Set before the load, so a registry that fails to load is not tried again by a later Init.
    IsInit = true;
    prefAssetItem = PrefAssetItem::Load("Asset/PrefManager");
}

engine::Sprite ResourcesLoadManager::GetSprite(std::string_view name) const {
    if (!prefAssetItem) return {};
    // A linear scan in which the first of several equal names wins.
    for (const SpriteItem& item : prefAssetItem->m_SpritesAssets)
        if (item.m_SpriteName == name) return item.sprite;
    return {};
}

engine::Prefab ResourcesLoadManager::GetGameobject(std::string_view name) const {
    if (!prefAssetItem) return {};
    for (const GameObjectItem& item : prefAssetItem->m_GameObjectAssets)
        if (item.m_ObjectName == name) return item.Object;
    return {};
}

engine::Prefab ResourcesLoadManager::GetWorldModeGameobjet(std::string_view path) const {
    if (!engine::Resources::Exists(path)) {
        engine::LogWarning("ResourcesLoadManager: no template at \"" + std::string(path) + "\"");
        return {};
    }
    return engine::Prefab{std::string(path)};
}

std::map<std::string, engine::Sprite> ResourcesLoadManager::LoadHandBook() {
    handbookItem = PrefAssetItem::Load("Asset/Handbook");
    std::map<std::string, engine::Sprite> pictures;
    if (!handbookItem) return pictures;
    // Keyed by the sprite's own name, not by m_SpriteName, which GetSprite compares; empty sprites
    // are left out.
    for (const SpriteItem& item : handbookItem->m_SpritesAssets)
        if (item.sprite) pictures[item.sprite.name] = item.sprite;
    return pictures;
}

void ResourcesLoadManager::UnlockHandBook() {
    // The registry goes first, so that it no longer holds its pictures when the cache is cleared.
    handbookItem.reset();
    engine::Resources::ClearCache();
}

void ResourcesLoadManager::InitWorldMode(int /*id*/) {
    engine::Resources::ClearCache();
}

engine::Routine ResourcesLoadManager::AsyncGetRes() {
    request = false;
    co_await engine::NextFrame{};
    // Only the text's presence is recorded; the text itself is dropped.
    request = engine::Resources::TryLoadText("Asset/World3_Scenes").has_value();
    engine::LogDebug("Load Done");
}
