#include "actors/actor_model.hpp"

#include <string>

#include "actors/actor.hpp"
#include "engine/log.hpp"

namespace {

void PlayCarryPose(const ActorModel::Lifters* lifters, const char* right, const char* left) {
    if (!lifters) return;
    for (std::size_t i = 0; i < lifters->size(); ++i)
        if (Actor* lifter = (*lifters)[i].get()) lifter->PlayAnimation(i < 2 ? right : left);
}

}  // namespace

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
        lifter->SetPath(points, false, false, isCollision, 1);
        if (callback) lifter->action += callback;
        if (animation.empty()) continue;
        lifter->PlayAnimation(animation);
        lifter->ShowBoxCollider();
    }
}

void ActorModel::FamilyFollow(const std::vector<engine::Vector3>& points, bool isClear,
                              bool isCollision, float bs) const {
    for (const auto& ref : familys) {
        Actor* member = ref.get();
        if (!member) continue;
        member->SetPath(points, isClear, false, isCollision, bs);
        member->StandCry(false);
        member->actorState = ActorState::Walk;
    }
}

namespace {

// Whether there is a point for every member; logs the shortfall.
bool OnePointEach(const char* operation, std::size_t points, std::size_t members) {
    if (points >= members) return true;
    engine::LogWarning(std::string("ActorModel::") + operation + ": " + std::to_string(points) +
                       " points for " + std::to_string(members) + " family members; the rest stay");
    return false;
}

}  // namespace

void ActorModel::FamilyPoint(const std::vector<engine::Vector3>& points) const {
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
    const Actor* leader = owner.get();
    if (!leader) return;
    const float leaderWeight = leader->meetWeight;
    for (std::size_t k = 0; k < familys.size(); ++k)
        if (Actor* member = familys[k].get())
            member->meetWeight = leaderWeight + 0.1f * static_cast<float>(k + 1);
}

std::vector<engine::GameObject*> ActorModel::GetAllGameObject() const {
    std::vector<engine::GameObject*> parts;
    for (const auto* part : {&characterModel, &car, &barrow, &coffin, &boneAshBox})
        if (engine::Transform* t = part->get()) parts.push_back(&t->gameObject());
    for (const auto& member : familys)
        if (Actor* a = member.get()) parts.push_back(&a->gameObject());
    return parts;
}
