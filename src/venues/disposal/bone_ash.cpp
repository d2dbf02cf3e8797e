/*
 * Keeps the columbarium's room records: builds them from the scene, opens and sizes them, reserves
 * places for urns, and empties full rooms after a countdown. Init must run first, since the other
 * steps look rooms up in the list it fills; UpgradeScene then gives each room the cabinet whose
 * boxes show its urns. A place is first reserved in readyLoadCount and later turned into a stored
 * urn in count, and both together decide whether a room is full. Just the count is written to the
 * preferences, so reservations and a running countdown do not outlive a restart.
 */
#include "venues/disposal/bone_ash.hpp"
#include "game/process_state.hpp"

#include <algorithm>
#include <string>

#include "buildings/building_level_data.hpp"
#include "buildings/time_text.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/effect_manager.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "framework/stored_number.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world.hpp"
#include "game/world_canvas.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/arrival/venue_rooms.hpp"
#include "venues/capacity_label.hpp"
#include "venues/service_bar.hpp"

namespace {

constexpr int kColumns = 3;
constexpr int kBoxesPerColumn = BoneAshRoom::kCabinetBoxes / kColumns;
const engine::Vector3 kRoomUnlockAngles{90, 0, 0};
const engine::Vector3 kRowUnlockAngles{180, 0, 0};
const engine::Vector3 kRowUnlockAbove{0, 1.2f, 0};
constexpr float kRowUnlockScale = 0.3f;

// The name up to its first underscore: "Room_3" gives "Room", and a name without one comes back
// whole.
std::string Stem(const std::string& name) {
    return name.substr(0, name.find('_'));
}

engine::Transform* Child(engine::Transform& room, const char* name) {
    engine::Transform* child = room.Find(name);
    if (!child) Log::Error("BoneAsh: room '" + room.gameObject().name() + "' has no " + name);
    return child;
}

void SetShown(const engine::Ref<engine::Transform>& object, bool shown) {
    if (engine::Transform* t = object.get()) t->gameObject().SetActive(shown);
}

}  // namespace

// Places fill row by row, but the cabinet's children are ordered column by column with 9 boxes
// each. Place 4 is row 1, column 1, so its box is 1 + 1 * 9 = 10.
int BoneAshRoom::BoxIndex(int place) {
    if (place < 0 || place >= kCabinetBoxes) return -1;
    return place / kColumns + (place % kColumns) * kBoxesPerColumn;
}

void BoneAshRoom::TextUpdata(int size) const {
    if (engine::Text* text = sizeText.get())
        text->set_text(std::to_string(count) + "/" + std::to_string(size));
}

void BoneAsh::TextUpdata(const BoneAshRoom& room) const {
    room.TextUpdata(size);
    // The capacity label is numbered from 1: with the default unitIdIndex, unit 20013 is written
    // as room 3. A locked room updates just its own size label.
    if (room.unlock) capacity_label::WriteBone(room.count, size, room.unitId - unitIdIndex + 1);
}

// Fields() remaps the fields; these are not fields: the rooms Init builds.
void BoneAsh::RemapReferences(const engine::CloneMap& map) {
    // The records hold references into the scene, so a cloned venue must have each one redirected
    // to its own objects. The paths are plain positions and need no remapping.
    for (auto& room : boneAshRooms) {
        map.Remap(room.storagePoint);
        map.Remap(room.bar);
        map.Remap(room.lockMaskTop);
        map.Remap(room.boxParent);
        map.Remap(room.lockMaskParent);
        map.Remap(room.timeText);
        map.Remap(room.sizeText);
    }
}

void BoneAsh::Start() {
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&BoneAsh::BoneAshCooling>(*this);
}

// Must bind the same method and object as Start, or the per-second action would keep an entry for
// a destroyed venue.
void BoneAsh::OnDestroy() {
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&BoneAsh::BoneAshCooling>(*this);
}

int BoneAsh::World() const {
    return WorldContext::CurrentWorld();
}

void BoneAsh::Init() {
    // Bars and boards were created by MakeBoards and are not part of the room objects, so clearing
    // the records alone would leave them behind when Init runs again.
    for (const auto& room : boneAshRooms) {
        if (engine::Transform* bar = room.bar.get()) engine::Destroy(&bar->gameObject());
        if (engine::GameObject* board = room.timeText.get()) engine::Destroy(board);
    }
    boneAshRooms.clear();
    engine::Transform* root = transform().Find("BoneAshRoom");
    if (!root) {
        Log::Error("BoneAsh '" + gameObject().name() + "' has no BoneAshRoom");
        return;
    }
    const int world = World();
    WorldCanvas* canvas = FindVenue(&GameSceneManager::sceneCanvas);
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform& object = *root->GetChild(i);
        if (Stem(object.gameObject().name()) != "Room") continue;
        BoneAshRoom room;
        // The id follows the child index, not the number of rooms found: a child that is not a
        // room still uses up an id. Stored counts are keyed by this id, so reordering the children
        // would hand urns to other rooms.
        room.unitId = unitIdIndex + i;
        room.count = StoredNumber::ReadCount(PrefKeys::BoneAshUrns(room.unitId, world));
        room.lockMaskTop = Child(object, "blackmask");
        SetShown(room.lockMaskTop, true);
        room.lockMaskParent = Child(object, "LockMask");
        room.storagePoint = Child(object, "StoragePoint");
        if (engine::Transform* label = Child(object, "SizeText")) {
            room.sizeText = label->gameObject().GetComponent<engine::Text>();
            label->gameObject().SetActive(false);
        }
        MakeBoards(room, canvas);
        if (engine::Transform* paths = Child(object, "Path"))
            for (int p = 0; p < paths->childCount(); ++p) {
                engine::Transform& path = *paths->GetChild(p);
                std::vector<engine::Vector3> points;
                for (int k = 0; k < path.childCount(); ++k) {
                    // Path markers are read once as world positions and then hidden; moving them
                    // later does not change the route.
                    points.push_back(path.GetChild(k)->position());
                    path.GetChild(k)->gameObject().SetActive(false);
                }
                room.paths.push_back(std::move(points));
            }
        TextUpdata(room);
        boneAshRooms.push_back(std::move(room));
    }
}

void BoneAsh::MakeBoards(BoneAshRoom& room, WorldCanvas* canvas) {
    const engine::Transform* point = room.storagePoint.get();
    const engine::Vector3 base = point ? point->position() : transform().position();
    room.bar = &service_bar::Create(base + barPoint, transform()).transform();
    if (!canvas) {
        Log::Warn("BoneAsh: room " + std::to_string(room.unitId) +
                  " gets no reset board (no scene canvas)");
        return;
    }
    const GameData* gd = G::dc.gd.get();
    // The room passed in is a local of Init that is moved into the list afterwards, so the board's
    // callback must not keep its address. It holds the unit id and a checked reference to the
    // venue, and finds the record when it runs.
    const engine::Ref<BoneAsh> self(this);
    const int unitId = room.unitId;
    engine::GameObject& board = canvas->CreateTimeText(
        base + timeTextPoint, gd ? gd->costSettingData.boneAshResetDiamondCost : 0,
        BuildingLevelData::GetTimeByDataID(kResetDataId),
        [self, unitId] {
            BoneAsh* venue = self.get();
            if (BoneAshRoom* emptied = venue ? venue->RoomOf(unitId) : nullptr)
                venue->ResetBoneAsh(*emptied);
        },
        BuildType::BoneAsh, "reward_boneash", ResourcesChannel::BoneAshReset, true, false);
    // The board stays hidden until StartCooling shows it.
    board.SetActive(false);
    room.timeText = &board;
}

BoneAshRoom* BoneAsh::RoomOf(int unitId) {
    return FindRoom(boneAshRooms, unitId);
}

void BoneAsh::AddBoneAshRoom(int unitId, int charge, bool isInit) {
    OpenRoom(boneAshRooms, unitId, charge, &BoneAshRoom::lockMaskTop, kRoomUnlockAngles, isInit);
}

// Changes the charge alone; the room is not opened by it.
void BoneAsh::InitBoneAshRoom(int unitId, int charge) {
    if (BoneAshRoom* room = RoomOf(unitId))
        room->charge = charge;
    else
        Log::Error("BoneAsh: no room " + std::to_string(unitId) + " to take charge " +
                   std::to_string(charge));
}

// Does nothing while the room has no cabinet. The logged number is the place when that lies beyond
// 27, otherwise the box index that this model lacks.
void BoneAsh::ShowBox(const BoneAshRoom& room, int place, bool shown) const {
    engine::Transform* cabinet = room.boxParent.get();
    if (!cabinet) return;
    const int index = BoneAshRoom::BoxIndex(place);
    if (index < 0 || index >= cabinet->childCount()) {
        Log::Error("数组越界" + std::to_string(index < 0 ? place : index));
        return;
    }
    cabinet->GetChild(index)->gameObject().SetActive(shown);
}

// Elapsed time is kept, so calling this again on a cooling room does not restart its countdown.
// Without a board the room still cools.
void BoneAsh::StartCooling(BoneAshRoom& room) const {
    room.cooling = true;
    if (engine::GameObject* board = room.timeText.get()) {
        board->SetActive(true);
        TimeText::SetTimeText(*board, coolTime - room.curCoolingTime, true);
    }
}

void BoneAsh::InitBoneAshRoomSize(int rows, bool isInit) {
    const int wanted = rows * 3;
    // Nine rows make 27 places and are accepted; ten would make 30, and the old size stays.
    if (wanted < 0 || wanted > BoneAshRoom::kCabinetBoxes) {
        Log::Error("BoneAsh: a room size of " + std::to_string(wanted) + " is beyond the " +
                   std::to_string(BoneAshRoom::kCabinetBoxes) + " urn boxes of a cabinet; kept " +
                   std::to_string(size));
        return;
    }
    const int old = size;
    size = wanted;
    for (BoneAshRoom& room : boneAshRooms) {
        TextUpdata(room);
        // Init loads the counts but starts no countdown, so a room that was full before a restart
        // begins cooling here. It must be unlocked by then, as a locked one is passed over.
        if (room.unlock && room.Full(size)) StartCooling(room);
    }
    for (const BoneAshRoom& room : boneAshRooms)
        for (int k = 0; k < size; ++k) {
            if (k >= room.count) ShowBox(room, k, false);
            // Acts once per row, at its last column, because one cover spans the three places of a
            // row.
            if (k % 3 != 2) continue;
            engine::Transform* covers = room.lockMaskParent.get();
            if (!covers || k / 3 >= covers->childCount()) continue;
            engine::Transform& cover = *covers->GetChild(k / 3);
            cover.gameObject().SetActive(false);
            // Tells new rows from old ones: growing from 9 to 12 places, k = 8 fails the test and
            // k = 11 passes, so the effect plays on the fourth row alone.
            if (k > old && !isInit && !EffectManager::InstanceNull())
                EffectManager::Instance().GetUnlockExp(cover.position() + kRowUnlockAbove,
                                                       kRowUnlockAngles, kRowUnlockScale);
        }
}

void BoneAsh::UpgradeScene(int level, bool isInit) {
    SceneBuildBase::UpgradeScene(level, isInit);
    const int index = level - 1;
    engine::GameObject* holder =
        index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[index].get() : nullptr;
    engine::Transform* variant = holder ? &holder->transform() : nullptr;
    // The level's model: the holder's first child not on its way out.
    engine::Transform* model = nullptr;
    for (int i = 0; variant && !model && i < variant->childCount(); ++i)
        if (!variant->GetChild(i)->gameObject().IsDestroying()) model = variant->GetChild(i);
    engine::Transform* first = model && model->childCount() > 0 ? model->GetChild(0) : nullptr;
    engine::Transform* cabinets = first ? first->Find("AshesStorageCabinet") : nullptr;
    if (!cabinets)
        Log::Warn("BoneAsh '" + gameObject().name() + "': level " + std::to_string(level) +
                  " has no AshesStorageCabinet");
    // Rooms and cabinets are paired by position in their lists. A room beyond the last cabinet
    // gets none, and its box updates are then skipped.
    for (std::size_t i = 0; i < boneAshRooms.size(); ++i) {
        BoneAshRoom& room = boneAshRooms[i];
        room.boxParent = cabinets && static_cast<int>(i) < cabinets->childCount()
                             ? cabinets->GetChild(static_cast<int>(i))
                             : nullptr;
        for (int k = 0; k < room.count; ++k)
            ShowBox(room, k, true);
    }
}

// The caller owes the reservation back: StorageOfBoneAshe turns it into a stored urn or releases
// it. With size 9, 6 stored and 2 reserved, this call takes the last place and the next one moves
// on to another room. The pointer goes stale when Init rebuilds the list.
BoneAshRoom* BoneAsh::ApplyIntoBoneAshRoom() {
    for (BoneAshRoom& room : boneAshRooms)
        if (room.unlock && !room.Full(size)) {
            ++room.readyLoadCount;
            return &room;
        }
    return nullptr;
}

void BoneAsh::Store(const BoneAshRoom& room) const {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const int world = World();
    prefs.SetInt(PrefKeys::BoneAshUrns(room.unitId, world), room.count);
}

void BoneAsh::BoneAshCooling() {
    for (BoneAshRoom& room : boneAshRooms) {
        if (!room.unlock || !room.cooling) continue;
        // One call counts as one second, as this is bound to the per-second action.
        room.curCoolingTime += 1;
        if (engine::GameObject* board = room.timeText.get())
            TimeText::SetTimeText(*board, coolTime - room.curCoolingTime, true);
        if (room.curCoolingTime >= coolTime) ResetBoneAsh(room);
        // Smoke is optional, so this test comes after the countdown step, which must go on without
        // an effect manager.
        if (EffectManager::InstanceNull()) continue;
        const engine::Transform* cabinet = room.boxParent.get();
        for (int k = 0; cabinet && k < size; ++k) {
            const int index = BoneAshRoom::BoxIndex(k);
            if (index >= 0 && index < cabinet->childCount())
                EffectManager::Instance().GetBoneAshSmokeExp(
                    cabinet->GetChild(index)->position() + transform().forward(), 0.6f);
        }
    }
}

// Shared by the end of the countdown and the board's callback. Reservations are left alone, so
// urns on their way keep their places in the emptied room.
void BoneAsh::ResetBoneAsh(BoneAshRoom& room) {
    room.count = 0;
    room.curCoolingTime = 0;
    room.cooling = false;
    if (engine::GameObject* board = room.timeText.get()) board->SetActive(false);
    for (int k = 0; k < size; ++k)
        ShowBox(room, k, false);
    Store(room);
    TextUpdata(room);
}

int BoneAsh::BoneAshCharge(int baseCharge) {
    return DirecotEffectData::Income(DirecotEffectData::boneashIncome,
                                     DirecotEffectData::BoneAshAllIncome, baseCharge);
}

// The highest charge is found first and the bonuses applied once. Locked rooms count too, with
// whatever charge they hold.
int BoneAsh::Charge() {
    int dearest = 0;
    for (const BoneAshRoom& room : boneAshRooms)
        dearest = std::max(dearest, room.charge);
    return BoneAshCharge(dearest);
}

void BoneAsh::RegisterType() {
    engine::ComponentRegistry::Register<BoneAsh>("BoneAsh");
}
