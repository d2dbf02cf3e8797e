/*
 * Turns the scene's furnace objects into records, opens them, fits them with the models of the
 * shown building level and answers price and position questions. Init clears and refills
 * cremationRooms, so it has to run before AddCremationRoom, InitCremationCharge or UpgradeScene
 * can find a furnace. Records are reached by unit id when data is loaded or a furnace is opened,
 * and by index from the cooling boards and the burn routine. The durations in CremationRoom are
 * static and shared by the furnaces, while charge, progress and cooling state belong to one
 * record.
 */
#include "venues/disposal/cremation.hpp"
#include "game/process_state.hpp"

#include <algorithm>
#include <string>

#include "buildings/building_type.hpp"
#include "buildings/time_text.hpp"
#include "data/data_center.hpp"
#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world_canvas.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/venue_rooms.hpp"
#include "venues/service_bar.hpp"

namespace {

const engine::Vector3 kUnlockEffectAngles{90, 0, 0};
const engine::Vector3 kTrayModelPlace{0.05f, 0.03f, -4.5f};
constexpr const char* kFlame = "Fx_IncineratorFirePlane_1";

// Logs a missing child but lets the build go on: the record then holds an empty reference, so code
// that uses these members has to test them. The name may be a path, as in "NPC/npcCoffin".
engine::Transform* Child(engine::Transform& room, const char* name) {
    engine::Transform* child = room.Find(name);
    if (!child) Log::Error("Cremation: furnace '" + room.gameObject().name() + "' has no " + name);
    return child;
}

// Compares the text before the first underscore: "Room_2" and plain "Room" match, "Rooms_2" does
// not. Without an underscore, find gives npos and substr takes the whole name.
bool IsRoomObject(const engine::Transform& child) {
    const std::string& name = child.gameObject().name();
    return name.substr(0, name.find('_')) == "Room";
}

// Prepares a porter and leaves it switched off until AddCremationRoom opens its furnace. A missing
// object is logged by Child, an object without an NPC component here; both give null.
NPC* Porter(engine::Transform& room, const char* path) {
    engine::Transform* at = Child(room, path);
    NPC* porter = at ? at->gameObject().GetComponent<NPC>() : nullptr;
    if (at && !porter) Log::Error("Cremation: '" + at->gameObject().name() + "' is no staff");
    if (!porter) return nullptr;
    porter->npcModel.npc = porter;
    if (engine::Transform* barrow = porter->transform().Find("barrow")) {
        porter->npcModel.barrow = barrow;
        barrow->gameObject().SetActive(false);
    }
    porter->gameObject().SetActive(false);
    return porter;
}

// One list per child of `paths`, in child order, which is what gives the indices 0, 1 and 2 their
// meaning. The points are world positions copied once, so moving a marker later changes nothing. A
// null `paths` gives no lists, and Burn refuses a furnace with fewer than three.
std::vector<std::vector<engine::Vector3>> PathsOf(engine::Transform* paths) {
    std::vector<std::vector<engine::Vector3>> list;
    if (!paths) return list;
    for (int p = 0; p < paths->childCount(); ++p) {
        std::vector<engine::Vector3>& points = list.emplace_back();
        const engine::Transform* path = paths->GetChild(p);
        for (int i = 0; i < path->childCount(); ++i)
            points.push_back(path->GetChild(i)->position());
    }
    paths->gameObject().SetActive(false);
    return list;
}

void SetFlame(const CremationRoom& room, bool shown) {
    if (engine::Transform* model = room.furnace.get())
        if (engine::Transform* flame = model->Find(kFlame)) flame->gameObject().SetActive(shown);
}

}  // namespace

// Fields() remaps the fields; these are not fields: the rooms Init builds.
void Cremation::RemapReferences(const engine::CloneMap& map) {
    // A reference added to CremationRoom has to be added here too, or a clone's records would keep
    // pointing at the source's objects. npcPath holds plain positions and needs no remapping.
    for (auto& room : cremationRooms) {
        map.Remap(room.stoveSeat);
        map.Remap(room.npcCoffin);
        map.Remap(room.npcBoneAsh);
        map.Remap(room.door);
        map.Remap(room.bar);
        map.Remap(room.cryNode);
        map.Remap(room.lockMask);
        map.Remap(room.furnace);
        map.Remap(room.timeText);
    }
}

void Cremation::Start() {
    // The callback is bound to this object, so OnDestroy has to remove the same binding; otherwise
    // the tick would still call a destroyed venue.
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&Cremation::FurnaceCooling>(*this);
}

void Cremation::OnDestroy() {
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&Cremation::FurnaceCooling>(*this);
}

// Tries the assigned canvas, then the scene registry's, then whichever one a search finds. The
// result can be null, which Init takes as "no boards".
WorldCanvas* Cremation::Canvas() const {
    if (WorldCanvas* canvas = sceneCanvas.get()) return canvas;
    const GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (registry && registry->sceneCanvas) return registry->sceneCanvas.get();
    return engine::FindObjectOfType<WorldCanvas>();
}

void Cremation::Init() {
    // Bars and boards are created by Init itself, so a repeated Init destroys the earlier ones
    // before dropping the records that refer to them. Doors, porters and masks belong to the scene
    // and stay.
    for (const auto& room : cremationRooms) {
        if (engine::Transform* bar = room.bar.get()) engine::Destroy(&bar->gameObject());
        if (engine::GameObject* board = room.timeText.get()) engine::Destroy(board);
    }
    cremationRooms.clear();
    engine::Transform* burnRoom = transform().Find("BurnRoom");
    if (!burnRoom) {
        Log::Error("Cremation '" + gameObject().name() + "': no BurnRoom");
        return;
    }
    WorldCanvas* canvas = Canvas();
    if (!canvas) Log::Warn("Cremation: no scene canvas; the furnaces get no cooling boards");
    const GameData* gd = G::dc.gd.get();
    const int resetPrice = gd ? gd->costSettingData.furnaceResetDiamondCost : 0;
    // The boards' callbacks hold this reference instead of `this`: a board sits on the canvas and
    // may outlive the venue, and get() then gives null.
    const engine::Ref<Cremation> self(this);
    for (int i = 0; i < burnRoom->childCount(); ++i) {
        engine::Transform& object = *burnRoom->GetChild(i);
        if (!IsRoomObject(object)) continue;
        CremationRoom room;
        // `i` counts the skipped children as well, so the id follows the place under BurnRoom.
        // With children Room_1, Lamp, Room_2 and a start of 18011, Room_2 gets id 18013 but record
        // index 1.
        room.unitId = unitIdIndex + i;
        room.stoveSeat = Child(object, "StoveSeat");
        room.door = Child(object, "Door");
        room.cryNode = Child(object, "CryNode");
        room.lockMask = Child(object, "blackmask");
        if (engine::Transform* mask = room.lockMask.get()) mask->gameObject().SetActive(true);
        room.npcCoffin = Porter(object, "NPC/npcCoffin");
        room.npcBoneAsh = Porter(object, "NPC/npcBoneAsh");
        // Without a StoveSeat the object's own position stands in, so the bar and the board still
        // get a place. With the default offsets, a mouth at (2, 0, 5) puts the bar at (2, 3, 5)
        // and the board at (2, 6, 5).
        const engine::Vector3 mouth =
            room.stoveSeat ? room.stoveSeat->position() : object.position();
        room.bar = &service_bar::Create(mouth + barPoint, object).transform();
        room.npcPath = PathsOf(object.Find("Path"));
        // Taken before push_back, this is the index the record is about to get. The callback keeps
        // the index because a pointer would dangle once the vector grows.
        const std::size_t index = cremationRooms.size();
        if (canvas)
            room.timeText = &canvas->CreateTimeText(
                mouth + timeTextPoint, resetPrice, 0,
                [self, index] {
                    if (Cremation* venue = self.get()) venue->FurnaceCooled(index);
                },
                BuildType::Cremation, "cremation", ResourcesChannel::FurnaceReset, true, false);
        cremationRooms.push_back(room);
    }
}

CremationRoom* Cremation::RoomOf(int unitId) {
    return FindRoom(cremationRooms, unitId);
}

CremationRoom* Cremation::Room(std::size_t index) {
    return index < cremationRooms.size() ? &cremationRooms[index] : nullptr;
}

void Cremation::AddCremationRoom(int unitId, int charge, bool isInit) {
    CremationRoom* room = OpenRoom(cremationRooms, unitId, charge, &CremationRoom::lockMask,
                                   kUnlockEffectAngles, isInit);
    // Null from OpenRoom means nothing was opened, so porters and flame are left alone.
    if (!room) return;
    for (NPC* porter : {room->npcCoffin.get(), room->npcBoneAsh.get()})
        if (porter) {
            porter->gameObject().SetActive(true);
            porter->PlayAnimation("Idle");
        }
    SetFlame(*room, true);
}

void Cremation::InitCremationCharge(int unitId, int charge) {
    if (CremationRoom* room = RoomOf(unitId))
        room->charge = charge;
    else
        Log::Error("Cremation: no furnace " + std::to_string(unitId) + " for its charge");
}

// The static value times coming coolings, while each board keeps its own full time and has to be
// updated separately.
void Cremation::InitCremationRoomCoolTime(float time) {
    CremationRoom::coolTime = time;
    for (const auto& room : cremationRooms)
        if (engine::GameObject* board = room.timeText.get())
            if (TimeText* values = board->GetComponent<TimeText>()) values->timeMax = time;
}

void Cremation::UpgradeScene(int level, bool isInit) {
    SceneBuildBase::UpgradeScene(level, isInit);
    // Levels start at 1, so level 1 shows scenes[0]. Level 0 becomes a huge unsigned value, fails
    // the size test and ends in the warning below.
    const std::size_t variant = static_cast<std::size_t>(level - 1);
    engine::GameObject* shown = variant < scenes.size() ? scenes[variant].get() : nullptr;
    // The furnace models hang under the first child of the variant's last child. A missing link
    // anywhere in that chain leaves `models` null, and the records keep the models they had.
    engine::Transform* last = shown && shown->transform().childCount() > 0
                                  ? shown->transform().GetChild(shown->transform().childCount() - 1)
                                  : nullptr;
    engine::Transform* first = last && last->childCount() > 0 ? last->GetChild(0) : nullptr;
    engine::Transform* models = first ? first->Find("Prop/Prop_Incinerator") : nullptr;
    if (!models) {
        Log::Warn("Cremation: level " + std::to_string(level) + " has no furnace models");
        return;
    }
    for (std::size_t i = 0; i < cremationRooms.size(); ++i) {
        CremationRoom& room = cremationRooms[i];
        // Models and records are paired by order, not by name. A record beyond the last model gets
        // an empty `furnace`, which the flame and animation helpers skip.
        engine::Transform* model = static_cast<int>(i) < models->childCount()
                                       ? models->GetChild(static_cast<int>(i))
                                       : nullptr;
        room.furnace = model;
        if (!model) continue;
        SetFlame(room, false);
        if (engine::Animator* animator =
                model->gameObject().GetComponentInChildren<engine::Animator>())
            animator->Play("Idle");
        engine::Transform* mouth = room.stoveSeat.get();
        engine::Transform* tray = mouth && mouth->childCount() > 0 ? mouth->GetChild(0) : nullptr;
        engine::Transform* pivot = model->Find("Pivot");
        // The old tray model is destroyed only once its replacement is known to exist. A pivot
        // already emptied by an earlier call is skipped, so the tray keeps what it has.
        if (!tray || !pivot || pivot->childCount() == 0) continue;
        if (tray->childCount() > 0) engine::Destroy(&tray->GetChild(0)->gameObject());
        engine::Transform* trayModel = pivot->GetChild(0);
        trayModel->SetParent(tray, false);
        // The next upgrade destroys the tray's child 0, so the new model has to stand first.
        trayModel->SetAsFirstSibling();
        trayModel->set_localPosition(kTrayModelPlace);
    }
}

// Records store the base charge and bonuses are added on each call, so a bonus gained later counts
// from the next payment on.
int Cremation::CremationFurnaceCharge(int baseCharge) {
    return DirecotEffectData::Income(DirecotEffectData::crematorIncome,
                                     DirecotEffectData::CremationAllIncome, baseCharge);
}

// Locked furnaces count as well, since `unlock` is not looked at. Charges of 100, 300 and 200 give
// 300, to which the bonuses are applied once; without furnaces the base is 0.
int Cremation::Charge() {
    int dearest = 0;
    for (const auto& room : cremationRooms)
        dearest = std::max(dearest, room.charge);
    return CremationFurnaceCharge(dearest);
}

// A matching slot whose object is gone or has no child is passed over, and the search goes on.
const engine::Transform* Cremation::SlotChild(int dataId) const {
    for (const BuildId& slot : buildIds)
        if (slot.unitId == dataId && slot.build && slot.build->childCount() > 0)
            return slot.build->GetChild(0);
    return nullptr;
}

bool Cremation::TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const {
    const engine::Transform* at = SlotChild(dataid);
    // `position` is overwritten on failure too, so a caller has to go by the return value.
    position = at ? at->position() : engine::Vector3{};
    return at != nullptr;
}

void Cremation::RegisterType() {
    engine::ComponentRegistry::Register<Cremation>("Cremation");
}
