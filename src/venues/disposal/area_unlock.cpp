/*
 * Answers questions about the disposal areas: whether one is open, which ratio applies at the
 * current star count, what the crematorium earns in total and where to look when it unlocks. The
 * methods belong to several classes and share the lookups at the top. Nothing is cached here; each
 * answer is worked out afresh, and a missing scene, table or row yields false or 0.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "framework/stored_star.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/bone_ash.hpp"
#include "venues/disposal/cremation.hpp"
#include "venues/disposal/cremation_idle.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/disposal/timed_area.hpp"

namespace {

// The registry of the running world scene, when there is a game controller and a registry.
GameSceneManager* WorldScene() {
    // Without a running world the search is skipped, so a registry found at such a time does not
    // count.
    if (!World::Current()) return nullptr;
    return engine::FindObjectOfType<GameSceneManager>();
}

// Entry "ratio" of the unlock row `rowId` at the world's star count; 0, with a log line naming the
// area, when the world's tables hold no such row or entry.
float IntoRatio(int rowId, const char* area) {
    const World* game = World::Current();
    if (!G::dc.gd || !game) return 0;
    SceneModuleUnlockData row;
    if (!timed_area::FindRow(rowId, area, row)) return 0;
    const int stars = StoredStar(game->context().worldId);
    const std::vector<float>& ratio = row.ratio;
    // This test has to precede the index below, where size() - 1 on an empty list would wrap to a
    // huge number.
    if (ratio.empty()) {
        Log::Error(std::string(area) + ": unlock row " + std::to_string(rowId) + " has no ratio");
        return 0;
    }
    // Past the end of the list the last share holds on.
    const std::size_t index =
        std::min(static_cast<std::size_t>(std::max(stars, 0)), ratio.size() - 1);
    // A negative star count reads entry 0; with four entries, 2 stars read entry 2 and 7 stars
    // read entry 3.
    return ratio[index];
}

}  // namespace

void SubsidiaryCemetery::RegisterType() {
    engine::ComponentRegistry::Register<SubsidiaryCemetery>("SubsidiaryCemetery");
}

bool SubsidiaryCemetery::IsUnlock() {
    GameSceneManager* scene = WorldScene();
    // The scene object is required too, so a stored flag alone does not open an area the scene
    // lacks.
    return scene && scene->subsidiaryCemetery &&
           StoredNumber::ReadInt(PrefKeys::SubsidiaryCemeteryUnlock, 0, 0, 1) == 1;
}

bool Port::IsUnlock() {
    GameSceneManager* scene = WorldScene();
    return scene && scene->port && StoredNumber::ReadInt(PrefKeys::PortUnlock, 0, 0, 1) == 1;
}

float TimedArea::GetActorIntoRatio() const {
    return IntoRatio(sceneModuleUnlockId, AreaName());
}

// Adds up the charges of the venues listed below. One that is absent from the scene adds nothing,
// and without a registry the sum is 0.
int Crematorium::Charge() {
    GameSceneManager* scene = engine::FindObjectOfType<GameSceneManager>();
    if (!scene) return 0;
    int sum = 0;
    SceneBuildBase* venues[] = {scene->memorial.get(), scene->cremation.get(),
                                scene->cremationIdle.get(), scene->boneAsh.get(),
                                scene->whiteCar.get()};
    for (SceneBuildBase* venue : venues)
        if (venue) sum += venue->Charge();
    return sum;
}

engine::Vector3 Crematorium::UnlockLookPoint() const {
    const engine::Transform* point = cameraLookatPoint.get();
    return point ? point->position() : TimedArea::UnlockLookPoint();
}
