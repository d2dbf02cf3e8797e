/*
 * Runs the bird, camel and penguin pools and the alligator through simulated time, looking just
 * before and just after each moment when something is due. A pool test builds an inactive template
 * and an inactive holder, fills the holder's fields, activates it, and then compares the pool's
 * live and idle counts with a launch table. It also follows the earliest copies along their route
 * until they are back in the pool. RunUntil takes absolute times, so the checkpoints within a test
 * must rise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "actors/animals/alligator.hpp"
#include "actors/animals/bird.hpp"
#include "actors/animals/bird_pool.hpp"
#include "actors/animals/camel_pool.hpp"
#include "actors/animals/penguin_pool.hpp"
#include "actors/animals/walkers.hpp"
#include "animal_fixture.hpp"
#include "engine/random.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"

namespace {

class AnimalScheduleTest : public AnimalTest {
  protected:
    // A holder that wakes once its fields are set, as scene content does.
    template <class Holder>
    static Holder& MakeHolder(const char* name) {
        engine::GameObject& holder = engine::GameObject::Create(name);
        holder.SetActive(false);
        return holder.AddComponent<Holder>();
    }
    // An inactive template: a root that the pool moves, with the animal's component on a model.
    template <class Animal>
    static engine::GameObject& Template(const char* name) {
        engine::GameObject& root = engine::GameObject::Create(name);
        engine::GameObject::Create("Model", &root.transform()).AddComponent<Animal>();
        root.SetActive(false);
        return root;
    }
    static engine::Transform& Mark(engine::Vector3 at, float yaw = 0) {
        engine::Transform& t = engine::GameObject::Create("Mark").transform();
        t.set_position(at);
        t.set_eulerAngles({0, yaw, 0});
        return t;
    }
    // The roots of the pool's copies (the template left out), in the order they were made.
    template <class Animal>
    static std::vector<engine::Ref<engine::GameObject>> Copies() {
        std::vector<engine::Ref<engine::GameObject>> out;
        // Passing true brings in inactive objects, so copies resting in the pool are found too. It
        // also brings in the template, which the name check below drops.
        for (Animal* animal : engine::FindObjectsOfType<Animal>(true)) {
            // The animal component sits on the model, so its parent is the root that the pool
            // moves.
            engine::GameObject& root = animal->transform().parent()->gameObject();
            // Held as references that turn false once the object is destroyed, which lets tests
            // tell a pooled copy from a destroyed one.
            if (root.name().ends_with("(Clone)")) out.emplace_back(&root);
        }
        return out;
    }
    // Turns an absolute time into the span still to run, in steps of 0.05 s: at 9.9 s, asking for
    // 10.2 runs 0.3 s more.
    void RunUntil(double time) { e.RunFor(time - engine::Time::time(), 0.05f); }
};

bool Near(engine::Vector3 a, engine::Vector3 b, float within = 1e-2f) {
    return engine::Vector3::Distance(a, b) < within;
}

TEST_F(AnimalScheduleTest, BirdsPerchAtStartAndFlyOverOnTwoSchedulesBackIntoThePool) {
    BirdPool& pool = MakeHolder<BirdPool>("Birds");
    pool.bird = &Template<Bird>("Crow");
    engine::Vector3 perch{40, 3, 40};
    pool.path = {&Mark(perch)};
    pool.gameObject().SetActive(true);
    e.StepFrame(0.05f);

    std::vector<engine::Ref<engine::GameObject>> perched = Copies<Bird>();
    ASSERT_EQ(perched.size(), 6u);
    for (const auto& bird : perched) {
        engine::Vector3 at = bird->transform().position();
        // Birds share the height of the perch exactly and are scattered only sideways, by up to 2
        // on x and z.
        EXPECT_EQ(at.y, perch.y);
        EXPECT_LE(std::abs(at.x - perch.x), 2);
        EXPECT_LE(std::abs(at.z - perch.z), 2);
        Bird* model = bird->GetComponentInChildren<Bird>();
        EXPECT_EQ(model->birdStatus, BirdStatus::Idle);
        EXPECT_EQ(model->path.size(), 1u);
    }

    // (time, fly-overs launched so far): both schedules at 10 s, then every 20 s and 30 s.
    const std::vector<std::pair<double, std::size_t>> launches = {
        {9.9, 0}, {10.2, 2}, {29.9, 2}, {30.2, 3}, {40.2, 4}, {50.2, 5}, {70.2, 7}};
    // The last step adds two birds because both schedules meet at 70 s: 10 + 3 × 20 and 10 + 2 ×
    // 30.
    for (auto [at, launched] : launches) {
        RunUntil(at);
        EXPECT_EQ(pool.birdPool->LiveCount(), 6 + launched) << "at " << at;
    }
    std::vector<engine::Ref<engine::GameObject>> all = Copies<Bird>();
    // Six perched birds and seven fly-overs make 13. As copies come in the order they were made,
    // indexes 6 and 7 are the pair launched at 10 s.
    ASSERT_EQ(all.size(), 13u);
    std::vector<engine::Ref<engine::GameObject>> first(all.begin() + 6, all.begin() + 8);
    std::vector<float> lanes;
    for (const auto& bird : first) {
        engine::Vector3 at = bird->transform().position();
        EXPECT_EQ(at.y, 10);
        EXPECT_EQ(at.z, std::floor(at.z));
        EXPECT_LE(at.z, 10);
        EXPECT_GE(at.z, -89);
        EXPECT_GT(at.x, 0);  // past halfway from x ≤ -100 to 150
        // The lane is kept because the bird must still be on the same z when it reaches the far
        // end.
        lanes.push_back(at.z);
    }

    RunUntil(130.9);  // 120 s of flight and a second's pause
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_TRUE(first[i]);
        EXPECT_TRUE(first[i]->activeSelf());
        EXPECT_TRUE(Near(first[i]->transform().position(), {150, 10, lanes[i]}));
    }
    RunUntil(131.4);
    for (const auto& bird : first) {
        ASSERT_TRUE(bird) << "destroyed instead of going back into the pool";
        EXPECT_FALSE(bird->activeSelf());
    }
    EXPECT_EQ(pool.birdPool->IdleCount(), 2u);
    std::size_t copies = Copies<Bird>().size();
    // Only the 20 s schedule is due at 150 s (10 + 7 × 20), and the bird launched at 30 s needs
    // until about 151 s to return. So the idle count drops by exactly one, from 2 to 1.
    RunUntil(150.2);  // the next launch takes a bird from the pool instead of a new copy
    EXPECT_EQ(pool.birdPool->IdleCount(), 1u);
    EXPECT_EQ(Copies<Bird>().size(), copies);
}

TEST_F(AnimalScheduleTest, CamelsWalkTheThreeMarksOnFourSchedulesAndGoBackIntoThePool) {
    CamelPool& pool = MakeHolder<CamelPool>("Camels");
    pool.camel = &Template<Camel>("Camel");
    engine::Vector3 mark0{0, 0, 0}, mark1{100, 0, 0}, mark2{100, 0, 40};
    // The outer marks give the camel its heading: yaw 90 at the first, which points along the walk
    // to the second, and yaw 0 at the third.
    pool.targetposition = {&Mark(mark0, 90), &Mark(mark1), &Mark(mark2, 0)};
    pool.gameObject().SetActive(true);

    const std::vector<std::pair<double, std::size_t>> launches = {{0.9, 0}, {1.2, 1},  {7.9, 1},
                                                                  {8.2, 2}, {16.2, 3}, {24.2, 4}};
    for (auto [at, launched] : launches) {
        RunUntil(at);
        EXPECT_EQ(pool.camelPool->LiveCount(), launched) << "at " << at;
    }
    engine::Ref<engine::GameObject> camel = Copies<Camel>().front();
    // The Camel component is on the model, yet its self must be the root, or the walk would move
    // the model away from its parent.
    ASSERT_TRUE(camel && camel->GetComponentInChildren<Camel>()->self == &camel->transform());
    RunUntil(101.1);  // halfway along the long walk, still facing the first mark's way
    // Launched at 1 s, the camel covers about 0.5 units a second, so the 0.1 s past the halfway
    // moment adds only 0.05, within the tolerance.
    EXPECT_TRUE(Near(camel->transform().position(), {50, 0, 0}, 0.1f));
    EXPECT_NEAR(camel->transform().eulerAngles().y, 90, 0.1f);
    RunUntil(150.9);  // the first schedule comes round again
    EXPECT_EQ(pool.camelPool->LiveCount(), 4u);
    RunUntil(151.2);
    // Five camels are out at once, since the first has not finished its route when its schedule
    // fires again 150 s after the first launch.
    EXPECT_EQ(pool.camelPool->LiveCount(), 5u);
    RunUntil(202.1);  // turning at the second mark
    EXPECT_TRUE(Near(camel->transform().position(), mark1));
    RunUntil(223.6);  // at the third mark with its heading
    EXPECT_TRUE(Near(camel->transform().position(), mark2));
    // The remainder folds a yaw just below a full turn to just below zero, so 359.95 counts as
    // -0.05 and not as far off.
    EXPECT_NEAR(std::remainder(camel->transform().eulerAngles().y, 360.0f), 0, 0.1f);
    EXPECT_TRUE(camel->activeSelf());
    RunUntil(224.5);
    ASSERT_TRUE(camel) << "destroyed instead of going back into the pool";
    EXPECT_FALSE(camel->activeSelf());
    // Just one is idle: the second camel left 7 s after the first and is still on its way.
    EXPECT_EQ(pool.camelPool->IdleCount(), 1u);
}

TEST_F(AnimalScheduleTest, PenguinsCrossOnFourSchedulesAndGoBackIntoThePool) {
    PenguinPool& pool = MakeHolder<PenguinPool>("Penguins");
    pool.penguin = &Template<Penguin>("Penguin");
    pool.gameObject().SetActive(true);

    const std::vector<std::pair<double, std::size_t>> launches = {
        {0.9, 0}, {1.2, 1}, {1.7, 2}, {2.2, 3}, {2.7, 4}, {50.9, 4}, {51.2, 5}};
    // Four penguins leave half a second apart from 1 s on; the fifth launch comes 50 s after the
    // first.
    for (auto [at, launched] : launches) {
        RunUntil(at);
        EXPECT_EQ(pool.penguinPool->LiveCount(), launched) << "at " << at;
    }
    engine::Ref<engine::GameObject> penguin = Copies<Penguin>().front();
    RunUntil(101.1);
    // The penguin goes from z -50 to 100 in about 100 s, or 1.5 units a second. Being 0.1 s past
    // halfway shifts it by 0.15, hence the wider tolerance.
    EXPECT_TRUE(Near(penguin->transform().position(), {105, 1, -50}, 0.2f));
    EXPECT_TRUE(Near(penguin->transform().forward(), {0, 0, 1}));
    RunUntil(201.6);
    EXPECT_TRUE(Near(penguin->transform().position(), {105, 1, 100}));
    EXPECT_TRUE(penguin->activeSelf());
    RunUntil(202.5);
    ASSERT_TRUE(penguin) << "destroyed instead of going back into the pool";
    EXPECT_FALSE(penguin->activeSelf());
}

TEST_F(AnimalScheduleTest, AlligatorPlaysARandomStateAfterOneSecondAndEveryThreeAfter) {
    engine::GameObject& alligator = engine::GameObject::Create("Alligator");
    engine::GameObject& model = engine::GameObject::Create("Model", &alligator.transform());
    engine::Animator& animator = AddAnimator(model, R"({"states": [{"name": "Rest"},
        {"name": "Alligator_Stand_Idle_1"}, {"name": "Alligator_Walk_Idle_1"},
        {"name": "Alligator_Walk_Idle_2"}]})");
    // The component goes on the root while the animator is on the child model, so the alligator
    // has to find it below itself.
    Alligator& idler = alligator.AddComponent<Alligator>();
    e.random().Seed(11);
    engine::Random twin(11);

    RunUntil(0.9);
    EXPECT_EQ(animator.currentState(), "Rest");
    for (double at : {1.2, 4.2, 7.2, 10.2}) {
        RunUntil(at);
        // The twin draws once per checkpoint, so the states match only if the alligator also draws
        // exactly once per change, at 1, 4, 7 and 10 s. The upper bound is exclusive: indexes run
        // from 0 to 2.
        EXPECT_EQ(animator.currentState(), idler.AniName[twin.Range(0, 3)]) << "at " << at;
    }
}

}  // namespace
