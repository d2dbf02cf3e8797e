#pragma once

#include <memory>
#include <vector>

#include "actors/actor.hpp"
#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "framework/process_static.hpp"

// The dock of the shipyard: the ship under construction and the slots the finished ships wait in.
// The lists are indexed by slot; a slot is usable only below the length of `shipActor`.
struct ShipSeat {
    static inline ProcessStatic<bool> isInterchange =
        false;  // the dock queue is shifting: no ship may leave
    static inline ProcessStatic<float> makeTime = 0;  // building time of one ship before bonuses

    static constexpr float kIdle = -100;

    float madeTime = kIdle;  // building time left; kIdle when no ship is under construction
    int id = 0;              // unit id of the last slot entry
    engine::Ref<engine::Transform> seat;  // the building point "CreateSeat"
    engine::Ref<engine::Transform> bar;   // the building-progress bar, hidden while idle
    float barProgress = 0;                // the bar's fill, 0..1
    std::vector<engine::Ref<engine::Transform>> shipSeat;  // slot positions
    std::vector<engine::Ref<Actor>> shipActor;             // the docked ship of each slot
    std::vector<int> unitId;
    std::vector<bool> unlock, use;  // slot opened; slot taken by a docked or incoming ship
    engine::Ref<engine::GameObject> newShip;   // the ship just finished, until 0.5 s on its way
    engine::Ref<engine::GameObject> incoming;  // the ship on its way into slot 0

    ShipSeat() = default;
    explicit ShipSeat(int count) : shipActor(static_cast<std::size_t>(count)) {}

    // The first slot that is open, free and has a ship entry; -1 when there is none.
    int FirstFreeSlot() const;
    // A ship is still on its way into slot 0.
    bool ShipComingIn() const;
    // Frees the slots whose ship was destroyed elsewhere, docked or on its way in.
    void FreeLostSlots();
};

// The shipyard (building 24) of the sea burials in world 3: builds one ship at a time (faster
// with "createship_speed", without the service speed), shows the half-built model in three
// stages, and moors each finished ship at slot 0 after the older ones moved up one slot. The
// salute stand takes the ships from there.
class Shipyard : public engine::Cloneable<Shipyard, SceneBuildBase> {
  public:
    std::vector<BuildId> builds;  // one per dock slot, in slot order
    engine::Ref<engine::GameObject> shipPartiallyPreparedProductsModel;  // "Model" holds 3 stages
    std::vector<engine::Ref<engine::GameObject>> shipModel;  // ship templates by level - 1
    engine::Ref<engine::Transform> cameraOffsetPoint;
    engine::Ref<engine::Animator> mechanicAnimator;  // the shipwright: "Work" and "Idle"
    std::vector<BuildId> upgradePointList;
    engine::Ref<engine::Transform> centerPoint;  // where the guide looks
    std::unique_ptr<ShipSeat> shipSeats;         // none before InitShipyard
    engine::Vector3 barPoint{2, 3, 0};           // the bar above the building point
    int shipCount = 0;                           // ships finished in this scene
    engine::Vector3 lastTargetPosition{};
    int initCount = 0;  // set-ups by the port area's start

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("builds", builds);
        v("shipPartiallyPreparedProductsModel", shipPartiallyPreparedProductsModel);
        v("shipModel", shipModel);
        v("cameraOffsetPoint", cameraOffsetPoint);
        v("mechanicAnimator", mechanicAnimator);
        v("upgradePointList", upgradePointList);
        v("centerPoint", centerPoint);
    }
    Shipyard() = default;
    // A copy for Instantiate has its own copy of the dock.
    Shipyard(const Shipyard& other);
    Shipyard& operator=(const Shipyard&) = delete;
    void RemapReferences(const engine::CloneMap& map) override;

    void Update() override;
    void OnDestroy() override;

    // Adds the stage update to the one-second list (once, however often it runs).
    void Init();
    // A new dock with one ship entry per slot entry, the first `count` slots open and the first
    // ship building from the full time. A second call keeps the dock's ships.
    void InitShipyard(float time, int count);
    // Opens the first closed slot; unless `init` its unlock effect plays.
    void AddShipSeat(bool init);
    // The time of the next ship and of the bar; the ship under construction keeps its time left.
    void SetShipMakeTime(float time) { ShipSeat::makeTime = time; }

    // One frame of building, launching and restarting; `time` is plain frame time.
    void PortCreateShip(float time);
    // Shows the stage of the half-built model for `time` left; none at or below 0.
    void ChangeShipModel(float time);
    // Takes `newShip` to slot 0 once a slot is free, moving the docked ships up one slot.
    engine::Routine ShipGotoSeatFromPort();

    int Charge() override { return 0; }
    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const;

    static void RegisterType();

  private:
    void StageTick();
    void Launch();
    void ShowBuilding(bool shown);
    void Mechanic(const char* state);
    engine::Routine ClearInterchange();
};
