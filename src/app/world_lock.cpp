/*
 * Decides whether a world may be entered by comparing the stars stored for the configured worlds
 * with the threshold of the wanted one. WorldLockRefusal lets the stored world pass, reads the
 * world table and hands it to WorldSwitchRefusal, which does the sum and words the refusal.
 */
#include "app/world_lock.hpp"

#include <optional>

#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "framework/log.hpp"
#include "framework/stored_star.hpp"
#include "game/world_context.hpp"

std::string WorldSwitchRefusal(const std::vector<WorldConfig>& worlds, int world) {
    int stars = 0;
    const WorldConfig* wanted = nullptr;
    for (const WorldConfig& config : worlds) {
        // The sum covers the whole table before the test below, so row order does not matter:
        // worlds with 3 and 4 stars open a threshold of 7 and refuse 8.
        stars += StoredStar(config.id);
        if (config.id == world) wanted = &config;
    }
    if (!wanted) return "world " + std::to_string(world) + " is not configured";
    if (stars >= wanted->unlockStar) return {};
    return "world " + std::to_string(world) + " is locked: it opens at " +
           std::to_string(wanted->unlockStar) + " stars and this saved game has " +
           std::to_string(stars);
}

std::string WorldLockRefusal(int world) {
    if (world == WorldContext::StoredWorld()) return {};
    const std::optional<GameData> data =
        DataManager::GetInstance().ReadObject<GameData>("GameData/game_data");
    if (!data) {
        Log::Warn("World lock: the world table is unreadable; world " + std::to_string(world) +
                  " is not checked");
        return {};
    }
    const std::string refusal = WorldSwitchRefusal(data->worldConfigs, world);
    return refusal.empty() ? refusal : refusal + " (--developer starts it all the same)";
}
