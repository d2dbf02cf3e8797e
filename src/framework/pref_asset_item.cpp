/*
 * Reads an asset registry from JSON and edits its picture list in memory from AddList. Add matches
 * on the last part of an entry's lookup name, Delete on the name of the sprite it holds. Neither
 * writes the file nor empties AddList.
 */
#include "framework/pref_asset_item.hpp"

#include <algorithm>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"

std::optional<PrefAssetItem> PrefAssetItem::Load(std::string_view resourcePath) {
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) return std::nullopt;
    PrefAssetItem item;
    auto result = engine::json::Read(*text, item);
    // A reported problem alone does not reject the registry: if the text parsed, the item is still
    // returned.
    if (!result.ok())
        engine::LogError("PrefAssetItem: " + std::string(resourcePath) + ": " + result.Describe());
    if (!result.parsed) return std::nullopt;
    return item;
}

namespace {
std::string_view AfterLastSlash(std::string_view name) {
    auto slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}
}  // namespace

void PrefAssetItem::Add() {
    for (const engine::Sprite& picture : AddList) {
        auto it = std::find_if(m_SpritesAssets.begin(), m_SpritesAssets.end(),
                               [&](const SpriteItem& item) {
                                   return AfterLastSlash(item.m_SpriteName) == picture.name;
                               });
        if (it != m_SpritesAssets.end()) {
            // Only the sprite changes. An entry "old/coin" keeps that name when picture "coin"
            // arrives, even if path is "ui/".
            it->sprite = picture;
            engine::LogDebug("替换" + picture.name + "资源");
        } else {
            // The prefix is joined as is, so it must bring its own slash: "ui/" gives "ui/coin",
            // but "ui" gives "uicoin", which a later Add of "coin" would not match.
            m_SpritesAssets.push_back({path + picture.name, picture});
            engine::LogDebug("添加" + picture.name + "资源");
        }
    }
}

void PrefAssetItem::Delete() {
    for (const engine::Sprite& picture : AddList) {
        auto it =
            std::find_if(m_SpritesAssets.begin(), m_SpritesAssets.end(),
                         [&](const SpriteItem& item) { return item.sprite.name == picture.name; });
        if (it == m_SpritesAssets.end()) continue;
        m_SpritesAssets.erase(it);
        engine::LogDebug("删除" + picture.name + "资源");
    }
}
