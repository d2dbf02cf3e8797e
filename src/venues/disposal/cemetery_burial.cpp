// The burial of one coffin in its grave: the digging, the coffin's flight into the pit, the
// pallbearers' way home, the filling, the income and reports, and the family's way home.

#include <string>

#include "engine/preference_store.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/speed_manager.hpp"
#include "game/world.hpp"
#include "progression/bp_mgr.hpp"
#include "progression/direcot_effect_data.hpp"
#include "progression/mbutton_up.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/arrival/service_income.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/cemetery_shared.hpp"
#include "venues/disposal/choose_bury.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/service_bar.hpp"
#include "venues/visit_tally.hpp"

namespace {

constexpr float kFlightTime = 2;
constexpr float kGuideTotal = 14;
constexpr float kFamilySpeed = 2;
constexpr float kFull = 100;
const engine::Vector3 kEmojiWhileDigging{0, 5, 0};
const engine::Vector3 kEmojiAtRest{0, 3, 0};

// One frame of a service timer of the cemetery.
float ServiceStep() {
    // Digging and filling both count down by this step. The coffin's flight subtracts its own step
    // without the efficiency, so that effect does not change the flight.
    return DirecotEffectData::TimerStep(DirecotEffectData::cemeteryEfficiency,
                                        engine::Time::deltaTime() * SpeedManager::serviceSpeed);
}

void ShowBar(CemeteryList& row, bool on) {
    if (engine::GameObject* bar = row.bar.get()) bar->SetActive(on);
}

void Digger(const CemeteryList& row, std::string_view animation, engine::Vector3 emoji) {
    if (NPC* npc = row.npc.get()) {
        npc->PlayAnimation(animation);
        npc->SetEmojiPostion(emoji);
    }
}

void SetShape(const engine::Ref<engine::SkinnedMeshRenderer>& renderer, float weight) {
    if (engine::SkinnedMeshRenderer* r = renderer.get()) r->SetBlendShapeWeight(0, weight);
}

// Quadratic curve: t = 0 gives s and t = 1 gives c, while m only pulls the curve towards itself.
// At t = 0.5 the weights are 0.25, 0.5 and 0.25, so a control point 3 above the midpoint lifts the
// coffin by 1.5 there.
engine::Vector3 Bezier(engine::Vector3 s, engine::Vector3 m, engine::Vector3 c, float t) {
    return (1 - t) * (1 - t) * s + 2 * t * (1 - t) * m + t * t * c;
}

}  // namespace

// Runs over many frames. The shared pointer keeps the row alive through the waits, while the
// leader and the coffin are held as Refs and fetched again after them, because either may be gone
// by then. `vip` means a grave in a VIP row, which is not the same as a VIP family.
engine::Routine Cemetery::Bury(Row row, int index, bool vip) {
    const engine::Ref<Actor> leader = row->actor;
    const engine::Ref<engine::Transform> grave = row->seats[index];
    Actor* head = leader.get();
    if (!head || !grave) {
        Log::Warn("Cemetery: the burial in row " + std::to_string(row->unitId) +
                  " lost its family or grave");
        // The row has to be released here, or it would stay occupied with no burial running. Only
        // Occupy is turned to Idle, so a row in another state, such as Resetting, keeps it.
        row->actor = nullptr;
        if (row->state == CemeteryListState::Occupy) row->state = CemeteryListState::Idle;
        ActorInOrOutUpdata();
        co_return;
    }
    head->walkSpeed = kFamilySpeed;
    head->actorModel.FaimlySpeed(kFamilySpeed);
    const engine::Ref<Actor> coffin = head->relatedPerson;
    const bool guide = WorldContext::GuideRunning();
    // A VIP family pays as one also when every VIP grave was taken and it got an ordinary one.
    const bool vipFamily = vip || head->IsVIP();

    // Digging.
    float timer = guide ? kGuideTotal / 2 - kFlightTime / 2 : row->DiggingTime() - kFlightTime / 2;
    // In the guide, digging gets 14 / 2 - 2 / 2 = 6 and filling 14 / 2 - 1 = 6, which with the
    // flight of 2 makes up the 14. The ratio turns remaining time into progress: 1 / 6 with 3 left
    // gives 0.5. A time of 0 or less skips the loop, and the test avoids dividing by it.
    float ratio = timer > 0 ? 1 / timer : 0;
    if (engine::GameObject* bar = row->bar.get())
        bar->transform().set_position(grave->position() + barPoint);
    ShowBar(*row, true);
    Digger(*row, "Digging", kEmojiWhileDigging);
    const engine::Ref<engine::SkinnedMeshRenderer> look(UnlockCemetery(*grave));
    Actor* body = coffin.get();
    // The body's own transform stands in when there is no separate coffin model. With no body at
    // all nothing moves, but the flight time still passes.
    engine::Transform* coffinModel =
        body ? (body->actorModel.coffin ? body->actorModel.coffin.get() : &body->transform())
             : nullptr;
    const engine::Ref<engine::Transform> flying(coffinModel);
    // Taken before the digging starts, so the curve begins where the coffin stood at that moment.
    const engine::Vector3 start = coffinModel ? coffinModel->position() : grave->position();
    const engine::Vector3 setDown =
        grave->position() - grave->up() + 1.75f * grave->right() - 1.75f * grave->forward();
    const engine::Vector3 control = (start + setDown) * 0.5f + engine::Vector3{0, 3, 0};
    while (timer > 0) {
        timer -= ServiceStep();
        row->barProgress = 1 - ratio * timer;
        service_bar::Fill(row->bar, row->barProgress);
        SetShape(look, row->barProgress * kFull);
        co_await engine::NextFrame{};
    }
    Digger(*row, "Idle", kEmojiAtRest);
    ShowBar(*row, false);

    // The coffin's flight into the pit.
    for (float flight = kFlightTime; flight > 0;) {
        flight -= engine::Time::deltaTime() * SpeedManager::serviceSpeed;
        // The clamp holds the coffin at its start while more than 1 of the 2 units is left; the
        // movement fills the last one. With 1.5 left t is 0, with 0.5 left it is 0.5, and at the
        // end it is 1.
        if (engine::Transform* model = flying.get())
            model->set_position(
                Bezier(start, control, setDown, engine::mathf::Clamp01(1 - flight)));
        co_await engine::NextFrame{};
    }
    Digger(*row, "Digging", kEmojiWhileDigging);
    ShowBar(*row, true);
    if ((body = coffin.get())) {
        // The grave's kind picks the way out, whereas the lounge's charge below follows the
        // family's kind. A VIP family in an ordinary grave therefore has its bearers leave by the
        // ordinary path.
        body->actorModel.LiftersSetPath(
            vip ? GetVipBearersOutPath(*grave) : GetGraveDiggerOutPath(*grave), "Walk", true);
        if (StaffLounge* lounge = FindVenue(&GameSceneManager::staffLounge)) {
            lounge->GainStaffLoungeCharge(*body, vipFamily);
            lounge->BlackMenGoHomeFromCemetery(body->actorModel.lifters);
        } else {
            Log::Warn("Cemetery: no staff lounge to take the pallbearers of '" +
                      body->gameObject().name() + "' home");
        }
    }
    co_await engine::NextFrame{};

    // Filling.
    timer = guide ? kGuideTotal / 2 - 1 : row->BuryTime() - 1;
    ratio = timer > 0 ? 1 / timer : 0;
    while (timer > 0) {
        timer -= ServiceStep();
        row->barProgress = 1 - ratio * timer;
        service_bar::Fill(row->bar, row->barProgress);
        // The bar climbs from 0 again while the shape runs back from its full weight: with half
        // the time left the bar shows 0.5 and the weight is 50.
        SetShape(look, ratio * timer * kFull);
        co_await engine::NextFrame{};
    }

    // The burial is complete.
    ShowBar(*row, false);
    if (NPC* npc = row->npc.get()) npc->SetEmojiPostion(kEmojiAtRest);
    head = leader.get();
    // If the leader is gone by now, nobody pays and nobody is sent home, but the grave is still
    // marked used and the burial still counts for the mission.
    if (head) PayBurial(*row, *head, vipFamily);
    if (engine::Transform* g = grave.get()) UsedCemetery(*g);
    if ((body = coffin.get())) body->actorModel.HideCoffin();
    if (engine::GameObject* stone = row->tombsTones[index].get()) stone->SetActive(true);
    row->used[index] = true;
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::CompletedBury, 1);
    VisitTally::Finished(VisitTally::Burial);
    BPMgr::Instance().AddPassEx(1);
    MbuttonUp::ShowFromPool(1, 0);
    if (head) {
        head->StandCry(false);
        head->HideFlower();
        head->actorModel.FaimlyHideFlower();
    }
    // Moving the digger on and closing a full row apply to ordinary rows only; a VIP row skips
    // both.
    if (!vip) MoveOnOrClose(*row, index);
    if (head && vipFamily)
        FinishVipBurial(*row, index, *head, vip);
    else if (head && grave)
        SendFamilyHome(*row, *head, *grave);
    // Written for both kinds of grave, so that the used state can be read back later; emptying a
    // row sets its grave keys to 0 again.
    engine::PreferenceStore::Current().SetInt(CemeteryGraveKey(World(), row->unitId, index), 1);
    if (CorpseBuryEndCallBack) {
        // The callback is copied and cleared before it runs, so it fires once, and one that it
        // registers for the next burial is not wiped.
        const CallBack<> once = CorpseBuryEndCallBack;
        CorpseBuryEndCallBack = nullptr;
        once();
    }
    co_await engine::NextFrame{};

    // Close.
    if (row->state != CemeteryListState::Resetting) row->state = CemeteryListState::Idle;
    if ((body = coffin.get()) && body->actorModel.lifters) body->actorModel.lifters->clear();
    // There is no wait between the state change above and this line, so a poll of the queue cannot
    // find an idle row that still holds the old family.
    row->actor = nullptr;
    // The leader is removed under the demand it was listed by: the second cemetery's when it asked
    // for that, Burial in every other case.
    if (Actor* l = leader.get())
        ChooseBury::Instance().BattalionListDelete(
            *l, l->actorDemand == AcotrDemand::SubsidiaryBurial ? AcotrDemand::SubsidiaryBurial
                                                                : AcotrDemand::Burial);
    ActorInOrOutUpdata();
    VIPnumber = GetVipUsedCount();
}

void Cemetery::PayBurial(const CemeteryList& row, Actor& leader, bool vip) {
    // The amount is a whole number, so a fraction is dropped: a charge of 15 at a ratio of 1.5
    // pays 22.
    const int amount = CemeteryCharge(row.Charge()) * leader.GetProfitRatio();
    const engine::GameObject* bar = row.bar.get();
    const engine::Vector3 at = bar ? bar->transform().position() : transform().position();
    PayServiceIncome("Cemetery", at, amount, vip, ResourcesChannel::Cemetery);
    VisitTally::Served(VisitTally::Cemetery, amount);
}

// Relies on graves being filled and opened in order from the first. With 5 graves of which 3 are
// open, filling index 1 sends the digger on to index 2; filling index 2 finds index 3 closed, and
// the row is closed for cleaning.
void Cemetery::MoveOnOrClose(CemeteryList& row, int index) {
    NPC* digger = row.npc.get();
    const engine::Transform* first = row.FirstGrave();
    if (index + 1 < row.GraveCount() && row.unlock[index + 1]) {
        // A missing digger or first grave only cancels the walk; the next grave is open, so the
        // row must not be closed.
        if (!digger || !first) return;
        digger->PlayAnimation("Walk");
        const engine::Vector3 d = digger->transform().position();
        const engine::Vector3 back = d + 3 * first->forward();
        const engine::Vector3 side = cemeterySpacing * first->right();
        // Three legs lead around the filled grave: 3 units along the first grave's forward axis,
        // one spacing sideways, then back. The net move is exactly one grave spacing.
        digger->SetPath({back, back + side, d + side}, false);
        const engine::Ref<NPC> npc(digger);
        digger->action += [npc] {
            if (NPC* n = npc.get()) {
                n->PlayAnimation("Idle");
                n->DOLocalRotate(cemetery_shared::kDiggerRotation);
            }
        };
        return;
    }
    if (digger) digger->PlayAnimation("Idle");
    CemeteryListClean(row);
}

void Cemetery::SendFamilyHome(const CemeteryList& row, Actor& leader,
                              const engine::Transform& grave) {
    const std::vector<engine::Vector3> toStop = GetGotoBusStation(row, grave);
    leader.SetPath(toStop, false, false, true, 1);
    leader.actorModel.FamilyFollow(toStop, true, true, 1);
    BusStation* stop = row.busStation.get();
    // Without a stop this second leg is empty, and the family has only the walk out of the row.
    const std::vector<engine::Vector3> stopWay =
        stop ? stop->GetGotoBusStationPath() : std::vector<engine::Vector3>{};
    leader.SetPath(stopWay, false, false, true, 1);
    leader.actorModel.FamilyFollow(stopWay, false, true, 1);
    const ElectricVehicle* line = electricVehicle.get();
    // With a bus in service the leader joins the line's queue at once, while the walk is still
    // ahead, so no arrival action is needed.
    if (stop && line && line->IsHaveCar()) {
        stop->ActorArrivalBusStation(leader);
        return;
    }
    const engine::Ref<Cemetery> venue(this);
    const engine::Ref<Actor> self(&leader);
    const engine::Ref<BusStation> station(stop);
    // With no bus yet, the choice is put off until the leader's walk is done and the line is asked
    // again, since a bus may have come into service meanwhile. The Refs are tested because the
    // venue, leader or stop may be gone by then.
    leader.action += [venue, self, station] {
        Cemetery* c = venue.get();
        Actor* l = self.get();
        if (!c || !l) return;
        const ElectricVehicle* bus = c->electricVehicle.get();
        if (BusStation* s = station.get(); s && bus && bus->IsHaveCar()) {
            const std::vector<engine::Vector3> way = s->GetGotoBusStationPath();
            l->SetPath(way, false, false, true, 1);
            l->actorModel.FamilyFollow(way, false, true, 1);
            s->ActorArrivalBusStation(*l);
            return;
        }
        c->StartCoroutine(c->WalkOutOnFoot(self));
    };
}

engine::Routine Cemetery::WalkOutOnFoot(engine::Ref<Actor> leader) {
    // This is started from inside the leader's action, so the wait lets that callback finish
    // before a new path and a new action are set on the same leader.
    co_await engine::NextFrame{};
    Actor* head = leader.get();
    if (!head) co_return;
    const std::vector<engine::Vector3> out = GetOutCemetery();
    head->SetPath(out, false, false, true, 1);
    head->actorModel.FamilyFollow(out, false, true, 1);
    // The parking lot takes over only when the walk out has ended; without a lot the family is
    // left there and a warning is logged.
    head->action += [leader] {
        Actor* l = leader.get();
        if (!l) return;
        if (ParkingLot* lot = FindVenue(&GameSceneManager::parkingLot))
            lot->GetIntoParkingLotFromCemetery(*l, false);
        else
            Log::Warn("Cemetery: no parking lot for '" + l->gameObject().name() + "'");
    };
}
