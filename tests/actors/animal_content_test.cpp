/*
 * Checks animal scene content in two ways: references written by name in JSON must end up pointing
 * at real objects, and random tree rotation must match a second generator given the same seed.
 * Both tests run on AnimalTest, which registers the animal types. The first also registers the
 * engine's own components, since its scene text names a ParticleSystem.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "actors/animals/bird.hpp"
#include "actors/animals/bird_pool.hpp"
#include "actors/animals/inert_holders.hpp"
#include "animal_fixture.hpp"
#include "engine/builtin_components.hpp"
#include "engine/particle_system.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"

namespace {

TEST_F(AnimalTest, AuthoredHoldersResolveTheirReferencesAndTheBirdsPerch) {
    engine::RegisterEngineComponents();
    ASSERT_TRUE(engine::LoadSceneContent(R"({"objects": [
        {"name": "W1", "position": {"x": 1, "y": 0, "z": 0}},
        {"name": "W2"}, {"name": "W3"},
        {"name": "Crow", "active": false, "children": [
            {"name": "Model", "components": [{"type": "Bird", "flySpeed": 4}]}]},
        {"name": "Birds", "components": [
            {"type": "BirdPool", "bird": "Crow", "path": ["W1", "W2"]}]},
        {"name": "House", "components": [
            {"type": "BlackHouse", "paths": [{"pathList": ["W1", "W2"]}, {"pathList": ["W3"]},
                                             {"pathList": ["W2", "W3", "W1"]}]}]},
        {"name": "Pond", "components": [{"type": "Fish", "particleSystem": ["Pond/Ripple"]}],
         "children": [{"name": "Ripple", "components": [{"type": "ParticleSystem"}]}]}
    ]})",
                                         "animals"));
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning));

    // The three path lists differ in length and order, so a mix-up between lists or entries shows:
    // the third is W2, W3, W1, which puts W1 at index 2.
    const auto& paths = engine::GameObject::Find("House")->GetComponent<BlackHouse>()->paths;
    ASSERT_EQ(paths.size(), 3u);
    ASSERT_EQ(paths[2].pathList.size(), 3u);
    EXPECT_EQ(paths[0].pathList[0]->gameObject().name(), "W1");
    EXPECT_EQ(paths[1].pathList[0]->gameObject().name(), "W3");
    EXPECT_EQ(paths[2].pathList[2]->gameObject().name(), "W1");
    const auto& ripples = engine::GameObject::Find("Pond")->GetComponent<Fish>()->particleSystem;
    ASSERT_EQ(ripples.size(), 1u);
    EXPECT_TRUE(ripples[0]);

    // The birds are counted after one frame, by which time the pool has put out its six perching
    // copies.
    e.StepFrame(0.02f);
    BirdPool* birds = engine::GameObject::Find("Birds")->GetComponent<BirdPool>();
    EXPECT_EQ(birds->birdPool->LiveCount(), 6u);
    for (Bird* bird : engine::FindObjectsOfType<Bird>()) {
        // The speed of 4 comes from the Crow template and the two path points from the BirdPool,
        // so a copy has to take values from both.
        EXPECT_EQ(bird->flySpeed, 4);
        EXPECT_EQ(bird->path.size(), 2u);
    }
}

TEST_F(AnimalTest, TreesTurnByOneRandomStepPerChildKeepingTheirTilt) {
    engine::GameObject& grove = engine::GameObject::Create("Grove");
    TreesRotation& trees = grove.AddComponent<TreesRotation>();
    for (int i = 0; i < 4; ++i)
        engine::GameObject::Create("Tree", &grove.transform())
            .transform()
            .set_localEulerAngles({10, 0, 0});
    // Seeding comes after the trees are built, so that the twin and RotateTrees start from the
    // same point in the sequence.
    e.random().Seed(5);
    engine::Random twin(5);
    float r1 = twin.Range(0.0f, 360.0f);
    float r2 = twin.Range(0.0f, 360.0f);
    trees.RotateTrees();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Two draws serve the whole grove: with r1 = 30 and r2 = 100 the trees get yaws of 30,
        // 130, 230 and 330, each keeping its tilt of 10.
        engine::Quaternion expected = engine::Quaternion::Euler(10, r1 + r2 * i, 0);
        // Comparing rotations by the angle between them makes full turns harmless; a yaw of 630 is
        // the same as 270.
        EXPECT_NEAR(
            engine::Quaternion::Angle(grove.transform().GetChild(i)->localRotation(), expected), 0,
            0.05f);
    }
}

}  // namespace
