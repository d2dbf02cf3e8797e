/*
 * Prepares what a loading screen shows and needs: the configuration of the stored world, then a
 * tip taken from it. RandomTip loads nothing itself, so EnsureStoredWorldData comes first; without
 * a configuration the tip is an empty string.
 */
#include "app/loading_screens.hpp"
#include "game/world_context.hpp"

#include <vector>

#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"

namespace loading_screens {

bool EnsureStoredWorldData(const std::string& screen) {
    DataCenter& data = DataCenter::Instance();
    if (data.gd) return true;
    const int world = WorldContext::StoredWorld();
    if (data.Load(world)) return true;
    Log::Warn(screen + ": the configuration of world " + std::to_string(world) +
              " could not be loaded");
    return false;
}

std::string RandomTip() {
    const DataCenter& data = DataCenter::Instance();
    if (!data.gd) return {};
    const std::vector<std::string>& tips = data.gd->loadingConfig.LoadingTipTextId;
    // An empty list leaves no index to draw, so it ends here.
    if (tips.empty()) return {};
    const int index = engine::Random::Current().Range(0, static_cast<int>(tips.size()));
    return LanguageManager::Instance().GetNewLanguage(tips[static_cast<std::size_t>(index)]);
}

}  // namespace loading_screens
