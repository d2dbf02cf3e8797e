#pragma once

class GameSceneManager;
class SceneBuildBase;

// The operations on a world scene's registry that reach the venues it holds.
namespace SceneRegistry {

// The venue that answers camera views for a building id; nothing for an id without one (22 and
// any id outside 10 to 27) or a venue this world lacks.
SceneBuildBase* VenueByBuildingId(const GameSceneManager& registry, int buildingId);
// Sets up the crematorium (with init) and, once it is open, the venues of its area; without init
// the area's building models then join.
void InitCrematoriumBuild(GameSceneManager& registry, bool init);
// The same for the port and its area.
void InitPortBuild(GameSceneManager& registry, bool init);
// Sets up the second cemetery (with init); without init, once it is open, its building models
// join.
void InitSubsidiaryCemeteryBuild(GameSceneManager& registry, bool init);
// The venues' service speed and the animation speed of the staff of cemetery, reception and
// morgue.
void SetServiceSpeed(GameSceneManager& registry, float value);
inline void ResetServiceSpeed(GameSceneManager& registry) {
    SetServiceSpeed(registry, 1);
}
// The registry's start-of-scene set-up of its venues: the pianist's notes and the relic's rooms.
void PrepareVenues(GameSceneManager& registry);

}  // namespace SceneRegistry
