#pragma once

#include <cstddef>
#include <vector>

#include "actors/npc.hpp"
#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "framework/process_static.hpp"

class Actor;
struct MemorialRoom;
class WorldCanvas;

// One furnace: its mouth with the sliding tray (the mouth's first child), its coffin and ash
// porters, door, progress bar, mourning point, lock mask, furnace model and cooling board.
// `use` holds from the moment a body is assigned until its cooling ends.
struct CremationRoom {
    int unitId = 0;
    engine::Ref<engine::Transform> stoveSeat;
    engine::Ref<NPC> npcCoffin;
    engine::Ref<NPC> npcBoneAsh;
    engine::Ref<engine::Transform> door;
    engine::Ref<engine::Transform> bar;
    engine::Ref<engine::Transform> cryNode;
    engine::Ref<engine::Transform> lockMask;
    engine::Ref<engine::Transform> furnace;
    engine::Ref<engine::GameObject> timeText;
    bool unlock = false;
    bool use = false;
    bool cooling = false;
    float curCoolingTime = 0;
    float barProgress = 0;  // the bar's fill while burning or collecting, 0..1
    int charge = 0;
    // 0 from the furnace toward the farewell rooms, 1 back to the furnace, 2 toward the lounge
    // (its first point is where the ash porter waits during a burn).
    std::vector<std::vector<engine::Vector3>> npcPath;

    static inline ProcessStatic<float> waitTime = 0;        // burn time, seconds
    static inline ProcessStatic<float> coolTime = 0;        // cooling time, seconds
    static inline ProcessStatic<float> tidyCorpseTime = 0;  // ash-collection time, seconds
};

// The crematorium furnaces. A farewell room hands over its coffin to the first open free furnace;
// its porter fetches it, the body burns and pays "cremation_fire", the ash is collected, a
// columbarium place is reserved (asked again every second while none is free), the ash porter
// carries the urn to the family in the waiting lounge, and the furnace cools before it takes the
// next body.
class Cremation : public engine::Cloneable<Cremation, SceneBuildBase> {
  public:
    static constexpr int kBurnTimeDataId = 18021;
    static constexpr int kTidyTimeDataId = 18031;
    static constexpr int kCoolTimeDataId = 18041;

    std::vector<BuildId> buildIds;  // the furnace units' scene slots
    std::vector<CremationRoom> cremationRooms;
    engine::Ref<engine::Transform> cameraOffsetPoint;
    engine::Vector3 barPoint{0, 3, 0};       // a bar above its furnace mouth
    engine::Vector3 timeTextPoint{0, 6, 0};  // a cooling board above its furnace mouth
    engine::Ref<WorldCanvas> sceneCanvas;
    int unitIdIndex = 18011;  // the unit data id of the first furnace object
    engine::Vector3 lastTargetPosition{};

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("buildIds", buildIds);
        v("cameraOffsetPoint", cameraOffsetPoint);
        v("sceneCanvas", sceneCanvas);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Start() override;
    void OnDestroy() override;

    // The furnace records from the "Room_*" children of "BurnRoom", every one locked.
    void Init();
    // Opens the furnace of that unit data id at that charge; unless `isInit` its unlock effect
    // plays. An open furnace stays as it is; an unknown id is logged.
    void AddCremationRoom(int unitId, int charge, bool isInit);
    void InitCremationCharge(int unitId, int charge);
    void InitCremationRoomWaitTime(float time) { CremationRoom::waitTime = time; }
    void InitCremationRoomTidyCorpseTime(float time) { CremationRoom::tidyCorpseTime = time; }
    // Sets the cooling time and the full time of every cooling board.
    void InitCremationRoomCoolTime(float time);
    void UpgradeScene(int level, bool isInit) override;

    // The farewell rooms' request: the first open free furnace takes the coffin and its porter
    // goes to fetch it; false when every furnace is taken or locked.
    bool ApplyIntoCremationRoom(Actor& corpse, MemorialRoom& memorialRoom);
    // The burn of one body in furnace `roomIndex`, to the urn's hand-over in the lounge.
    engine::Routine Burn(engine::Ref<Actor> corpse, std::size_t roomIndex);

    // The one-second cooling tick of every open cooling furnace.
    void FurnaceCooling();
    // Ends the cooling of furnace `roomIndex`: the furnace is free for the next body.
    void FurnaceCooled(std::size_t roomIndex);
    // Ends the cooling of furnace `roomIndex` at once for its board's diamond price; false (with
    // a log line) when it does not cool or the player has too few diamonds.
    bool ResetFurnaceForDiamonds(std::size_t roomIndex);

    // `baseCharge` with the furnace, the crematorium-wide and the all-venue income bonuses.
    static int CremationFurnaceCharge(int baseCharge);
    // CremationFurnaceCharge of the dearest furnace.
    int Charge() override;

    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    // The first child of the slot of that data id; false (zero vector) without one.
    bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const;
    // For a furnace still to buy: its slot's "StoveSeat"; false otherwise.
    bool TryGetTipPosition(int unitID, int dataId, engine::Vector3& position) const;

    static void RegisterType();

  private:
    CremationRoom* RoomOf(int unitId);
    CremationRoom* Room(std::size_t index);
    const engine::Transform* SlotChild(int dataId) const;
    WorldCanvas* Canvas() const;
    void FetchCoffin(Actor& corpse, MemorialRoom& memorialRoom, std::size_t roomIndex);
    void LeadFamilyToFurnace(Actor& corpse, const MemorialRoom& memorialRoom, std::size_t index);
    engine::Routine LoadIntoFurnace(engine::Ref<Actor> corpse, std::size_t roomIndex);
    void PayBurn(const Actor& corpse, const CremationRoom& room);
};
