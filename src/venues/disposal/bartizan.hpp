#pragma once

#include <memory>
#include <vector>

#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "framework/process_static.hpp"
#include "venues/disposal/salute_stand.hpp"

class NPC;

// One archer on its tower platform. Its reload runs on frame time × (1 + "bartizan_efficiency"),
// without the service speed.
struct BartizanSeat {
    static inline ProcessStatic<float> fireTime = 0;  // seconds between two arrows of every archer

    engine::Ref<engine::Transform> build;         // the platform model of the current level
    float curFireTime = 0;                        // reload left; 0 is ready
    int id = 0;                                   // the unit data id the archer was bought as
    engine::Ref<engine::Transform> seat;          // the archer's scene entry
    engine::Ref<engine::Transform> bar;           // the reload bar above the archer
    float barProgress = 0;                        // the reload bar's fill, 0..1
    engine::Ref<engine::Transform> charactorPos;  // where the archer stands on the platform
    engine::Ref<NPC> archer;
    bool unlock = false;
    int charge = 0;
};

// A ship under fire. The archers take its hit points; the port reads them.
struct BartizanShipSeat {
    static inline ProcessStatic<int> maxHp = 5;

    engine::Ref<engine::Transform> ship;
    engine::Ref<engine::Transform> bar;  // the ship's "Canvas/BarObj"
    int hp = maxHp;

    void ResetHp() { hp = maxHp; }
    // Fewer than half of the hit points are left: the port frees the ship's seat (after the
    // third of five hits).
    bool HalfSunk() const { return static_cast<float>(hp) < static_cast<float>(maxHp) / 2; }
};

// The archer tower of the sea burials. Each archer, once reloaded, shoots a burning arrow at the
// target farthest out to sea (smallest z) when that target is below its range line; each shot
// takes a hit point at once. Only the arrow of the shot that sinks a ship pays, so a ship pays
// once, on the channel of the salute stand. The port lets a ship sail while fewer ships are
// targeted than there are archers, or at once while the tower has none.
class Bartizan : public engine::Cloneable<Bartizan, SceneBuildBase> {
  public:
    static constexpr float kArrowSpeed = 10;  // units per second
    static constexpr float kRedBarTime = 0.5f;

    std::vector<BuildId> builds;                               // one archer entry per archer item
    std::vector<engine::Ref<engine::GameObject>> PagodaModel;  // platform templates by level
    std::vector<BartizanSeat> bartizanSeats;
    std::vector<std::shared_ptr<BartizanShipSeat>> bartizanShipSeats;
    engine::Ref<engine::GameObject> arrow;  // the arrow template
    engine::Ref<engine::Transform> cameraOffsetPoint;
    std::vector<BuildId> upgradePointList;
    engine::Vector3 barPoint{0, 3, 0};  // an archer's reload bar above the archer
    // Per archer index, the z below which a target is in reach; the archers never outnumber it.
    std::vector<int> ArcheryRangeMin{0, 0, 0};
    engine::Vector3 lastTargetPosition{};

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("builds", builds);
        v("PagodaModel", PagodaModel);
        v("arrow", arrow);
        v("cameraOffsetPoint", cameraOffsetPoint);
        v("upgradePointList", upgradePointList);
        v("ArcheryRangeMin", ArcheryRangeMin);
    }

    void Update() override { Archery(); }

    // A fresh tower: no archers and no targets.
    void Init();
    // Adds the archer of entry `unit` on the platform of the current level, earning the charge of
    // that data id's level from then on; unless `init`, its unlock effect plays. More archers
    // than entries or range lines, or an id without an entry, is logged and skipped.
    void AddBartizan(int unit, bool init);
    // Puts the current level's platform model under the archer and stands the archer on it.
    void CreatePagodaModel(BartizanSeat& bartizanSeat, bool isInit);
    void SetCharge(int unit, int charge);
    void BartizanArrowTime(float time) { BartizanSeat::fireTime = time; }

    // Fewer ships are targeted than there are archers; with no archer nothing holds a ship back.
    bool IsCanSail() const {
        return bartizanSeats.empty() || bartizanShipSeats.size() < bartizanSeats.size();
    }
    // Registers the seat's ship as a target with full hit points.
    std::shared_ptr<BartizanShipSeat> SetPortSeatAim(const PortSeat& seat);

    // One frame of reloading and shooting, archer by archer in list order; targets whose ship is
    // gone leave the list first.
    void Archery();
    // One arrow's flight, impact and, for the shot that sank the ship, its pay.
    engine::Routine ArcheryAnimation_(int archerId, std::shared_ptr<BartizanShipSeat> target,
                                      bool sinkingShot);

    void UpgradeScene(int level, bool isInit) override;

    // `baseCharge` with the tower's and the all-venue income bonuses, truncated.
    static int BartizanCharge(int baseCharge);
    // BartizanCharge of the dearest archer.
    int Charge() override;

    bool TryGetCameraPosition(int unitKey, int dataId, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    // The upgrade point of that unit data id; false with (0, 0, 0) when there is none.
    bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const;

    static void RegisterType();

  private:
    BartizanSeat* ArcherOf(int unitId);
    // The target farthest out, the first of equals.
    std::shared_ptr<BartizanShipSeat> ChooseTarget() const;
    void Shoot(BartizanSeat& archer, std::shared_ptr<BartizanShipSeat> target);
    static void SetShown(const engine::Ref<engine::Transform>& object, bool shown);
};
