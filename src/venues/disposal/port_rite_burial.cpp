// The rite at a salute seat: the ship, the coffin's flight onto it, the mourning, the payment, the
// sailing under fire, the seat's release at half hit points and the sunk ship's removal.

#include <algorithm>
#include <memory>
#include <string>

#include "actors/actor_path.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/time.hpp"
#include "framework/game_util.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/arrival/service_income.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/disposal/bartizan.hpp"
#include "venues/disposal/choose_bury.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/salute_stand.hpp"
#include "venues/service_bar.hpp"
#include "venues/visit_tally.hpp"

namespace {

constexpr float kCoffinBuryTime = 2;
constexpr float kSailDelay = 2;
constexpr float kTopSailSpeed = 2;
const engine::Vector3 kFlightRise{0, 3, 0};
const engine::Vector3 kAbove{0, 1, 0};

// The seat `index` of the scene's salute stand, valid for this frame only.
PortSeat* Seat(int index) {
    SaluteStand* stand = FindVenue(&GameSceneManager::saluteStand);
    if (!stand || index < 0 || index >= static_cast<int>(stand->portSeats.size())) return nullptr;
    return &stand->portSeats[index];
}

// The ship's speed under fire: `distance` over the time the archers need to sink it, at most 2.
float SailSpeed(float distance) {
    const float sinkTime = BartizanSeat::fireTime * static_cast<float>(BartizanShipSeat::maxHp);
    return sinkTime > 0 ? std::min(distance / sinkTime, kTopSailSpeed) : kTopSailSpeed;
}

void Show(const engine::Ref<engine::Transform>& placement, bool on) {
    if (engine::Transform* t = placement.get()) t->gameObject().SetActive(on);
}

// The bar of a ship under fire turns its back to the camera.
void FaceAway(const engine::Ref<engine::Transform>& bar) {
    engine::Transform* t = bar.get();
    const engine::Camera* camera = engine::Camera::main();
    if (t && camera)
        t->set_rotation(engine::Quaternion::LookRotation(-1.0f * camera->transform().forward()));
}

// Frees the seat: its berth empty, no rite holding it.
void FreeSeat(int index) {
    if (PortSeat* seat = Seat(index)) {
        seat->ship = nullptr;
        seat->shipState = ShipState::NoShip;
        seat->user = nullptr;
        seat->use = false;
    }
}

}  // namespace

engine::Routine Port::SeaBurial(int index, engine::Ref<Actor> corpse) {
    if (PortSeat* seat = Seat(index)) seat->user = corpse;
    co_await engine::NextFrame{};

    // A ship for this seat: asked for again whenever none is on its way here, as a request can
    // send the docked ship to an earlier free seat, and a ship can be destroyed on its way.
    for (;;) {
        PortSeat* seat = Seat(index);
        if (!seat || !corpse) co_return;
        if (seat->shipState == ShipState::CanUse && seat->ship) break;
        if (seat->shipState != ShipState::ShipGoing || !seat->ship)
            if (SaluteStand* stand = FindVenue(&GameSceneManager::saluteStand))
                stand->ShipGotoBurySeatFromPort();
        co_await engine::NextFrame{};
    }

    // Boarding.
    PortSeat* seat = Seat(index);
    seat->shipState = ShipState::Using;
    const engine::Ref<engine::Transform> endShip = seat->ship;
    const engine::Ref<engine::Transform> place = seat->seat;
    const engine::Ref<engine::Transform> bar = seat->bar;
    const engine::Ref<engine::Transform> route = seat->pathParent;
    Actor& body = *corpse.get();
    const engine::Ref<Actor> leader = body.relatedPerson;
    Actor* ship = endShip->gameObject().GetComponent<Actor>();
    const engine::Ref<Actor> shipActor(ship);
    engine::Transform* hold = endShip->Find("Corpse");
    if (!ship || !hold || !place) {
        Log::Error("Port: the ship '" + endShip->gameObject().name() + "' at salute seat " +
                   std::to_string(index) + " has no " + (ship ? "\"Corpse\" child" : "Actor") +
                   " or the seat no place; the seat is released");
        engine::Destroy(&endShip->gameObject());
        FreeSeat(index);
        if (StaffLounge* lounge = FindVenue(&GameSceneManager::staffLounge))
            lounge->BlackMenGoHomeFromCemetery(body.actorModel.lifters);
        if (Actor* head = leader.get()) {
            ActorLeave(*head);
            ChooseBury::Instance().BattalionListDelete(*head, AcotrDemand::Port);
        }
        body.actorModel.HideCoffin();
        co_return;
    }
    if (const Actor* head = leader.get()) ship->actorType = head->actorType;
    const engine::Ref<engine::Transform> holdRef(hold);
    engine::Transform* coffinModel =
        body.actorModel.coffin ? body.actorModel.coffin.get() : &body.transform();
    const engine::Ref<engine::Transform> coffin(coffinModel);
    const engine::Vector3 start = coffinModel->position();
    const engine::Vector3 end = hold->position();
    const engine::Vector3 flyPoint = (start + end) * 0.5f + kFlightRise;

    // The coffin holds still while more than a second is left and flies during the last one.
    for (float left = kCoffinBuryTime; left > 0;) {
        left -= engine::Time::deltaTime() * SpeedManager::serviceSpeed;
        if (engine::Transform* c = coffin.get())
            c->set_position(GameUtil::Bezier(start, flyPoint, end, 1 - left));
        co_await engine::NextFrame{};
    }

    // Hand-over: the coffin on board, the pallbearers home, the family at the seat.
    if (engine::Transform* c = coffin.get(); c && holdRef) {
        c->SetParent(holdRef.get());
        c->set_rotation(holdRef->rotation());
    } else if (c) {
        c->gameObject().SetActive(false);  // its ship is gone
    }
    if (Actor* b = corpse.get()) {
        b->HideBoxCollider();
        std::vector<engine::Vector3> out = GetActorPath(1);
        if (!out.empty())
            out.insert(out.begin(), ActorPath::ProjectOnPlane(b->transform().position(),
                                                              out.front(), transform().forward()));
        b->actorModel.LiftersSetPath(out, "Walk", false);
        if (StaffLounge* lounge = FindVenue(&GameSceneManager::staffLounge))
            lounge->BlackMenGoHomeFromCemetery(b->actorModel.lifters);
    }
    if (Actor* head = leader.get(); head && place) {
        const engine::Vector3 at = place->position();
        const engine::Vector3 right = place->right();
        head->SetPath(at - right, true, false, false);
        head->actorModel.FamilyPoint({at, at + right});
        const engine::Vector3 facing = place->forward();
        const engine::Ref<Actor> mourner = leader;
        head->action += [mourner, facing] {
            if (Actor* m = mourner.get()) {
                m->transform().set_rotation(engine::Quaternion::LookRotation(facing));
                m->StandCry(true);
            }
        };
        head->actorModel.FamilyWorship(place->eulerAngles());
    }

    // Mourning.
    Show(bar, true);
    for (float left = PortSeat::mournTime; left > 0;) {
        left -= engine::Time::deltaTime() * SpeedManager::serviceSpeed *
                (1 + DirecotEffectData::Effect(DirecotEffectData::saluteEfficiency));
        if (PortSeat::mournTime > 0)
            service_bar::Fill(bar, 1 - std::max(left, 0.0f) / PortSeat::mournTime);
        co_await engine::NextFrame{};
    }
    Show(bar, false);
    if (Actor* head = leader.get()) {
        SaluteStand* stand = FindVenue(&GameSceneManager::saluteStand);
        const PortSeat* paid = Seat(index);
        if (stand && paid) {
            const int amount = stand->SaluteStandCharge(paid->charge);
            PayServiceIncome("Port", head->transform().position() + kAbove, amount, head->IsVIP(),
                             ResourcesChannel::SaluteStand);
            VisitTally::Served(VisitTally::SaluteStand, amount);
        }
    }
    VisitTally::Finished(VisitTally::Sea);

    // A free archer takes the ship as its target; a tower without archers lets it sail unfired.
    std::shared_ptr<BartizanShipSeat> target;
    for (;;) {
        Bartizan* tower = FindVenue(&GameSceneManager::bartizan);
        if (!tower || tower->bartizanSeats.empty()) break;  // no archer: the ship sails unfired
        if (!shipActor) break;                              // no ship left to aim at
        if (tower->IsCanSail()) {
            if (const PortSeat* aimed = Seat(index)) target = tower->SetPortSeatAim(*aimed);
            break;
        }
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};

    if (Actor* sailing = shipActor.get()) {
        std::vector<engine::Vector3> out;
        if (const engine::Transform* r = route.get())
            for (int i = 0; i < r->childCount(); ++i)
                out.push_back(r->GetChild(i)->position());
        sailing->SetPath(out, false, false, true);
        sailing->speed = SailSpeed(25);
    }
    co_await engine::WaitForSeconds{kSailDelay};

    if (target) {
        Show(target->bar, true);
        while (shipActor && static_cast<float>(target->hp) >=
                                static_cast<float>(BartizanShipSeat::maxHp) * 0.5f) {
            FaceAway(target->bar);
            co_await engine::NextFrame{};
        }
    }

    // Release: the seat is free while the ship sails on.
    if (Actor* sailing = shipActor.get()) sailing->speed = SailSpeed(45);
    if (PortSeat* released = Seat(index)) {
        released->ship = nullptr;
        released->shipState = ShipState::NoShip;
    }
    if (Actor* head = leader.get()) {
        head->StandCry(false);
        ActorLeave(*head);
        ChooseBury::Instance().BattalionListDelete(*head, AcotrDemand::Port);
    }
    co_await engine::NextFrame{};
    if (PortSeat* released = Seat(index)) {
        released->user = nullptr;
        released->use = false;
    }

    // Removal once sunk and at the end of its route.
    for (;;) {
        const Actor* sailing = shipActor.get();
        if (!sailing) co_return;
        if ((!target || target->hp <= 0) && sailing->PathZero()) break;
        co_await engine::WaitForSeconds{1};
    }
    if (engine::Transform* gone = endShip.get()) engine::Destroy(&gone->gameObject());
}
