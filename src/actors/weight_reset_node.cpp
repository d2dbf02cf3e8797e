/*
 * Tests tag, Actor component and Visitor type in turn, and raises the number only past all three:
 * from 1, two visitors get 1 and 2.
 */
#include "actors/weight_reset_node.hpp"

#include "actors/actor.hpp"
#include "engine/physics/collider.hpp"
#include "game/layer.hpp"

void WeightResetNode::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(Tag::ACTOR)) return;
    Actor* actor = other.gameObject().GetComponent<Actor>();
    if (!actor || actor->actorType != ActorType::Visitor) return;
    actor->meetWeight = static_cast<float>(weight);
    actor->actorModel.ResetFamilyWeight();
    ++weight;
}
