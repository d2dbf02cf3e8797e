/*
 * Seats waiting families on pews, charges them as they leave and keeps the capacity label current.
 * SetChurchSeat opens pews, ApplyIntoChurch reserves one and sends the family in, and LeaveChurch
 * sends it out and has UpdataChurchSeat collect and free the pew. Shared state is seatActors and
 * the class-wide `full`, which a failed search raises and a freed or newly opened pew lowers. Pew
 * i is made from slot i of `builds`, so neither list may be reordered alone. UpgradeScene ties the
 * seats of the level model to those slots.
 */
#include "venues/arrival/church.hpp"

#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "actors/actor_path.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/building_type.hpp"
#include "buildings/seat_show_with_level.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "framework/game_util.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/pianoplayer.hpp"
#include "venues/arrival/service_income.hpp"
#include "venues/capacity_label.hpp"
#include "venues/visit_tally.hpp"

namespace {

// Counted from zero, so this is the eighth pew opened.
constexpr std::size_t kGuidePew = 7;  // the newbie guide seats every family here
constexpr float kSitSpacing = 1.1f;   // between neighbours on a pew, and the step off a pew
const engine::Vector3 kWorldForward{0, 0, 1};
const engine::Vector3 kCameraOffset{-19.72f, 20, 19.156f};
const engine::Vector3 kUnitGuideShift{8, 0, -8};

bool IsOpenAndFree(const ChurchSeat& pew) {
    return pew.unlock && !pew.actor;
}

std::vector<engine::Vector3> Waypoints(const engine::Transform& path) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < path.childCount(); ++i)
        points.push_back(path.GetChild(i)->position());
    return points;
}

// The seat root of a level model: "Seat" under the model's first child, else under the model.
engine::Transform* FindSeatRoot(const engine::Transform& holder) {
    if (holder.childCount() == 0) return nullptr;
    // The last child is taken as the model; earlier children of the holder are ignored.
    const engine::Transform& model = *holder.GetChild(holder.childCount() - 1);
    if (model.childCount() > 0)
        if (engine::Transform* root = model.GetChild(0)->Find("Seat")) return root;
    return model.Find("Seat");
}

}  // namespace

// Fields() remaps the fields; these are not fields: the pews opened so far and who sits in them.
void Church::RemapReferences(const engine::CloneMap& map) {
    for (auto& pew : seatActors) {
        map.Remap(pew.seat);
        map.Remap(pew.actor);
    }
}

void Church::Awake() {
    // The flag belongs to the class, not to one church, so a value raised earlier would otherwise
    // carry over and hold the reception desks.
    full = false;
}

void Church::OnEnable() {
    for (const auto& slot : builds)
        if (slot.build) slot.build->gameObject().SetActive(false);
}

ChurchSeat* Church::ChooseFreePew() {
    // Indices are shuffled rather than the pews themselves, because SetChurchSeat and kGuidePew
    // depend on the opening order of seatActors.
    std::vector<std::size_t> order(seatActors.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    GameUtil::ShuffleCards(order);
    const auto free = std::find_if(order.begin(), order.end(), [this](std::size_t i) {
        // A pew without its seat transform is passed over, since ApplyIntoChurch dereferences the
        // seat without a further check.
        return IsOpenAndFree(seatActors[i]) && seatActors[i].seat;
    });
    if (free == order.end()) return nullptr;
    // The guide takes its pew only while there is one and it is free: a family seated over
    // another would leave the earlier one unpaid.
    if (WorldContext::GuideRunning() && kGuidePew < seatActors.size() &&
        IsOpenAndFree(seatActors[kGuidePew]) && seatActors[kGuidePew].seat)
        return &seatActors[kGuidePew];
    return &seatActors[*free];
}

// Reserves the pew at once and lets the family walk afterwards. The leader and each family member
// get the same route with a different end, spread along the pew.
bool Church::ApplyIntoChurch(Actor& leader) {
    ChurchSeat* pew = ChooseFreePew();
    if (!pew) {
        full = true;
        return false;
    }
    const engine::Transform& seat = *pew->seat;
    // Seats left of their parent's centre fill towards their own right, the others towards their
    // left. At local x = -2, `along` is 1.1 to the right: the leader sits 1.1 left of the seat
    // point, the first member on it and the second 1.1 right of it.
    const float side = seat.localPosition().x < 0 ? 1.0f : -1.0f;
    const engine::Vector3 along = seat.right() * (kSitSpacing * side);
    // Taken before anyone sets off, so no other family can draw this pew during the walk, and the
    // label counts it from now on.
    pew->actor = &leader;
    WriteCapacity();

    std::vector<engine::Vector3> path = GetIntoChurchPath(seat);
    // back() is valid even without an in-path, because GetIntoChurchPath ends with two points of
    // its own.
    path.back() = seat.position() - along;
    leader.SetPath(path, false, false, false, 1);
    for (const auto& member : leader.actorModel.familys) {
        // The shift adds up from member to member and also happens for one that is gone, so its
        // place stays empty and the others do not close up.
        path.back() = path.back() + along;
        // The approach point moves along with the place, so each member comes up to its own spot
        // from behind instead of cutting across its neighbours.
        if (path.size() >= 2) path[path.size() - 2] = path.back() - transform().forward();
        if (Actor* live = member.get()) live->SetPath(path, false, false, false);
    }

    const engine::Vector3 angles = seat.eulerAngles();
    engine::Ref<Actor> sitter(&leader);
    // Runs on arrival. The handle is checked again then, because the leader may be gone before he
    // reaches the pew.
    leader.action += CallBack<>([sitter, angles] {
        if (Actor* live = sitter.get()) {
            live->DOLocalRotate(angles);
            live->actorState = ActorState::Sit;
        }
    });
    leader.actorModel.FamilySit(angles);
    return true;
}

void Church::LeaveChurch(Actor& leader, bool vip) {
    // One route, worked out from the leader's place, serves the whole family.
    const std::vector<engine::Vector3> path = GetOutChurchPath(leader);
    leader.SetPath(path, true, false, true, 1);
    leader.actorState = ActorState::Walk;
    engine::Ref<Actor> walker(&leader);
    leader.action += CallBack<>([walker] {
        if (Actor* live = walker.get()) live->actorState = ActorState::Walk;
    });
    for (const auto& member : leader.actorModel.familys)
        if (Actor* live = member.get()) live->SetPath(path, true, false, true);
    // The pew is paid and freed as the family sets off, so another family can be given it while
    // this one is still walking out.
    UpdataChurchSeat(leader, vip);
}

bool Church::UpdataChurchSeat(Actor& leader, bool vip) {
    const auto pew = std::find_if(seatActors.begin(), seatActors.end(),
                                  [&leader](const ChurchSeat& p) { return p.actor == &leader; });
    if (pew == seatActors.end()) return false;
    // The pew's charge is read at payment, so an UpdateCharge made while the family sits changes
    // what it pays. The bonuses are applied first and the leader's ratio after them: a bonused
    // charge of 15 at ratio 2 pays 30.
    const int amount = ChurchCharge(pew->charge) * leader.GetProfitRatio();
    PayServiceIncome("Church", leader.transform().position() + engine::Vector3{0, 1, 0}, amount,
                     vip, ResourcesChannel::Church);
    VisitTally::Served(VisitTally::Church, amount);
    // Emptying the pew must come before WriteCapacity, which counts the pews that still hold an
    // actor.
    pew->actor = nullptr;
    full = false;
    WriteCapacity();
    return true;
}

std::vector<engine::Vector3> Church::GetOutChurchPath(int index) const {
    if (index < 0 || index >= static_cast<int>(actorOutPath.size()) || !actorOutPath[index]) {
        Log::Error("Church '" + gameObject().name() + "': no out-path " + std::to_string(index));
        return {};
    }
    return Waypoints(*actorOutPath[index]);
}

std::vector<engine::Vector3> Church::GetOutChurchPath(const Actor& leader) const {
    const engine::Vector3 at = leader.transform().position();
    // The route starts where the leader is and first steps back off the pew by one sitting space.
    std::vector<engine::Vector3> points{at, at - transform().forward() * kSitSpacing};
    const std::vector<engine::Vector3> out = GetOutChurchPath(0);
    // Without a usable out-path there is no first waypoint to line up with, and the route ends
    // after the step back.
    if (!out.empty())
        points.push_back(
            ActorPath::ProjectOnPlane(out.front(), at - kWorldForward, leader.transform().right()));
    points.insert(points.end(), out.begin(), out.end());
    return points;
}

std::vector<engine::Vector3> Church::GetIntoChurchPath(const engine::Transform& seat) const {
    std::vector<engine::Vector3> points;
    // A missing in-path is logged, but the family still gets a route: the two points added at the
    // end lead it straight to the pew.
    if (actorInPath.empty() || !actorInPath[0])
        Log::Error("Church '" + gameObject().name() + "': no in-path 0");
    else
        points = Waypoints(*actorInPath[0]);
    const engine::Vector3 at = seat.position();
    if (!points.empty())
        points.push_back(
            ActorPath::ProjectOnPlane(points.back(), at - kWorldForward, seat.right()));
    points.push_back(at - transform().forward());
    points.push_back(at);
    return points;
}

// Only ever adds pews. With 3 open and a count of 5, slots 3 and 4 open; a count of 2 closes none,
// though curSeatCount still becomes 2.
void Church::SetChurchSeat(int count, int charge) {
    curSeatCount = count;
    bool opened = false;
    while (static_cast<int>(seatActors.size()) < count && seatActors.size() < builds.size()) {
        // The number of open pews is also the index of the next slot. A missing slot therefore
        // ends the loop: skipping it would shift every later pew against its slot.
        const engine::Ref<engine::Transform>& slot = builds[seatActors.size()].build;
        if (!slot) {
            Log::Error("Church '" + gameObject().name() + "': pew slot " +
                       std::to_string(seatActors.size()) + " is missing");
            break;
        }
        ChurchSeat pew(slot);
        // Pews opened earlier keep their charge here; UpdateCharge is what changes those.
        pew.charge = charge;
        pew.unlock = true;
        slot->gameObject().SetActive(true);
        seatActors.push_back(pew);
        opened = true;
    }
    // Desks held by a full church may ask again as soon as a new pew exists.
    if (opened) full = false;
    WriteCapacity();
}

void Church::WriteCapacity() const {
    const auto busy = std::count_if(seatActors.begin(), seatActors.end(),
                                    [](const ChurchSeat& p) { return static_cast<bool>(p.actor); });
    capacity_label::Write(static_cast<int>(busy), static_cast<int>(seatActors.size()),
                          BuildType::Church);
}

void Church::UpdateCharge(int charge) {
    for (auto& pew : seatActors)
        pew.charge = charge;
}

int Church::ChurchCharge(int baseCharge) {
    return DirecotEffectData::Income(DirecotEffectData::churchIncome,
                                     DirecotEffectData::ChurchAllIncome, baseCharge);
}

int Church::GetChurchCharge() const {
    int dearest = 0;
    for (const auto& pew : seatActors)
        if (pew.unlock) dearest = std::max(dearest, pew.charge);
    return ChurchCharge(dearest);
}

float Church::GetChurchSeatUsedRatio() const {
    const auto busy = std::count_if(seatActors.begin(), seatActors.end(),
                                    [](const ChurchSeat& p) { return static_cast<bool>(p.actor); });
    if (seatActors.empty()) return 0;
    return static_cast<float>(busy) / static_cast<float>(seatActors.size());
}

bool Church::GetNextUpgradeTipPostion(engine::Vector3& position) const {
    // curSeatCount doubles as the index of the next slot: with 5 pews open that is slot 5, which
    // takes at least 6 slots to exist.
    if (curSeatCount < 0 || static_cast<int>(builds.size()) < curSeatCount + 1) return false;
    const engine::Transform* slot = builds[static_cast<std::size_t>(curSeatCount)].build.get();
    const SeatShowWithLevel* seats =
        slot ? slot->gameObject().GetComponent<SeatShowWithLevel>() : nullptr;
    if (!seats) {
        Log::Error("Church '" + gameObject().name() + "': pew slot " +
                   std::to_string(curSeatCount) + " has no SeatShowWithLevel");
        return false;
    }
    position = seats->GetPosition();
    return true;
}

// Picks one of three views: a unit's view for the church's own two table keys, a venue view for
// Farewell with an id from Back to Guide, and the plain overview for the rest. It returns true in
// each case, and `finish` is touched only for a guide id.
bool Church::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                  CallBack<>& finish) {
    const engine::Vector3 look =
        camerOffsetPoint ? camerOffsetPoint->position() : transform().position();
    const engine::Vector3 overview = look + kCameraOffset;
    const bool unit =
        unitKey == GameDataID::ChurchTable || unitKey == GameDataID::ChurchChargeTable;
    const bool venueView = unitKey == GameDataID::Farewell && dataid >= CameraView::Back &&
                           dataid <= CameraView::Guide;
    if (!unit && !venueView) {
        target = overview;
        size = 23;
        return true;
    }
    if (unit) {
        // The guide shifts the overview sideways: with the look point at the origin the target
        // moves from (-19.72, 20, 19.156) to (-11.72, 20, 11.156).
        target = dataid == CameraView::Guide ? overview + kUnitGuideShift : overview;
        size = dataid == CameraView::Guide ? 24 : 22;
    } else {
        // Worlds 2 and 3 use fixed world positions, so moving camerOffsetPoint does not affect
        // their venue view.
        switch (WorldContext::CurrentWorld()) {
            case 2:
                target = {15.8f, 20, 6.8f};
                break;
            case 3:
                target = {-14.7f, 20, -30};
                break;
            default:
                target = overview;
                break;
        }
        size = dataid == CameraView::Back ? 20 : 25;
    }
    if (dataid == CameraView::Guide) {
        CameraView::GuideTo(finish, GameDataID::Farewell, look,
                            CameraView::GuideId(GameDataID::Farewell, unitKey));
    }
    return true;
}

void Church::UpgradeScene(int level, bool isInit) {
    // Runs first, as BindSeats afterwards searches the level's model under `scenes`.
    SceneBuildBase::UpgradeScene(level, isInit);
    // Decided by the stored church level, not by the `level` argument.
    if (BuildingLevelData::ChurchLevel() > 1) ShowPianoPlayer();
    BindSeats(level);
}

void Church::ShowPianoPlayer() const {
    const GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (Pianoplayer* pianist = registry ? registry->pianoplayer.get() : nullptr)
        pianist->ShowPianoPlayer();
    else
        Log::Warn("Church '" + gameObject().name() + "': the scene has no pianist");
}

void Church::BindSeats(int level) {
    // Levels count from 1 and `scenes` from 0, so level 1 uses entry 0; level 0 gives -1 and is
    // caught by the range test.
    const int index = level - 1;
    engine::Transform* root = nullptr;
    if (index >= 0 && index < static_cast<int>(scenes.size()) && scenes[index])
        root = FindSeatRoot(scenes[index]->transform());
    if (!root) {
        Log::Error("教堂位置为空");
        return;
    }
    for (const auto& slot : builds) {
        engine::Transform* object = slot.build.get();
        SeatShowWithLevel* seats =
            object ? object->gameObject().GetComponent<SeatShowWithLevel>() : nullptr;
        if (!seats) continue;
        // Slots and model seats are paired by sibling index, not by position in `builds`: the slot
        // that is its parent's third child gets the third seat. Reordering the children in the
        // scene changes the pairing.
        const int k = object->GetSiblingIndex();
        if (k >= root->childCount()) {
            Log::Error("Church '" + gameObject().name() + "': the level model has no seat " +
                       std::to_string(k));
            continue;
        }
        engine::GameObject& seat = root->GetChild(k)->gameObject();
        seats->AddSeat(seat);
        // The seat copies its slot's visibility, so pews that are not open yet stay hidden in the
        // new model.
        seat.SetActive(object->gameObject().activeSelf());
    }
}

void Church::RegisterType() {
    engine::ComponentRegistry::Register<Church>("Church");
}
