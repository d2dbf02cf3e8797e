#pragma once

#include <vector>

#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "engine/ui/text.hpp"

class Actor;
class WorldCanvas;

// One columbarium room: its cabinet of urn boxes, covers, storing bar and reset board, the urns
// stored (kept per world), the places reserved for urns on their way and its reset countdown.
struct BoneAshRoom {
    static constexpr int kCabinetBoxes = 27;  // 3 columns of 9, ordered column by column

    int unitId = 0;
    engine::Ref<engine::Transform> storagePoint;
    engine::Ref<engine::Transform> bar;
    engine::Ref<engine::Transform> lockMaskTop;     // shown while the room is not bought
    engine::Ref<engine::Transform> boxParent;       // the cabinet of the current level
    engine::Ref<engine::Transform> lockMaskParent;  // child r covers cabinet row r
    engine::Ref<engine::GameObject> timeText;       // the reset board
    engine::Ref<engine::Text> sizeText;             // "count/size", hidden at start
    int count = 0;
    int readyLoadCount = 0;
    bool unlock = false;
    bool cooling = false;
    float curCoolingTime = 0;
    int charge = 0;
    std::vector<std::vector<engine::Vector3>> paths;  // 0 from the lounge in, 1 out to the cars

    // Writes "count/size" into the size label.
    void TextUpdata(int size) const;
    // Stored and reserved urns fill `size` places.
    bool Full(int size) const { return count + readyLoadCount >= size; }
    // The box of place k: row k / 3, column k mod 3; -1 beyond the cabinet.
    static int BoxIndex(int place);
};

// The columbarium. A furnace reserves a place for each urn in the first bought room with room
// left; the family brings the urn from the lounge, stores it in 2 s of frame time and pays
// "boneAsh", then walks to the shuttle cars. A room whose stored and reserved urns fill it counts
// down its reset time (from the full time again after a restart) and is emptied when it ends or
// the player pays.
class BoneAsh : public engine::Cloneable<BoneAsh, SceneBuildBase> {
  public:
    static constexpr int kSizeDataId = 20021;
    static constexpr int kResetDataId = 20031;
    static constexpr float kStoringTime = 2;

    std::vector<BuildId> buildIds;  // the room units' slots
    std::vector<BoneAshRoom> boneAshRooms;
    engine::Ref<engine::Transform> cameraOffsetPoint;
    engine::Vector3 barPoint{0, 3, 0};       // a room's bar above its storage point
    engine::Vector3 timeTextPoint{0, 6, 0};  // a room's reset board above its storage point
    int unitIdIndex = 20011;                 // the unit data id of room object 0
    int size = 0;                            // urn places of every room, a multiple of 3
    float coolTime = 0;                      // the reset time of every room, seconds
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

    // The room records of the "Room_..." children of "BoneAshRoom", each with its stored count,
    // all locked.
    void Init();
    // Opens the room of that unit data id at that charge; unless `isInit` its unlock effect plays.
    // An open room stays as it is; an unknown id is logged.
    void AddBoneAshRoom(int unitId, int charge, bool isInit);
    void InitBoneAshRoom(int unitId, int charge);
    // Every room holds `rows` × 3 urns; a size beyond the cabinet is refused with a log line.
    void InitBoneAshRoomSize(int rows, bool isInit);
    void InitBoneAshRoomCoolTime(float time) { coolTime = time; }
    void UpgradeScene(int level, bool isInit) override;

    // Reserves a place in the first bought room with room left; nullptr when there is none.
    BoneAshRoom* ApplyIntoBoneAshRoom();
    // The leader with the urn walks into `room`, stores it and leaves for the shuttle cars.
    void IntoBoneAshRoom(Actor& leader, BoneAshRoom& room);
    engine::Routine StorageOfBoneAshe(engine::Ref<Actor> leader, int unitId);
    // The one-second step of the reset countdowns.
    void BoneAshCooling();
    void ResetBoneAsh(BoneAshRoom& room);
    BoneAshRoom* RoomOf(int unitId);

    // `baseCharge` with the columbarium's and the all-venue income bonuses, truncated.
    static int BoneAshCharge(int baseCharge);
    // BoneAshCharge of the dearest room.
    int Charge() override;

    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    // The slot of that room data id + (−5, 0, −4.2); false without one.
    bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const;
    bool TryGetTipPosition(int, int, engine::Vector3&) const { return false; }

    static void RegisterType();

  private:
    int World() const;
    void Store(const BoneAshRoom& room) const;
    void StartCooling(BoneAshRoom& room) const;
    void ShowBox(const BoneAshRoom& room, int place, bool shown) const;
    void MakeBoards(BoneAshRoom& room, WorldCanvas* canvas);
    static void SetShownBar(BoneAshRoom& room, bool shown);
    // The room's size label and its capacity label over the world.
    void TextUpdata(const BoneAshRoom& room) const;
    void PayStoring(const Actor& leader, const BoneAshRoom& room) const;
};
