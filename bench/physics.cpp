// Trigger detection for 2,000 trigger colliders per fixed step (all, a fifth or none of them
// moving), and one ray cast among them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace {

struct Lcg {
    std::uint32_t state = 12345;
    float Next() {  // 0..1
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// 2,000 actors of about one unit on a 150 x 150 ground, half boxes and half spheres, all
// triggers, as walking customers are.
struct Crowd {
    engine::Engine engine;
    std::vector<engine::Transform*> movers;
    std::vector<engine::Vector3> velocity;
    Lcg random;

    Crowd() {
        for (int i = 0; i < 2000; ++i) {
            engine::GameObject& go = engine::GameObject::Create("actor");
            go.set_layer(9);
            go.transform().set_position({random.Next() * 150, 0, random.Next() * 150});
            if (i % 2) {
                auto& box = go.AddComponent<engine::BoxCollider>();
                box.set_size({0.8f, 0.8f, 0.8f});
                box.set_isTrigger(true);
            } else {
                auto& sphere = go.AddComponent<engine::SphereCollider>();
                sphere.set_radius(0.5f);
                sphere.set_isTrigger(true);
            }
            movers.push_back(&go.transform());
            velocity.push_back({random.Next() - 0.5f, 0, random.Next() - 0.5f});
        }
    }
    // Moves every `every`-th actor.
    void Move(std::size_t every = 1) {
        for (std::size_t i = 0; i < movers.size(); i += every)
            movers[i]->set_position(movers[i]->position() + velocity[i] * 0.1f);
    }
};

void BM_TriggerStepWithTwoThousandMovingColliders(benchmark::State& state) {
    Crowd crowd;
    auto& world = crowd.engine.Subsystem<engine::PhysicsWorld>();
    world.Step();
    for (auto _ : state) {
        state.PauseTiming();
        crowd.Move();
        state.ResumeTiming();
        world.Step();
    }
}
BENCHMARK(BM_TriggerStepWithTwoThousandMovingColliders)->Unit(benchmark::kMicrosecond);

// The same crowd with one actor in five moving, as in a world where most colliders stand still.
void BM_TriggerStepWithAFifthMoving(benchmark::State& state) {
    Crowd crowd;
    auto& world = crowd.engine.Subsystem<engine::PhysicsWorld>();
    world.Step();
    for (auto _ : state) {
        state.PauseTiming();
        crowd.Move(5);
        state.ResumeTiming();
        world.Step();
    }
}
BENCHMARK(BM_TriggerStepWithAFifthMoving)->Unit(benchmark::kMicrosecond);

// A step in which nothing moved since the last, as the later fixed steps of a frame are.
void BM_TriggerStepWithNothingMoving(benchmark::State& state) {
    Crowd crowd;
    auto& world = crowd.engine.Subsystem<engine::PhysicsWorld>();
    world.Step();
    for (auto _ : state)
        world.Step();
}
BENCHMARK(BM_TriggerStepWithNothingMoving)->Unit(benchmark::kMicrosecond);

void BM_RaycastAmongTwoThousandColliders(benchmark::State& state) {
    Crowd crowd;
    crowd.engine.Subsystem<engine::PhysicsWorld>().Step();
    std::vector<engine::Ray> rays;
    for (int i = 0; i < 256; ++i) {
        // A tap from a camera above the ground looking down at 45 degrees.
        engine::Vector3 target(crowd.random.Next() * 150, 0, crowd.random.Next() * 150);
        rays.emplace_back(target + engine::Vector3(0, 12, -12), engine::Vector3(0, -1, 1));
    }
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(rays[i++ % rays.size()], hit, 500, 1 << 9);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAmongTwoThousandColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
