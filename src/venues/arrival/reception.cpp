/*
 * Runs the reception hall: visitors queue for desks, lose patience while they stand still, and are
 * served or leave angry. ApplyIntoReception puts a visitor in the shortest queue and on the anger
 * list, then chains walking legs through the actor's action until ReachDesk starts the Wait
 * coroutine. `actors` holds the queues and `receptionActors` the waiting times with each visitor's
 * queue index, so a change of queue must update both. Buying a desk adds a queue and spreads the
 * visitors again. The rest covers the flower stand, the billboards and the income figures.
 */
#include "venues/arrival/reception.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/actor_path.hpp"
#include "data/data_center.hpp"
#include "devtools/gm.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/saturating.hpp"
#include "framework/stored_number.hpp"
#include "game/game_scene_manager.hpp"
#include "game/news_feed.hpp"
#include "game/world_hud.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/hand_book.hpp"
#include "venues/service_bar.hpp"
#include "venues/visit_tally.hpp"
#include "venues/visitor_charge.hpp"

namespace {

// The name of a customer's model as the collection book knows it: without the copy's suffix.
std::string ModelName(const engine::Transform& model) {
    std::string name = model.gameObject().name();
    constexpr std::string_view kCopy = "(Clone)";
    // Only a suffix at the very end is cut: "Guest(Clone)" becomes "Guest", and a name without it
    // stays as it is.
    if (name.ends_with(kCopy)) name.erase(name.size() - kCopy.size());
    return name;
}

// The HUD's news-feed line of a visitor who left angry: the price of one visit, lost.
void PostAngryLeaveLine() {
    const WorldHud* hud = WorldHud::Current();
    NewsFeed* feed = hud ? hud->feedsCtrl.get() : nullptr;
    // The scene is searched when the singleton is not set, so the line can still be priced.
    GameSceneManager* registry = GameSceneManager::InstanceNull()
                                     ? engine::FindObjectOfType<GameSceneManager>()
                                     : &GameSceneManager::Instance();
    if (!feed || !registry) {
        Log::Warn("Reception: no news feed for the angry visitor's line");
        return;
    }
    // The charge is negated because the feed shows it as a loss: a visit worth 50 is posted as
    // -50.
    feed->CreateOneMsg(FeedMsgType::Customer_Leave, nullptr,
                       -GetOneVisitorCharge(*registry, false));
}

}  // namespace

void Reception::RegisterType() {
    engine::ComponentRegistry::Register<Reception>("Reception");
}

void Reception::Awake() {
    engine::Transform& me = transform();
    // A missing child is logged and leaves its field null; the code that uses these fields tests
    // for that.
    auto child = [&me](const char* name) -> engine::GameObject* {
        engine::Transform* found = me.Find(name);
        if (!found)
            engine::LogWarning("Reception '" + me.gameObject().name() + "': no child " + name);
        return found ? &found->gameObject() : nullptr;
    };
    billboard = child("Billboard_1");
    billboard2 = child("Billboard_2");
    pathDirection = child("PathDirection");
}

void Reception::Start() {
    // Without loaded game data, waitTime keeps the value it already had.
    if (const GameData* data = DataCenter::Instance().gd.get())
        waitTime = data->timeSettingData.receptionWaitTime;
    // These are the same four keys SaveCounters writes, so the counts go on from the last save.
    receptionActorCount_Day = StoredNumber::ReadCount(PrefKeys::AddCustomerCountDay);
    receptionActorCount_Total = StoredNumber::ReadCount(PrefKeys::AddCustomerCountTotal);
    angryCount_Customer_Day = StoredNumber::ReadCount(PrefKeys::DeletCustomerCustomerDay);
    angryCount_Customer_Total = StoredNumber::ReadCount(PrefKeys::DeletCustomerCustomerTotal);

    vipReceptionSeat = ReceptionSeat(std::vector<engine::Ref<NPC>>{vipNpc}, 0, 0);
    vipReceptionSeat.charge = 1000;
    vipReceptionSeat.waitTime = 5;
    vipReceptionSeat.vip = true;
    if (NPC* npc = vipNpc.get()) {
        vipReceptionSeat.seat = &npc->transform();
        // The VIP receptionist starts hidden; the flower seller's visibility is left alone here.
        npc->gameObject().SetActive(false);
    }
    flowerReceptionSeat = ReceptionSeat(std::vector<engine::Ref<NPC>>{flowersNpc}, 0, 0);
    flowerReceptionSeat.waitTime = 0.4f;
    flowerReceptionSeat.vip = false;
    if (NPC* npc = flowersNpc.get()) flowerReceptionSeat.seat = &npc->transform();
    // The loop goes over pointers so that the bar lands in the member seats and not in copies. A
    // seat whose NPC is missing has no place to put a bar and is skipped.
    for (ReceptionSeat* desk : {&vipReceptionSeat, &flowerReceptionSeat})
        if (engine::Transform* place = desk->seat.get())
            desk->bar = &service_bar::Create(place->position() + barPoint, *place).transform();
}

// ---- joining and the anger rule ----

int Reception::ChooseQueue() const {
    // Doubles as an upper limit, since a queue of 100 or more is never picked. Ties go to the
    // lower index: lengths 3, 1, 1 give 1. With no queue at all, or none under 100, the answer is
    // 0.
    std::size_t shortest = 100;
    int index = 0;
    for (std::size_t k = 0; k < actors.size(); ++k) {
        if (actors[k].size() < shortest) {
            shortest = actors[k].size();
            index = static_cast<int>(k);
        }
    }
    return index;
}

std::vector<engine::Vector3> Reception::LanePoints(int index) const {
    std::vector<engine::Vector3> points;
    // An index without a lane yields an empty list and no error, so callers must handle having no
    // first or last point.
    if (index < 0 || index >= static_cast<int>(actorInPath.size())) return points;
    if (const engine::Transform* lane = actorInPath[static_cast<std::size_t>(index)].get())
        for (int i = 0; i < lane->childCount(); ++i)
            points.push_back(lane->GetChild(i)->position());
    return points;
}

std::vector<engine::Vector3> Reception::GetOutReceptionPath(const Actor& actor, int index) const {
    // The route starts a small step back from where the actor stands, along the world's axis. It
    // therefore has at least this one point even when the exit route is missing.
    std::vector<engine::Vector3> points{actor.transform().position() -
                                        0.2f * engine::Vector3::Forward()};
    if (index >= 0 && index < static_cast<int>(actorOutPath.size()))
        if (const engine::Transform* route = actorOutPath[static_cast<std::size_t>(index)].get())
            for (int i = 0; i < route->childCount(); ++i)
                points.push_back(route->GetChild(i)->position());
    return points;
}

int Reception::ExitRouteFor(int index) const {
    // Splits the queues into a lower half leaving by route 0 and an upper half leaving by route 1.
    // With four queues the limit is 3 / 2 = 1, so 0 and 1 take route 0, and 2 and 3 take route 1.
    // With three, only queue 2 takes route 1.
    return index > (static_cast<int>(actors.size()) - 1) / 2 ? 1 : 0;
}

bool Reception::ApplyIntoReception(engine::Transform& seat, Actor& actor) {
    // Destroyed visitors still count towards a queue's length, so they must go before the shortest
    // queue is chosen.
    for (auto& queue : actors)
        std::erase_if(queue, [](const engine::Ref<Actor>& a) { return !a; });
    const int index = ChooseQueue();

    if (engine::Transform* model = actor.actorModel.characterModel.get()) {
        model->gameObject().SetActive(true);
        if (actor.isNewVisitor)
            if (HandBook* book = HandBook::Current())
                book->NewVisitorAppear(actor, ModelName(*model));
    }
    // The world axes stand in when the PathDirection child is missing.
    engine::Vector3 right = engine::Vector3::Right(), forward = engine::Vector3::Forward();
    if (const engine::GameObject* direction = pathDirection.get()) {
        right = direction->transform().right();
        forward = direction->transform().forward();
    }
    const engine::Vector3 car = seat.position();
    actor.transform().set_position(car - right - forward);
    actor.actorModel.ShowFamily(actor, true, forward);
    const float bs = actor.IsGuide ? 1.6f : 1;
    const engine::Vector3 beside = car - right - 2 * forward;
    actor.SetPath(beside, false, false, true, bs);
    actor.actorModel.FamilyFollow({beside}, false, true, bs);

    // ChooseQueue answers 0 even when there is no queue yet, so a visitor who comes before the
    // first desk opens creates queue 0 here.
    while (static_cast<int>(actors.size()) <= index)
        actors.emplace_back();
    actors[static_cast<std::size_t>(index)].emplace_back(actor);
    // Waiting starts at zero, and the index must match the queue the visitor was just added to,
    // since LeaveAngry uses it to find the lane and the queue entry.
    receptionActors.push_back({&actor, 0, index});

    // The callbacks run later, when the hall or the visitor may be gone. They hold Refs and test
    // them again at every leg in place of keeping raw pointers.
    const engine::Ref<Reception> self(this);
    const engine::Ref<Actor> who(&actor);
    const engine::Vector3 behindCar = car - right - 3 * forward;
    const engine::Vector3 seatRight = seat.right();
    actor.action += [self, who, index, behindCar, seatRight, bs] {
        Reception* hall = self.get();
        Actor* visitor = who.get();
        if (!hall || !visitor) return;
        const std::vector<engine::Vector3> lane = hall->LanePoints(index);
        std::vector<engine::Vector3> route;
        if (!lane.empty())
            route.push_back(ActorPath::ProjectOnPlane(behindCar, lane.front(), seatRight));
        route.insert(route.end(), lane.begin(), lane.end());
        visitor->SetPath(route, false, false, true, bs);
        visitor->actorModel.FamilyFollow(route, false, true, bs);
        // The exit route is worked out on arrival and not when joining, so desks opened during the
        // walk count in the split.
        visitor->action += [self, who, index] {
            Reception* hall = self.get();
            Actor* visitor = who.get();
            if (hall && visitor) hall->ReachDesk(*visitor, index, hall->ExitRouteFor(index));
        };
    };
    return true;
}

void Reception::ReachDesk(Actor& actor, int index, int exitRoute) {
    // From here on the visitor can no longer leave in anger, because Update only times those on
    // the list. The exit path is built now, so it begins where the visitor stands on arrival.
    RemoveFromAngerList(actor);
    StartCoroutine(Wait(index, &actor, index, GetOutReceptionPath(actor, exitRoute), false));
}

void Reception::Update() {
    if (GM::developerKeys && engine::Input::GetKeyDown(engine::KeyCode::W)) {
        SeatActor test;
        // Each key press uses a fresh id, so repeated presses do not ask for the same desk twice.
        test.unitId = nextTestUnitId_++;
        AddReceptionistCount(test, true);
    }
    const float limit = waitTime;
    const float frame = engine::Time::deltaTime();
    // The index moves on only when the entry stays. After an erase the next entry has slid into
    // position i and must still be looked at in this frame.
    for (std::size_t i = 0; i < receptionActors.size();) {
        ReceptionActor& entry = receptionActors[i];
        Actor* visitor = entry.actor.get();
        if (!visitor) {
            receptionActors.erase(receptionActors.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Time counts only while the visitor stands still. Walking pauses the count but does not
        // reset it.
        if (visitor->speed == 0) entry.waitTime += frame;
        if (entry.waitTime > limit) {
            // A copy is needed because `entry` refers into the vector and the erase shifts the
            // elements beneath it. Erasing before the call also means LeaveAngry need not touch
            // the anger list.
            const ReceptionActor leaving = entry;
            receptionActors.erase(receptionActors.begin() + static_cast<std::ptrdiff_t>(i));
            LeaveAngry(leaving);
            continue;
        }
        // The higher threshold is tested first, as it also satisfies the lower one. With a limit
        // of 20 s, the Time emoji shows above 10 s, the Angry one above 18 s, and the visitor
        // leaves above 20 s.
        if (entry.waitTime > 0.9f * limit)
            visitor->ShowEmoji(EmojiType::Angry);
        else if (entry.waitTime > 0.5f * limit)
            visitor->ShowEmoji(EmojiType::Time);
        ++i;
    }
}

void Reception::LeaveAngry(const ReceptionActor& entry) {
    // The caller must pass an entry whose actor is alive; Update has checked that before it gets
    // here.
    Actor& visitor = *entry.actor;
    // Drops the pending walking legs first, otherwise one of them could still bring the visitor to
    // ReachDesk.
    visitor.ActionClear();
    const engine::Vector3 at = visitor.transform().position();
    const engine::Vector3 right = transform().right(), forward = transform().forward();
    const std::vector<engine::Vector3> lane = LanePoints(entry.indexPath);
    // Without lane points the visitor's own position takes the place of the lane's start, which
    // keeps the route computable.
    const engine::Vector3 laneStart = lane.empty() ? at : lane.front();
    const engine::Vector3 aside = at + right;
    const std::vector<engine::Vector3> route{
        aside, ActorPath::ProjectOnPlane(aside, laneStart, right) - forward, laneStart};
    visitor.SetPath(route, true, false, false);
    visitor.actorModel.FamilyFollow(route, true, false, 1);
    const engine::Ref<Actor> who(&visitor);
    // Added after the clear above, so going to the parking lot is what follows the walk out.
    visitor.action += [who] {
        Actor* leaving = who.get();
        if (!leaving) return;
        if (ParkingLot* lot = FindVenue(&GameSceneManager::parkingLot))
            lot->GetIntoParkingLotFromCemetery(*leaving, true);
        else
            engine::LogWarning("Reception: no parking lot for the angry visitor '" +
                               leaving->gameObject().name() + "'");
    };
    angryCount_Customer_Day = SaturatingIncrement(angryCount_Customer_Day);
    angryCount_Customer_Total = SaturatingIncrement(angryCount_Customer_Total);
    ++VisitTally::Counts().angryAtReception;
    // Saved right after the counting, so the stored figures do not lag behind the ones in memory.
    SaveCounters();
    PostAngryLeaveLine();
    visitor.ShowEmoji(EmojiType::AngryLevel);
    visitor.actorBehavior = ActorBehavior::Angry;
    // The related person waits elsewhere and has to be sent off too, along the morgue's own way
    // out.
    if (Actor* body = visitor.relatedPerson.get())
        if (const Morgue* morgue = FindVenue(&GameSceneManager::morgue))
            body->SetPath(morgue->GetOutMorguePath(2), true, true, false);
    // The entry's index is still right after a change of queue, because Rebalance rewrites it.
    RemoveFromQueue(visitor, entry.indexPath);
}

void Reception::RemoveFromQueue(const Actor& actor, int index) {
    // An index out of range or an actor not in the queue is a quiet no-op, so a second call does
    // no harm.
    if (index < 0 || index >= static_cast<int>(actors.size())) return;
    auto& queue = actors[static_cast<std::size_t>(index)];
    const auto found =
        std::find_if(queue.begin(), queue.end(),
                     [&actor](const engine::Ref<Actor>& a) { return a.get() == &actor; });
    if (found != queue.end()) queue.erase(found);
}

void Reception::RemoveFromAngerList(const Actor& actor) {
    std::erase_if(receptionActors,
                  [&actor](const ReceptionActor& entry) { return entry.actor.get() == &actor; });
}

void Reception::SaveCounters() const {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(PrefKeys::AddCustomerCountDay, receptionActorCount_Day);
    prefs.SetInt(PrefKeys::AddCustomerCountTotal, receptionActorCount_Total);
    prefs.SetInt(PrefKeys::DeletCustomerCustomerDay, angryCount_Customer_Day);
    prefs.SetInt(PrefKeys::DeletCustomerCustomerTotal, angryCount_Customer_Total);
}

// ---- desks, flower stand and billboards ----

void Reception::AddReceptionistCount(const SeatActor& sa, bool isShow) {
    // Desks are matched by unit id, against those already owned first and then against all that
    // can be built. An owned desk never gets a second seat or queue.
    const auto matches = [&sa](const BuildId& b) { return b.unitId == sa.unitId; };
    const auto owned = std::find_if(ownBuilds.begin(), ownBuilds.end(), matches);
    if (owned != ownBuilds.end()) {
        engine::Transform* desk = owned->build.get();
        // The guide's first desk, registered hidden, opens when it is bought.
        if (isShow && desk && !desk->gameObject().activeSelf()) {
            desk->gameObject().SetActive(true);
            // The hidden desk was registered with the values of that time, so the charge, level
            // and waiting time of the purchase are written over them.
            ReceptionistUpgrade(sa);
            return;
        }
        // For a desk that is already owned, a call can still change its visibility before it is
        // reported as a duplicate.
        if (desk) desk->gameObject().SetActive(isShow);
        Log::Warn("添加接待员失败--->已有当前id " + std::to_string(sa.unitId));
        return;
    }
    // There can be no more seats than configured builds; the log names the number the refused desk
    // would have had.
    if (seatActors.size() >= builds.size()) {
        Log::Warn("无法添加新的接待员：达到上限" + std::to_string(seatActors.size() + 1));
        return;
    }
    const auto found = std::find_if(builds.begin(), builds.end(), matches);
    // A build entry with the right id but no object counts as not found, which makes the
    // dereference below valid.
    if (found == builds.end() || !found->build) {
        Log::Warn("添加接待员失败--->没有找到当前id " + std::to_string(sa.unitId));
        return;
    }
    ownBuilds.push_back(*found);
    engine::Transform& desk = *found->build;
    desk.gameObject().SetActive(isShow);
    ReceptionSeat seat(found->build, sa.unitId, sa.level);
    seat.charge = sa.charge;
    seat.waitTime = sa.waitTime;
    seat.bar = &service_bar::Create(desk.position() + barPoint, desk).transform();
    if (NPC* staff = desk.gameObject().GetComponentInChildren<NPC>(true))
        seat.npcList.emplace_back(*staff);
    // The seat is copied into the list, so it has to be filled in completely before this line.
    seatActors.push_back(seat);
    // The queue a visitor joined before any desk was open belongs to the first desk.
    while (actors.size() < seatActors.size())
        actors.emplace_back();
    // Safe to divide by the queue count inside: at least one seat exists by now, and so at least
    // one queue.
    Rebalance();
}

void Reception::Rebalance() {
    const std::size_t queues = actors.size();
    std::size_t waiting = 0;
    for (const auto& queue : actors)
        waiting += queue.size();
    // The fair share, rounded up: 7 visitors in 3 queues give (7 + 2) / 3 = 3.
    const std::size_t most = (waiting + queues - 1) / queues;
    // One pass to the right, each queue pushing its surplus to its neighbour. Lengths 7, 0, 0 with
    // a share of 3 become 3, 4, 0 and then 3, 3, 1. Nobody is moved to a lower queue.
    for (std::size_t k = 0; k + 1 < queues; ++k) {
        for (int moves = 0; moves < 100 && actors[k].size() > most && actors[k + 1].size() <= most;
             ++moves) {
            // The visitor just behind the fair share moves, so the first `most` keep their places.
            // The loop condition guarantees that this index exists. The Ref is copied because the
            // erase removes the original.
            const engine::Ref<Actor> moving = actors[k][most];
            actors[k].erase(actors[k].begin() + static_cast<std::ptrdiff_t>(most));
            actors[k + 1].push_back(moving);
            // Its anger entry counts it in the queue it now stands in.
            for (ReceptionActor& entry : receptionActors)
                if (moving && entry.actor == moving) entry.indexPath = static_cast<int>(k + 1);
            if (Actor* visitor = moving.get()) MoveToNextQueue(*visitor, static_cast<int>(k));
        }
    }
}

void Reception::MoveToNextQueue(Actor& actor, int from) {
    const int to = from + 1;
    const engine::Vector3 at = actor.transform().position();
    const engine::Vector3 right = transform().right(), forward = transform().forward();
    const std::vector<engine::Vector3> lane = LanePoints(to);
    // The last lane point is the goal; without a lane the visitor's present position is used.
    const engine::Vector3 desk = lane.empty() ? at : lane.back();
    actor.SetPath(at - right, true, false, false);
    actor.actorModel.FamilyFollow({at - right}, true, false, 1);
    const engine::Ref<Reception> self(this);
    const engine::Ref<Actor> who(&actor);
    // Worked out from the position before the sidestep and captured by value, so the callback does
    // not depend on where the visitor stands later.
    const std::vector<engine::Vector3> route{ActorPath::ProjectOnPlane(at, desk, forward), desk};
    // Assigned, not added: this replaces the legs set up for the old queue, which would otherwise
    // lead to ReachDesk with the old index.
    actor.action = [self, who, route, to] {
        Actor* visitor = who.get();
        if (!visitor) return;
        visitor->SetPath(route, true, false, true);
        visitor->actorModel.FamilyFollow(route, true, true, 1);
        visitor->action += [self, who, to] {
            Reception* hall = self.get();
            Actor* visitor = who.get();
            if (hall && visitor) hall->ReachDesk(*visitor, to, 1);
        };
    };
}

bool Reception::ReceptionistUpgrade(const SeatActor& sa) {
    // Only charge, level and waiting time change; the seat keeps its bar, staff and place.
    // AddReceptionistCount relies on this when it opens a hidden desk.
    for (ReceptionSeat& seat : seatActors) {
        if (seat.unitId != sa.unitId) continue;
        seat.charge = sa.charge;
        seat.level = sa.level;
        seat.waitTime = sa.waitTime;
        return true;
    }
    Log::Error("升级失败--->没有找到升级的接待员 " + std::to_string(sa.unitId));
    return false;
}

void Reception::AddFlowersNpc(bool isInit) {
    NPC* seller = flowersNpc.get();
    if (!seller) {
        engine::LogWarning("Reception '" + gameObject().name() + "': no flower seller");
        return;
    }
    // The level-up effect is for a purchase during play, not for restoring the stand at start.
    if (!isInit && !EffectManager::InstanceNull())
        EffectManager::Instance().GetLevelUpExp(seller->transform().position() +
                                                engine::Vector3{0, 2, 0});
    seller->gameObject().SetActive(true);
    // These objects take up the stand's place, so they are hidden once the seller appears.
    for (const auto& prop : flowerOccupiedObject)
        if (engine::GameObject* object = prop.get()) object->SetActive(false);
}

bool Reception::BuyFlower() const {
    const NPC* seller = flowersNpc.get();
    // Only tells whether flowers are on sale and charges nothing. Being active in the hierarchy
    // matters: a seller under a hidden parent does not sell.
    return seller && seller->gameObject().activeInHierarchy();
}

void Reception::AddParkingBillboard(bool init) {
    engine::GameObject* board = billboard.get();
    if (!board) return;
    board->SetActive(true);
    // As with the flower stand, the effect is left out when the board is merely being restored.
    if (!init && !EffectManager::InstanceNull())
        EffectManager::Instance().GetLevelUpExp(board->transform().position());
}

void Reception::AddParkingBillboard2() {
    if (engine::GameObject* board = billboard2.get()) board->SetActive(true);
}

void Reception::UpgreateParkingBillboard(float time) {
    // The value is set and not added, so a later upgrade must pass the full reduction. Without a
    // factory the call does nothing.
    if (Factory* factory = FindVenue(&GameSceneManager::factory)) factory->reduceSpawntime = time;
}

void Reception::UpgreateParkingBillboard2(float time) {
    if (Factory* factory = FindVenue(&GameSceneManager::factory))
        factory->reduceAddGuestBtnCDTime = time;
}

// ---- incomes ----

int Reception::ReceptionCharge(int baseCharge) const {
    // Desk and flower incomes each have an effect of their own and share ReceptionAllIncome, so a
    // change to that one moves both.
    return DirecotEffectData::Income(DirecotEffectData::receptionIncome,
                                     DirecotEffectData::ReceptionAllIncome, baseCharge);
}

int Reception::FlowerCharge(int baseCharge) const {
    return DirecotEffectData::Income(DirecotEffectData::receptionFlowerIncome,
                                     DirecotEffectData::ReceptionAllIncome, baseCharge);
}

int Reception::GetReceptionCharge() const {
    // Starts at 0, so without desks only the flower part remains. Desk charges of 10, 25 and 15
    // with a flower income of 5 give 30.
    int highest = 0;
    for (const ReceptionSeat& seat : seatActors)
        highest = std::max(highest, seat.charge);
    return highest + FlowerCharge(flowerCharge);
}

float Reception::GetVIpReceptionTime() const {
    // Also the upper limit of the answer: with no desks, or only slower ones, the result is 60.
    // Desks of 5 and 3 give 3.
    float shortest = 60;
    for (const ReceptionSeat& seat : seatActors)
        shortest = std::min(shortest, seat.waitTime);
    return shortest;
}

engine::Vector3 Reception::GetReceptionPosition() const {
    // Uses the first configured desk, whether or not it has been bought, and falls back to the
    // hall's own position.
    if (!builds.empty())
        if (const engine::Transform* desk = builds.front().build.get()) return desk->position();
    return transform().position();
}
