// The makeup of one body in its dressing room, its payment and relic roll, and the body's request
// for a pallbearer team.

#include <algorithm>

#include "engine/log.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/speed_manager.hpp"
#include "game/world.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/jewel.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/arrival/service_income.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/service_bar.hpp"
#include "venues/visit_tally.hpp"

namespace {

constexpr float kGuideMakeupTime = 5;
constexpr float kLookAgain = 1;        // a body behind the head of the request queue
constexpr float kBeforeAsking = 0.5f;  // the head waits this long before each request
constexpr float kLookForBearers = 0.5f;
constexpr float kCoffinRise = 1;
const engine::Vector3 kEmojiWhileWorking{0, 4.5f, 0};
const engine::Vector3 kEmojiAtRest{0, 3, 0};

void ShowBar(const SeatActor& room, bool on) {
    if (engine::Transform* bar = room.bar.get()) bar->gameObject().SetActive(on);
}

// A missing model or one with too few children is passed over without a log. PutOnMakeup treats
// child 0 as the look before makeup and child 1 as the look after it.
void ShowLook(engine::Transform* model, int index, bool on) {
    if (model && index < model->childCount()) model->GetChild(index)->gameObject().SetActive(on);
}

// The hook is cleared before the call, so a callback that installs a new hook keeps it, and a
// nested RunOnce on the same hook finds it empty.
void RunOnce(CallBack<>& hook) {
    if (!hook) return;
    const CallBack<> once = hook;
    hook = nullptr;
    once();
}

}  // namespace

// Started by LayOnTable. The handles are held by value because the body or the doctor can vanish
// during a wait, so raw pointers are fetched again before they are used after one.
engine::Routine Morgue::PutOnMakeup(std::size_t room, engine::Ref<Actor> corpse,
                                    engine::Ref<NPC> doctor, bool vip) {
    float total = DressingRoomSeat::waitTime;
    if (WorldContext::GuideRunning()) {
        total = kGuideMakeupTime;
        Log::Debug("化妆时间再新手引导缩短至5秒");
    }
    if (NPC* doc = doctor.get()) doc->SetEmojiPostion(kEmojiWhileWorking);
    ShowBar(dressingRooms[room], true);
    // The time left shrinks by frame time multiplied by serviceSpeed, so a total of 5 at speed 2
    // lasts 2.5 seconds. With 2 of 5 left the bar stands at 1 - 2/5 = 0.6, and the clamp keeps the
    // last step from filling it past 1.
    for (float remaining = total; remaining > 0;) {
        co_await engine::NextFrame{};
        remaining -= engine::Time::deltaTime() * SpeedManager::serviceSpeed;
        if (room < dressingRooms.size())
            service_bar::Fill(dressingRooms[room].bar, 1 - std::max(remaining, 0.0f) / total);
    }
    ShowBar(dressingRooms[room], false);
    if (NPC* doc = doctor.get()) doc->SetEmojiPostion(kEmojiAtRest);

    Actor* body = corpse.get();
    if (!body) {
        Log::Warn("Morgue: a body left dressing room " +
                  std::to_string(dressingRooms[room].unitId) + " during its makeup");
        // Clearing the actor makes the room free for ApplyGetIntoRoom, and the recount brings the
        // capacity label in line.
        dressingRooms[room].actor = nullptr;
        ActorInOrOutUpdata();
        co_return;
    }
    engine::Transform* model = body->actorModel.characterModel.get();
    ShowLook(model, 0, false);
    ShowLook(model, 1, true);
    PayMakeup(dressingRooms[room], *body, vip);
    if (GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>())
        if (Jewel* jewel = registry->jewel.get())
            jewel->ShowJewel(dressingRooms[room],
                             model ? model->position() : body->transform().position());
    RunOnce(CorpseMakeUpEndCallBack);

    if (engine::Transform* hearse = body->actorModel.car.get())
        hearse->gameObject().SetActive(false);
    // The body may still be following the hearse's way out, so that path is dropped before it is
    // placed at blackHouse. Its visible model was hung from the table and does not move along.
    body->PathClear();
    if (const engine::Transform* wait = blackHouse.get()) {
        body->transform().set_position(wait->position());
        body->transform().set_rotation(wait->rotation());
    }
    co_await engine::WaitForEndOfFrame{};

    co_await RequestPallbearers(corpse, doctor, vip);
    body = corpse.get();
    NPC* doc = doctor.get();
    // RequestPallbearers returns in the same way when the team is ready and when the body is gone,
    // so the handles are what tells the two apart.
    if (!body || !doc) {
        dressingRooms[room].actor = nullptr;
        ActorInOrOutUpdata();
        co_return;
    }
    CarryCoffinToDoctor(room, *body, *doc);
}

void Morgue::PayMakeup(const DressingRoomSeat& room, Actor& corpse, bool vip) {
    const Actor* leader = corpse.relatedPerson.get();
    const int amount = MorgueCharge(room.charge) * (leader ? leader->GetProfitRatio() : 1);
    // The income appears at the room's bar, or where the bar would stand above the seat, or at the
    // bare offset if the room has neither.
    const engine::Vector3 at = room.bar    ? room.bar->position()
                               : room.seat ? room.seat->position() + barPoint
                                           : barPoint;
    PayServiceIncome("Morgue", at, amount, vip, ResourcesChannel::Morgue);
    VisitTally::Served(VisitTally::Morgue, amount);
}

engine::Routine Morgue::RequestPallbearers(const engine::Ref<Actor>& corpse,
                                           const engine::Ref<NPC>& doctor, bool vip) {
    const auto lifterEmoji = [&doctor] {
        if (NPC* doc = doctor.get()) doc->ShowEmoji(EmojiType::Lifter);
    };
    // The flag is up while a served body is being taken off findMen; newcomers join the list after
    // that.
    while (findmening)
        co_await engine::NextFrame{};
    findMen.push_back(corpse);
    bool missingLoungeLogged = false;
    for (;;) {
        // Dead entries go first so that they cannot block the head. This body is alive past the
        // next test and was added above, so front() has an entry to read.
        std::erase_if(findMen, [](const engine::Ref<Actor>& a) { return !a; });
        Actor* body = corpse.get();
        if (!body) co_return;
        if (findMen.front() != body) {
            lifterEmoji();
            co_await engine::WaitForSeconds{kLookAgain};
            continue;
        }
        co_await engine::WaitForSeconds{kBeforeAsking};
        StaffLounge* lounge = staffLounge.get();
        if (!lounge) lounge = FindVenue(&GameSceneManager::staffLounge);
        if (!(body = corpse.get())) co_return;
        // A refused head keeps its place, so bodies behind it cannot overtake. It asks again after
        // 1 + 0.5 = 1.5 seconds.
        if (lounge && lounge->GetBlackMen(*body)) break;
        // The warning is logged once per body, but the loop goes on, so a lounge that turns up
        // later is still asked.
        if (!lounge && !missingLoungeLogged) {
            Log::Warn("Morgue: no staff lounge to carry '" + body->gameObject().name() + "'");
            missingLoungeLogged = true;
        }
        lifterEmoji();
        co_await engine::WaitForSeconds{kLookAgain};
    }
    findmening = true;
    co_await engine::NextFrame{};
    std::erase_if(findMen, [&corpse](const engine::Ref<Actor>& a) { return !a || a == corpse; });
    co_await engine::NextFrame{};
    findmening = false;
    Actor* body = corpse.get();
    if (!body) co_return;
    if (Actor* leader = body->relatedPerson.get()) {
        if (Church* church = FindVenue(&GameSceneManager::church))
            church->LeaveChurch(*leader, vip);
        else
            Log::Warn("Morgue: no church for the family of '" + body->gameObject().name() + "'");
    }

    // A granted request does not mean that the bearers are here yet, so their arrival is polled
    // for separately.
    while ((body = corpse.get()) && !body->actorModel.HasLifters())
        co_await engine::WaitForSeconds{kLookForBearers};
    if (!body) co_return;
    body->actorModel.LifterIdleWithLift();
    if (engine::Transform* coffin = body->actorModel.coffin.get())
        coffin->gameObject().SetActive(true);
    // Set before the lounge is called: the last wait below ends on Walk, and writing Wait
    // afterwards could wipe out a Walk set during that call.
    body->actorState = ActorState::Wait;
    if (StaffLounge* lounge =
            staffLounge ? staffLounge.get() : FindVenue(&GameSceneManager::staffLounge))
        lounge->CoffinRiseAnimation(*body);
    co_await engine::WaitForSeconds{kCoffinRise};
    // The condition reads the routine's own parameter: a closure holding a handle of its own
    // would be a non-trivial temporary of the await, which this compiler destroys twice.
    co_await engine::WaitUntil{[&corpse] {
        // A vanished body also ends the wait, or the routine would hang; PutOnMakeup then frees
        // the room.
        const Actor* b = corpse.get();
        return !b || b->actorState == ActorState::Walk;
    }};
}
