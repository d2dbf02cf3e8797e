// A world of walking customers: each loops a square waypoint route on a colliding path, with a
// new route given by its arrival callback, and gives way to the lighter ones it touches. One
// iteration is one frame of 20 ms, so each includes one fixed step with its trigger reports.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "actors/actor.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "venues/arrival/factory.hpp"

namespace {

struct Lcg {
    std::uint32_t state = 12345;
    float Next() {  // 0..1
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

void GiveRoute(Actor& actor, engine::Vector3 corner) {
    actor.SetPath({corner + engine::Vector3{4, 0, 0}, corner + engine::Vector3{4, 0, 4},
                   corner + engine::Vector3{0, 0, 4}, corner},
                  true, false, true);
    engine::Ref<Actor> self(actor);
    actor.action += [self, corner] {
        if (Actor* a = self.get()) GiveRoute(*a, corner);
    };
}

struct Walkers {
    engine::Engine engine;

    explicit Walkers(int count) {
        engine::GameObject::Create("Factory").AddComponent<Factory>();
        Lcg random;
        const float side = 3.5f * static_cast<float>(count) / 200.0f + 30;  // a similar density
        for (int i = 0; i < count; ++i) {
            engine::GameObject& go = engine::GameObject::Create("Customer");
            go.set_tag("actor");
            const engine::Vector3 corner{random.Next() * side, 0, random.Next() * side};
            go.transform().set_position(corner);
            go.AddComponent<engine::BoxCollider>().set_isTrigger(true);
            Actor& actor = go.AddComponent<Actor>();
            actor.meetWeight = static_cast<float>(i);
            GiveRoute(actor, corner);
        }
        for (int i = 0; i < 50; ++i)
            engine.StepFrame(0.02f);
    }
};

void BM_ActorsFrame(benchmark::State& state) {
    Walkers world(static_cast<int>(state.range(0)));
    for (auto _ : state)
        world.engine.StepFrame(0.02f);
}
BENCHMARK(BM_ActorsFrame)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
