/*
 * Forwards the managers' calls to the building model, the posts and the manager panel, holding no
 * state of its own. Panel and post are looked up in the scene on each call, so nothing here can
 * point to a destroyed object. When the lookup finds none, the call does nothing or returns an
 * empty list.
 */
#include "rewards/director_scene_link.hpp"

#include "buildings/building_base.hpp"
#include "buildings/building_level_data.hpp"
#include "progression/director_manager.hpp"
#include "rewards/director_panel.hpp"
#include "rewards/director_post.hpp"
#include "rewards/director_posts.hpp"

namespace {

DirectorPanel* Panel() {
    return engine::FindObjectOfType<DirectorPanel>();
}

}  // namespace

bool DirectorSceneLink::IsBuildingUnlocked(int buildingId) const {
    return BuildingBase::IsUnlock(buildingId);
}

int DirectorSceneLink::BuildingLevel(int buildingId) const {
    return BuildingLevelData::GetLevelByID(buildingId, 1);
}

void DirectorSceneLink::SetUpPosts() {
    DirectorPosts::SetUp(DirectorManager::Instance());
}

void DirectorSceneLink::ShowDirector(const Director& director) {
    // Find returns bound posts only, so this has an effect only after SetUpPosts has bound the
    // manager's post.
    if (DirectorPost* post = DirectorPosts::Find(director.directorData.id)) post->ShowDirector();
}

void DirectorSceneLink::UpdataDirectorUI(const Director& director) {
    if (DirectorPanel* panel = Panel()) panel->UpdataDirectorUI(director);
}

void DirectorSceneLink::ShowRedNode() {
    if (DirectorPanel* panel = Panel()) panel->ShowRedNode();
}

void DirectorSceneLink::ShowPointArrows(int id) {
    if (DirectorPanel* panel = Panel()) panel->ShowPointArrows(id);
}

std::vector<engine::Ref<engine::Transform>> DirectorSceneLink::GetDirectorsUI(int build) {
    DirectorPanel* panel = Panel();
    return panel ? panel->GetDirectorsUI(build) : std::vector<engine::Ref<engine::Transform>>{};
}
