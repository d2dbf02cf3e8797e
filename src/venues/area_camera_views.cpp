/*
 * Moves the camera to a fixed offset from a venue when its area is to be shown. Each view first
 * checks that the camera may move and, where it matters, the world, then looks the venue up
 * through VenuePosition and hands the sum to MoveToAreaView.
 */
#include "venues/area_camera_views.hpp"

#include <string>

#include "engine/log.hpp"
#include "engine/math.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world_context.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

using engine::Vector3;

// The position of a venue of the scene registry, or nothing (with a log line) when the world
// has none.
template <class Venue>
bool VenuePosition(const engine::Ref<Venue>& venue, const char* name, Vector3& position) {
    // On failure `position` is left unwritten, so callers must return before using it.
    if (!venue) {
        engine::LogWarning(std::string("CameraManager: the scene registry has no ") + name +
                           "; its area view is skipped");
        return false;
    }
    position = venue->transform().position();
    return true;
}

}  // namespace

void AreaCameraViews::TipsUnlockCrematoriumCamera(CameraManager& camera) {
    if (camera.NoShow) return;
    Vector3 venue;
    if (!VenuePosition(GameSceneManager::Instance().crematorium, "crematorium", venue)) return;
    // The offset's z flips with the world: a crematorium at (10, 0, 5) is viewed from (1, 20, -7)
    // in world 1 and from (1, 20, 17) elsewhere.
    const bool firstWorld = WorldContext::CurrentWorld() == 1;
    camera.MoveToAreaView(venue + (firstWorld ? Vector3(-9, 20, -12) : Vector3(-9, 20, 12)));
}

void AreaCameraViews::TipsUnlockSubsidiaryCrematoriumCamera(CameraManager& camera) {
    // Tested before the lookup, so other worlds leave quietly instead of logging a missing venue.
    if (camera.NoShow || WorldContext::CurrentWorld() != 3) return;
    Vector3 venue;
    if (!VenuePosition(GameSceneManager::Instance().subsidiaryCemetery, "second cemetery", venue))
        return;
    camera.MoveToAreaView(venue + Vector3(0, 20, -20));
}

void AreaCameraViews::TipsUnlockPortCamera(CameraManager& camera) {
    if (camera.NoShow || WorldContext::CurrentWorld() != 3) return;
    Vector3 venue;
    if (!VenuePosition(GameSceneManager::Instance().port, "port", venue)) return;
    camera.MoveToAreaView(venue + Vector3(-4, 20, 4));
}
