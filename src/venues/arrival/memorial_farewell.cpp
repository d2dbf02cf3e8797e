// The farewell in a room: seating and flowers, the coffin's glide onto its stand, the bearers sent
// home, the timed farewell and its payment, then the furnace request.

#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "actors/actor_path.hpp"
#include "engine/random.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/game_util.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/arrival/service_income.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/disposal/cremation.hpp"
#include "venues/service_bar.hpp"
#include "venues/visit_tally.hpp"

namespace {

constexpr std::size_t kSeatsKeptWhole = 3;  // a room with more loses one seat at random
constexpr float kFlowerTime = 1;
constexpr float kGlideTime = 1;
constexpr float kFurnaceAskInterval = 0.5f;
const engine::Vector3 kFlowerOnCoffin{0, 2, -0.85f};
const engine::Vector3 kGlideArc{0, 2, 0};
const engine::Vector3 kStandDepth{0, 0.5f, 0};

// What the mourners lay their flowers on and what glides onto the stand: the body's coffin, else
// the body itself.
engine::Transform& CoffinOf(Actor& corpse) {
    engine::Transform* coffin = corpse.actorModel.coffin.get();
    return coffin ? *coffin : corpse.transform();
}

// A mourner without a flower, or with a hidden one, lays nothing. The flower is parented to the
// coffin before the tweens start, so their local targets are in the coffin's space and hold while
// the coffin is still gliding. The index fans the flowers out: 0 gives -20 degrees, 1 gives 0, 2
// gives 20.
void LayFlower(Actor& mourner, engine::Transform& coffin, int index) {
    engine::GameObject* flower = mourner.actorModel.flower.get();
    if (!flower || !flower->activeSelf()) return;
    engine::Transform& bouquet = flower->transform();
    bouquet.SetParent(&coffin, true);
    engine::tweens::LocalMove(bouquet, kFlowerOnCoffin, kFlowerTime);
    engine::tweens::LocalRotate(bouquet, {90, 20.0f * static_cast<float>(index) - 20, 0},
                                kFlowerTime);
}

}  // namespace

void Memorial::SeatMourners(Actor& corpse, const MemorialRoom& room) {
    // A copy, so that dropping a seat for this farewell leaves the room's own list complete for
    // the next one. With four seats one goes and three remain; the drawn index must stay below the
    // size, because erasing at end() is undefined.
    std::vector<engine::Ref<engine::Transform>> seats = room.seats;
    if (seats.size() > kSeatsKeptWhole)
        seats.erase(seats.begin() +
                    engine::Random::Current().Range(0, static_cast<int>(seats.size())));
    Actor* leader = corpse.relatedPerson.get();
    if (!leader) return;
    // The leader comes first and so gets the first remaining seat. Family members that no longer
    // exist are left out here and take up no seat.
    std::vector<Actor*> mourners{leader};
    for (const auto& member : leader->actorModel.familys)
        if (Actor* live = member.get()) mourners.push_back(live);
    if (mourners.size() > seats.size())
        Log::Warn("Memorial: room " + std::to_string(room.unitId) + " seats " +
                  std::to_string(seats.size()) + " of the " + std::to_string(mourners.size()) +
                  " mourners of '" + leader->gameObject().name() + "'; the others stand");

    engine::Transform& coffin = CoffinOf(corpse);
    const engine::Ref<engine::Transform> coffinRef(&coffin);
    const engine::Vector3 front = transform().forward() * 3;
    for (std::size_t j = 0; j < mourners.size() && j < seats.size(); ++j) {
        const engine::Transform* seat = seats[j].get();
        // The index moves seats and mourners on together, so an empty seat reference also leaves
        // its mourner without a place.
        if (!seat) continue;
        Actor& mourner = *mourners[j];
        // Two legs in this order: first a point 3 units from the seat along the venue's forward
        // direction, then the seat itself.
        mourner.SetPath(seat->position() + front, true, false, false, 1);
        mourner.SetPath(seat->position(), false, false, false, 1);
        const engine::Ref<Actor> who(&mourner);
        const engine::Vector3 facing = seat->eulerAngles();
        const int index = static_cast<int>(j);
        // The action runs later, when mourner or coffin may be gone, so it holds references and
        // tests them again. If only the coffin is missing, the mourner still turns and sits but
        // keeps the flower.
        mourner.action += [who, coffinRef, facing, index] {
            Actor* seated = who.get();
            if (!seated) return;
            seated->DOLocalRotate(facing);
            seated->Sit(true);
            if (engine::Transform* onto = coffinRef.get()) LayFlower(*seated, *onto, index);
        };
    }
}

// Without a door nothing happens at all: the bearers get no path and the lounge is not told about
// them.
void Memorial::SendBearersHome(Actor& corpse, const MemorialRoom& room) {
    const engine::Transform* door = room.door.get();
    if (!door) return;
    const std::vector<engine::Vector3> home = GetActorPath(2);
    std::vector<engine::Vector3> path{door->position() - transform().forward() -
                                      transform().right()};
    // The joining point needs the first point of the home path, and front() on an empty vector is
    // undefined. With an empty home path the bearers walk only to the point beside the door.
    if (!home.empty())
        path.push_back(
            ActorPath::ProjectOnPlane(door->position(), home.front(), transform().right()));
    path.insert(path.end(), home.begin(), home.end());
    corpse.actorModel.LiftersSetPath(path, "Walk", false);
    if (StaffLounge* lounge = FindVenue(&GameSceneManager::staffLounge))
        lounge->BlackMenGoHomeFromCrematorium(corpse.actorModel.lifters);
    else
        Log::Error("Memorial: no staff lounge to take the bearers of '" +
                   corpse.gameObject().name() + "'");
}

// The bonuses are applied once, and the same amount goes to the payment and to the tally. A body
// without a leader pays as non-VIP, and a room without a bar pays at the venue's position.
void Memorial::PayFarewell(const Actor& corpse, const MemorialRoom& room) {
    const Actor* leader = corpse.relatedPerson.get();
    const bool vip = leader && leader->IsVIP();
    const int amount = MemorialCharge(room.charge);
    const engine::Transform* bar = room.bar.get();
    PayServiceIncome("Memorial", bar ? bar->position() : transform().position(), amount, vip,
                     ResourcesChannel::Memorial);
    VisitTally::Served(VisitTally::Memorial, amount);
}

engine::Routine Memorial::MemorialCoroutine(engine::Ref<Actor> corpse, std::size_t roomIndex) {
    // The room is looked up by index on each use instead of being held as a pointer, since
    // memorialRooms may reallocate or shrink while the routine is suspended. After every wait,
    // corpse and room are tested again for the same reason.
    const auto room = [this, roomIndex]() -> MemorialRoom* {
        return roomIndex < memorialRooms.size() ? &memorialRooms[roomIndex] : nullptr;
    };
    // A coffin removed before the crematorium takes it leaves its room free.
    const auto release = [&room] {
        if (MemorialRoom* taken = room()) {
            taken->use = false;
            if (engine::Transform* bar = taken->bar.get()) bar->gameObject().SetActive(false);
        }
    };
    Actor* body = corpse.get();
    if (!body || !room() || !room()->coffinSeat) {
        release();
        co_return;
    }
    // Nothing waits for the mourners to arrive: they walk to their seats while the coffin already
    // glides.
    SeatMourners(*body, *room());

    const engine::Ref<engine::Transform> coffin(&CoffinOf(*body));
    const engine::Vector3 stand = room()->coffinSeat->position();
    const engine::Vector3 start = coffin->position();
    // The control point is the midpoint raised by 2: from (0, 0, 0) to a stand at (4, 0, 0) it is
    // (2, 2, 0), and the curve ends at (4, -0.5, 0).
    const engine::Vector3 control = (start + stand) * 0.5f + kGlideArc;
    const engine::Vector3 end = stand - kStandDepth;
    for (float remaining = kGlideTime; remaining > 0;) {
        co_await engine::NextFrame{};
        if (!corpse || !coffin || !room()) {
            release();
            co_return;
        }
        remaining -= engine::Time::deltaTime() * SpeedManager::serviceSpeed;
        // 1 - remaining serves as the curve parameter only because kGlideTime is 1; another
        // duration would need a division by it.
        coffin->set_position(GameUtil::Bezier(start, control, end, 1 - remaining));
    }
    // The last frame can overshoot, for example remaining -0.02 gives parameter 1.02, so both are
    // set to the exact end. The coffin is written last, so that moving the body cannot shift it if
    // it is attached there.
    corpse->transform().set_position(end);
    coffin->set_position(end);

    SendBearersHome(*corpse, *room());

    if (engine::Transform* bar = room()->bar.get()) bar->gameObject().SetActive(true);
    // Read once, so a change of the shared time affects later farewells and not this one, and the
    // fill is measured against a constant total. With a total of 0 the loop is skipped, which also
    // avoids the division by it, and payment follows at once.
    const float total = MemorialRoom::waitTime;
    room()->barProgress = 0;
    service_bar::Fill(room()->bar, 0);
    for (float remaining = total; remaining > 0;) {
        co_await engine::NextFrame{};
        // Leaving here frees the room without any payment.
        if (!corpse || !room()) {
            release();
            co_return;
        }
        remaining -=
            DirecotEffectData::TimerStep(DirecotEffectData::memorialEfficiency,
                                         engine::Time::deltaTime() * SpeedManager::serviceSpeed);
        // With a total of 10 and 4 remaining the fill is 0.6. The clamp keeps the final step,
        // where remaining drops below zero, at exactly 1.
        room()->barProgress = 1 - std::max(remaining, 0.0f) / total;
        service_bar::Fill(room()->bar, room()->barProgress);
    }
    if (engine::Transform* bar = room()->bar.get()) bar->gameObject().SetActive(false);
    // Paid before the furnace is requested, so a long wait below neither delays nor repeats the
    // income. No suspension lies between the last check and this call, so both dereferences hold.
    PayFarewell(*corpse, *room());

    bool missingFurnacesLogged = false;
    for (;;) {
        Cremation* furnaces = FindVenue(&GameSceneManager::cremation);
        // On acceptance the routine ends without release(): the room stays in use, now in the
        // crematorium's hands. Until then the coffin keeps the room occupied. The crematorium is
        // looked up anew in each round, so one that appears later is still found.
        if (furnaces && furnaces->ApplyIntoCremationRoom(*corpse, *room())) co_return;
        if (!furnaces && !missingFurnacesLogged) {
            Log::Error("Memorial: no crematorium for the coffin of '" +
                       corpse->gameObject().name() + "'");
            missingFurnacesLogged = true;
        }
        co_await engine::WaitForSeconds{kFurnaceAskInterval};
        if (!corpse || !room()) {
            release();
            co_return;
        }
    }
}
