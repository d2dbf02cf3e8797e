#pragma once

#include <cstddef>
#include <vector>

#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

class Actor;
struct BoneAshRoom;

// The seat groups of the waiting lounge: each group's seat points in scene order (the fourth is
// where the urn is handed over), whether it is bought and the leader seated in it.
struct CrematoriumIdleRoom {
    std::vector<std::vector<engine::Ref<engine::Transform>>> seats;
    std::vector<bool> unlock;
    std::vector<engine::Ref<Actor>> actors;
    engine::Ref<engine::Transform> door;
    engine::Ref<engine::Transform> sofa;  // group i owns its children 2i and 2i + 1
    int charge = 0;

    // Whether a family sits in group `group`: its leader is seated there and still exists.
    bool InUse(std::size_t group) const;
    // The first group whose leader is `leader`; -1 when he sits in none.
    int GetSeat(const Actor& leader) const;
};

// The crematorium's waiting lounge. Families whose body burns line up in front of it and are
// seated once per second, one family at a time, in the first bought free seat group. When the
// urn is handed over the group frees, the fee "cremation_idle" is paid and the family walks out
// of the door to the columbarium.
class CremationIdle : public engine::Cloneable<CremationIdle, SceneBuildBase> {
  public:
    std::vector<BuildId> buildIds;  // the lounge units' slots, for the upgrade tip
    CrematoriumIdleRoom crematoriumIdleRoom;
    engine::Ref<engine::Transform> cameraOffsetPoint;
    std::vector<engine::Ref<Actor>> cremationIdleActorList;  // leaders waiting for a group
    engine::Vector3 lastTargetPosition{};

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("buildIds", buildIds);
        v("cameraOffsetPoint", cameraOffsetPoint);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Start() override;
    void OnDestroy() override;

    // The door and the seat groups ("Seat_..." children) of "CrematoriumIdleRoom/Room", every
    // group closed and free.
    void Init();
    void ApplyIntoCrematoriumIdleRoom(Actor& leader);
    // The one-second step: the first waiting family sits down in the first bought free group.
    void IntoCrematoriumIdleRoom();
    // The urn reached the family: the leader carries it out of the door to `room` of the
    // columbarium, group `indexSeat` frees (none for -1) and the fee is paid.
    void ActorOutCremationIdleRoom(Actor& leader, BoneAshRoom& room, int indexSeat);

    // Opens the first `count` groups (no more than exist) and shows their sofas.
    void InitCrematoriumIdleRoom(int count);
    void InitCrematoriumIdleRoomCharge(int value) { crematoriumIdleRoom.charge = value; }
    void UpgradeScene(int level, bool isInit) override;

    // `baseCharge` with the lounge's and the all-venue income bonuses, truncated.
    static int CremationIdleCharge(int baseCharge);
    int Charge() override { return CremationIdleCharge(crematoriumIdleRoom.charge); }

    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    // For unit 1901: the second sofa of the first closed group while a slot carries `dataId`.
    bool TryGetTipPosition(int unitID, int dataId, engine::Vector3& tipPosition) const;

    static void RegisterType();

  private:
    void SeatFamily(Actor& leader, std::size_t group);
    void ShowSofas(std::size_t group, bool shown) const;
    void PayFee(const Actor& leader) const;
};
