/*
 * Shows a world's loading picture; ids count from 1, so world 3 takes worldIcons[2], and an id
 * outside the list is logged and changes nothing.
 */
#include "ui/world_map/load_world_tip.hpp"

#include "engine/scene_loader.hpp"
#include "framework/log.hpp"

void LoadWorldTip::RegisterType() {
    engine::ComponentRegistry::Register<LoadWorldTip>("LoadWorldTip");
}

void LoadWorldTip::ShowLoad(int worldId) {
    if (worldId < 1 || worldId > static_cast<int>(worldIcons.size())) {
        Log::Warn("LoadWorldTip: no picture for world " + std::to_string(worldId));
        return;
    }
    if (engine::Image* image = bgImage.get())
        image->sprite = worldIcons[static_cast<std::size_t>(worldId - 1)].name;
}
