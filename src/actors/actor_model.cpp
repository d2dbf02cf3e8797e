#include "actors/actor_model.hpp"

#include "actors/actor.hpp"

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
