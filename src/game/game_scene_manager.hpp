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
class SceneBuildBase;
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
    // The venue that answers camera views for a building id; nothing for an id without one
    // (22 and any id outside 10 to 27) or a venue this world lacks.
    SceneBuildBase* VenueByBuildingId(int buildingId) const;
    // Sets up the crematorium (with init) and, once it is open, the venues of its area; without
    // init the area's building models then join.
    void InitCrematoriumBuild(bool init);
    // The same for the port and its area.
    void InitPortBuild(bool init);
    // Sets up the second cemetery (with init); without init, once it is open, its building models
    // join.
    void InitSubsidiaryCemeteryBuild(bool init);
    // 0: every building collider on the building layer (all tappable). i > 0: only the colliders
    // of group i - 1 stay on it, all others go to layer 0; while the newbie guide runs, group 1
    // (i = 2) leaves its first collider out.
    void CloseBuildCollider(int index);
    void ShowProp();
    // The venues' service speed and the animation speed of the staff of cemetery, reception and
    // morgue.
    void SetServiceSpeed(float value);
    void ResetServiceSpeed() { SetServiceSpeed(1); }

    void Start() override;

    static void RegisterType();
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
