#pragma once

#include <vector>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "framework/single_instance.hpp"

namespace engine {
class Collider;
}
class BoneAsh;
class Bartizan;
class Carriage;
class Cemetery;
class Church;
class Cremation;
class CremationIdle;
class Crematorium;
class Factory;
class HighWay;
class Jewel;
class ListenerBuildingStatus;
class Memorial;
class Morgue;
class ParkingLot;
class Pianoplayer;
class Port;
class Reception;
class SaluteStand;
class WorldCanvas;
class Shipyard;
class StaffLounge;
class SubsidiaryCemetery;
class Vault;
class WhiteCar;

// One group of building colliders that the newbie guide switches on and off together.
struct BuildingColliders {
    std::vector<engine::Ref<engine::Collider>> colliders;
};

// The registry of one world scene: every venue and the shared scene objects, so that any part of
// the game finds, say, the parking lot or the vault through it. A venue an area of the world lacks
// is empty.
class GameSceneManager : public SingleInstance<GameSceneManager> {
  public:
    engine::Ref<engine::GameObject> prop;
    engine::Ref<engine::GameObject> buildUpgreateObj;
    engine::Ref<WorldCanvas> sceneCanvas;
    engine::Ref<HighWay> highWay;
    engine::Ref<ParkingLot> parkingLot;
    engine::Ref<Reception> reception;
    engine::Ref<Church> church;
    engine::Ref<Morgue> morgue;
    engine::Ref<Cemetery> cemetery;
    engine::Ref<StaffLounge> staffLounge;
    engine::Ref<Vault> vault;
    engine::Ref<Memorial> memorial;
    engine::Ref<Cremation> cremation;
    engine::Ref<CremationIdle> cremationIdle;
    engine::Ref<BoneAsh> boneAsh;
    engine::Ref<WhiteCar> whiteCar;
    engine::Ref<Crematorium> crematorium;
    engine::Ref<Port> port;
    engine::Ref<Shipyard> shipyard;
    engine::Ref<SaluteStand> saluteStand;
    engine::Ref<Bartizan> bartizan;
    engine::Ref<Carriage> carriage;
    engine::Ref<SubsidiaryCemetery> subsidiaryCemetery;
    engine::Ref<Factory> factory;
    engine::Ref<Pianoplayer> pianoplayer;
    engine::Ref<Jewel> jewel;
    engine::Ref<ListenerBuildingStatus> listenerBuildingStatus;
    std::vector<BuildingColliders> collidersList;
    engine::Ref<engine::GameObject> fog;

    // ---- registry operations ----
    // The operations that reach the venues themselves live beside them (venues/scene_registry).
    // 0: every building collider on the building layer (all tappable). i > 0: only the colliders
    // of group i - 1 stay on it, all others go to layer 0; while the newbie guide runs, group 1
    // (i = 2) leaves its first collider out.
    void CloseBuildCollider(int index);
    void ShowProp();

    // The start pass sets up the venues the registry holds (through `prepareVenues`, which the
    // world scene's controller fills in with the venues' own set-up) and shows the fog.
    void Start() override;
    static inline void (*prepareVenues)(GameSceneManager&) = nullptr;

    template <class V>
    void Fields(V& v) {
        v("prop", prop);
        v("buildUpgreateObj", buildUpgreateObj);
        v("sceneCanvas", sceneCanvas);
        v("highWay", highWay);
        v("parkingLot", parkingLot);
        v("reception", reception);
        v("church", church);
        v("morgue", morgue);
        v("cemetery", cemetery);
        v("staffLounge", staffLounge);
        v("vault", vault);
        v("memorial", memorial);
        v("cremation", cremation);
        v("cremationIdle", cremationIdle);
        v("boneAsh", boneAsh);
        v("whiteCar", whiteCar);
        v("crematorium", crematorium);
        v("port", port);
        v("shipyard", shipyard);
        v("saluteStand", saluteStand);
        v("bartizan", bartizan);
        v("carriage", carriage);
        v("subsidiaryCemetery", subsidiaryCemetery);
        v("factory", factory);
        v("pianoplayer", pianoplayer);
        v("jewel", jewel);
        v("listenerBuildingStatus", listenerBuildingStatus);
        v("fog", fog);
    }
};
