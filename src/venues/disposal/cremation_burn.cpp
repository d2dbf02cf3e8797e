// The burn of one body: burning and its payment, the ash collection, the columbarium place, the
// start of the cooling and the ash porter's walk with the urn to the family in the lounge.

#include <algorithm>
#include <memory>
#include <string>

#include "actors/actor.hpp"
#include "actors/actor_path.hpp"
#include "buildings/time_text.hpp"
#include "engine/animator.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/speed_manager.hpp"
#include "game/world.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/disposal/bone_ash.hpp"
#include "venues/disposal/cremation.hpp"
#include "venues/disposal/cremation_idle.hpp"
#include "venues/service_bar.hpp"
#include "venues/visit_tally.hpp"

namespace {

constexpr float kIncomeScale = 4;
// The waits of 1.5 seconds after a slide have to stay longer than this, or the next step would
// start while the tray still moves.
constexpr float kTraySlideTime = 1;
constexpr float kPlaceAskInterval = 1;
constexpr float kPorterLookInterval = 1;
constexpr std::size_t kHandOverSeat = 3;  // the fourth point of a seat group
const engine::Vector3 kRaised{0, 1, 0};
// A local position under the barrow's parent, whereas kRaised is added to world positions.
const engine::Vector3 kBarrowHeld{0, 1.1f, 0.5f};

void PlayFurnace(const CremationRoom& room, const char* state) {
    if (engine::Transform* model = room.furnace.get())
        if (engine::Animator* animator =
                model->gameObject().GetComponentInChildren<engine::Animator>())
            animator->Play(state);
}

void ShowBar(const CremationRoom& room, bool shown) {
    if (engine::Transform* bar = room.bar.get()) bar->gameObject().SetActive(shown);
}

// Null without a mouth or without a child in it; the burn then runs on with no tray movement.
engine::Transform* Tray(const CremationRoom& room) {
    engine::Transform* mouth = room.stoveSeat.get();
    return mouth && mouth->childCount() > 0 ? mouth->GetChild(0) : nullptr;
}

// `to` is local to the furnace mouth: zero is the tray pushed in, three units forward is the tray
// drawn out.
void SlideTray(const CremationRoom& room, engine::Vector3 to) {
    if (engine::Transform* tray = Tray(room))
        engine::tweens::LocalMove(*tray, to, kTraySlideTime).SetEase(engine::EaseType::Linear);
}

}  // namespace

// A body whose leader is gone pays the same amount, booked as an ordinary customer's.
void Cremation::PayBurn(const Actor& corpse, const CremationRoom& room) {
    const Actor* leader = corpse.relatedPerson.get();
    const bool vip = leader && leader->IsVIP();
    // Worked out once, at payment, so the floating text, the wallet and the tally agree, and
    // bonuses gained during the burn count.
    const int amount = CremationFurnaceCharge(room.charge);
    const engine::Transform* bar = room.bar.get();
    if (!EffectManager::InstanceNull())
        EffectManager::Instance().ShowProfitExp(bar ? bar->position() : transform().position(),
                                                amount, vip, kIncomeScale);
    World* world = World::Current();
    if (world)
        world->wallet().AddMoney(
            amount, ResourcesChannel::GetVIP(vip) + ResourcesChannel::CremationFurnace, true);
    else
        Log::Warn("Cremation: no game controller to take the furnace income");
    VisitTally::Served(VisitTally::Crematorium, amount);
}

// Takes references and an index because the routine is suspended many times: objects may be
// destroyed and Init may rebuild the records meanwhile. That is why `room` is fetched again after
// the waits that precede its use; a step that waits and then uses the old pointer could touch
// freed memory.
engine::Routine Cremation::Burn(engine::Ref<Actor> corpse, std::size_t roomIndex) {
    CremationRoom* room = Room(roomIndex);
    Actor* body = corpse.get();
    if (!room || !body) co_return;
    // The checks below index npcPath[2]. Clearing `use` gives the furnace back, since this early
    // exit never reaches the cooling that would free it.
    if (room->npcPath.size() < 3) {
        Log::Error("Cremation: furnace " + std::to_string(room->unitId) + " has no porter paths");
        room->use = false;
        co_return;
    }
    // Leader and porter are copied out now, so the later steps can find them even when the body or
    // the record is gone.
    const engine::Ref<Actor> leader = body->relatedPerson;
    const engine::Ref<NPC> ashPorter = room->npcBoneAsh;
    const int unitId = room->unitId;
    const std::string furnaceName = "Cremation: furnace " + std::to_string(unitId);

    // 1. The tray carries the coffin in.
    if (engine::Transform* tray = Tray(*room)) {
        const engine::Ref<engine::Transform> coffin = body->actorModel.coffin;
        // The coffin disappears when the slide ends, not before. It is captured as a reference
        // because the body may be destroyed during that second.
        engine::tweens::LocalMove(*tray, {}, kTraySlideTime)
            .SetEase(engine::EaseType::Linear)
            .OnComplete([coffin] {
                if (engine::Transform* shown = coffin.get()) shown->gameObject().SetActive(false);
            });
    }
    co_await engine::WaitForSeconds{1.5f};
    if (!(room = Room(roomIndex))) co_return;

    // 2. The family goes to the lounge; the ash porter waits by the furnace. A family still on
    // its way to mourn drops that errand, or it would turn back to the furnace from the lounge.
    if (Actor* family = leader.get()) {
        const std::vector<engine::Vector3> toLounge = GetActorPath(1);
        // Both the leader's and the followers' old errands are cleared before the new path and
        // arrival action are set; clearing afterwards would drop those too.
        family->ActionClear();
        family->actorModel.FaimlyActionClear();
        family->StandCry(false);
        family->PlayAnimation("Walk");
        family->actorModel.FaimlyPlayAnimation("Walk");
        family->SetPath(toLounge, true, false, true, 1);
        family->actorModel.FamilyFollow(toLounge, true, true, 1);
        family->action += [leader] {
            Actor* arrived = leader.get();
            // The lounge is looked up on arrival, not when the walk starts, so one that has gone
            // or been replaced by then is noticed.
            CremationIdle* lounge = FindVenue(&GameSceneManager::cremationIdle);
            if (arrived && lounge)
                lounge->ApplyIntoCrematoriumIdleRoom(*arrived);
            else if (arrived)
                Log::Error("Cremation: no waiting lounge for '" + arrived->gameObject().name() +
                           "'");
        };
    }
    // A porter still carrying an earlier urn is left on that errand; it comes back before this
    // urn is handed to it.
    NPC* porter = ashPorter.get();
    if (porter && porter->actorBehavior != ActorBehavior::SendAshes && !room->npcPath[2].empty()) {
        porter->npcState = NPCState::Work;
        // Leftover arrival actions would otherwise run at the end of this walk as well.
        porter->action = nullptr;
        porter->SetPath({room->npcPath[2].front()}, true);
        // Computed here and captured by value, so the callback needs no access to the venue when
        // the porter arrives.
        const engine::Vector3 facing = -transform().forward();
        porter->action += [ashPorter, facing] {
            if (NPC* waiting = ashPorter.get()) {
                waiting->transform().set_rotation(engine::Quaternion::LookRotation(facing));
                waiting->PlayAnimation("Idle");
            }
        };
    }

    // 3. Burning.
    ShowBar(*room, true);
    PlayFurnace(*room, "Fire");
    // `remaining` shrinks by the frame's time, scaled by service speed and the efficiency bonus. A
    // burn time of 0 skips the loop, and with it the division by that time.
    for (float remaining = CremationRoom::waitTime; remaining > 0;) {
        co_await engine::NextFrame{};
        if (!(room = Room(roomIndex))) co_return;
        remaining -=
            DirecotEffectData::TimerStep(DirecotEffectData::crematorFurnaceEfficiency,
                                         engine::Time::deltaTime() * SpeedManager::serviceSpeed);
        // With a burn time of 10 and 4 left, the bar stands at 0.6. The last step may overshoot,
        // say to -0.1; max turns that into 0, so the bar ends at exactly 1.
        room->barProgress = 1 - std::max(remaining, 0.0f) / CremationRoom::waitTime;
        service_bar::Fill(room->bar, room->barProgress);
    }

    // 4. Burnt: paid, and the ash comes out onto the porter's barrow.
    PlayFurnace(*room, "Idle");
    ShowBar(*room, false);
    // A body destroyed during the burn pays nothing, yet the burn counts as finished and the
    // furnace goes on to its cooling.
    if (Actor* burnt = corpse.get()) PayBurn(*burnt, *room);
    VisitTally::Finished(VisitTally::Cremation);
    SlideTray(*room, engine::Vector3::Forward() * 3);
    porter = ashPorter.get();
    // A porter still out with an earlier urn keeps its barrow as it is; step 8 waits for it.
    if (porter && porter->actorBehavior == ActorBehavior::Nothing && room->stoveSeat) {
        const engine::Transform& mouth = *room->stoveSeat;
        porter->npcModel.ShowBarrow(porter->transform());
        if (engine::Transform* barrow = porter->npcModel.barrow.get()) {
            // World positions: for a mouth at the origin facing +z, the barrow appears at (0, 1,
            // -3) and moves to (0, 1, 0) within a second.
            barrow->set_position(mouth.position() - mouth.forward() * 3 + kRaised);
            engine::tweens::Move(*barrow, mouth.position() + kRaised, 1);
        }
    }
    co_await engine::WaitForSeconds{1.5f};
    if (!(room = Room(roomIndex))) co_return;

    // 5. Ash collection.
    ShowBar(*room, true);
    // Works like the burning loop, with its own duration and bonus, and the bar fills again from
    // the start. With a time of 4 and 1 left it stands at 0.75.
    for (float remaining = CremationRoom::tidyCorpseTime; remaining > 0;) {
        co_await engine::NextFrame{};
        if (!(room = Room(roomIndex))) co_return;
        remaining -=
            DirecotEffectData::TimerStep(DirecotEffectData::crematorAshEfficiency,
                                         engine::Time::deltaTime() * SpeedManager::serviceSpeed);
        room->barProgress = 1 - std::max(remaining, 0.0f) / CremationRoom::tidyCorpseTime;
        service_bar::Fill(room->bar, room->barProgress);
    }
    ShowBar(*room, false);

    // 6. A columbarium place, asked for every second until one is free.
    std::size_t place = 0;
    bool placeReserved = false;
    bool missingColumbariumLogged = false;
    // The furnace stays in use and does not cool while this loop runs, so a full columbarium holds
    // up the next body. The leader is tested on each pass, so a family that disappears during the
    // wait ends it.
    for (;;) {
        if (!leader) break;  // nobody to take the urn: no place is reserved
        BoneAsh* columbarium = FindVenue(&GameSceneManager::boneAsh);
        if (BoneAshRoom* reserved = columbarium ? columbarium->ApplyIntoBoneAshRoom() : nullptr) {
            // The pointer is turned into an index, since the columbarium's vector may change
            // during the waits that follow. A pointer to its third room gives 2.
            place = static_cast<std::size_t>(reserved - columbarium->boneAshRooms.data());
            placeReserved = true;
            break;
        }
        // The flag keeps the error to one line per urn, although the question is repeated each
        // second.
        if (!columbarium && !missingColumbariumLogged) {
            Log::Error(furnaceName + ": no columbarium for its urn");
            missingColumbariumLogged = true;
        }
        co_await engine::WaitForSeconds{kPlaceAskInterval};
        if (!(room = Room(roomIndex))) co_return;
    }
    co_await engine::WaitForSeconds{0.1f};
    if (!(room = Room(roomIndex))) co_return;

    // 7. The cooling starts while the urn goes out.
    room->cooling = true;
    // The elapsed time starts from zero for this cooling, while the board is given the full
    // duration after the efficiency bonus.
    room->curCoolingTime = 0;
    if (engine::GameObject* board = room->timeText.get()) {
        board->SetActive(true);
        TimeText::SetTimeText(
            *board,
            DirecotEffectData::ShortenedDuration(DirecotEffectData::crematorCoolingEfficiency,
                                                 CremationRoom::coolTime),
            true);
    }
    SlideTray(*room, {});
    // The coffin porter's state is set back to idle only now, after burning, ash collection and
    // the wait for a place.
    if (NPC* coffinPorter = room->npcCoffin.get()) coffinPorter->npcState = NPCState::Idle;
    porter = ashPorter.get();
    if (porter && porter->actorBehavior == ActorBehavior::Nothing)
        if (engine::Transform* barrow = porter->npcModel.barrow.get()) {
            // An unfinished move to the mouth would fight with the new one over the barrow's
            // position, so it is stopped first.
            engine::tweens::Kill(*barrow);
            engine::tweens::LocalMove(*barrow, kBarrowHeld, 1);
        }
    co_await engine::WaitForSeconds{1};

    // 8. A porter on an earlier errand is looked at again every second.
    while (ashPorter && ashPorter->actorBehavior != ActorBehavior::Nothing)
        co_await engine::WaitForSeconds{kPorterLookInterval};
    // The wait above reads only the copied porter reference, so checking the record once
    // afterwards is enough. A destroyed porter also ends that wait.
    if (!(room = Room(roomIndex))) co_return;

    // 9. The porter carries the urn to the family's seat group, or to the lounge door while the
    // family still stands in line.
    CremationIdle* lounge = FindVenue(&GameSceneManager::cremationIdle);
    // A copy, because points for this one trip are appended and the furnace's stored path has to
    // stay as it is. The record is not used after this line, so the later wait needs no new
    // lookup.
    std::vector<engine::Vector3> way = room->npcPath[2];
    if (lounge && leader) {
        const CrematoriumIdleRoom& groups = lounge->crematoriumIdleRoom;
        // A family without a seat group gives an index that fails the range test below, so the way
        // then ends at the door.
        const int group = groups.GetSeat(*leader);
        if (const engine::Transform* door = groups.door.get()) {
            way.push_back(door->position());
            const auto* seats = group >= 0 && static_cast<std::size_t>(group) < groups.seats.size()
                                    ? &groups.seats[static_cast<std::size_t>(group)]
                                    : nullptr;
            // The group needs at least four points, and the fourth must still exist; otherwise the
            // porter stops at the door.
            if (seats && seats->size() > kHandOverSeat && (*seats)[kHandOverSeat]) {
                const engine::Vector3 seat = (*seats)[kHandOverSeat]->position();
                const engine::Vector3 corner =
                    ActorPath::ProjectOnPlane(door->position(), seat, transform().forward());
                way.push_back(corner);
                // Stops one unit short of the seat, on the side of the corner. With the seat at
                // (5, 0, 0) and the corner at (2, 0, 0), the last point is (4, 0, 0).
                way.push_back(seat + (corner - seat).Normalized());
            }
        }
    }
    if ((porter = ashPorter.get()) && !way.empty()) {
        porter->npcState = NPCState::Work;
        // Marks the porter as busy: a later burn that sees this value in step 2 or step 8 leaves
        // it alone until the urn is delivered.
        porter->actorBehavior = ActorBehavior::SendAshes;
        // Drops the action from step 2, which would otherwise turn the porter and play "Idle" at
        // the end of this walk.
        porter->action = nullptr;
        porter->SetPath(way, true);
        porter->PlayAnimation("PromoteCar");
        // 10. The porter arrives when its way is walked, or when something else took it off
        // the errand; a porter that is gone hands nothing, and the urn reaches the family all
        // the same.
        while ((porter = ashPorter.get()) && porter->actorBehavior == ActorBehavior::SendAshes &&
               !porter->pathNode.empty())
            co_await engine::NextFrame{};
    }
    if ((porter = ashPorter.get())) {
        porter->npcModel.HideBarrow();
        porter->npcState = NPCState::Idle;
        // The porter counts as free from the hand-over on, not from its return, so another burn
        // may call it off the walk back.
        porter->actorBehavior = ActorBehavior::Nothing;
        // The same points in reverse: a way of A, B, C is walked back as C, B, A, which ends at
        // the first point of path 2, where the porter waits during a burn.
        porter->SetPath(std::vector<engine::Vector3>(way.rbegin(), way.rend()), true);
        porter->PlayAnimation("Walk");
        porter->action += [ashPorter] {
            if (NPC* back = ashPorter.get()) back->PlayAnimation("Idle");
        };
    } else {
        Log::Warn(furnaceName + ": its ash porter is gone; the urn is handed over without it");
    }

    // The hand-over: whatever went missing, the lounge group and the columbarium place are
    // not kept.
    lounge = FindVenue(&GameSceneManager::cremationIdle);
    BoneAsh* columbarium = FindVenue(&GameSceneManager::boneAsh);
    // The place is looked up again by index, since the columbarium may have gone or hold fewer
    // rooms after the walk.
    BoneAshRoom* reserved = placeReserved && columbarium && place < columbarium->boneAshRooms.size()
                                ? &columbarium->boneAshRooms[place]
                                : nullptr;
    // The usual end: the lounge takes over the family and the reserved place. The seat is asked
    // for again because the family may have moved from the line to a group while the porter
    // walked.
    if (lounge && leader && reserved) {
        lounge->ActorOutCremationIdleRoom(*leader, *reserved,
                                          lounge->crematoriumIdleRoom.GetSeat(*leader));
        co_return;
    }
    Log::Warn(furnaceName + ": the urn finds no " +
              (!leader   ? "family"
               : !lounge ? "waiting lounge"
                         : "columbarium room") +
              "; its lounge group and columbarium place are released");
    // Gives the reservation back, so the place does not stay blocked for an urn that will not
    // come. A count of 2 becomes 1, and 0 stays 0.
    if (reserved) reserved->readyLoadCount = std::max(0, reserved->readyLoadCount - 1);
    if (lounge) {
        if (leader) {
            const int seated = lounge->crematoriumIdleRoom.GetSeat(*leader);
            // The family may hold a seat group, an entry in the lounge's list, or both, so the two
            // are cleared independently.
            if (seated >= 0)
                lounge->crematoriumIdleRoom.actors[static_cast<std::size_t>(seated)] = nullptr;
            std::erase_if(lounge->cremationIdleActorList,
                          [&leader](const engine::Ref<Actor>& a) { return a == leader; });
        } else {
            // a group whose leader is gone counts as free by itself
            std::erase_if(lounge->cremationIdleActorList,
                          [](const engine::Ref<Actor>& a) { return !a; });
        }
    }
}
