/*
 * Drives a particle system through short runs of engine time and checks what can be read from it
 * afterwards: particle counts, state flags and calls of the stopped callback. The fixture builds
 * an engine, one object and a system with round numbers, so each expected count can be worked out
 * by hand from rate, lifetime and cycle. Tests change settings, call Play, Stop, Emit, Clear or
 * Simulate, let frames pass through Run and then compare. A second system on a child object shows
 * which calls reach down the hierarchy.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.hpp"
#include "engine/particle_system.hpp"

using namespace engine;

namespace {

// 8 particles a second living 1 s, over one 2 s cycle; frames of 0.125 s keep the sums exact.
struct ParticleFixture {
    // Members are initialized in the order they are declared: the engine must exist before the
    // object is created, and the object before Make adds the system to it.
    Engine engine;
    GameObject& object = GameObject::Create("Smoke");
    ParticleSystem& system = Make(object);
    int stoppedCalls = 0;

    // Set up while the object is inactive, so the system does not play on awake.
    static ParticleSystem& Make(GameObject& object) {
        object.SetActive(false);
        auto& s = object.AddComponent<ParticleSystem>();
        s.duration = 2;
        s.loop = false;
        s.startLifetime = 1;
        s.rateOverTime = 8;
        s.playOnAwake = false;
        object.SetActive(true);
        return s;
    }
    ParticleFixture() {
        // The callback holds this fixture's address, so a fixture must stay where it was built.
        system.stopped = [this] { ++stoppedCalls; };
    }
    void Run(double seconds) { engine.RunFor(seconds, 0.125f); }
};

TEST(ParticleSystem, CountsFollowEmissionAndLifetimes) {
    ParticleFixture f;
    f.system.Play();
    // Counts at the end of each stretch. By 1.5 s twelve particles were emitted and the four from
    // the first half second have died, which leaves 8. Emission ends at 2 s, so at 2.5 s the four
    // born after 1.5 s remain, and at 3 s none. The system counts as playing until the last one
    // dies, not just until emission ends.
    const struct {
        double at;
        int count;
        bool playing;
    } timeline[] = {{0.5, 4, true}, {1.0, 8, true}, {1.5, 8, true},
                    {2.0, 8, true}, {2.5, 4, true}, {3.0, 0, false}};
    double now = 0;
    for (const auto& point : timeline) {
        f.Run(point.at - now);
        now = point.at;
        SCOPED_TRACE(point.at);
        EXPECT_EQ(f.system.particleCount(), point.count);
        EXPECT_EQ(f.system.isPlaying(), point.playing);
        EXPECT_EQ(f.system.IsAlive(), point.count > 0);
    }
    EXPECT_FALSE(f.system.isEmitting());
    EXPECT_EQ(f.stoppedCalls, 1);
}

TEST(ParticleSystem, DelayBurstsAndLooping) {
    ParticleFixture f;
    f.system.startDelay = 0.5f;
    f.system.loop = true;
    f.system.rateOverTime = 0;
    // The first 0.5 s is delay, so burst times count from there. After 2.625 s in total the second
    // cycle is 0.125 s old: its opening burst gives 5, and the 2 from 1.5 s into the first cycle
    // live on until 2.5 s.
    f.system.bursts = {{0, 5}, {1.5f, 2}};
    f.system.Play();
    f.Run(0.5);
    EXPECT_EQ(f.system.particleCount(), 0);
    f.Run(0.125);
    EXPECT_EQ(f.system.particleCount(), 5);
    f.Run(1.5);  // 1.625 s into the cycle: the first burst has died, the second lives
    EXPECT_EQ(f.system.particleCount(), 2);
    f.Run(0.5);  // the next cycle starts with a burst again
    EXPECT_EQ(f.system.particleCount(), 5 + 2);
    EXPECT_TRUE(f.system.isPlaying());
    EXPECT_EQ(f.stoppedCalls, 0);
}

TEST(ParticleSystem, StopClearEmitAndCap) {
    ParticleFixture f;
    f.system.loop = true;
    f.system.Play();
    f.Run(0.5);
    // A plain Stop ends emission but lets living particles finish. The stopped callback waits for
    // the last of them, born at 0.5 s and gone at 1.5 s.
    f.system.Stop();
    EXPECT_FALSE(f.system.isPlaying());
    EXPECT_TRUE(f.system.IsAlive());
    f.Run(0.5);
    EXPECT_EQ(f.system.particleCount(), 4);  // the four emitted before the stop still live
    EXPECT_EQ(f.stoppedCalls, 0);
    f.Run(0.5);
    EXPECT_TRUE(f.system.isStopped());
    EXPECT_EQ(f.stoppedCalls, 1);

    f.system.maxParticles = 10;
    f.system.Emit(25);  // emitting works on a stopped system, up to the cap
    EXPECT_EQ(f.system.particleCount(), 10);
    f.Run(0.5);
    EXPECT_EQ(f.system.particleCount(), 10);
    f.system.Clear();
    EXPECT_FALSE(f.system.IsAlive());

    f.system.Play();
    f.Run(0.5);
    // Clearing while stopping leaves nothing to wait for, so the callback comes within this call.
    // The total of 2 also shows that Emit and Clear on the stopped system reported nothing.
    f.system.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(f.system.particleCount(), 0);
    EXPECT_EQ(f.stoppedCalls, 2);
}

TEST(ParticleSystem, ChildrenFollowTheParent) {
    ParticleFixture f;
    GameObject& child = GameObject::Create("Sparks", &f.object.transform());
    ParticleSystem& sparks = ParticleFixture::Make(child);
    f.system.Play();
    EXPECT_TRUE(sparks.isPlaying());
    f.Run(0.5);
    EXPECT_EQ(sparks.particleCount(), 4);
    // Passing false keeps the call to this system; Play and Clear reach the child by default, and
    // so does IsAlive.
    f.system.Stop(false);
    EXPECT_TRUE(sparks.isEmitting());
    f.system.Clear();
    EXPECT_EQ(sparks.particleCount(), 0);
    EXPECT_TRUE(f.system.IsAlive());  // the child still emits
    EXPECT_FALSE(f.system.IsAlive(false));
}

TEST(ParticleSystem, AStoppedCallbackMayDestroyItsObjectOrAChildSystem) {
    const struct {
        const char* name;
        bool destroysItsOwnObject;
        std::function<void(ParticleSystem&)> act;
    } cases[] = {
        {"stopping with the children; the callback destroys the child", false,
         [](ParticleSystem& s) {
             s.Play();
             s.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
         }},
        {"simulating past the end; the callback destroys its own object", true,
         [](ParticleSystem& s) {
             s.rateOverTime = 0;
             s.Simulate(3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleFixture f;
        GameObject& child = GameObject::Create("Sparks", &f.object.transform());
        ParticleFixture::Make(child);
        const Ref<GameObject> doomed(c.destroysItsOwnObject ? &f.object : &child);
        // The count goes up before the destroy, since in the second case the system holding this
        // callback goes with its object.
        f.system.stopped = [&f, doomed] {
            ++f.stoppedCalls;
            f.engine.DestroyImmediate(doomed.get());
        };
        c.act(f.system);
        EXPECT_EQ(f.stoppedCalls, 1);
        EXPECT_FALSE(doomed);
        f.Run(0.5);
    }
}

TEST(ParticleSystem, SimulateAdvancesAtOnceAndPauses) {
    ParticleFixture f;
    // Twelve emitted, four expired: 8 remain. Paused there, a further second of frames changes
    // nothing.
    f.system.Simulate(1.5f);
    EXPECT_EQ(f.system.particleCount(), 8);
    EXPECT_FLOAT_EQ(f.system.time(), 1.5f);
    EXPECT_TRUE(f.system.isPaused());
    f.Run(1);
    EXPECT_EQ(f.system.particleCount(), 8);
    f.system.Play();  // resumes where it was: the cycle ends at 2 s
    f.Run(1);
    EXPECT_EQ(f.system.particleCount(), 4);
    f.system.Simulate(0.25f);  // restarts by default
    EXPECT_EQ(f.system.particleCount(), 2);
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhereTheyWereEmitted) {
    ParticleFixture f;
    f.system.simulationSpace = ParticleSystemSimulationSpace::World;
    f.object.transform().set_position({1, 0, 0});
    f.system.Emit(1);
    f.object.transform().set_position({5, 0, 0});
    f.system.Emit(1);
    // No frame ran since the emits, so both positions are those at birth, in order of emission.
    ASSERT_EQ(f.system.particleCount(), 2);
    EXPECT_EQ(f.system.particles()[0].position, (Vector3{1, 0, 0}));
    EXPECT_EQ(f.system.particles()[1].position, (Vector3{5, 0, 0}));
}

}  // namespace
