// A family's visit to its columbarium room: the walk in, the 2 s of storing with its payment, and
// the walk out to the shuttle cars.

#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/arrival/service_income.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/bone_ash.hpp"
#include "venues/service_bar.hpp"
#include "venues/visit_tally.hpp"

namespace {

std::vector<engine::Vector3> PathOf(const BoneAshRoom& room, std::size_t index) {
    if (index < room.paths.size()) return room.paths[index];
    Log::Error("BoneAsh: room " + std::to_string(room.unitId) + " has no path " +
               std::to_string(index));
    return {};
}

// Walks the leader along `path` with his family behind him; `arrived` runs when he gets there.
void Lead(Actor& leader, const std::vector<engine::Vector3>& path, const CallBack<>& arrived) {
    // The path has to be set before PathZero is asked. A leader with nothing left to walk gets the
    // callback at once; otherwise it waits in his action.
    leader.SetPath(path, true, false, true, 1);
    leader.actorModel.FamilyFollow(path, true, true, 1);
    if (leader.PathZero())
        arrived();
    else
        leader.action += arrived;
}

}  // namespace

void BoneAsh::IntoBoneAshRoom(Actor& leader, BoneAshRoom& room) {
    // Drops callbacks left from earlier walks, so they do not run together with the arrival added
    // below.
    leader.ActionClear();
    leader.actorModel.FaimlyActionClear();
    // The walk outlasts this call, so the callback keeps checked references and the unit id
    // instead of the raw leader and room.
    const engine::Ref<BoneAsh> self(this);
    const engine::Ref<Actor> carrier(&leader);
    const int unitId = room.unitId;
    Lead(leader, PathOf(room, 0), CallBack<>([self, carrier, unitId] {
             BoneAsh* venue = self.get();
             Actor* walker = carrier.get();
             if (!venue || !walker) return;
             walker->transform().set_rotation(
                 engine::Quaternion::LookRotation(-venue->transform().forward()));
             venue->StartCoroutine(venue->StorageOfBoneAshe(carrier, unitId));
         }));
}

engine::Routine BoneAsh::StorageOfBoneAshe(engine::Ref<Actor> leader, int unitId) {
    BoneAshRoom* room = RoomOf(unitId);
    if (!room || !leader) {
        // The visit ends without an urn, so its reserved place is given back, never going below 0.
        if (room) room->readyLoadCount = std::max(room->readyLoadCount - 1, 0);
        co_return;
    }
    SetShownBar(*room, true);
    leader->Idle(true);
    for (float remaining = kStoringTime; remaining > 0;) {
        co_await engine::NextFrame{};
        // Init may have rebuilt the room list while this routine was suspended, so the pointer is
        // fetched anew after each frame.
        room = RoomOf(unitId);
        if (!room) co_return;
        // A leader who vanishes while storing pays nothing, and his place becomes free again.
        if (!leader) {
            room->readyLoadCount = std::max(room->readyLoadCount - 1, 0);
            SetShownBar(*room, false);
            co_return;
        }
        remaining -= engine::Time::deltaTime();
        // With 0.5 s remaining the bar stands at 1 - 0.5 / 2 = 0.75. The clamp keeps a long last
        // frame from filling it past 1.
        service_bar::Fill(room->bar, 1 - std::max(remaining, 0.0f) / kStoringTime);
    }
    SetShownBar(*room, false);
    if (Actor* corpse = leader->relatedPerson.get())
        if (engine::Transform* urn = corpse->actorModel.boneAshBox.get())
            urn->gameObject().SetActive(false);
    leader->Idle(false);
    leader->Walk(true);
    PayStoring(*leader, *room);

    // One urn moves from reserved to stored, so the sum that Full tests stays the same: 8 + 1
    // becomes 9 + 0.
    ++room->count;
    room->readyLoadCount = std::max(room->readyLoadCount - 1, 0);
    TextUpdata(*room);
    // The new count less one is the place just filled: the ninth urn takes place 8, which is box 2
    // + 2 * 9 = 20.
    ShowBox(*room, room->count - 1, true);
    Store(*room);
    // Reserved urns count as well, so with size 9 the countdown can start at 8 stored and 1 still
    // on its way.
    if (room->Full(size)) StartCooling(*room);

    // The walk out goes on after this routine has ended, so the callback needs its own reference
    // to the leader.
    const engine::Ref<Actor> carrier = leader;
    Lead(*leader, PathOf(*room, 1), CallBack<>([carrier] {
        Actor* walker = carrier.get();
        if (!walker) return;
        if (WhiteCar* cars = FindVenue(&GameSceneManager::whiteCar))
            cars->ApplyDriveCar(*walker);
        else
            Log::Error("BoneAsh: no shuttle cars for '" + walker->gameObject().name() + "'");
    }));
}

void BoneAsh::SetShownBar(BoneAshRoom& room, bool shown) {
    if (engine::Transform* bar = room.bar.get()) bar->gameObject().SetActive(shown);
}

void BoneAsh::PayStoring(const Actor& leader, const BoneAshRoom& room) const {
    const bool vip = leader.IsVIP();
    // The room's own charge is used, not the dearest one that Charge reports. The tally receives
    // this same amount, without the VIP flag.
    const int amount = BoneAshCharge(room.charge);
    const engine::Transform* bar = room.bar.get();
    PayServiceIncome("BoneAsh", bar ? bar->position() : transform().position(), amount, vip,
                     ResourcesChannel::BoneAsh);
    VisitTally::Served(VisitTally::Columbarium, amount);
}
