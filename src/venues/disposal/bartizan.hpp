#pragma once

#include <map>
#include <memory>
#include <vector>
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "venues/disposal/salute_stand.hpp"

// So far only the shapes the port's rite uses: an archer's shared reload time and one ship under
// fire, its hit-point bar and the hit points the archers take off it.
struct BartizanSeat {
    static inline float fireTime = 0;
};

struct BartizanShipSeat {
    engine::Ref<engine::Transform> ship, bar;
    int hp = 5;
    static inline int maxHp = 5;
};

// The archer tower of the sea burials. So far only its place among the venues of a world scene and
// its set-up, which only counts its calls.
class Bartizan : public engine::Cloneable<Bartizan, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }

    // ---- set by the building model; so far only recorded ----
    std::vector<int> towers;          // opened tower data ids in order
    std::map<int, int> towerCharges;  // tower data id → charge
    float arrowTime = 0;

    void AddBartizan(int unit, bool /*init*/) { towers.push_back(unit); }
    void SetCharge(int unit, int charge) { towerCharges[unit] = charge; }
    void BartizanArrowTime(float time) { arrowTime = time; }
    bool TryGetUpgradeFxPosition(int /*dataid*/, engine::Vector3& position) const {
        position = {};
        return upgradeFxShown;
    }
    bool upgradeFxShown = false;

    // ---- so far only the targets: one per opened tower may be under fire at a time ----
    std::vector<std::shared_ptr<BartizanShipSeat>> bartizanShipSeats;

    bool IsCanSail() const { return bartizanShipSeats.size() < towers.size(); }
    std::shared_ptr<BartizanShipSeat> SetPortSeatAim(const PortSeat& seat) {
        auto target = std::make_shared<BartizanShipSeat>();
        target->ship = seat.ship;
        if (engine::Transform* ship = seat.ship.get()) target->bar = ship->Find("Canvas/BarObj");
        target->hp = BartizanShipSeat::maxHp;
        bartizanShipSeats.push_back(target);
        return target;
    }
};
