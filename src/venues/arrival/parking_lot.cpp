/*
 * Runs a car's stay from parking to leaving and supplies the lot's camera views. AddParking opens
 * spaces; GetIntoParkingLot claims one and chains path callbacks that end at the reception.
 * GetIntoParkingLotFromCemetery starts the walk back, and its Departure coroutine attaches
 * ArriveAtCar, which calls DriveOut and takes the payment. The shared state is parkingSeat: a
 * seat's actor marks it as taken, and the capacity label, the stored count and the space lookups
 * derive from it. Steps that run later hold engine::Ref handles and test them again, because the
 * actor or the lot may be gone by then.
 */
#include "venues/arrival/parking_lot.hpp"

#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "actors/actor_path.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/building_type.hpp"
#include "data/data_center.hpp"
#include "devtools/gm.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/audio_manager.hpp"
#include "framework/effect_manager.hpp"
#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "framework/stored_number.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/capacity_label.hpp"
#include "venues/visit_tally.hpp"

namespace {

constexpr int kDeveloperBatch = 30;
constexpr float kApproachOffset = 2;
constexpr float kBusGetOffSeconds = 1;
constexpr float kActionAttachSeconds = 3;
constexpr float kCapacityRefreshSeconds = 3;
constexpr float kSafetyRemovalSeconds = 60;
constexpr float kProfitScale = 4;

// The finish step of the view of the next spaces to open: their data id is selected in the
// upgrade panel at once, then the guide looks at them (queued).
void SelectThenGuideTo(CallBack<>& finish, int dataId, engine::Vector3 lookAt) {
    // Both values are captured by copy, so the step does not depend on this call's parameters when
    // it runs later.
    finish += CallBack<>([dataId, lookAt] {
        LogicNodeMgr& events = LogicNodeMgr::Instance();
        events.SendNow(GameEvents::SetForceSelecteUnitUI{GameDataID::Parking, dataId});
        events.Send(GameEvents::TaskGoGuide{lookAt});
    });
}

// Searches the scene on each call and can return null, so callers test the result before they read
// a venue from it.
GameSceneManager* Registry() {
    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (!registry) Log::Warn("ParkingLot: the scene has no venue registry");
    return registry;
}

std::vector<engine::Vector3> ChildPositions(const engine::Transform* path) {
    std::vector<engine::Vector3> points;
    // A missing path and a path without children both give an empty list, which the callers take
    // as no route.
    if (!path) return points;
    for (int i = 0; i < path->childCount(); ++i)
        points.push_back(path->GetChild(i)->position());
    return points;
}

std::vector<engine::Vector3> LanePoints(const std::vector<engine::Ref<engine::Transform>>& lanes,
                                        int lane, const char* what) {
    // The range is tested before lanes[lane] is read. With two lanes, 0 and 1 pass while -1 and 2
    // end in the error and an empty list.
    if (lane < 0 || lane >= static_cast<int>(lanes.size()) || !lanes[lane]) {
        Log::Error(std::string("ParkingLot: no ") + what + " lane " + std::to_string(lane));
        return {};
    }
    return ChildPositions(lanes[lane].get());
}

// The bus whose party the actor belongs to: its main visitor, or the bus itself.
Actor* BusOf(Actor& actor) {
    // The main visitor is tested first, so a party member resolves to it. An actor that has none
    // and is not a bus gives null, which ArriveAtCar reads as a visitor with a car of its own.
    if (Actor* main = actor.Main_Actor.get()) return main;
    return actor.IsBus ? &actor : nullptr;
}

// Switches off the model's object instead of disabling the actor, which still has a path and
// callbacks to work through while it drives out.
void HideModel(const Actor* actor) {
    if (!actor) return;
    if (engine::Transform* model = actor->actorModel.characterModel.get())
        model->gameObject().SetActive(false);
}

void SendHearseToMorgue(Actor* body) {
    // Null is accepted so that callers can pass relatedPerson without testing it.
    if (!body) return;
    GameSceneManager* registry = Registry();
    Morgue* morgue = registry ? registry->morgue.get() : nullptr;
    if (!morgue) {
        Log::Warn("ParkingLot: no morgue for the hearse of " + body->gameObject().name());
        return;
    }
    morgue->ApplyIntoMorgue(*body);
}

void SendToReception(engine::Transform& space, Actor& visitor) {
    GameSceneManager* registry = Registry();
    Reception* reception = registry ? registry->reception.get() : nullptr;
    if (!reception) {
        Log::Warn("ParkingLot: no reception for " + visitor.gameObject().name());
        return;
    }
    reception->ApplyIntoReception(space, visitor);
    // Set after the reception call, so Walk is the state that stands whatever the call left
    // behind.
    visitor.actorState = ActorState::Walk;
}

}  // namespace

void ParkingLot::Update() {
    if (!GM::developerKeys || !engine::Input::GetKeyDown(engine::KeyCode::Q)) return;
    for (int i = 0; i < kDeveloperBatch; ++i) {
        SeatActor record;
        // The size is read again in each pass because a successful AddParking has just raised it.
        const int number = static_cast<int>(parkingSeat.size()) + 1;
        // The number is appended as digits, not added: 12 and 3 would give 123.
        record.unitId =
            std::stoi(std::to_string(GameDataID::ParkingSpace) + std::to_string(number));
        AddParking(record, false);
    }
}

void ParkingLot::AddParking(const SeatActor& sa, bool isInit) {
    if (ownBuilds.size() >= builds.size()) {
        Log::Warn("添加停车位失败--->停车位数量已经最大");
        return;
    }
    // One test serves both searches: in ownBuilds it rejects a duplicate, in builds it finds the
    // scene's space.
    const auto sameId = [&sa](const BuildId& b) { return b.unitId == sa.unitId; };
    if (std::any_of(ownBuilds.begin(), ownBuilds.end(), sameId)) {
        Log::Warn("添加车位失败--->已有当前id " + std::to_string(sa.unitId));
        return;
    }
    const auto found = std::find_if(builds.begin(), builds.end(), sameId);
    if (found == builds.end() || !found->build) {
        Log::Warn("添加停车位失败--->没有找到当前id " + std::to_string(sa.unitId));
        return;
    }
    // Every rejection comes before this push, so a refused record changes nothing and the two
    // lists of open spaces gain their entries together, in the same order.
    ownBuilds.push_back(*found);
    engine::Transform& space = *found->build;
    // A space without children has no locked look to hide and so plays no unlock effect, even
    // outside the initial load.
    if (space.childCount() > 0) {
        engine::Transform& lockedLook = *space.GetChild(0);
        lockedLook.gameObject().SetActive(false);
        if (!isInit)
            EffectManager::Instance().GetUnlockExp(
                lockedLook.position() + engine::Vector3{0, 0.1f, 0}, lockedLook.rotation());
    }
    space.gameObject().SetActive(true);
    ParkingSeat seat(found->build, sa.unitId, sa.level);
    seat.charge = sa.charge;
    // With the default limit of 100122, id 100121 uses lane 0 and id 100122 uses lane 1.
    seat.pathIndex = sa.unitId >= secondParkingSeatId ? 1 : 0;
    // The push can reallocate the vector, so no ParkingSeat pointer may be kept across it. Delayed
    // steps carry the unit id and look the seat up again.
    parkingSeat.push_back(seat);
    // The number of open spaces has grown, so the label is rewritten; the occupied count is the
    // same and need not be stored.
    ActorInOrOutUpdata();
}

bool ParkingLot::ParkingUpgrade(const SeatActor& sa) {
    for (ParkingSeat& seat : parkingSeat) {
        if (seat.unitId != sa.unitId) continue;
        seat.level = sa.level;
        // The parked actor is left alone. ArriveAtCar reads the charge when the visitor returns,
        // so a car parked before the upgrade pays the new charge.
        seat.charge = sa.charge;
        return true;
    }
    return false;
}

bool ParkingLot::GetIntoParkingLot(Actor& actor) {
    // The seat needs its transform as well as being unoccupied, because position and direction are
    // read from it below.
    const auto free = std::find_if(parkingSeat.begin(), parkingSeat.end(),
                                   [](const ParkingSeat& s) { return !s.actor && s.seat; });
    if (free == parkingSeat.end()) return false;
    // The space is claimed before the car moves, so the next call cannot pick it too, and the
    // count stored right after already includes this car.
    free->actor = &actor;
    SaveParkingLotCarCount();
    const engine::Ref<engine::Transform> space = free->seat;
    const engine::Vector3 spacePosition = space->position();
    const engine::Vector3 spaceForward = space->forward();

    std::vector<engine::Vector3> route = LanePoints(actorInPath, free->pathIndex, "entry");
    // Without lane points the projection starts from where the car stands now, so the route still
    // has one point.
    const engine::Vector3 laneEnd = route.empty() ? actor.transform().position() : route.back();
    // The route stops at this projected point, not in the space: the last leg is a path of its own
    // because it is driven in reverse.
    route.push_back(ActorPath::ProjectOnPlane(laneEnd, spacePosition, spaceForward));
    actor.SetPath(route, false, true, true);

    const engine::Ref<Actor> car(actor);
    const engine::Ref<ParkingLot> lot(*this);
    // The chain runs long after this call, so it captures handles and copied vectors, never the
    // actor reference or the seat iterator.
    actor.action += CallBack<>([car, lot, space, spacePosition, spaceForward] {
        Actor* reversing = car.get();
        if (!reversing) return;
        // The flag covers just the reverse leg: it is raised before that path is set and cleared
        // when the car has arrived.
        reversing->isBackCar = true;
        reversing->SetPath(spacePosition, false, true, false);
        reversing->action += CallBack<>([car, lot, space, spaceForward] {
            Actor* parked = car.get();
            if (!parked) return;
            parked->isBackCar = false;
            // Sets the final heading outright, against the space's forward, whatever angle the
            // reverse leg ended at.
            parked->transform().set_rotation(engine::Quaternion::LookRotation(-spaceForward));
            ParkingLot* owner = lot.get();
            if (!owner || !space) return;
            if (parked->IsBus)
                owner->StartCoroutine(owner->BusGetOff(car, space));
            else
                SendToReception(*space, *parked);
        });
    });

    // This runs as soon as the route is set, so the bodies are sent to the morgue while the car is
    // still driving and before any visitor reaches the reception.
    if (actor.IsBus) {
        for (const engine::Ref<Actor>& member : actor.BusActours) {
            if (!member) continue;
            member->ShowBoxCollider();
            SendHearseToMorgue(member->relatedPerson.get());
        }
    } else {
        SendHearseToMorgue(actor.relatedPerson.get());
    }
    ActorInOrOutUpdata();
    return true;
}

engine::Routine ParkingLot::BusGetOff(engine::Ref<Actor> bus,
                                      engine::Ref<engine::Transform> space) {
    // The list is copied before the first wait, so the loop survives a change to the bus's list or
    // the end of the bus. Each member is still tested when its turn comes.
    const std::vector<engine::Ref<Actor>> members =
        bus ? bus->BusActours : std::vector<engine::Ref<Actor>>{};
    for (std::size_t i = 0; i < members.size(); ++i) {
        // The first member does not wait: three members are sent at 0, 1 and 2 seconds.
        if (i > 0) co_await engine::WaitForSeconds{kBusGetOffSeconds};
        if (members[i] && space) SendToReception(*space, *members[i]);
    }
}

ParkingSeat* ParkingLot::SpaceOf(const Actor& actor) {
    // A seat stores the main visitor, so a party member is looked up through it. The returned
    // pointer is good until parkingSeat next grows.
    const Actor* holder = actor.Main_Actor ? actor.Main_Actor.get() : &actor;
    for (ParkingSeat& seat : parkingSeat)
        if (seat.actor && seat.actor.get() == holder) return &seat;
    return nullptr;
}

bool ParkingLot::GetIntoParkingLotFromCemetery(Actor& actor, bool angry) {
    ParkingSeat* space = SpaceOf(actor);
    if (!space || !space->seat) return false;
    const engine::Vector3 lotForward = transform().forward();
    const int index = static_cast<int>(space - parkingSeat.data());
    // With 5 open spaces, indexes 3 and 4 are the far half (2 * 3 = 6 reaches 5, 2 * 2 = 4 does
    // not); with 4 spaces it is 2 and 3.
    const bool farHalf = 2 * index >= static_cast<int>(parkingSeat.size());
    // The approach can change sides in world 1 alone, for an angry visitor or a space in the far
    // half; elsewhere the factor is 1.
    const float side = WorldContext::CurrentWorld() == 1 && (angry || farHalf) ? -1.f : 1.f;
    const engine::Vector3 spacePosition = space->seat->position();
    const engine::Vector3 corner =
        ActorPath::ProjectOnPlane(actor.transform().position(), spacePosition, lotForward) +
        transform().right();
    // Two points: the corner, shifted by the lot's right vector, then a stop 2 units from the
    // space along the lot's forward, or 2 units against it when side is -1.
    const std::vector<engine::Vector3> route{corner,
                                             spacePosition + lotForward * (kApproachOffset * side)};
    actor.SetPath(route, false, false, true);
    actor.actorModel.FamilyFollow(route, false, true, 1);
    // The unit id is passed instead of the seat pointer, because spaces may be opened during the
    // coroutine's waits.
    StartCoroutine(Departure(actor, space->unitId, angry));
    return true;
}

engine::Routine ParkingLot::Departure(engine::Ref<Actor> actor, int spaceUnitId, bool angry) {
    // Decided before the first wait, since the actor may no longer exist when the answer is
    // needed.
    const bool busMember = actor && BusOf(*actor);
    co_await engine::WaitForSeconds{kActionAttachSeconds};
    if (World* world = World::Current()) {
        if (CameraManager* camera = world->cameraManager().get()) camera->StopCamraMove();
        world->taps().m_bIsUnFollow = true;
    }
    if (Actor* walker = actor.get()) {
        const engine::Ref<ParkingLot> lot(*this);
        walker->action += CallBack<>([lot, actor, spaceUnitId, angry] {
            if (ParkingLot* owner = lot.get())
                if (Actor* back = actor.get()) owner->ArriveAtCar(*back, spaceUnitId, angry);
        });
    }
    co_await engine::WaitForSeconds{kCapacityRefreshSeconds};
    ActorInOrOutUpdata();
    // Bus travellers skip the timed removal; their party is removed by the callback that DriveOut
    // puts on the bus.
    if (busMember) co_return;
    co_await engine::WaitForSeconds{kSafetyRemovalSeconds};
    // Reached 3 + 3 + 60 = 66 seconds after the walk back began. It removes a customer who is
    // still around by then and does nothing when the handle is already empty.
    if (Actor* stale = actor.get()) {
        Log::Debug("销毁顾客");
        if (Actor* body = stale->relatedPerson.get()) body->Disable();
        stale->Disable();
    }
}

void ParkingLot::ArriveAtCar(Actor& actor, int spaceUnitId, bool angry) {
    ParkingSeat* space = SpaceOf(actor);
    // Once DriveOut has cleared the seat, a repeated arrival stops here, before it could drive out
    // or pay a second time.
    if (!space || space->unitId != spaceUnitId) {
        Log::Warn("ParkingLot: " + actor.gameObject().name() + " came back to space " +
                  std::to_string(spaceUnitId) + ", which no longer holds its car");
        return;
    }
    // Copied first, so the payment below does not depend on the seat that DriveOut releases.
    const int baseCharge = space->charge;
    if (Actor* bus = BusOf(actor)) {
        // Counts down the members still away. Starting from 3, the first two arrivals leave 2 and
        // 1 and merely hide the member; the third reaches 0 and sends the bus off.
        --bus->BusActoursNumber;
        HideModel(&actor);
        HideModel(actor.relatedPerson.get());
        actor.actorModel.HideFamily();
        actor.HideBoxCollider();
        if (bus->BusActoursNumber <= 0)
            DriveOut(*bus, spaceUnitId, true);
        else
            Log::Debug("Hide");
    } else {
        HideModel(&actor);
        HideModel(actor.relatedPerson.get());
        actor.actorModel.HideFamily();
        DriveOut(actor, spaceUnitId, false);
    }
    // The exit comes after the departure, so an angry visitor's car still leaves and frees its
    // space, but income, tally, tip and sound are skipped.
    if (angry) return;
    const int income = ParkingLotCharge(baseCharge);
    EffectManager::Instance().ShowProfitExp(actor.transform().position() + engine::Vector3::Up(),
                                            income, false, kProfitScale);
    if (World* world = World::Current())
        world->wallet().AddMoney(income, ResourcesChannel::Parking, true);
    else
        Log::Error("ParkingLot: no world to pay " + std::to_string(income) + " to");
    VisitTally::Served(VisitTally::Parking, income);
    GameSceneManager* registry = Registry();
    if (Vault* vault = registry ? registry->vault.get() : nullptr)
        vault->VisitorGiveGratuity();
    else
        Log::Warn("ParkingLot: no vault for the tip of " + actor.gameObject().name());
    if (AudioManager* audio = AudioManager::instance.get()) audio->Tip();
}

void ParkingLot::DriveOut(Actor& car, int spaceUnitId, bool busParty) {
    const auto space =
        std::find_if(parkingSeat.begin(), parkingSeat.end(),
                     [spaceUnitId](const ParkingSeat& s) { return s.unitId == spaceUnitId; });
    // An unknown space id falls back to lane 0, so the car still gets a way out.
    const int lane = space == parkingSeat.end() ? 0 : space->pathIndex;
    car.SetPath(GetOutParkingLotPath(car, lane), false, true, true);
    // The space is released as the car sets off, not when it has gone, so another car can claim it
    // meanwhile. The count has to be saved after this line, or it would still include the leaving
    // car.
    if (space != parkingSeat.end()) space->actor = nullptr;
    SaveParkingLotCarCount();

    const engine::Ref<Actor> leaving(car);
    const engine::Ref<ParkingLot> lot(*this);
    if (busParty) {
        // A bus ends at the exit lane: its members are removed there and it takes no final way
        // out, unlike a single car below.
        car.action += CallBack<>([leaving] {
            Actor* bus = leaving.get();
            if (!bus) return;
            // A copy: each removal may end the bus, and its list with it.
            const std::vector<engine::Ref<Actor>> members = bus->BusActours;
            for (const engine::Ref<Actor>& member : members)
                if (member) member->WaitSecondDisable();
        });
        return;
    }
    car.action += CallBack<>([leaving, lot] {
        Actor* driving = leaving.get();
        ParkingLot* owner = lot.get();
        if (!driving || !owner) return;
        // The final route is built when the exit lane is done, because its first point is
        // projected from the car's position at that moment.
        driving->SetPath(owner->GetFinalOutParkingLotPath(*driving), false, true, false);
        driving->action += CallBack<>([leaving] {
            Actor* gone = leaving.get();
            if (!gone) return;
            // The body is reached through the actor, so it is disabled first.
            if (Actor* body = gone->relatedPerson.get()) body->Disable();
            gone->Disable();
        });
    });
}

std::vector<engine::Vector3> ParkingLot::GetOutParkingLotPath(const Actor& actor, int lane) const {
    std::vector<engine::Vector3> lanePoints = LanePoints(actorOutPath, lane, "exit");
    // Returns before front() is called, which is undefined on an empty vector. LanePoints has
    // already logged the reason.
    if (lanePoints.empty()) return lanePoints;
    // The lane gets one extra point in front, derived from the car's own position: a lane of 2
    // waypoints gives a route of 3.
    std::vector<engine::Vector3> route{ActorPath::ProjectOnPlane(
        lanePoints.front(), actor.transform().position(), transform().forward())};
    route.insert(route.end(), lanePoints.begin(), lanePoints.end());
    return route;
}

std::vector<engine::Vector3> ParkingLot::GetFinalOutParkingLotPath(const Actor& actor) const {
    const std::vector<engine::Vector3> finalPoints = ChildPositions(FinalOutPath.get());
    if (finalPoints.empty()) {
        Log::Error("ParkingLot: no final way out");
        return finalPoints;
    }
    std::vector<engine::Vector3> route{ActorPath::ProjectOnPlane(
        finalPoints.front(), actor.transform().position(), transform().forward())};
    route.insert(route.end(), finalPoints.begin(), finalPoints.end());
    return route;
}

int ParkingLot::ParkingLotCharge(int baseCharge) {
    return DirecotEffectData::Income(DirecotEffectData::parkinglotIncome,
                                     DirecotEffectData::ParkingLotAllIncome, baseCharge);
}

int ParkingLot::GetParkingCharge() const {
    // Occupancy does not matter here, and the bonuses are applied once, to the largest charge: of
    // 5, 12 and 8 just 12 is passed on. With no open space the base is 0.
    int dearest = 0;
    for (const ParkingSeat& seat : parkingSeat)
        dearest = std::max(dearest, seat.charge);
    return ParkingLotCharge(dearest);
}

int ParkingLot::OccupiedSpaceCount() const {
    return static_cast<int>(std::count_if(parkingSeat.begin(), parkingSeat.end(),
                                          [](const ParkingSeat& s) { return bool(s.actor); }));
}

void ParkingLot::SaveParkingLotCarCount() const {
    engine::PreferenceStore::Current().SetInt(
        PrefKeys::ParkingCarCount(WorldContext::CurrentWorld()), OccupiedSpaceCount());
}

int ParkingLot::ReadParkingLotCarCount() const {
    const std::string key = PrefKeys::ParkingCarCount(WorldContext::CurrentWorld());
    if (!engine::PreferenceStore::Current().HasKey(key)) return -1;
    // A stored 4 gives 3. A stored 0 gives -1, the same answer as a missing key.
    return StoredNumber::ReadInt(key, 0, 0, static_cast<int>(builds.size())) - 1;
}

void ParkingLot::ActorInOrOutUpdata() const {
    capacity_label::Write(OccupiedSpaceCount(), static_cast<int>(parkingSeat.size()),
                          BuildType::ParkingLot);
}

void ParkingLot::UpgradeScene(int level, bool isInit) {
    SceneBuildBase::UpgradeScene(level, isInit);
    if (carBarriers.empty() || level < 1 || level >= static_cast<int>(carBarriers.size())) return;
    // Hiding comes before showing because both indexes are 0 at level 1, where the barrier must
    // end up visible. Level 3 hides index 1 and shows index 2.
    if (engine::GameObject* old = carBarriers[std::max(0, level - 2)].get()) old->SetActive(false);
    if (engine::GameObject* now = carBarriers[level - 1].get()) now->SetActive(true);
}

bool ParkingLot::TryGetBuildsPosition(int dataid, engine::Vector3& position) const {
    const int unit = BuildingLevelData::GetUnitIDByDataID(dataid);
    // Also keeps the remainder below from dividing by zero.
    if (unit <= 0) return false;
    const int k = dataid % unit;
    // Each group has three spaces and the middle one is taken: k = 1 appends 2 and k = 2 appends
    // 5, the middle of 4 to 6.
    const int spaceId = std::stoi(std::to_string(unit) + std::to_string(3 * k - 1));
    // Searches all the scene's spaces, not the opened ones, so the camera can show a space that is
    // still locked.
    for (const BuildId& space : builds) {
        if (space.unitId != spaceId || !space.build) continue;
        position = space.build->position();
        return true;
    }
    return false;
}

bool ParkingLot::TryGetCameraPosition(int /*unitKey*/, int dataid, engine::Vector3& target,
                                      float& size, CallBack<>& finish) {
    const int world = WorldContext::CurrentWorld();
    const engine::Vector3 offset =
        world == 2 ? engine::Vector3{-17.6f, 20, 16.22f} : engine::Vector3{-15.6f, 20, 17.22f};
    switch (dataid) {
        case CameraView::Back:
            // Returns to the target stored by the last successful view of another kind; this case
            // does not change it.
            target = lastTargetPosition;
            size = CameraView::BackViewSize;
            return true;
        case CameraView::Overview:
        case CameraView::Guide: {
            target = world == 1   ? engine::Vector3{20.3f, 20, 27.5f}
                     : world == 2 ? engine::Vector3{-10, 20, -25}
                                  : engine::Vector3{-56, 20, 6};
            size = dataid == CameraView::Overview ? 33.f : 20.f;
            lastTargetPosition = target;
            if (dataid == CameraView::Guide) {
                // Undoes the camera offset to get the point looked at, then adds 2 along z. In
                // world 1 that is x 20.3 + 15.6 = 35.9, y 20 - 20 = 0 and z 27.5 - 17.22 + 2 =
                // 12.28.
                const engine::Vector3 look = target - offset + engine::Vector3{0, 0, 2};
                const bool queued = true;
                CameraView::GuideTo(finish, GameDataID::Parking, look, GameDataID::Parking, queued);
            }
            return true;
        }
        case CameraView::NextUnlock:
        case CameraView::MaxLevel: {
            const bool next = dataid == CameraView::NextUnlock;
            int viewed = 0;
            engine::Vector3 space;
            // The order matters: the first call fills in viewed, which the second one reads. If
            // either fails, target, size and the stored position stay as they were.
            if (!FindViewedUnitDataId(GameDataID::Parking, GameDataID::ParkingSpace, next,
                                      viewed) ||
                !TryGetBuildsPosition(viewed, space))
                return false;
            target = space + offset;
            size = 13;
            lastTargetPosition = target;
            // The next unlock also selects its entry in the upgrade panel; the other view just
            // guides to the space.
            if (next)
                SelectThenGuideTo(finish, viewed, space);
            else
                CameraView::GuideTo(finish, GameDataID::Parking, space, viewed, true);
            return true;
        }
        default: {
            engine::Vector3 space;
            // Any other id is taken as the data id of a group of spaces. This view adds no finish
            // step.
            if (!TryGetBuildsPosition(dataid, space)) {
                Log::Error("无法根据ID " + std::to_string(dataid) +
                           ",找到相机的偏移位置，请检查配置！");
                return false;
            }
            target = space + offset;
            size = 13;
            lastTargetPosition = target;
            return true;
        }
    }
}

void ParkingLot::RegisterType() {
    engine::ComponentRegistry::Register<ParkingLot>("ParkingLot");
}
