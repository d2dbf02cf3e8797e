// Worlds of moving people. One iteration is one frame of 20 ms, so each includes one fixed step
// with its trigger reports.
//
// BM_ActorsFrame: plain customers, each looping a square waypoint route on a colliding path,
// with a new route given by its arrival callback, giving way to the lighter ones it touches; on a
// ground that grows with their number, so a step in size measures the size alone (the counter
// overlaps_per_actor shows the crowding).
// BM_CustomerFlowFrame: the shipped templates as the venues use them: visitors who drive the
// first side of their square in their car and walk the rest with two family members behind
// them, and staff (one in ten) walking their own squares.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "actors/actor_car.hpp"
#include "actors/actor_types.hpp"
#include "actors/npc.hpp"
#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene_loader.hpp"
#include "progression/direcot_effect_data.hpp"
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

// The walkers' ground: 37.5 units a side at 200 walkers, growing with the square root of their
// number so that every size has the same crowding. Each starts at a corner drawn from the ground
// less its route's side, so its whole route lies on the ground.
constexpr float kGroundSideAt200 = 37.5f;
constexpr float kRouteSide = 4;

float GroundSide(int count) {
    return kGroundSideAt200 * std::sqrt(static_cast<float>(count) / 200.0f);
}

struct Walkers {
    engine::Engine engine;
    std::vector<Actor*> actors;

    explicit Walkers(int count) {
        engine::GameObject::Create("Factory").AddComponent<Factory>();
        Lcg random;
        const float corners = GroundSide(count) - kRouteSide;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& go = engine::GameObject::Create("Customer");
            go.set_tag("actor");
            const engine::Vector3 corner{random.Next() * corners, 0, random.Next() * corners};
            go.transform().set_position(corner);
            go.AddComponent<engine::BoxCollider>().set_isTrigger(true);
            Actor& actor = go.AddComponent<Actor>();
            actor.meetWeight = static_cast<float>(i);
            GiveRoute(actor, corner);
            actors.push_back(&actor);
        }
        for (int i = 0; i < 50; ++i)
            engine.StepFrame(0.02f);
    }

    // How many other walkers the unit box of each walker touches now, on average.
    double OverlapsPerActor() const {
        engine::Physics::SyncTransforms();
        std::size_t touching = 0;
        for (const Actor* actor : actors)
            touching += engine::Physics::OverlapBox(actor->transform().position(),
                                                    engine::Vector3{0.5f, 0.5f, 0.5f})
                            .size() -
                        1;  // itself
        return static_cast<double>(touching) / static_cast<double>(actors.size());
    }
};

// The crowding is sampled every half second of game, untimed, and averaged.
void BM_ActorsFrame(benchmark::State& state) {
    constexpr int kFramesPerSample = 25;
    Walkers world(static_cast<int>(state.range(0)));
    double overlaps = 0;
    int frames = 0, samples = 0;
    for (auto _ : state) {
        world.engine.StepFrame(0.02f);
        if (++frames % kFramesPerSample) continue;
        state.PauseTiming();
        overlaps += world.OverlapsPerActor();
        ++samples;
        state.ResumeTiming();
    }
    state.counters["overlaps_per_actor"] = samples ? overlaps / samples : 0;
}
// The same five seconds of game at every size: the walkers who give way bunch up as time goes on,
// so a size timed over more frames would meet more often.
BENCHMARK(BM_ActorsFrame)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Iterations(250)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The visitor drives the first side (his car follows and bobs), then walks the other three with
// his family following; on arrival he starts again.
void GiveFamilyRoute(Actor& visitor, engine::Vector3 corner) {
    visitor.SetPath(corner + engine::Vector3{6, 0, 0}, true, true, true);
    visitor.SetPath({corner + engine::Vector3{6, 0, 6}, corner + engine::Vector3{0, 0, 6}, corner},
                    false, false, true);
    visitor.actorModel.FamilyFollow(
        {corner + engine::Vector3{6, 0, 6}, corner + engine::Vector3{0, 0, 6}, corner}, true, true,
        1);
    engine::Ref<Actor> self(visitor);
    visitor.action += [self, corner] {
        if (Actor* a = self.get()) GiveFamilyRoute(*a, corner);
    };
}

void GiveStaffRoute(NPC& npc, engine::Vector3 corner) {
    npc.SetPath({corner + engine::Vector3{3, 0, 0}, corner + engine::Vector3{3, 0, 3},
                 corner + engine::Vector3{0, 0, 3}, corner},
                true);
    engine::Ref<NPC> self(npc);
    npc.action += [self, corner] {
        if (NPC* n = self.get()) GiveStaffRoute(*n, corner);
    };
}

struct CustomerFlow {
    engine::Engine engine;

    explicit CustomerFlow(int count) {
        engine::RegisterEngineComponents();
        RegisterActorTypes();
        DirecotEffectData::Init({});
        Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
        factory.visitorActor = engine::InstantiatePrefab("Prefabs/Actors/Visitor");
        factory.visitorActor->SetActive(false);
        for (const char* model : {"Customer_01", "Customer_02", "Customer_03"}) {
            engine::GameObject* figure = engine::InstantiatePrefab(
                std::string("Asset/Placeholders/Model/NewCustomer/") + model);
            figure->SetActive(false);
            factory.variant.emplace_back(*figure);
            factory.variantCame.push_back(true);
        }
        Lcg random;
        // The same crowding at every size: the ground grows with the number of people.
        const float side = 40 * std::sqrt(static_cast<float>(count) / 200.0f);
        const int staff = count / 10;
        for (int i = 0; i < staff; ++i) {
            NPC& npc = *engine::InstantiatePrefab("Prefabs/Staff/Director")->GetComponent<NPC>();
            const engine::Vector3 corner{random.Next() * side, 0, random.Next() * side};
            npc.transform().set_position(corner);
            GiveStaffRoute(npc, corner);
        }
        for (int i = 0; i < (count - staff) / 3; ++i) {
            Actor& visitor =
                *engine::InstantiatePrefab("Prefabs/Actors/Visitor")->GetComponent<Actor>();
            const engine::Vector3 corner{random.Next() * side, 0, random.Next() * side};
            visitor.transform().set_position(corner);
            visitor.meetWeight = static_cast<float>(i + 1);
            visitor.SetCharacterModel(
                engine::Instantiate(*factory.variant[static_cast<std::size_t>(i % 3)].get())
                    .transform(),
                false);
            visitor.actorModel.characterModel->gameObject().SetActive(true);
            visitor.ModelIndex = i % 3;
            engine::GameObject* car = engine::InstantiatePrefab("Prefabs/Vehicles/Car_1");
            visitor.actorModel.car = &car->transform();
            visitor.actorCar = car->GetComponent<ActorCar>();
            visitor.actorModel.AddFamily(visitor, 2, false);
            visitor.actorModel.ShowFamily(visitor, true, {-1, 0, 0});
            GiveFamilyRoute(visitor, corner);
        }
        for (int i = 0; i < 50; ++i)
            engine.StepFrame(0.02f);
    }
};

void BM_CustomerFlowFrame(benchmark::State& state) {
    CustomerFlow world(static_cast<int>(state.range(0)));
    for (auto _ : state)
        world.engine.StepFrame(0.02f);
}
BENCHMARK(BM_CustomerFlowFrame)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
