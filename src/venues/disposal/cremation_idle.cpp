/*
 * Seats families in the waiting lounge and later sends them with the urn to the columbarium.
 * Leaders join a queue, and a per-second callback gives the front one the first open, free seat
 * group. Init builds the groups from the scene as parallel lists of points, unlock flags and
 * seated leaders, so it has to run before groups are opened or families seated. On departure the
 * group is freed, the fee is paid and the walk to the columbarium begins. Scene upgrades swap the
 * sofas, whose visibility follows the unlock flags.
 */
#include "venues/disposal/cremation_idle.hpp"
#include "game/process_state.hpp"

#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "actors/actor_path.hpp"
#include "engine/game_object.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/arrival/service_income.hpp"
#include "venues/disposal/bone_ash.hpp"
#include "venues/visit_tally.hpp"

namespace {

constexpr std::size_t kSeatsKeptWhole = 3;  // a group with more loses one point at random
const engine::Vector3 kProfitAbove{0, 3, 0};
const engine::Vector3 kUrnInHands{0, 0, 0.5f};

// The name up to its first "_".
std::string Stem(const std::string& name) {
    // "Seat_2" gives "Seat"; a name without "_" comes back whole, since find then returns npos.
    return name.substr(0, name.find('_'));
}

}  // namespace

// An index past the end counts as not in use, as does a group whose leader reference is empty.
bool CrematoriumIdleRoom::InUse(std::size_t group) const {
    return group < actors.size() && actors[group];
}

// Gives the index that ActorOutCremationIdleRoom takes as indexSeat; -1 stands for a leader
// without a group.
int CrematoriumIdleRoom::GetSeat(const Actor& leader) const {
    for (std::size_t i = 0; i < actors.size(); ++i)
        if (actors[i].get() == &leader) return static_cast<int>(i);
    return -1;
}

// Fields() remaps the fields; these are not fields: the room Init builds and the leaders waiting
// for a group.
void CremationIdle::RemapReferences(const engine::CloneMap& map) {
    for (auto& group : crematoriumIdleRoom.seats)
        for (auto& seat : group)
            map.Remap(seat);
    for (auto& leader : crematoriumIdleRoom.actors)
        map.Remap(leader);
    map.Remap(crematoriumIdleRoom.door);
    map.Remap(crematoriumIdleRoom.sofa);
    for (auto& leader : cremationIdleActorList)
        map.Remap(leader);
}

void CremationIdle::Start() {
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&CremationIdle::IntoCrematoriumIdleRoom>(*this);
}

// Takes off the same method and object pair that Start added; otherwise the per-second action
// would go on calling a destroyed component.
void CremationIdle::OnDestroy() {
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&CremationIdle::IntoCrematoriumIdleRoom>(*this);
}

// Rebuilds seats, unlock and actors together, so one index means the same group in all three.
// Every group starts locked and empty, and a repeated call therefore also drops earlier unlocks
// and seated leaders. If the room is missing the lists stay empty and nobody is seated.
void CremationIdle::Init() {
    CrematoriumIdleRoom& room = crematoriumIdleRoom;
    room.seats.clear();
    room.unlock.clear();
    room.actors.clear();
    engine::Transform* root = transform().Find("CrematoriumIdleRoom/Room");
    if (!root) {
        Log::Error("CremationIdle '" + gameObject().name() + "' has no CrematoriumIdleRoom/Room");
        return;
    }
    room.door = root->Find("Door");
    if (!room.door) Log::Error("CremationIdle '" + gameObject().name() + "' has no Door");
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform& group = *root->GetChild(i);
        // Group numbers count the "Seat" children alone, in scene order; the door and other
        // children do not shift them.
        if (Stem(group.gameObject().name()) != "Seat") continue;
        std::vector<engine::Ref<engine::Transform>> points;
        for (int p = 0; p < group.childCount(); ++p)
            points.emplace_back(group.GetChild(p));
        room.seats.push_back(std::move(points));
        room.unlock.push_back(false);
        room.actors.emplace_back();
    }
}

void CremationIdle::ApplyIntoCrematoriumIdleRoom(Actor& leader) {
    cremationIdleActorList.emplace_back(&leader);
}

// Seats at most one family per call, first come first served. With group 0 taken, 1 locked and 2
// free, the front leader gets group 2. If no group is free the queue stays as it is for the next
// call.
void CremationIdle::IntoCrematoriumIdleRoom() {
    // Lost leaders are dropped first, so the front of the queue can be dereferenced below.
    std::erase_if(cremationIdleActorList, [](const engine::Ref<Actor>& leader) { return !leader; });
    if (cremationIdleActorList.empty()) return;
    CrematoriumIdleRoom& room = crematoriumIdleRoom;
    for (std::size_t group = 0; group < room.seats.size(); ++group) {
        if (!room.unlock[group] || room.InUse(group)) continue;
        Actor& leader = *cremationIdleActorList.front().get();
        cremationIdleActorList.erase(cremationIdleActorList.begin());
        room.actors[group] = &leader;
        SeatFamily(leader, group);
        return;
    }
}

void CremationIdle::SeatFamily(Actor& leader, std::size_t group) {
    // A copy, because one point may be removed for this visit while the room's own list has to
    // stay complete.
    std::vector<engine::Ref<engine::Transform>> points = crematoriumIdleRoom.seats[group];
    // Four points leave three, with a different gap from visit to visit; three or fewer all stay.
    // A group of six keeps five, as a single point is removed.
    if (points.size() > kSeatsKeptWhole)
        points.erase(points.begin() +
                     engine::Random::Current().Range(0, static_cast<int>(points.size())));
    if (points.empty() || !points.front()) {
        Log::Error("CremationIdle: seat group " + std::to_string(group) + " has no seat points");
        return;
    }
    const engine::Vector3 aisle = ActorPath::ProjectOnPlane(
        leader.transform().position(), points.front()->position(), transform().forward());
    // The leader comes first and so gets the first remaining point. Lost members are skipped here
    // and use up no seat.
    std::vector<Actor*> family{&leader};
    for (const auto& member : leader.actorModel.familys)
        if (Actor* live = member.get()) family.push_back(live);
    if (family.size() > points.size())
        Log::Warn("CremationIdle: seat group " + std::to_string(group) + " seats " +
                  std::to_string(points.size()) + " of the " + std::to_string(family.size()) +
                  " of '" + leader.gameObject().name() + "'; the others stand");
    for (std::size_t j = 0; j < family.size(); ++j) {
        Actor& mourner = *family[j];
        mourner.SetPath(aisle, true, false, false, 1);
        const engine::Transform* seat = j < points.size() ? points[j].get() : nullptr;
        // Members beyond the number of points get the path to the aisle but no seat to go on to.
        if (!seat) continue;
        mourner.SetPath(seat->position(), false, false, false, 1);
        const engine::Ref<Actor> who(&mourner);
        const engine::Vector3 facing = seat->eulerAngles();
        // Turning and sitting wait for the arrival. The facing is copied, so the callback does not
        // need the seat any more.
        mourner.action += [who, facing] {
            if (Actor* seated = who.get()) {
                seated->DOLocalRotate(facing);
                seated->Sit(true);
            }
        };
    }
}

// Sends a family off with the urn. It also works for a leader still in the queue: removing the
// entry first keeps the timer from seating a family that has left.
void CremationIdle::ActorOutCremationIdleRoom(Actor& leader, BoneAshRoom& room, int indexSeat) {
    std::erase_if(cremationIdleActorList, [&leader](const engine::Ref<Actor>& waiting) {
        return waiting.get() == &leader;
    });
    // The swap with the last family member comes before the urn is attached and the way out is
    // worked out, as both use the leader's transform.
    if (!leader.actorModel.familys.empty())
        if (Actor* last = leader.actorModel.familys.back().get())
            leader.ExchangeModelAndPostion(*last);
    if (Actor* corpse = leader.relatedPerson.get()) {
        if (engine::Transform* urn = corpse->actorModel.boneAshBox.get())
            urn->gameObject().SetActive(true);
        corpse->transform().SetParent(&leader.transform(), false);
        corpse->transform().set_localPosition(kUrnInHands);
    }
    leader.Sit(false);
    leader.PlayAnimation("PromoteCar");
    // A family called away on its way to a seat still has the sit-down callback pending; without
    // clearing, it would fire at the end of the new path. This must come before the columbarium
    // step is added below.
    leader.ActionClear();
    leader.actorModel.FaimlyActionClear();

    std::vector<engine::Vector3> out;
    if (const engine::Transform* door = crematoriumIdleRoom.door.get()) {
        // The first point lies between the leader and the door, so the way out has two legs;
        // without a door the list stays empty.
        out.push_back(ActorPath::ProjectOnPlane(leader.transform().position(), door->position(),
                                                transform().right()));
        out.push_back(door->position());
    } else {
        Log::Error("CremationIdle: no door to lead '" + leader.gameObject().name() + "' out");
    }
    leader.SetPath(out, true, false, true, 1);
    leader.actorModel.FamilyFollow(out, true, true, 1);
    leader.actorModel.FaimlyPlayAnimation("Walk");
    const engine::Ref<Actor> carrier(&leader);
    // The columbarium room is kept by unit id and looked up on arrival, so no reference to it is
    // held during the walk.
    const int unitId = room.unitId;
    const CallBack<> toColumbarium([carrier, unitId] {
        Actor* walker = carrier.get();
        BoneAsh* columbarium = FindVenue(&GameSceneManager::boneAsh);
        BoneAshRoom* target = columbarium ? columbarium->RoomOf(unitId) : nullptr;
        if (!walker) return;
        if (!target) {
            Log::Error("CremationIdle: no columbarium room " + std::to_string(unitId) +
                       " for the urn of '" + walker->gameObject().name() + "'");
            return;
        }
        columbarium->IntoBoneAshRoom(*walker, *target);
    });
    // With no path to walk there would be no arrival to trigger the action, so the step runs at
    // once.
    if (leader.PathZero())
        toColumbarium();
    else
        leader.action += toColumbarium;

    CrematoriumIdleRoom& lounge = crematoriumIdleRoom;
    // An index of -1 frees nothing. Otherwise the group is free as soon as the family sets off,
    // and the next per-second call may give it away.
    if (indexSeat >= 0 && indexSeat < static_cast<int>(lounge.actors.size())) {
        lounge.actors[static_cast<std::size_t>(indexSeat)] = nullptr;
    }
    PayFee(leader);
}

// The same amount goes to the income and to the visit tally; the VIP flag is passed to the income
// call alone.
void CremationIdle::PayFee(const Actor& leader) const {
    const bool vip = leader.IsVIP();
    const int amount = CremationIdleCharge(crematoriumIdleRoom.charge);
    PayServiceIncome("CremationIdle", leader.transform().position() + kProfitAbove, amount, vip,
                     ResourcesChannel::CremationIdle);
    VisitTally::Served(VisitTally::CrematoriumLounge, amount);
}

int CremationIdle::CremationIdleCharge(int baseCharge) {
    return DirecotEffectData::Income(DirecotEffectData::crematorIdleIncome,
                                     DirecotEffectData::CremationIdleAllIncome, baseCharge);
}

void CremationIdle::ShowSofas(std::size_t group, bool shown) const {
    engine::Transform* sofa = crematoriumIdleRoom.sofa.get();
    if (!sofa) return;
    // Each group owns two neighbouring sofa children: group 2 has 4 and 5. Children the scene does
    // not have are skipped.
    for (std::size_t child : {2 * group, 2 * group + 1})
        if (child < static_cast<std::size_t>(sofa->childCount()))
            sofa->GetChild(static_cast<int>(child))->gameObject().SetActive(shown);
}

// Opens the first count groups and never locks one again, so a smaller count later changes
// nothing.
void CremationIdle::InitCrematoriumIdleRoom(int count) {
    CrematoriumIdleRoom& room = crematoriumIdleRoom;
    const std::size_t open =
        std::min(static_cast<std::size_t>(std::max(count, 0)), room.unlock.size());
    for (std::size_t group = 0; group < open; ++group) {
        room.unlock[group] = true;
        ShowSofas(group, true);
    }
}

void CremationIdle::UpgradeScene(int level, bool isInit) {
    SceneBuildBase::UpgradeScene(level, isInit);
    // Cleared before the search, so a level without a scene does not leave the previous level's
    // sofas in use.
    crematoriumIdleRoom.sofa = nullptr;
    // Levels count from 1 and scenes from 0: level 3 uses scenes[2]. Level 0 gives -1 and finds no
    // holder.
    const int index = level - 1;
    engine::GameObject* holder =
        index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[index].get() : nullptr;
    engine::Transform* variant = holder ? &holder->transform() : nullptr;
    engine::Transform* last = variant && variant->childCount() > 0
                                  ? variant->GetChild(variant->childCount() - 1)
                                  : nullptr;
    engine::Transform* first = last && last->childCount() > 0 ? last->GetChild(0) : nullptr;
    crematoriumIdleRoom.sofa = first ? first->Find("Prop/Sofa") : nullptr;
    if (!crematoriumIdleRoom.sofa) {
        Log::Warn("CremationIdle '" + gameObject().name() + "': level " + std::to_string(level) +
                  " has no Prop/Sofa");
        return;
    }
    // The new scene brings its own sofas, so those of groups still locked have to be hidden again;
    // those of open groups are left as the scene has them.
    for (std::size_t group = 0; group < crematoriumIdleRoom.unlock.size(); ++group)
        if (!crematoriumIdleRoom.unlock[group]) ShowSofas(group, false);
}

void CremationIdle::RegisterType() {
    engine::ComponentRegistry::Register<CremationIdle>("CremationIdle");
}
