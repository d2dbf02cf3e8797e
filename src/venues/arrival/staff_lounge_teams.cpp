// The teams' comings and goings: out to a coffin, home to the waiting queue, and onto a free sofa.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "actors/actor.hpp"
#include "actors/actor_path.hpp"
#include "actors/animation_name.hpp"
#include "engine/engine.hpp"
#include "framework/log.hpp"
#include "framework/world_controller.hpp"
#include "game/world.hpp"
#include "venues/arrival/staff_lounge.hpp"

namespace {

constexpr float kSentWalkSpeed = 5;
constexpr float kSentAnimatorSpeed = 3;
constexpr float kAttachDelay = 0.1f;
constexpr int kPortPath = 1;
constexpr int kHomePath = 0;

// `step` runs on the man's next arrival, or now when he stands still; not at all once he is gone.
void OnNextArrival(Actor& man, std::function<void(Actor&)> step) {
    // The step may run long after this call, so it holds a Ref and looks the man up again instead
    // of keeping the reference it was given.
    engine::Ref<Actor> ref(&man);
    auto run = [ref, step = std::move(step)] {
        if (Actor* live = ref.get()) step(*live);
    };
    if (man.PathZero())
        run();
    else
        man.action += CallBack<>(run);
}

// With one end missing the other end's position is used, and with both missing the zero vector.
engine::Vector3 Midpoint(const engine::Transform* a, const engine::Transform* b) {
    if (!a || !b) return a ? a->position() : b ? b->position() : engine::Vector3{};
    return (a->position() + b->position()) * 0.5f;
}

}  // namespace

// Takes the first unlocked sofa with a rested team, frees it, and walks the men out; the coffin
// follows when the first man arrives. Without such a team it returns false and changes nothing.
bool StaffLounge::GetBlackMen(Actor& corpse) {
    int k = 0;
    for (; k < SofaCount(); ++k) {
        const LoungeSeat& sofa = *Sofa(k);
        if (sofa.unlock && sofa.blackMenState == BlackMenState::Rested && sofa.blackMen) break;
    }
    if (k == SofaCount()) return false;
    LoungeSeat& sofa = *Sofa(k);
    // Null marks the sofa as free, so BlackMenGoSeatIE may claim it for a waiting team while this
    // one is still on its way out.
    sofa.blackMenState = BlackMenState::Null;
    const Team team = std::move(sofa.blackMen);
    sofa.blackMen = nullptr;
    for (std::size_t i = 0; i < team->size() && i < sofa.seat.size(); ++i) {
        Actor* man = (*team)[i].get();
        const engine::Transform* seat = sofa.seat[i].get();
        if (!man || !seat) continue;
        man->PlayAnimation(AnimationName::Walk);
        man->walkSpeed = kSentWalkSpeed;
        man->set_AnimatorSpeed(kSentAnimatorSpeed);
        // This comes before OnNextArrival adds the pick-up step below; clearing afterwards could
        // take that step away as well.
        man->ActionClear();
        // The walk starts half a unit in front of the seat. If the out-path is missing, this stays
        // the only point and the man stops there.
        std::vector<engine::Vector3> points{seat->position() + seat->forward() * 0.5f};
        const engine::Transform* out =
            i < blackMenOutPath.size() ? blackMenOutPath[i].get() : nullptr;
        if (out && out->childCount() > 0) {
            points.push_back(ActorPath::ProjectOnPlane(points.front(), out->GetChild(0)->position(),
                                                       transform().forward()));
            for (int w = 0; w < out->childCount(); ++w)
                points.push_back(out->GetChild(w)->position());
        } else {
            Log::Error("StaffLounge '" + gameObject().name() + "': no out-path " +
                       std::to_string(i) + " to the pick-up point");
        }
        man->SetPath(points, true, false, true, 1);
    }
    // The body holds its own list of the team: handing the team home empties that list, while
    // the lounge keeps every team it has.
    auto carried = std::make_shared<ActorModel::Lifters>(*team);
    engine::Ref<Actor> body(&corpse);
    // The first man's arrival stands for the whole team. His path has to be set before this,
    // because OnNextArrival runs the step at once for a man who stands still.
    if (Actor* first = team->empty() ? nullptr : team->front().get()) {
        OnNextArrival(*first, [body, carried](Actor&) {
            auto attach = [body, carried] {
                if (Actor* live = body.get())
                    live->actorModel.ShowCoffin(carried);
                else
                    Log::Warn("StaffLounge: the body of a sent team is gone; the team waits");
            };
            // The short delay needs the world's controller; without a world the coffin is attached
            // immediately.
            if (World* world = World::Current())
                world->controller().DelayAction(kAttachDelay, attach);
            else
                attach();
        });
    }
    CapacityUpdadta();
    return true;
}

// Both ways home share one coroutine, and a null team is ignored. The list passed in is emptied by
// that coroutine, so callers must not rely on its contents afterwards.
void StaffLounge::BlackMenGoHomeFromCemetery(Team team) {
    if (team) StartCoroutine(BlackMenGoHome_(std::move(team)));
}

void StaffLounge::BlackMenGoHomeFromCrematorium(Team team) {
    if (team) StartCoroutine(BlackMenGoHome_(std::move(team)));
}

engine::Routine StaffLounge::BlackMenGoHome_(Team team) {
    // Done before the wait, so the men already hang under the lounge while another team holds the
    // flag.
    for (const auto& man : *team)
        if (Actor* live = man.get()) live->transform().SetParent(&transform());
    // isBlackMenGoHome works as a lock shared with BlackMenGoSeatIE, so that only one team at a
    // time is queued or sent to its seats. There is no wait between leaving this loop and setting
    // the flag, so two waiting coroutines cannot both take it.
    while (isBlackMenGoHome)
        co_await engine::NextFrame{};
    isBlackMenGoHome = true;
    // The queue gets a new list, copied before the old one is cleared. The new pointer also
    // matters later: BlackMenGoSeatIE tells new teams from returning ones by comparing pointers.
    auto home = std::make_shared<ActorModel::Lifters>(*team);
    blackMenNotSeat.push_back(home);
    team->clear();
    engine::Ref<StaffLounge> self(this);
    for (std::size_t i = 0; i < home->size(); ++i) {
        Actor* man = (*home)[i].get();
        if (!man) continue;
        OnNextArrival(*man, [self, i](Actor& live) {
            StaffLounge* lounge = self.get();
            if (!lounge) return;
            const int path = live.actorDemand == AcotrDemand::Port ? kPortPath : kHomePath;
            live.SetPath(lounge->GetActorPath(path), false, false, true);
            // The tenths order the men within a team and the whole part comes from the queue
            // length when the step runs: man 2 with three teams waiting gets 0.2 + 3 = 3.2.
            live.meetWeight =
                0.1f * static_cast<float>(i) + static_cast<float>(lounge->blackMenNotSeat.size());
        });
    }
    co_await engine::NextFrame{};
    isBlackMenGoHome = false;
}

void StaffLounge::BlackMenGoSeat() {
    // The coroutine takes the front of the queue without checking it again, so it must not start
    // on an empty queue, nor run twice at once.
    if (!blackMenNotSeat.empty() && !blackMenGoSeat) StartCoroutine(BlackMenGoSeatIE());
}

engine::Routine StaffLounge::BlackMenGoSeatIE() {
    // Set before the first wait, so that further calls to BlackMenGoSeat do not start a second
    // run. Both ways out of the coroutine have to clear it.
    blackMenGoSeat = true;
    co_await engine::WaitForEndOfFrame{};
    int k = 0;
    while (k < SofaCount() && Sofa(k)->blackMenState != BlackMenState::Null)
        ++k;
    // With no free sofa the team simply stays in the queue until a later call.
    if (k == SofaCount()) {
        blackMenGoSeat = false;
        co_return;
    }
    // The sofa is claimed before the waits below. GetBlackMen takes only Rested sofas, so a team
    // on its way to its seats cannot be sent out.
    Sofa(k)->blackMenState = BlackMenState::GoSeat;
    while (isBlackMenGoHome)
        co_await engine::NextFrame{};
    isBlackMenGoHome = true;
    co_await engine::NextFrame{};

    LoungeSeat& sofa = *Sofa(k);
    // Flipping the lowest bit pairs the sofas 0 with 1 and 2 with 3, so sofa k needs its partner
    // to exist.
    const LoungeSeat& side = *Sofa(k ^ 1);
    const Team team = blackMenNotSeat.front();
    blackMenNotSeat.pop_front();
    sofa.blackMen = team;
    sofa.ildeTime = 0;
    const Actor* first = team->empty() ? nullptr : team->front().get();
    const bool port = first && first->actorDemand == AcotrDemand::Port;
    const std::vector<engine::Vector3> doorPath = GetActorPath(port ? kPortPath : kHomePath);
    const engine::Vector3 door = doorPath.empty() ? transform().position() : doorPath.front();
    const engine::Transform* homePath = actorPath.empty() ? nullptr : actorPath[0].get();
    const engine::Vector3 doorForward = homePath && homePath->childCount() > 0
                                            ? homePath->GetChild(0)->forward()
                                            : transform().forward();
    // These reads take seats 0 to 2 of this sofa and seat 3 of its partner without a size check,
    // so the seat lists must be filled up to those places.
    const engine::Vector3 middles[2] = {Midpoint(sofa.seat[0].get(), sofa.seat[2].get()),
                                        Midpoint(sofa.seat[1].get(), side.seat[3].get())};

    engine::Ref<StaffLounge> self(this);
    for (std::size_t i = 0; i < team->size() && i < sofa.seat.size(); ++i) {
        Actor* man = (*team)[i].get();
        engine::Transform* seat = sofa.seat[i].get();
        if (!man || !seat) continue;
        // With the seat as parent, the zero local rotation on arrival turns the man the way the
        // seat faces.
        man->transform().SetParent(seat);
        // Men 0 and 1 pass through the first midpoint, men 2 and 3 through the second.
        const engine::Vector3 middle = middles[i / 2];
        const std::vector<engine::Vector3> points{
            ActorPath::ProjectOnPlane(door, middle, doorForward), middle,
            seat->position() + seat->forward(), seat->position()};
        // The points and the team are captured by value, because the step can run after this
        // coroutine and its locals have ended.
        OnNextArrival(*man, [self, k, i, points, team](Actor& walker) {
            walker.PlayAnimation(AnimationName::Walk);
            walker.SetPath(points, false, false, true);
            engine::Ref<Actor> ref(&walker);
            // This second step belongs to the end of the walk to the seat, while the outer one
            // waited for the walk the man was still on.
            walker.action += CallBack<>([self, k, i, ref, team] {
                Actor* sitter = ref.get();
                StaffLounge* lounge = self.get();
                LoungeSeat* seated = lounge ? lounge->Sofa(k) : nullptr;
                if (!sitter || !seated) return;
                sitter->DOLocalRotate(engine::Vector3{});
                sitter->PlayAnimation(AnimationName::Sit);
                sitter->meetWeight = -1;
                // Only the first man changes the sofa's state, so it changes once per team.
                if (i != 0) return;
                auto& fresh = lounge->blackMenNewCreate;
                // The match is by pointer. A newly created team is found, removed and ready at
                // once; a team back from work sits in a list made by BlackMenGoHome_, is not
                // found, and has to rest first.
                const auto made = std::find(fresh.begin(), fresh.end(), team);
                if (made != fresh.end()) {
                    fresh.erase(made);
                    seated->blackMenState = BlackMenState::Rested;
                } else {
                    seated->blackMenState = BlackMenState::Idle;
                }
            });
        });
    }
    co_await engine::NextFrame{};
    // The flags are released one frame after the steps are handed out, not when the men sit down;
    // until then the GoSeat state keeps the sofa taken.
    isBlackMenGoHome = false;
    blackMenGoSeat = false;
    CapacityUpdadta();
}
