#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "actors/animals/bird.hpp"
#include "animal_fixture.hpp"
#include "engine/random.hpp"
#include "engine/transform.hpp"

namespace {

// The idle clip calls the bird as it ends and loops, so it calls again every second.
constexpr const char* kBirdClips = R"({"states": [
    {"name": "idle", "length": 1, "loop": true,
     "events": [{"time": 0.9, "functionName": "OnIdleEnd"}]},
    {"name": "idle_2", "length": 1}, {"name": "fly_1", "length": 1, "loop": true}]})";

class BirdTest : public AnimalTest {
  protected:
    // A perched bird at `at`: a parent that moves, a model with the Bird and its animator.
    Bird& MakeBird(engine::Vector3 at, std::vector<engine::Vector3> perchPositions) {
        engine::GameObject& root = engine::GameObject::Create("BirdRoot");
        root.transform().set_position(at);
        engine::GameObject& model = engine::GameObject::Create("Model", &root.transform());
        AddAnimator(model, kBirdClips);
        Bird& bird = model.AddComponent<Bird>();
        for (engine::Vector3 p : perchPositions) {
            engine::GameObject& perch = engine::GameObject::Create("Perch");
            perch.transform().set_position(p);
            bird.path.emplace_back(&perch.transform());
        }
        bird.SetIdle();
        return bird;
    }
    static engine::Vector3 At(Bird& bird) { return bird.self->position(); }
};

// The first seed from 1 whose first wait, drawn as the bird draws it, lies in (above, upTo].
std::uint64_t SeedWithWait(float above, float upTo, float& wait) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random twin(seed);
        wait = twin.Range(3.0f, 20.0f);
        if (wait > above && wait <= upTo) return seed;
    }
}

TEST_F(BirdTest, NewPerchIsRedrawnWhileWithinFiveUnits) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        e.random().Seed(seed);
        Bird& bird = MakeBird({0, 0, 0}, {{1, 0, 0}, {0, 2, 3}, {20, 4, 0}, {-4.9f, 0, 0}});
        bird.ChangePerch();
        EXPECT_EQ(bird.birdStatus, BirdStatus::Fly);
        EXPECT_EQ(bird.endPoint.y, 4);
        EXPECT_LE(std::abs(bird.endPoint.x - 20), 1);
        EXPECT_LE(std::abs(bird.endPoint.z), 1);
        engine::Destroy(&bird.self->gameObject());
    }
}

TEST_F(BirdTest, WhenEveryPerchIsNearTheHundredthDrawIsTaken) {
    e.random().Seed(7);
    Bird& bird = MakeBird({0, 0, 0}, {{1, 0, 0}, {0, 0, 1}, {-1, 0, -1}});
    bird.ChangePerch();
    engine::Random twin(7);
    int index = 0;
    for (int draw = 0; draw < 100; ++draw)
        index = twin.Range(0, 3);
    float offsetX = twin.Range(-1.0f, 1.0f);
    float offsetZ = twin.Range(-1.0f, 1.0f);
    engine::Vector3 perch = bird.path[index]->position();
    EXPECT_FLOAT_EQ(bird.endPoint.x, perch.x + offsetX);
    EXPECT_FLOAT_EQ(bird.endPoint.z, perch.z + offsetZ);
    EXPECT_EQ(e.random().NextUInt64(), twin.NextUInt64());  // nothing more was drawn
}

TEST_F(BirdTest, FidgetsOnlyBeforeALongWaitAndChangesPerchWhenItEnds) {
    for (bool longWait : {true, false}) {
        SCOPED_TRACE(longWait);
        float wait = 0;
        // A short wait still long enough to look for a fidget before the perch changes.
        e.random().Seed(longWait ? SeedWithWait(10, 20, wait) : SeedWithWait(7.5f, 10, wait));
        Bird& bird = MakeBird({0, 0, 0}, {{30, 0, 0}});
        engine::Vector3 perched = At(bird);
        // The first idle clip ends at 0.9 s; its later loops must not reschedule.
        e.RunFor(0.9 + 4.9, 0.02f);
        EXPECT_EQ(At(bird), perched);
        EXPECT_EQ(bird.animator->currentState(), "idle");
        e.RunFor(2.3, 0.02f);  // the hop takes 2 s, the bob five steps of 0.05 s
        if (longWait) {
            engine::Vector3 hop = At(bird);
            EXPECT_NE(hop, perched);
            EXPECT_LE(std::abs(hop.x - perched.x), 1);
            EXPECT_LE(std::abs(hop.z - perched.z), 1);
            EXPECT_EQ(hop.y, perched.y);
            EXPECT_EQ(bird.start, hop);
            EXPECT_EQ(bird.animator->currentState(), "idle_2");
            EXPECT_NEAR(bird.transform().localPosition().y, 0.25f, 1e-5f);  // ends raised
        } else {
            EXPECT_EQ(At(bird), perched);
        }
        e.RunFor(0.9 + wait - 0.1 - (0.9 + 4.9 + 2.3), 0.02f);
        EXPECT_EQ(bird.birdStatus, BirdStatus::Idle);
        e.RunFor(0.2, 0.02f);
        EXPECT_EQ(bird.birdStatus, BirdStatus::Fly);
        EXPECT_EQ(bird.animator->currentState(), "fly_1");
        engine::Destroy(&bird.self->gameObject());
    }
}

TEST_F(BirdTest, ChangingPerchCancelsThePendingFidget) {
    float wait = 0;
    e.random().Seed(SeedWithWait(10, 20, wait));
    Bird& bird = MakeBird({0, 0, 0}, {{30, 0, 0}});
    bird.OnIdleEnd();  // fidget due in 5 s
    e.RunFor(1, 0.02f);
    bird.ChangePerch();
    e.RunFor(4.5, 0.02f);
    EXPECT_EQ(bird.birdStatus, BirdStatus::Idle);  // landed, and no hop afterwards
    EXPECT_NE(bird.animator->currentState(), "idle_2");
    EXPECT_EQ(At(bird), bird.endPoint);
}

TEST_F(BirdTest, FlightArcsOverTheCurveAndLandsOnItsEndPoint) {
    e.random().Seed(3);
    Bird& bird = MakeBird({0, 2, 0}, {{40, 2, 0}});
    bird.transform().set_localRotation(engine::Quaternion::Euler(0, 90, 0));
    bird.ChangePerch();
    EXPECT_FLOAT_EQ(bird.flyHeight, 10 + 0.01f * 40);
    float peak = 0;
    for (int frame = 0; frame < 200 && bird.birdStatus == BirdStatus::Fly; ++frame) {
        e.StepFrame(0.02f);
        peak = std::max(peak, At(bird).y);
        EXPECT_EQ(bird.transform().localRotation(), engine::Quaternion::Identity());
    }
    EXPECT_EQ(bird.birdStatus, BirdStatus::Idle);
    EXPECT_EQ(bird.animator->currentState(), "idle");
    EXPECT_EQ(At(bird), bird.endPoint);
    EXPECT_EQ(bird.endPoint.y, 2);
    EXPECT_LE(std::abs(bird.endPoint.x - 40), 1);
    EXPECT_NEAR(peak, 2 + 0.75f * bird.flyHeight, 0.1f);  // both control points at flyHeight
}

}  // namespace
