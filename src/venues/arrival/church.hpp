#pragma once

#include <vector>

#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "buildings/seats/church_seat.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "framework/process_static.hpp"

class Actor;

// The church, where a family waits on a pew while the body is made up in the morgue. The reception
// asks for a pew; the morgue sends the family out when its bearers are found, and the pew pays
// "church" as it is freed. While no pew is free the class-wide `full` holds the reception desks.
class Church : public engine::Cloneable<Church, SceneBuildBase> {
  public:
    std::vector<BuildId> builds;  // the pew slots, in pew order; each carries a SeatShowWithLevel
    // Children of in-path 0: the waypoints from the entrance towards the pews.
    std::vector<engine::Ref<engine::Transform>> actorInPath;
    // Out-path 0: the families' way out to the morgue; out-path 1: an ordinary burial family's way
    // from the procession start towards the cemetery.
    std::vector<engine::Ref<engine::Transform>> actorOutPath;
    std::vector<ChurchSeat> seatActors;              // the opened pews, in opening order
    static inline ProcessStatic<bool> full = false;  // the last pew search found no free open pew
    engine::Ref<engine::Transform> camerOffsetPoint;
    int curSeatCount = 0;  // the pews last asked for by the building model

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("builds", builds);
        v("actorInPath", actorInPath);
        v("actorOutPath", actorOutPath);
        v("camerOffsetPoint", camerOffsetPoint);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Awake() override;
    // Every slot hides; only the pews opened afterwards show.
    void OnEnable() override;

    // Seats the family on a free open pew drawn at random; false, raising `full`, when none is.
    bool ApplyIntoChurch(Actor& leader);
    // The family walks out towards the morgue; its pew is paid and freed.
    void LeaveChurch(Actor& leader, bool vip);
    // Pays and frees the first pew of that leader; false when the leader has none.
    bool UpdataChurchSeat(Actor& leader, bool vip);

    // The world positions of the children of out-path `index`; none (logged) for a missing path.
    std::vector<engine::Vector3> GetOutChurchPath(int index) const;
    // From the leader's pew down the aisle and out along out-path 0.
    std::vector<engine::Vector3> GetOutChurchPath(const Actor& leader) const;
    // Along in-path 0, up the aisle to the pew.
    std::vector<engine::Vector3> GetIntoChurchPath(const engine::Transform& seat) const;

    // Opens pews on the next slots until there are `count` or no slot is left, each at `charge`.
    void SetChurchSeat(int count, int charge);
    void UpdateCharge(int charge);
    // `baseCharge` with the church's and the all-venue income bonuses, truncated.
    static int ChurchCharge(int baseCharge);
    // ChurchCharge of the dearest open pew; 0 without pews.
    int GetChurchCharge() const;
    int Charge() override { return GetChurchCharge(); }
    // Busy pews over open pews; 0 without pews.
    float GetChurchSeatUsedRatio() const;
    // Where the next slot to open stands; false when every slot is open.
    bool GetNextUpgradeTipPostion(engine::Vector3& position) const;

    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    // The base behaviour, then the pianist from church level 2 on and the pew seats of the model.
    void UpgradeScene(int level, bool isInit) override;

    static void RegisterType();

  private:
    // The capacity label: the pews taken of the pews open.
    void WriteCapacity() const;
    // The pew the family takes, or nothing when no open pew is free.
    ChurchSeat* ChooseFreePew();
    void BindSeats(int level);
    void ShowPianoPlayer() const;
};
