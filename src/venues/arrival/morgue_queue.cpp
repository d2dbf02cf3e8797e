// The morgue's doorway queue, its one-second dispatch into the dressing rooms and the doctor's
// fetch of a body from its hearse.

#include <algorithm>
#include <string>

#include "engine/log.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/scene_venue.hpp"

namespace {

constexpr int kHearseWayOut = 2;
constexpr int kVipHearseRoad = 8;  // the arrival road's way out for a VIP hearse
constexpr float kBesideHearse = 2;
const engine::Vector3 kInArmsPosition{0, 1.15f, 2.3f};
const engine::Vector3 kInArmsAngles{-87, 0, 0};
// Where the body lies on the table of an even and an odd room.
const engine::Vector3 kTableEven{1.08f, 0.68f, 0.796f};
// Even and odd rooms are mirrored: the yaw turns from 90 to -90 and the x offset changes sign.
const engine::Vector3 kTableEvenAngles{-87, 90, 0};
const engine::Vector3 kTableOdd{-0.73f, 0.776f, 0.796f};
const engine::Vector3 kTableOddAngles{-87, -90, 0};

// VIP status is read from the family's leader, so a body without one counts as ordinary.
bool IsVipBody(const Actor& corpse) {
    const Actor* leader = corpse.relatedPerson.get();
    return leader && leader->IsVIP();
}

}  // namespace

bool Morgue::ApplyIntoMorgue(Actor& corpse) {
    corpse.SetPath(GetIntoMorguePath(0), false, true, true, 1);
    return true;
}

// Keeps the lighter meetWeight in front. With weights 1, 3, 3, 5 a new 3 goes before the 5 and
// behind both equal ones, so ties keep their order of arrival. With insert set, the body goes to
// the front whatever its weight.
bool Morgue::MorgueDoorwayQueue(Actor& corpse, bool insert) {
    if (insert) {
        doorwayQueue.insert(doorwayQueue.begin(), engine::Ref<Actor>(corpse));
        return true;
    }
    const auto heavier = std::find_if(
        doorwayQueue.begin(), doorwayQueue.end(),
        [&corpse](const engine::Ref<Actor>& a) { return a && a->meetWeight > corpse.meetWeight; });
    // If nobody is heavier, heavier is end() and the body joins at the back. Dead handles are
    // skipped in the search.
    doorwayQueue.insert(heavier, engine::Ref<Actor>(corpse));
    return true;
}

// Start hooks this to the per-second action. One call sends in one body at most, and the purge
// ensures that front() is a live handle before it is dereferenced.
void Morgue::ApplyGetIntoRoomTime() {
    std::erase_if(doorwayQueue, [](const engine::Ref<Actor>& a) { return !a; });
    if (!doorwayQueue.empty()) ApplyGetIntoRoom(*doorwayQueue.front());
}

bool Morgue::ApplyGetIntoRoom(Actor& corpse) {
    const auto free = std::find_if(dressingRooms.begin(), dressingRooms.end(),
                                   [](const DressingRoomSeat& r) { return !r.actor; });
    if (free == dressingRooms.end()) return false;
    // The room is passed on as an index, because a room opened during the fetch can make the
    // vector reallocate and leave iterators dangling.
    const auto room = static_cast<std::size_t>(free - dressingRooms.begin());
    // Booking the room before the doctor sets out keeps the next tick from giving it to another
    // body. If no room is free, the queue is left as it was.
    free->actor = &corpse;
    std::erase_if(doorwayQueue, [&corpse](const engine::Ref<Actor>& a) { return a == &corpse; });
    FetchBody(room, corpse);
    ActorInOrOutUpdata();
    return true;
}

// Finds the room by the identity of its body. A second call for the same body returns false and
// changes nothing, so later steps may call it again.
bool Morgue::GetOutAutopsyRoom(const Actor& corpse) {
    const auto room =
        std::find_if(dressingRooms.begin(), dressingRooms.end(),
                     [&corpse](const DressingRoomSeat& r) { return r.actor == &corpse; });
    if (room == dressingRooms.end()) return false;
    room->actor = nullptr;
    ActorInOrOutUpdata();
    return true;
}

// A chain of arrival callbacks: the doctor walks his room's path 0, goes to the hearse, picks up
// the body, walks back and lays it on the table. Each stage resolves its handles anew.
void Morgue::FetchBody(std::size_t room, Actor& corpse) {
    NPC* doctor = DoctorOf(room);
    if (!doctor) {
        Log::Error("Morgue: dressing room " + std::to_string(dressingRooms[room].unitId) +
                   " has no doctor to fetch '" + corpse.gameObject().name() + "'");
        return;
    }
    doctor->npcState = NPCState::Work;
    // The doctor may still be returning from the last coffin, since his room is freed before he is
    // back. Dropping the old action keeps its idle pose and barrow removal from breaking into this
    // trip.
    doctor->action = nullptr;
    doctor->pathNode.clear();
    doctor->npcModel.ShowBarrow(doctor->transform());
    doctor->WalkPath(0, false);
    doctor->PlayAnimation("Embrace");

    const engine::Ref<Morgue> self(this);
    const engine::Ref<Actor> body(&corpse);
    const engine::Ref<NPC> who(doctor);
    doctor->action += [self, body, who, room] {
        NPC* doc = who.get();
        Actor* b = body.get();
        if (!doc || !b) return;
        const engine::Transform* hearse = b->actorModel.car.get();
        // Read when the doctor gets here, not when he sets out, so he heads for where the hearse
        // stands now. For a hearse at (10, 0, 4) with right (1, 0, 0) the target is (12, 0, 4).
        const engine::Transform& at = hearse ? *hearse : b->transform();
        doc->SetPath(at.position() + at.right() * kBesideHearse);
        doc->action += [self, body, who, room] {
            Morgue* morgue = self.get();
            NPC* doc = who.get();
            Actor* b = body.get();
            if (!morgue || !doc || !b) return;
            if (engine::Transform* model = b->actorModel.characterModel.get()) {
                model->SetParent(&doc->transform(), false);
                model->gameObject().SetActive(true);
                model->set_localPosition(kInArmsPosition);
                model->set_localEulerAngles(kInArmsAngles);
            }
            doc->WalkPath(0, true);
            doc->PlayAnimation("Embrace");
            // The body's actor drives off with the hearse while its model goes with the doctor. A
            // VIP leaves by the arrival road, others by the morgue's own out-path.
            if (IsVipBody(*b)) {
                if (HighWay* road = FindVenue(&GameSceneManager::highWay))
                    b->SetPath(road->GetActorPath(kVipHearseRoad), true, true, false);
                if (!EffectManager::InstanceNull()) EffectManager::Instance().ParkVIPHighFalse();
            } else {
                b->SetPath(morgue->GetOutMorguePath(kHearseWayOut), true, true, false);
            }
            doc->action += [self, body, who, room] {
                if (Morgue* m = self.get()) m->LayOnTable(room, body, who);
            };
        };
    };
}

void Morgue::LayOnTable(std::size_t room, engine::Ref<Actor> corpse, engine::Ref<NPC> doctor) {
    NPC* doc = doctor.get();
    Actor* body = corpse.get();
    if (!doc || !body) {
        if (room < dressingRooms.size()) dressingRooms[room].actor = nullptr;
        ActorInOrOutUpdata();
        return;
    }
    doc->npcModel.HideBarrow();
    // The pose is local, so the model is hung from the table first. Rooms 0, 2 and 4 use the even
    // pose, rooms 1 and 3 the odd one.
    if (engine::Transform* model = body->actorModel.characterModel.get()) {
        if (engine::Transform* table = dressingRooms[room].seat.get())
            model->SetParent(table, false);
        const bool odd = room % 2 == 1;
        model->set_localPosition(odd ? kTableOdd : kTableEven);
        model->set_localEulerAngles(odd ? kTableOddAngles : kTableEvenAngles);
    }
    doc->PlayAnimation("MakeUp");
    doc->transform().set_localRotation(engine::Quaternion::Identity());
    StartCoroutine(PutOnMakeup(room, corpse, doctor, IsVipBody(*body)));
}

// Returns the world positions of the path's children in their order at the time of the call. A
// negative or too large index, or an empty entry, is logged with its kind and gives an empty list,
// which callers must expect.
std::vector<engine::Vector3> Morgue::PathPoints(
    const std::vector<engine::Ref<engine::Transform>>& paths, int index, const char* kind) const {
    std::vector<engine::Vector3> points;
    if (index < 0 || index >= static_cast<int>(paths.size()) || !paths[index]) {
        Log::Error("Morgue: no " + std::string(kind) + " " + std::to_string(index));
        return points;
    }
    const engine::Transform& path = *paths[index];
    for (int i = 0; i < path.childCount(); ++i)
        points.push_back(path.GetChild(i)->position());
    return points;
}

std::vector<engine::Vector3> Morgue::GetOutMorguePath(int index) const {
    return PathPoints(actorOutPath, index, "out-path");
}

std::vector<engine::Vector3> Morgue::GetIntoMorguePath(int index) const {
    return PathPoints(actorInPath, index, "in-path");
}
