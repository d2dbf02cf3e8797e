/*
 * Gives a factory one bouquet prefab and checks what ShowFlower does with it. A model without a
 * right-hand bone gets no flower, and hiding is then harmless; a model with the bone gets a copy
 * parented to it.
 */
#include <gtest/gtest.h>

#include "actor_fixture.hpp"

namespace {

TEST(ActorFlower, BouquetGoesIntoTheRightHandOnlyWhenTheModelHasOne) {
    ActorScene scene;
    engine::GameObject& bouquet = engine::GameObject::Create("Bouquet");
    scene.factory.flowerPrefabs.emplace_back(bouquet);
    Actor& handless = scene.MakeActor({});
    handless.SetCharacterModel(engine::GameObject::Create("Model").transform(), false);
    handless.ShowFlower();
    EXPECT_FALSE(handless.actorModel.flower);
    handless.HideFlower();  // nothing to hide

    Actor& actor = scene.MakeActor({});
    engine::Transform* bone = &engine::GameObject::Create("Model").transform();
    actor.SetCharacterModel(*bone, false);
    // Each object is created under the previous bone, and `bone` then moves on to it, so the names
    // form one nested chain and `bone` ends as the hand that must hold the flower.
    for (const char* name : {"Bip002", "Bip002 Pelvis", "Bip002 Spine", "Bip002 Spine1",
                             "Bip002 Spine2", "Bip002 Neck", "Bip002 R Clavicle",
                             "Bip002 R UpperArm", "Bip002 R Forearm", "Bip002 R Hand"})
        bone = &engine::GameObject::Create(name, bone).transform();
    actor.ShowFlower();
    ASSERT_TRUE(actor.actorModel.flower);
    engine::Transform& flower = actor.actorModel.flower->transform();
    EXPECT_EQ(flower.parent(), bone);
    EXPECT_EQ(flower.localPosition(), (engine::Vector3{0.073f, 0, 0}));
    actor.HideFlower();
    EXPECT_FALSE(actor.actorModel.flower->activeSelf());
    EXPECT_TRUE(bouquet.activeSelf());  // a copy was handed out
}

}  // namespace
