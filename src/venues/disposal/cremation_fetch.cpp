// The furnace request of the farewell rooms: the coffin porter fetches the coffin, the family
// follows to the furnace and mourns, and the coffin slides in.

#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/log.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/disposal/choose_bury.hpp"
#include "venues/disposal/cremation.hpp"

namespace {

constexpr float kPorterSpeed = 3.2f;
constexpr float kMinCarrySpeed = 2;
constexpr float kCarrySpeedShare = 0.9f;
constexpr float kTrayOutTime = 0.8f;
const engine::Vector3 kOnBarrow{0, -0.4f, 0.5f};
const engine::Vector3 kOnTray{0, -0.4f, -2.5f};
const engine::Vector3 kTrayTurn{0, 180, 0};

// The farewell room of that unit id, looked up again whenever it is needed.
MemorialRoom* FarewellRoom(int unitId) {
    Memorial* memorial = FindVenue(&GameSceneManager::memorial);
    if (!memorial) return nullptr;
    for (MemorialRoom& room : memorial->memorialRooms)
        if (room.unitId == unitId) return &room;
    return nullptr;
}

// Position and angles are local to the new parent and both are overwritten, so the result does not
// depend on where the object was before.
void Attach(engine::Transform& what, engine::Transform& onto, engine::Vector3 local,
            engine::Vector3 angles) {
    what.SetParent(&onto, false);
    what.set_localPosition(local);
    what.set_localEulerAngles(angles);
}

}  // namespace

// Takes the first unlocked furnace not in use. False means that none is free or that the chosen
// one lacks a part the later steps rely on; in both cases nothing has been changed yet.
bool Cremation::ApplyIntoCremationRoom(Actor& corpse, MemorialRoom& memorialRoom) {
    const auto room = std::find_if(cremationRooms.begin(), cremationRooms.end(),
                                   [](const CremationRoom& r) { return r.unlock && !r.use; });
    if (room == cremationRooms.end()) return false;
    NPC* porter = room->npcCoffin.get();
    if (!porter || room->npcPath.size() < 3 || !room->stoveSeat || !memorialRoom.door ||
        !memorialRoom.coffinSeat) {
        Log::Error("Cremation: furnace " + std::to_string(room->unitId) +
                   " lacks its porter, paths or mouth, or farewell room " +
                   std::to_string(memorialRoom.unitId) + " its door or stand");
        return false;
    }
    // Claimed before the porter sets off, so that another request made during the walk cannot
    // choose the same furnace.
    room->use = true;
    porter->npcState = NPCState::Work;
    porter->walkSpeed = kPorterSpeed;
    // Emptied first because FetchCoffin adds its step with +=; a callback left from earlier work
    // would otherwise run along with it.
    porter->action = nullptr;
    porter->SetPath(room->npcPath[0], true);
    porter->npcModel.ShowBarrow(porter->transform());
    porter->PlayAnimation("PromoteCar");
    FetchCoffin(corpse, memorialRoom, static_cast<std::size_t>(room - cremationRooms.begin()));
    return true;
}

// Chains the porter's legs: to the farewell door and stand, back to the door with the coffin, then
// along path 1 to the furnace. Each arrival sets the next path and adds the following step to
// action. The steps outlive this call, so they hold references to the actors, copied points, and
// the furnace by index, and look at them again on arrival.
void Cremation::FetchCoffin(Actor& corpse, MemorialRoom& memorialRoom, std::size_t roomIndex) {
    const engine::Vector3 forward = transform().forward();
    // Both points are offset along the crematorium's forward direction, not the farewell room's:
    // one unit from the door and two from the stand.
    const engine::Vector3 door = memorialRoom.door->position() + forward;
    const engine::Vector3 stand = memorialRoom.coffinSeat->position() + forward * 2;
    const int farewellUnit = memorialRoom.unitId;
    const engine::Ref<Cremation> self(this);
    const engine::Ref<Actor> body(&corpse);
    const engine::Ref<NPC> porter = cremationRooms[roomIndex].npcCoffin;
    porter->action += [self, body, porter, door, stand, farewellUnit, roomIndex] {
        NPC* carrier = porter.get();
        if (!carrier) return;
        carrier->SetPath({door, stand}, false);
        carrier->action += [self, body, porter, door, farewellUnit, roomIndex] {
            Cremation* venue = self.get();
            NPC* carrier = porter.get();
            Actor* coffin = body.get();
            CremationRoom* room = venue ? venue->Room(roomIndex) : nullptr;
            // The chain ends here if the coffin, porter or furnace is gone. Furnace and farewell
            // room are both released where they can still be found, or they would stay taken with
            // nobody coming.
            if (!carrier || !coffin || !room) {
                if (room) room->use = false;
                if (MemorialRoom* left = FarewellRoom(farewellUnit)) left->use = false;
                Log::Warn("Cremation: the coffin or its porter went before it was fetched");
                return;
            }
            // The porter moves a little slower than the coffin's own walk speed, with a floor: a
            // speed of 3 gives 2.7, while 2 would give 1.8 and is raised to 2.
            carrier->walkSpeed = std::max(kCarrySpeedShare * coffin->walkSpeed, kMinCarrySpeed);
            coffin->ShowBoxCollider();
            if (engine::Transform* barrow = carrier->npcModel.barrow.get())
                Attach(coffin->transform(), *barrow, kOnBarrow, {});
            carrier->SetPath(door);
            // The family sets off while the porter is still on the way to the door.
            if (MemorialRoom* farewell = FarewellRoom(farewellUnit))
                venue->LeadFamilyToFurnace(*coffin, *farewell, roomIndex);
            carrier->action += [self, body, porter, farewellUnit, roomIndex] {
                // The farewell room is freed once the coffin has reached its door, and before the
                // checks below, so a lost porter or furnace does not keep it occupied.
                if (MemorialRoom* left = FarewellRoom(farewellUnit)) left->use = false;
                Cremation* venue = self.get();
                NPC* carrier = porter.get();
                CremationRoom* room = venue ? venue->Room(roomIndex) : nullptr;
                if (!carrier || !room) return;
                carrier->SetPath(room->npcPath[1], true);
                carrier->action += [self, body, roomIndex] {
                    if (Cremation* venue = self.get())
                        venue->StartCoroutine(venue->LoadIntoFurnace(body, roomIndex));
                };
            };
        };
    };
}

// Without a leader, mourning point or furnace mouth the family is left where it is, and the porter
// carries on regardless.
void Cremation::LeadFamilyToFurnace(Actor& corpse, const MemorialRoom& memorialRoom,
                                    std::size_t roomIndex) {
    Actor* leader = corpse.relatedPerson.get();
    const CremationRoom& room = cremationRooms[roomIndex];
    if (!leader || !room.cryNode || !room.stoveSeat) return;
    // The family follows the porter's way back: out of the farewell room, the first two points
    // of the porter's path to the furnace, then the mourning point.
    const std::vector<engine::Vector3>& back = room.npcPath[1];
    std::vector<engine::Vector3> way{memorialRoom.door->position() + transform().forward()};
    // A porter path of five points gives the family four: the door, the first two of the path and
    // the mourning point. The min keeps the copy in range when the path has fewer than two.
    way.insert(way.end(), back.begin(), back.begin() + std::min<std::size_t>(2, back.size()));
    way.push_back(room.cryNode->position());
    leader->Sit(false);
    leader->actorModel.FamilySit(false);
    leader->PlayAnimation("Walk");
    leader->actorModel.FaimlyPlayAnimation("Walk");
    leader->SetPath(way, true, false, true, 1);
    leader->actorModel.FamilyFollow(way, true, true, 1);
    ChooseBury::Instance().BattalionListDelete(*leader, AcotrDemand::Cremation);

    const engine::Transform& cry = *room.cryNode;
    const std::vector<engine::Vector3> mourning{cry.position() + cry.forward(),
                                                cry.position() + cry.forward() * 2};
    const engine::Vector3 mouthForward = room.stoveSeat->forward();
    // Taking 180 from the yaw turns the family against the mouth's forward direction: a mouth at
    // 90 gives -90. The leader gets the same facing through the negated forward vector.
    const engine::Vector3 familyFacing = room.stoveSeat->eulerAngles() - kTrayTurn;
    const engine::Ref<Actor> who(leader);
    // Points and facings were copied beforehand, so on arrival nothing but the leader has to be
    // still there.
    leader->action += [who, mourning, mouthForward, familyFacing] {
        Actor* mourner = who.get();
        if (!mourner) return;
        mourner->actorModel.FamilyPoint(mourning);
        mourner->StandCry(true);
        mourner->transform().set_rotation(engine::Quaternion::LookRotation(-mouthForward));
        mourner->actorModel.FamilyWorship(familyFacing);
    };
}

// Slides the tray out, turns the porter, puts the coffin on the tray and starts Burn. The
// one-second wait covers the 0.8-second slide, and the half-second wait matches the turn. Furnace,
// coffin and mouth are fetched again after the waits because they may have gone meanwhile.
engine::Routine Cremation::LoadIntoFurnace(engine::Ref<Actor> corpse, std::size_t roomIndex) {
    CremationRoom* room = Room(roomIndex);
    engine::Transform* mouth = room ? room->stoveSeat.get() : nullptr;
    // The tray is the first child of the mouth. Without one the slide is skipped and the coffin is
    // attached to the mouth instead.
    engine::Transform* tray = mouth && mouth->childCount() > 0 ? mouth->GetChild(0) : nullptr;
    const engine::Ref<NPC> porter = room ? room->npcCoffin : engine::Ref<NPC>();
    if (tray)
        engine::tweens::LocalMove(*tray, engine::Vector3::Forward() * 3, kTrayOutTime)
            .SetEase(engine::EaseType::Linear);
    if (porter) porter->PlayAnimation("Idle");
    co_await engine::WaitForSeconds{1};
    if (porter) engine::tweens::LocalRotate(porter->transform(), {}, 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    room = Room(roomIndex);
    if (!room) co_return;
    Actor* body = corpse.get();
    if (!body) {
        Log::Warn("Cremation: the coffin of furnace " + std::to_string(room->unitId) +
                  " went before it was burnt");
        // Burn will not be started for this furnace, so the claim made when the porter was sent is
        // given back here.
        room->use = false;
        co_return;
    }
    mouth = room->stoveSeat.get();
    tray = mouth && mouth->childCount() > 0 ? mouth->GetChild(0) : nullptr;
    if (NPC* carrier = porter.get()) {
        if (mouth)
            carrier->transform().set_rotation(engine::Quaternion::LookRotation(mouth->right()));
        carrier->PlayAnimation("Idle");
        carrier->npcModel.HideBarrow();
    }
    // Falls back from tray to mouth to the building itself, so the coffin leaves the barrow in
    // every case.
    Attach(body->transform(), tray ? *tray : (mouth ? *mouth : transform()), kOnTray, kTrayTurn);
    body->HideBoxCollider();
    StartCoroutine(Burn(corpse, roomIndex));
}
