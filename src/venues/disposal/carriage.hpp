#pragma once

#include <vector>

#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "venues/arrival/white_car.hpp"

// The port area's shuttle: horse carriages that take families from the port towards the parking
// lot. The riding, queueing and paying are the wrapped shuttle venue's, switched to its carriage
// variant; this venue adds the building's set-up, level models, fare, camera and tip points.
class Carriage : public engine::Cloneable<Carriage, SceneBuildBase> {
  public:
    engine::Ref<WhiteCar> whiteCar;
    engine::Ref<engine::Transform> cameraOffsetPoint;
    std::vector<BuildId> upgradePointList;
    engine::Vector3 lastTargetPosition{};

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("whiteCar", whiteCar);
        v("cameraOffsetPoint", cameraOffsetPoint);
        v("upgradePointList", upgradePointList);
    }

    // Sets up the wrapped shuttle venue and switches it to carriages.
    void Init();
    // One more carriage comes into service; `init` changes nothing.
    void AddCar(bool init);
    // The base fare of one ride.
    void SetCharge(int charge);
    int Charge() override;
    // Shows the building level's model and, on every vehicle, the carriage model of that level
    // (the last one past the end); a real upgrade plays the level-up effect.
    void UpgradeScene(int level, bool isInit) override;
    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const;
    // The upgrade tip of a carriage item: in each shuttle entry of `dataId`, the first child whose
    // own first child shows. Only for the carriages unit.
    bool TryGetTipPosition(int unitID, int dataId, engine::Vector3& tipPosition) const;

    static void RegisterType();
};
