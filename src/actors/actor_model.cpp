/*
 * Passes one actor's orders on to its followers by walking two lists, the shared bearers and the
 * family, and skipping references that no longer resolve. Orders take effect at once or are added
 * to a follower's arrival callbacks, to run when it next arrives. ShowCoffin has to come first for
 * bearers, since it is what adopts their list, and AddFamily fills the family list that the family
 * operations walk. A follower's index in its list decides its weight, its place in a line and the
 * point it is sent to.
 */
#include "actors/actor_model.hpp"

#include <string>

#include "actors/actor.hpp"
#include "actors/actor_templates.hpp"
#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace {

// The side follows the list index, so a bearer that is gone still uses up its place: without
// bearer 1, bearer 2 stays on the left.
void PlayCarryPose(const ActorModel::Lifters* lifters, const char* right, const char* left) {
    if (!lifters) return;
    for (std::size_t i = 0; i < lifters->size(); ++i)
        if (Actor* lifter = (*lifters)[i].get()) lifter->PlayAnimation(i < 2 ? right : left);
}

}  // namespace

void ActorModel::ShowCoffin(const std::shared_ptr<Lifters>& given) {
    if (engine::Transform* c = coffin.get()) c->gameObject().SetActive(true);
    if (!given) {
        engine::LogWarning("ActorModel::ShowCoffin: 黑衣人赋值为null");
    } else {
        // The list is shared, not copied, so later changes its other holders make to it show here
        // too. SeatLifters then works on the held list, which it reads without a null check, so it
        // must be called only once lifters is set.
        if (!lifters) lifters = given;
        SeatLifters();
    }
    // Runs without a given list too: bearers held from an earlier call take the idle pose again,
    // and with none held nothing happens. It follows the seating, which re-reads each bearer's
    // animator.
    LifterIdleWithLift();
}

void ActorModel::SeatLifters() const {
    // The owner here is the corpse and its relatedPerson the visitor. Without an owner no bearer
    // is seated; without a visitor the weights start from 0.
    Actor* corpse = owner.get();
    if (!corpse) return;
    const Actor* visitor = corpse->relatedPerson.get();
    const float visitorWeight = visitor ? visitor->meetWeight : 0;
    engine::Transform& body = corpse->transform();
    engine::Transform* slots = body.childCount() > 1 ? body.GetChild(1) : nullptr;
    for (std::size_t i = 0; i < lifters->size(); ++i) {
        Actor* lifter = (*lifters)[i].get();
        if (!lifter) continue;
        if (slots && static_cast<int>(i) < slots->childCount()) {
            engine::Transform& bearer = lifter->transform();
            // The bearer takes on the slot as its parent, and the zeroed local position and angles
            // then put it exactly on the slot, facing as the slot does.
            bearer.SetParent(slots->GetChild(static_cast<int>(i)), false);
            bearer.set_localPosition(engine::Vector3::Zero());
            bearer.set_localEulerAngles(engine::Vector3::Zero());
        } else {
            // A bearer without a slot keeps its parent and place, but still gets the animator,
            // weight and clearing below.
            engine::LogWarning("ActorModel::ShowCoffin: '" + body.gameObject().name() +
                               "' has no bearer slot " + std::to_string(i));
        }
        engine::Transform& self = lifter->transform();
        if (self.childCount() > 0)
            lifter->animator = self.GetChild(0)->gameObject().GetComponent<engine::Animator>();
        // With a visitor of weight 2 the bearers weigh 2.5, 2.6, 2.7 and so on. The heavier of two
        // touching actors stops, so bearers give way to the visitor and to the bearers before
        // them. Members of a family he leads weigh 2.1, 2.2 and up, so the first four stay lighter
        // than every bearer.
        lifter->meetWeight = visitorWeight + 0.5f + 0.1f * static_cast<float>(i);
        // Drops what an earlier errand left, so that its route and arrival callbacks do not carry
        // on under the coffin.
        lifter->PathClear();
        lifter->ActionClear();
    }
}

void ActorModel::HideCoffin() const {
    if (engine::Transform* c = coffin.get()) c->gameObject().SetActive(false);
}

void ActorModel::HideLifter(bool now) const {
    if (!lifters) return;
    for (const auto& ref : *lifters) {
        Actor* lifter = ref.get();
        if (!lifter) continue;
        if (now) {
            lifter->gameObject().SetActive(false);
            continue;
        }
        // Added behind the callbacks already waiting, and dropped if the bearer's callbacks are
        // cleared before it arrives. The lambda holds the reference and resolves it only on
        // arrival, because the bearer may be destroyed in the meantime.
        lifter->action += [ref] {
            if (Actor* l = ref.get()) l->gameObject().SetActive(false);
        };
    }
}

void ActorModel::SetLifterAcotrDemand(AcotrDemand demand) const {
    if (!lifters) return;
    for (const auto& ref : *lifters)
        if (Actor* lifter = ref.get()) lifter->actorDemand = demand;
}

void ActorModel::SetAnimatorSpeed(float speed) const {
    if (!lifters) return;
    for (const auto& ref : *lifters) {
        Actor* lifter = ref.get();
        if (!lifter) continue;
        engine::Transform& self = lifter->transform();
        if (self.childCount() > 0)
            lifter->animator = self.GetChild(0)->gameObject().GetComponent<engine::Animator>();
        // This is the base value; ActorData::AnimatorSpeed still multiplies it by the global
        // factors.
        lifter->animatorSpeed = speed;
    }
}

void ActorModel::LifterIdleWithLift() const {
    PlayCarryPose(lifters.get(), "LiftCoffinRight", "LiftCoffinLeft");
}

void ActorModel::LifterWalkWithLift() const {
    PlayCarryPose(lifters.get(), "LiftCoffinWalkRight", "LiftCoffinWalkLeft");
}

void ActorModel::LiftersSetPath(const std::vector<engine::Vector3>& points,
                                std::string_view animation, bool isCollision,
                                const CallBack<>& callback) const {
    if (!lifters) return;
    for (const auto& ref : *lifters) {
        Actor* lifter = ref.get();
        if (!lifter) continue;
        // The first false keeps the route the bearer already has, so these points follow it.
        lifter->SetPath(points, false, false, isCollision, 1);
        if (callback) lifter->action += callback;
        // Skips the collider as well as the pose: a call without an animation name leaves both as
        // they were.
        if (animation.empty()) continue;
        lifter->PlayAnimation(animation);
        lifter->ShowBoxCollider();
    }
}

void ActorModel::AddFamily(Actor& leader, int count, bool vip) {
    ActorTemplates* templates = engine::FindObjectOfType<ActorTemplates>();
    if (!templates) {
        engine::LogWarning("ActorModel::AddFamily: no spawner for the family of '" +
                           leader.gameObject().name() + "'");
        return;
    }
    // The leader's model index is passed so that the members look different from him.
    const std::vector<Actor*> made = vip ? templates->GetVipVisitors(leader.ModelIndex, count)
                                         : templates->GetVisitors(leader.ModelIndex, count);
    for (std::size_t k = 0; k < made.size(); ++k) {
        Actor& member = *made[k];
        // Members stay hidden until ShowFamily, so a family can be made before its leader is on
        // view.
        member.gameObject().SetActive(false);
        // A leader of weight 1 gets members of 1.1, 1.2 and so on: each gives way to him and to
        // the members before it. The weight is computed once, so a later change of his needs
        // ResetFamilyWeight.
        member.meetWeight = leader.meetWeight + 0.1f * static_cast<float>(k + 1);
        member.gameObject().set_name(leader.gameObject().name() + "_family_" + std::to_string(k));
        member.leader = leader;
        member.actorType = ActorType::Faimly;
        // Also a single copy; FaimlySpeed passes on later changes.
        member.walkSpeed = leader.walkSpeed;
        familys.emplace_back(member);
    }
}

void ActorModel::ShowFamily(const Actor& leader, bool lineUp, engine::Vector3 direction) const {
    const engine::Vector3 start = leader.transform().position();
    for (std::size_t k = 0; k < familys.size(); ++k) {
        Actor* member = familys[k].get();
        if (!member) continue;
        member->gameObject().SetActive(true);
        // With the leader at x = 10 and direction (-1, 0, 0), members stand at x = 9.6, 9.2, 8.8.
        // A destroyed member leaves its gap open. Without lineUp the members appear wherever they
        // were last put.
        if (lineUp)
            member->transform().set_position(start +
                                             direction * (0.4f * static_cast<float>(k + 1)));
    }
}

void ActorModel::HideFamily() const {
    for (const auto& ref : familys)
        if (Actor* member = ref.get()) member->gameObject().SetActive(false);
}

void ActorModel::SetParentFamily(engine::Transform& parent) const {
    for (const auto& ref : familys)
        if (Actor* member = ref.get()) member->transform().SetParent(&parent, false);
}

void ActorModel::FamilyDOLocalRotate(engine::Vector3 eulerAngles) const {
    for (const auto& ref : familys)
        if (Actor* member = ref.get()) member->DOLocalRotate(eulerAngles);
}

void ActorModel::OnEachMembersNextArrival(std::function<void(Actor&)> step) const {
    for (const auto& ref : familys) {
        Actor* member = ref.get();
        if (!member) continue;
        // The callback outlives this call, so it holds its own copies of the reference and the
        // step. Steps add up: two orders given before one arrival both run, in the order given.
        member->action += [ref, step] {
            if (Actor* m = ref.get()) step(*m);
        };
    }
}

void ActorModel::FamilySit(engine::Vector3 eulerAngles) const {
    OnEachMembersNextArrival([eulerAngles](Actor& m) {
        m.DOLocalRotate(eulerAngles);
        // Set on arrival and not when the order is given, so the member keeps its walking state on
        // the way to the seat.
        m.actorState = ActorState::Sit;
    });
}

void ActorModel::FamilySit(bool isSit) const {
    // Unlike the overload with angles, this one neither turns the member nor sets actorState
    // itself.
    OnEachMembersNextArrival([isSit](Actor& m) { m.Sit(isSit); });
}

void ActorModel::FamilyWorship(engine::Vector3 eulerAngles) const {
    OnEachMembersNextArrival([eulerAngles](Actor& m) {
        m.DOLocalRotate(eulerAngles);
        m.actorState = ActorState::Wait;
        m.StandCry(true);
    });
}

void ActorModel::FaimlyPlayAnimation(std::string_view state) const {
    for (const auto& ref : familys)
        if (Actor* member = ref.get()) member->PlayAnimation(state);
}

void ActorModel::FaimlyPathClear() const {
    for (const auto& ref : familys)
        if (Actor* member = ref.get()) member->PathClear();
}

void ActorModel::FaimlyActionClear() const {
    for (const auto& ref : familys)
        if (Actor* member = ref.get()) member->ActionClear();
}

void ActorModel::FaimlySpeed(float speed) const {
    // Changes walkSpeed alone; ActorData::Speed works from speed, so this call does not by itself
    // alter the current pace.
    for (const auto& ref : familys)
        if (Actor* member = ref.get()) member->walkSpeed = speed;
}

void ActorModel::FaimlyOpenCollider() const {
    for (const auto& ref : familys)
        if (Actor* member = ref.get()) member->OpenCollider();
}

void ActorModel::FaimlyShowFlower() const {
    for (const auto& ref : familys)
        if (Actor* member = ref.get()) member->ShowFlower();
}

void ActorModel::FaimlyHideFlower() const {
    for (const auto& ref : familys)
        if (Actor* member = ref.get()) member->HideFlower();
}

void ActorModel::FamilyFollow(const std::vector<engine::Vector3>& points, bool isClear,
                              bool isCollision, float bs) const {
    for (const auto& ref : familys) {
        Actor* member = ref.get();
        if (!member) continue;
        member->SetPath(points, isClear, false, isCollision, bs);
        // Undoes what FamilyWorship set on arrival, the crying and the Wait state, so the member
        // does not walk on as a mourner.
        member->StandCry(false);
        member->actorState = ActorState::Walk;
    }
}

namespace {

// Whether there is a point for every member; logs the shortfall.
bool OnePointEach(const char* operation, std::size_t points, std::size_t members) {
    // Surplus points are no shortfall and go unused without a log line.
    if (points >= members) return true;
    engine::LogWarning(std::string("ActorModel::") + operation + ": " + std::to_string(points) +
                       " points for " + std::to_string(members) + " family members; the rest stay");
    return false;
}

}  // namespace

void ActorModel::FamilyPoint(const std::vector<engine::Vector3>& points) const {
    // Called only for its warning; the loop bound does the limiting. With five members and three
    // points, members 0 to 2 walk and 3 and 4 stay. A destroyed member's point is left unused, not
    // handed to the next.
    OnePointEach("FamilyPoint", points.size(), familys.size());
    for (std::size_t k = 0; k < familys.size() && k < points.size(); ++k)
        if (Actor* member = familys[k].get()) member->SetPath(points[k], true, false, false, 1);
}

void ActorModel::SetFamilyPosition(const std::vector<engine::Vector3>& points) const {
    OnePointEach("SetFamilyPosition", points.size(), familys.size());
    for (std::size_t k = 0; k < familys.size() && k < points.size(); ++k)
        if (Actor* member = familys[k].get()) member->transform().set_position(points[k]);
}

void ActorModel::FaimlyClick() const {
    for (const auto& ref : familys)
        if (Actor* member = ref.get()) member->Clicked();
}

void ActorModel::ResetFamilyWeight() const {
    // The leader is taken from owner, not passed in as for AddFamily, so without a live owner the
    // weights stay as they are.
    const Actor* leader = owner.get();
    if (!leader) return;
    const float leaderWeight = leader->meetWeight;
    for (std::size_t k = 0; k < familys.size(); ++k)
        if (Actor* member = familys[k].get())
            member->meetWeight = leaderWeight + 0.1f * static_cast<float>(k + 1);
}

std::vector<engine::GameObject*> ActorModel::GetAllGameObject() const {
    std::vector<engine::GameObject*> parts;
    // Unset or destroyed parts are left out, so a position in the result does not tell which part
    // it is. The flower and the bearers are not included, while hidden family members are.
    for (const auto* part : {&characterModel, &car, &barrow, &coffin, &boneAshBox})
        if (engine::Transform* t = part->get()) parts.push_back(&t->gameObject());
    for (const auto& member : familys)
        if (Actor* a = member.get()) parts.push_back(&a->gameObject());
    return parts;
}
