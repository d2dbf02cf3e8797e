/*
 * Registers the post and panel types under the names scene content uses for them.
 */
#include "rewards/director_types.hpp"

#include "engine/scene_loader.hpp"
#include "rewards/director_panel.hpp"
#include "rewards/director_post.hpp"

void RegisterDirectorTypes() {
    DirectorPost::RegisterType();
    engine::ComponentRegistry::Register<DirectorPanel>("DirectorPanel");
}
