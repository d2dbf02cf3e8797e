// The archers' reload, their choice of target and the flight of each arrow with its hit, its
// burning and the pay of a sinking.

#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/time.hpp"
#include "engine/ui/image.hpp"
#include "framework/game_util.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/service_income.hpp"
#include "venues/disposal/bartizan.hpp"
#include "venues/service_bar.hpp"
#include "venues/visit_tally.hpp"

namespace {

const engine::Vector3 kArrowAbove{0, 1, 0};
constexpr float kArrowAhead = 0.5f;
const engine::Vector3 kAimAbove{0, 0.5f, 0};
constexpr float kCurveLift = 0.1f;
const engine::Vector3 kPayAbove{0, 1, 0};
constexpr float kFullFire = 1.4f;  // the fire's scale is this less the share of hp left, at most 1

// Both sides are cast because integer division would give 0 for any share below full.
float HpShare(int hp) {
    return static_cast<float>(hp) / static_cast<float>(BartizanShipSeat::maxHp);
}

engine::Image* BarImage(engine::Transform& bar, const char* name) {
    engine::Transform* child = bar.Find(name);
    engine::Image* image = child ? child->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!image) Log::Warn(std::string("Bartizan: a ship's bar has no image ") + name);
    return image;
}

// The hit shows on the ship: its fire grows with the hits, its bar turns to the camera and
// drops to the hp left.
void ShowHit(engine::Transform& ship, const BartizanShipSeat& target) {
    if (engine::Transform* fire = ship.Find("Fire")) {
        // With 5 hit points at most, 4 left give a scale of 0.6, 3 give 0.8 and 2 give 1; 1 left
        // would give 1.2 and is held at 1.
        const float scale = std::min(kFullFire - HpShare(target.hp), 1.0f);
        fire->set_localScale({scale, scale, scale});
        fire->gameObject().SetActive(true);
    }
    engine::Transform* bar = target.bar.get();
    if (!bar) return;
    if (const engine::Camera* camera = engine::Camera::main())
        bar->set_rotation(engine::Quaternion::LookRotation(-camera->transform().forward()));
    // The hit points fall when an arrow is shot, so on impact the bar also shows hits whose arrows
    // are still in the air.
    if (engine::Image* fill = BarImage(*bar, "Bar")) fill->set_fillAmount(HpShare(target.hp));
}

}  // namespace

// Reads each target's ship without a test, so it relies on Archery having first dropped the
// targets whose ship is gone.
std::shared_ptr<BartizanShipSeat> Bartizan::ChooseTarget() const {
    std::shared_ptr<BartizanShipSeat> best;
    for (const auto& target : bartizanShipSeats)
        if (!best || target->ship->position().z < best->ship->position().z) best = target;
    return best;
}

void Bartizan::Archery() {
    // A ship gone without sinking (its rite ended) is no longer a target.
    std::erase_if(bartizanShipSeats, [](const auto& target) { return !target->ship; });
    const float step = DirecotEffectData::TimerStep(DirecotEffectData::bartizanEfficiency,
                                                    engine::Time::deltaTime());
    for (std::size_t i = 0; i < bartizanSeats.size(); ++i) {
        BartizanSeat& archer = bartizanSeats[i];
        // The reload runs on below 0 while the archer waits. Shoot then sets it afresh, so waiting
        // time is not saved up for faster shots.
        archer.curFireTime -= step;
        const bool reloading = archer.curFireTime > 0;
        if (reloading && BartizanSeat::fireTime > 0) {
            // With 4 seconds between arrows and 1 left, the fill is 0.75. The test above keeps a
            // fire time of 0 out of the division.
            archer.barProgress = 1 - archer.curFireTime / BartizanSeat::fireTime;
            service_bar::Fill(archer.bar, archer.barProgress);
        }
        SetShown(archer.bar, reloading);
        // The list is checked again for each archer, because a sinking shot by an earlier one in
        // this frame may have emptied it.
        if (reloading || bartizanShipSeats.empty() || i >= ArcheryRangeMin.size()) continue;
        std::shared_ptr<BartizanShipSeat> target = ChooseTarget();
        if (!target) continue;
        // The chosen ship has the smallest z, so if it is not below this archer's line, no other
        // target is.
        if (target->ship->position().z < static_cast<float>(ArcheryRangeMin[i]))
            Shoot(archer, std::move(target));
    }
}

void Bartizan::Shoot(BartizanSeat& archer, std::shared_ptr<BartizanShipSeat> target) {
    target->hp -= 1;
    const bool sinking = target->hp <= 0;
    // A target at 0 leaves the list at once, so no further arrow is spent on it and just one shot
    // counts as the sinking one. The parameter is a shared pointer held by value, which keeps the
    // record alive for the arrow's flight after the list lets go of it.
    if (sinking)
        bartizanShipSeats.erase(
            std::remove(bartizanShipSeats.begin(), bartizanShipSeats.end(), target),
            bartizanShipSeats.end());
    if (NPC* npc = archer.archer.get()) npc->PlayAnimation("Work");
    StartCoroutine(ArcheryAnimation_(archer.id, std::move(target), sinking));
    archer.curFireTime = BartizanSeat::fireTime;
}

engine::Routine Bartizan::ArcheryAnimation_(int archerId, std::shared_ptr<BartizanShipSeat> target,
                                            bool sinkingShot) {
    // These pointers are used only before the first wait, since the archer list may change while
    // the coroutine is suspended. For the pay, the archer is looked up again by id.
    const BartizanSeat* archer = ArcherOf(archerId);
    const NPC* npc = archer ? archer->archer.get() : nullptr;
    engine::Transform* seat = archer ? archer->seat.get() : nullptr;
    if (!npc || !seat || !arrow || !target->ship) {
        Log::Warn("Bartizan: archer " + std::to_string(archerId) +
                  " has no arrow, no place or no ship to shoot at");
        co_return;
    }
    engine::GameObject& shot = engine::Instantiate(*arrow, seat);
    shot.SetActive(true);
    const engine::Ref<engine::GameObject> flying(&shot);
    const engine::Transform& from = npc->transform();
    shot.transform().set_position(from.position() + kArrowAbove + from.forward() * kArrowAhead);

    const engine::Vector3 start = shot.transform().position();
    engine::Vector3 aim = target->ship->position() + kAimAbove;
    const engine::Vector3 control =
        (start + aim) / 2 + engine::Vector3::Up() * (kCurveLift * (start + aim).Magnitude());
    // The flight time is fixed at launch: 20 units at speed 10 take 2 seconds and give a ratio of
    // 0.5, so with 1 second left the arrow is at 0.5 on the curve. At distance 0 the ratio stays 0
    // and the loop is skipped.
    float flyTime = engine::Vector3::Distance(start, target->ship->position()) / kArrowSpeed;
    const float ratio = flyTime > 0 ? 1 / flyTime : 0;
    engine::Vector3 lastPos = start;
    while (flyTime > 0) {
        flyTime -= engine::Time::deltaTime();
        // Ship and arrow can both vanish during a wait, so they are tested again before each step
        // uses them.
        if (!target->ship || !flying) {
            Log::Warn("小船消失");
            co_return;
        }
        engine::Transform& t = flying->transform();
        t.set_position(GameUtil::Bezier(start, control, aim, 1 - flyTime * ratio));
        t.LookAt(lastPos);
        lastPos = t.position();
        // The end of the curve follows the moving ship, while its start, control point and flight
        // time stay as they were at launch.
        aim = target->ship->position() + kAimAbove;
        co_await engine::NextFrame{};
    }
    engine::Transform* ship = target->ship.get();
    if (!ship || !flying) {
        Log::Warn("小船消失");
        if (flying) engine::Destroy(flying.get());
        co_return;
    }
    flying->transform().SetParent(ship);
    ShowHit(*ship, *target);

    const engine::Ref<engine::Image> red(target->bar ? BarImage(*target->bar, "RedBar") : nullptr);
    for (float barTime = kRedBarTime; barTime > 0;) {
        barTime -= engine::Time::deltaTime();
        const float c = engine::mathf::Clamp01(1 - barTime / kRedBarTime);
        // The red bar slides from the share before the hit to the share after it: from 5 to 4 hit
        // points it runs from 1 to 0.8 and stands at 0.9 after a quarter of a second.
        const float before = HpShare(target->hp + 1);
        if (engine::Image* fill = red.get())
            fill->set_fillAmount(before + c * (HpShare(target->hp) - before));
        co_await engine::NextFrame{};
        if (!target->ship) {
            Log::Warn("小船消失");
            co_return;
        }
    }
    // Reached only if the ship lasted through the flight and the red bar's slide, so the pay
    // follows both.
    if (sinkingShot) {
        SetShown(target->bar, false);
        const BartizanSeat* payer = ArcherOf(archerId);
        const Actor* crew =
            target->ship ? target->ship->gameObject().GetComponent<Actor>() : nullptr;
        const engine::Transform* bar = target->bar.get();
        const engine::Vector3 at = (bar ? bar->position() : transform().position()) + kPayAbove;
        // The archer's current charge counts, not the one at the time of the shot; an archer no
        // longer in the list gives a base of 0.
        const int amount = BartizanCharge(payer ? payer->charge : 0);
        PayServiceIncome("Bartizan", at, amount, crew && crew->IsVIP(),
                         ResourcesChannel::SaluteStand);
        VisitTally::Served(VisitTally::ArcherTower, amount);
    }
    co_await engine::NextFrame{};
}
