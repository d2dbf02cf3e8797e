/*
 * Leads coffins from a waiting line into farewell rooms. Init builds the room list from the
 * authored objects, and rooms become usable once they are unlocked. IntoCrematorium sends a coffin
 * with its mourners to the line and adds it to memorialActorList; a one-second handler then gives
 * the oldest coffin the first free room and starts the farewell coroutine on arrival. A room's
 * `use` flag ties these steps together: it is set when a coffin is assigned, and a room that has
 * it is passed over.
 */
#include "venues/arrival/memorial.hpp"
#include "game/process_state.hpp"

#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "actors/actor_path.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "framework/game_util.hpp"
#include "framework/log.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/venue_rooms.hpp"
#include "venues/service_bar.hpp"

namespace {

const engine::Vector3 kUnlockEffectAngles{90, 0, 0};

// A missing child is logged and returned as null, so Init still builds the room and later steps
// have to check each part.
engine::Transform* Child(engine::Transform& room, const char* name) {
    engine::Transform* child = room.Find(name);
    if (!child) Log::Error("Memorial: room '" + room.gameObject().name() + "' has no " + name);
    return child;
}

// The mourner seats of a room: the children of "Seats", then every descendant of the stand.
std::vector<engine::Ref<engine::Transform>> SeatsOf(engine::Transform* seats,
                                                    engine::Transform* coffinSeat) {
    std::vector<engine::Ref<engine::Transform>> list;
    if (seats)
        for (int i = 0; i < seats->childCount(); ++i)
            list.emplace_back(seats->GetChild(i));
    if (coffinSeat) {
        std::vector<engine::Transform*> below;
        GameUtil::GetAllChild(below, *coffinSeat, false);
        list.insert(list.end(), below.begin(), below.end());
    }
    return list;
}

}  // namespace

// Fields() remaps the fields; these are not fields: the rooms Init builds and the coffins waiting
// for one.
void Memorial::RemapReferences(const engine::CloneMap& map) {
    for (auto& room : memorialRooms) {
        map.Remap(room.coffinSeat);
        for (auto& seat : room.seats)
            map.Remap(seat);
        map.Remap(room.door);
        map.Remap(room.bar);
        map.Remap(room.lockMask);
    }
    for (auto& coffin : memorialActorList)
        map.Remap(coffin);
}

void Memorial::Start() {
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&Memorial::IntoMemorialRoom>(*this);
}

void Memorial::OnDestroy() {
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&Memorial::IntoMemorialRoom>(*this);
}

void Memorial::Init() {
    // Init can run again: the bars are objects of their own, so clearing the list alone would
    // leave the old ones in the scene.
    for (const auto& room : memorialRooms)
        if (engine::Transform* bar = room.bar.get()) engine::Destroy(&bar->gameObject());
    memorialRooms.clear();
    for (std::size_t i = 0; i < buildIds.size(); ++i) {
        MemorialRoom room;
        // Ids follow the order of buildIds: with unitIdIndex at 100 the third room is 102.
        room.unitId = unitIdIndex + static_cast<int>(i);
        engine::Transform* object = buildIds[i].build.get();
        if (!object) {
            Log::Error("Memorial: room object " + std::to_string(i) + " is missing");
            // A room without its object still gets an entry, so that list positions keep matching
            // buildIds.
            memorialRooms.push_back(room);
            continue;
        }
        engine::Transform* stand = Child(*object, "CoffinSeat");
        room.coffinSeat = stand;
        room.door = Child(*object, "Door");
        room.lockMask = Child(*object, "blackmask");
        // Each room starts out masked; AddMemorialRoom passes this mask to OpenRoom when the room
        // is opened.
        if (engine::Transform* mask = room.lockMask.get()) mask->gameObject().SetActive(true);
        room.seats = SeatsOf(Child(*object, "Seats"), stand);
        // The room's progress bar, hidden until a farewell runs in it.
        room.bar = &service_bar::Create((stand ? stand->position() : object->position()) + barPoint,
                                        *object)
                        .transform();
        memorialRooms.push_back(room);
    }
}

// The result points into memorialRooms, so it must not be kept across Init. Callers have to expect
// null for an unknown id.
MemorialRoom* Memorial::RoomOf(int unitId) {
    return FindRoom(memorialRooms, unitId);
}

void Memorial::AddMemorialRoom(int unitId, int charge, bool isInit) {
    OpenRoom(memorialRooms, unitId, charge, &MemorialRoom::lockMask, kUnlockEffectAngles, isInit);
}

// Changes only the price; the room's lock state stays as it is.
void Memorial::InitMemorialRoomCharge(int unitId, int charge) {
    if (MemorialRoom* room = RoomOf(unitId))
        room->charge = charge;
    else
        Log::Error("找不到追思室" + std::to_string(unitId));
}

// Sends the coffin to this venue's own waiting line, route 0, and queues it for a farewell room.
void Memorial::IntoCrematorium(Actor& corpse) {
    const std::vector<engine::Vector3> toLine = GetActorPath(0);
    const engine::Ref<Memorial> self(this);
    const engine::Ref<Actor> coffin(&corpse);
    // May run long after this call, so it holds checked references and its own copy of the route.
    const CallBack<> joinLine([self, coffin, toLine] {
        Memorial* venue = self.get();
        Actor* body = coffin.get();
        if (!venue || !body) return;
        body->SetPath(toLine, false, false, true, 1);
        // The mourner and the family behind them walk the same route as the coffin, so the group
        // stays together.
        if (Actor* leader = body->relatedPerson.get()) {
            leader->SetPath(toLine, false, false, true, 1);
            leader->actorModel.FamilyFollow(toLine, false, true, 1);
        }
        body->actorModel.LifterIdleWithLift();
        // The coffin joins the queue when it sets off, not when it reaches the line, so a free
        // room can call it while it is still walking.
        venue->ApplyIntoMemorialRoom(*body);
    });
    // An actor with no path left has no arrival to wait for, so the step runs at once; otherwise
    // it follows the end of the current walk.
    if (corpse.PathZero())
        joinLine();
    else
        corpse.action += joinLine;
}

void Memorial::ApplyIntoMemorialRoom(Actor& corpse) {
    memorialActorList.emplace_back(&corpse);
}

void Memorial::IntoMemorialRoom() {
    // Removes coffins whose actor is gone, so that the front entry can be dereferenced below.
    std::erase_if(memorialActorList, [](const engine::Ref<Actor>& coffin) { return !coffin; });
    if (memorialActorList.empty()) return;
    // Picks the first unlocked and unused room in list order. At most one coffin is placed per
    // second.
    const auto room = std::find_if(memorialRooms.begin(), memorialRooms.end(),
                                   [](const MemorialRoom& r) { return r.unlock && !r.use; });
    if (room == memorialRooms.end()) return;
    const engine::Transform* door = room->door.get();
    const engine::Transform* stand = room->coffinSeat.get();
    // Checked before the room is claimed and the coffin taken off the list, so on failure both
    // stay as they were.
    if (!door || !stand) {
        Log::Error("Memorial: room " + std::to_string(room->unitId) + " has no door or stand");
        return;
    }
    // Claimed at the start of the walk, so that the next second can't send another coffin to the
    // same room.
    room->use = true;
    Actor& corpse = *memorialActorList.front().get();
    memorialActorList.erase(memorialActorList.begin());

    // The first point lines the coffin up with the door, using the venue's forward direction; then
    // come the door and two points in front of the stand. With the stand at z = 10 facing +z,
    // those are z = 13 and z = 12.
    const std::vector<engine::Vector3> path{
        ActorPath::ProjectOnPlane(corpse.transform().position(), door->position(),
                                  transform().forward()),
        door->position(), stand->position() + stand->forward() * 3,
        stand->position() + stand->forward() * 2};
    corpse.SetPath(path, false, false, true, 1);
    Actor* leader = corpse.relatedPerson.get();
    if (leader) {
        leader->SetPath(path, false, false, true, 1);
        leader->actorModel.FamilyFollow(path, false, true, 1);
    }
    corpse.actorModel.LifterWalkWithLift();

    const engine::Ref<Memorial> self(this);
    const engine::Ref<Actor> coffin(&corpse);
    // An index is kept because Init may rebuild the vector during the walk, which would leave an
    // iterator or pointer dangling; the handler checks it against the current size.
    const std::size_t index = static_cast<std::size_t>(room - memorialRooms.begin());
    corpse.action += [self, coffin, index] {
        Memorial* venue = self.get();
        Actor* body = coffin.get();
        if (!venue || !body || index >= venue->memorialRooms.size()) return;
        // The coffin stops in front of the stand, so the reverse of the stand's forward turns it
        // to face the stand.
        if (const engine::Transform* seat = venue->memorialRooms[index].coffinSeat.get())
            body->transform().set_rotation(engine::Quaternion::LookRotation(-seat->forward()));
        body->HideBoxCollider();
        body->actorModel.LifterIdleWithLift();
        venue->StartCoroutine(venue->MemorialCoroutine(coffin, index));
    };
}

int Memorial::MemorialCharge(int baseCharge) {
    return DirecotEffectData::Income(DirecotEffectData::memorialIncome,
                                     DirecotEffectData::MemorialAllIncome, baseCharge);
}

// Takes the highest price among unlocked rooms and applies the income effects to it. With 100 and
// 250 unlocked and 400 locked, the base is 250; with none unlocked it is 0.
int Memorial::Charge() {
    int dearest = 0;
    for (const auto& room : memorialRooms)
        if (room.unlock) dearest = std::max(dearest, room.charge);
    return MemorialCharge(dearest);
}

// Rooms in use count as well; only the lock matters.
int Memorial::GetMemorialRoomsCount() const {
    return static_cast<int>(std::count_if(memorialRooms.begin(), memorialRooms.end(),
                                          [](const MemorialRoom& r) { return r.unlock; }));
}

void Memorial::RegisterType() {
    engine::ComponentRegistry::Register<Memorial>("Memorial");
}
