/*
 * Places colliders in small scenes, steps the engine and checks which ones the ray and overlap
 * queries find and which trigger reports arrive, in what order. Listeners on the objects write
 * each report as a line into a shared log, which a test empties between steps so that it sees the
 * reports of one stretch only. Later tests disable, destroy, move or pause colliders from inside a
 * report, where order matters most. The broadest ones compare the usual fast path with a plain
 * check of every collider or pair, using pseudo-random but repeatable scenes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace engine {
namespace {

// Writes every trigger report its object receives into a shared log.
class TriggerLog : public Component {
  public:
    // Lines start with the label, else with the object's name.
    explicit TriggerLog(std::vector<std::string>& log, std::string label = "")
        : log_(log), label_(std::move(label)) {}
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

  private:
    // Builds lines such as "mover enter wall": the listener first, then the report, then the other
    // side. Tests compare these texts exactly and some split them at the spaces, so the three-part
    // form must stay.
    void Write(const char* what, Collider& other) {
        log_.push_back((label_.empty() ? gameObject().name() : label_) + " " + what + " " +
                       other.gameObject().name());
    }
    // Refers to a vector owned by the test, which has to be there for every report this component
    // may still receive.
    std::vector<std::string>& log_;
    std::string label_;
};

class PhysicsTest : public ::testing::Test {
  protected:
    // The log is added after the collider, and tests add further components after the log. That
    // order matters, because the components of an object hear a report in the order they were
    // added. The order in which objects are created matters too: it decides which pair, and which
    // side of a pair, is reported first.
    GameObject& Sphere(const std::string& name, Vector3 at, float radius, bool trigger,
                       int layer = 0) {
        GameObject& go = GameObject::Create(name);
        go.transform().set_position(at);
        go.set_layer(layer);
        auto& c = go.AddComponent<SphereCollider>();
        c.set_radius(radius);
        c.set_isTrigger(trigger);
        go.AddComponent<TriggerLog>(log);
        return go;
    }
    // Takes full edge lengths, so a size of 1 reaches 0.5 to each side of the centre. The collider
    // is solid; a pair with it reports only if the other side is a trigger.
    GameObject& Box(const std::string& name, Vector3 at, Vector3 size, int layer = 0) {
        GameObject& go = GameObject::Create(name);
        go.transform().set_position(at);
        go.set_layer(layer);
        go.AddComponent<BoxCollider>().set_size(size);
        go.AddComponent<TriggerLog>(log);
        return go;
    }
    // One frame of exactly one fixed step.
    void Step() { engine.StepFrame(0.02f); }
    // Hands out the collected lines and leaves the same vector empty in place, so the references
    // held by the listeners stay valid.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    Engine engine;
    // Declared after the engine and so destroyed before it. This relies on an engine sending no
    // reports while it shuts down, which PhysicsShutdownTest checks.
    std::vector<std::string> log;
};

TEST_F(PhysicsTest, RaycastFindsTheNearestHitOfTheMaskWithinTheDistance) {
    Box("near", {0, 0, 5}, {1, 1, 1}, 9);
    Box("far", {0, 0, 10}, {1, 1, 1}, 10);
    Sphere("behind", {0, 0, -5}, 0.5f, false, 9);
    // The ray runs along positive z, so "behind" at z = -5 can never be hit. The near box has its
    // front face at 5 - 0.5 = 4.5, and the normal there points back at the origin, hence z = -1.
    const Ray ray({0, 0, 0}, Vector3::Forward());

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-5f);

    // Bit n of the mask admits layer n. With only bit 10 set the ray passes through the near box
    // on layer 9; with bit 11 there is nothing to hit at all.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, 1 << 10));
    EXPECT_EQ(hit.collider->gameObject().name(), "far");
    EXPECT_FALSE(Physics::Raycast(ray, hit, 9, 1 << 10));  // the far box starts at 9.5
    EXPECT_FALSE(Physics::Raycast(ray, hit, 100, 1 << 11));

    auto all = Physics::RaycastAll(ray, 100);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject().name(), "near");
    EXPECT_EQ(all[1].collider->gameObject().name(), "far");
}

TEST_F(PhysicsTest, RaycastHitsEachShapeWhereItsSurfaceIs) {
    struct Case {
        const char* name;
        Vector3 origin, direction;
        float distance;  // -1: no hit
    };
    GameObject& capsule = GameObject::Create("capsule");
    capsule.transform().set_position({20, 0, 0});
    capsule.AddComponent<CapsuleCollider>();  // radius 0.5, height 2, upright
    GameObject& turned = Box("turned", {-20, 0, 0}, {2, 2, 2});
    turned.transform().set_eulerAngles({0, 45, 0});
    Sphere("ball", {0, 0, 20}, 2, false);
    // Expected distances follow from the surfaces. The capsule's side lies 0.5 before its axis: 10
    // - 0.5 = 9.5. Its top is at half the height, y = 1, so a ray from y = 10 travels 9, and one
    // at y = 1.6 passes over it. The box has half size 1 and shows an edge after its 45 degree
    // turn, √2 before the centre, about 8.586 from the origin. The ball begins at 20 - 2 = 18. A
    // ray that starts inside a shape does not hit it.
    const Case cases[] = {
        {"capsule side", {20, 0, -10}, {0, 0, 1}, 9.5f},
        {"capsule top cap", {20, 10, 0}, {0, -1, 0}, 9.0f},
        {"capsule miss above", {20, 1.6f, -10}, {0, 0, 1}, -1},
        {"turned box corner", {-20, 0, -10}, {0, 0, 1}, 10 - std::sqrt(2.0f)},
        {"ball", {0, 0, 0}, {0, 0, 1}, 18},
        {"inside the ball", {0, 0, 20}, {0, 0, 1}, -1},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool found = Physics::Raycast(Ray(c.origin, c.direction), hit, 100);
        if (c.distance < 0) {
            EXPECT_FALSE(found) << c.name;
        } else {
            // An assert, because the distance below means something only when a hit was found.
            ASSERT_TRUE(found) << c.name;
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        }
    }
}

TEST_F(PhysicsTest, OverlapQueriesReturnTheTouchingCollidersOfTheMask) {
    Sphere("a", {0, 0, 0}, 1, false, 1);
    Box("b", {3, 0, 0}, {2, 2, 2}, 2);
    Sphere("c", {10, 0, 0}, 1, false, 1);
    // Keeps the order of the query's answer, so the comparisons check order as well as content.
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs)
            out.push_back(c->gameObject().name());
        return out;
    };
    // The query sphere spans x from 0.5 to 2.5. It reaches into "a", which ends at 1, and into
    // "b", which begins at 2. The mask with bit 2 then leaves just "b".
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0, 0}, 1)), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0, 0}, 1, 1 << 2)),
              (std::vector<std::string>{"b"}));
    // OverlapBox takes half extents, unlike set_size, which takes whole edges.
    EXPECT_EQ(names(Physics::OverlapBox({10, 0, 0}, {0.5f, 0.5f, 0.5f})),
              (std::vector<std::string>{"c"}));
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitOncePerFixedStep) {
    GameObject& mover = Sphere("mover", {-3, 0, 0}, 0.5f, true);
    Box("wall", {0, 0, 0}, {1, 1, 1});
    Step();
    EXPECT_TRUE(Take().empty());
    // Radius 0.5 plus half the wall's width makes contact at a distance of 1. So -3 is clear, -0.8
    // enters, 0.2 still overlaps and is a stay although the mover has moved, and 3 leaves.
    mover.transform().set_position({-0.8f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"mover enter wall", "wall enter mover"}));
    mover.transform().set_position({0.2f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"mover stay wall", "wall stay mover"}));
    engine.StepFrame(0.04f);  // two fixed steps
    // Two steps, each with one stay for either side.
    EXPECT_EQ(Take().size(), 4u);
    mover.transform().set_position({3, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"mover exit wall", "wall exit mover"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, ReportsComeInTheOrderOfTheColliderPairs) {
    GameObject& zone = Sphere("zone", {0, 0, 0}, 5, true);
    Sphere("first", {1, 0, 0}, 0.5f, false);
    Sphere("second", {-1, 0, 0}, 0.5f, false);
    Sphere("far", {20, 0, 0}, 0.5f, false);
    (void)zone;
    Step();
    // Pairs come in the order their colliders were created, and within a pair the earlier one
    // hears first. The spheres "first" and "second" are both solid, so they would not report to
    // each other even if they touched.
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone enter first", "first enter zone",
                                                "zone enter second", "second enter zone"}));
}

TEST_F(PhysicsTest, OnlyPairsWithATriggerOnCollidingLayersReport) {
    Sphere("solid a", {0, 0, 0}, 1, false);
    Sphere("solid b", {0.5f, 0, 0}, 1, false);
    Sphere("trigger", {10, 0, 0}, 1, true, 8);
    Sphere("ignored", {10.5f, 0, 0}, 1, false, 9);
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped: the setting holds for a pair of layers, whichever is named
    // first.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Step();
    EXPECT_TRUE(Take().empty());
    Physics::IgnoreLayerCollision(8, 9, false);
    Step();
    // The pair overlapped all along, so lifting the rule yields a fresh enter for each side. The
    // two solids, which overlap as well, still add nothing.
    EXPECT_EQ(Take().size(), 2u);
}

TEST_F(PhysicsTest, ALayerOrTriggerFlagChangedWhileNothingMovesIsSeenAtTheNextStep) {
    GameObject& trigger = Sphere("trigger", {0, 0, 0}, 1, true, 8);
    GameObject& solid = Sphere("solid", {0.5f, 0, 0}, 1, false, 9);
    // Layers 8 and 10 ignore each other while 8 and 9 collide, so switching the solid between 9
    // and 10 ends and restarts the overlap without any motion.
    Physics::IgnoreLayerCollision(8, 10);
    Step();
    Take();
    // One step plus a frame of 0.08 s, which holds four more. A change must be noticed in the
    // first of them and reported once: an exit gives exactly two lines over all five steps, while
    // an enter is followed by stays, which is why those checks look at the front line only.
    const auto stepAndTake = [&] {
        Step();  // of five steps, as at ten frames a second
        engine.StepFrame(0.08f);
        return Take();
    };
    solid.set_layer(10);
    EXPECT_EQ(stepAndTake(),
              (std::vector<std::string>{"trigger exit solid", "solid exit trigger"}));
    solid.set_layer(9);
    EXPECT_EQ(stepAndTake().front(), "trigger enter solid");
    // With the flag cleared both sides are solid, and a pair without a trigger has no reports, so
    // the overlap ends as if they had parted.
    trigger.GetComponent<SphereCollider>()->set_isTrigger(false);
    EXPECT_EQ(stepAndTake(),
              (std::vector<std::string>{"trigger exit solid", "solid exit trigger"}));
    trigger.GetComponent<SphereCollider>()->set_isTrigger(true);
    EXPECT_EQ(stepAndTake().front(), "trigger enter solid");
}

TEST_F(PhysicsTest, ADisabledColliderEndsItsOverlapsAndTakesNoPart) {
    GameObject& mover = Sphere("mover", {0, 0, 0}, 0.5f, true);
    Box("wall", {0, 0, 0}, {1, 1, 1});
    Step();
    Take();
    auto* collider = mover.GetComponent<SphereCollider>();
    collider->set_enabled(false);
    // Disabling sends the exits at once, before any step, and here the other side hears first, the
    // reverse of the order a step uses for this pair.
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall exit mover", "mover exit wall"}));
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 1u);  // the wall only
    collider->set_enabled(true);
    // Enabling is different from disabling: the enters wait for this step.
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"mover enter wall", "wall enter mover"}));
}

TEST_F(PhysicsTest, AnObjectDestroyedInsideATriggerEndsItsOverlap) {
    Sphere("zone", {0, 0, 0}, 2, true);
    GameObject& visitor = Sphere("visitor", {0, 0, 0}, 0.5f, false);
    Sphere("stayer", {1, 0, 0}, 0.5f, false);
    Step();
    Take();
    Destroy(&visitor);
    Step();  // the visitor goes at the end of this frame
    auto log1 = Take();
    // Looked up rather than compared as a whole, because the visitor still exists while this
    // frame's fixed step runs and stays are logged before the exit.
    EXPECT_NE(std::find(log1.begin(), log1.end(), "zone exit visitor"), log1.end());
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone stay stayer", "stayer stay zone"}));
    // The ray comes down through the place the visitor had, 0.2 from its centre and so inside its
    // radius of 0.5. Had its volume been left behind, it would be hit.
    for (const RaycastHit& hit : Physics::RaycastAll(Ray({0, 5, 0.2f}, Vector3::Down())))
        EXPECT_NE(hit.collider->gameObject().name(), "visitor");
}

TEST_F(PhysicsTest, ShapesOverlapWhereTheirSurfacesMeet) {
    struct Case {
        const char* name;
        Vector3 spherePosition;
        bool overlaps;
    };
    GameObject& capsule = GameObject::Create("capsule");
    auto& c = capsule.AddComponent<CapsuleCollider>();
    c.set_direction(0);  // along x: from -1 to 1, radius 0.5
    c.set_isTrigger(true);
    // The query sphere has radius 0.5 like the capsule, so they touch up to 1 from the capsule's
    // inner segment. Along x, the cap ends at 1 and the sphere adds 0.5, which puts the limit at
    // 1.5, between 1.4 and 1.6.
    const Case cases[] = {
        {"beside the middle", {0, 0.9f, 0}, true},
        {"off the middle", {0, 1.1f, 0}, false},
        {"at the end cap", {1.4f, 0, 0}, true},
        {"past the end cap", {1.6f, 0, 0}, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(!Physics::OverlapSphere(k.spherePosition, 0.5f).empty(), k.overlaps) << k.name;
    GameObject& box = Box("box", {0, 0, 0}, {1, 1, 1});
    box.transform().set_position({0, 0, 1.4f});
    // Makes the move visible to queries without a step. At z = 1.4 the box begins at 0.9, clear of
    // the capsule, which reaches 0.5, so the small query box finds the box alone.
    Physics::SyncTransforms();
    EXPECT_EQ(Physics::OverlapBox({0, 0, 1.4f}, {0.1f, 0.1f, 0.1f}).size(), 1u);
    box.transform().set_position({0, 0, 0.9f});
    Step();
    // At z = 0.9 the box begins at 0.4, inside the capsule. This is an enter although the box was
    // created in the middle of the capsule, since no step ran while it was there. The capsule
    // carries no log, so just one line appears.
    EXPECT_EQ(Take(), (std::vector<std::string>{"box enter capsule"}));
}

// Boxes turned only about the vertical axis take a shorter test, which must answer as the
// general one does, touching faces included.
TEST(UprightBoxTest, TouchingAndNearMissesAnswerAsTheGeneralTest) {
    struct Case {
        const char* name;
        float yawA, yawB;
        Vector3 halfB, centerB;  // A is a unit cube at the origin
        bool overlaps;
    };
    const Vector3 half{0.5f, 0.5f, 0.5f};
    // A unit cube's corner lies √0.5, about 0.7071, from its vertical axis, so contact comes at
    // about 1.2071 between the centres.
    const float diagonal = 0.5f + std::sqrt(0.5f);  // a corner of B turned 45 degrees on A's face
    // In the cases turned by 30 degrees the centre of B lies along A's own turned x axis: (0.866,
    // 0, -0.5) has length 1, which is 0.5 + 0.5, so the faces touch, while the next case is about
    // 1.001 away. A quarter turn swaps the reach of B along x and z: with halves of 1 and 0.5 it
    // reaches 0.5 along x, touching at 1, and 1 along z, so 1.501 is just beyond the contact at
    // 1.5.
    const Case cases[] = {
        {"faces touching along x", 0, 0, half, {1, 0, 0}, true},
        {"faces touching along z", 0, 0, half, {0, 0, -1}, true},
        {"standing on top", 0, 0, half, {0.3f, 1, 0.2f}, true},
        {"a hair apart", 0, 0, half, {1.001f, 0, 0}, false},
        {"a hair above", 0, 0, half, {0, 1.001f, 0}, false},
        {"a hair into", 0, 0, half, {0.999f, 0, 0}, true},
        {"both turned, faces touching", 30, 30, half, {0.8660254f, 0, -0.5f}, true},
        {"both turned, a hair apart", 30, 30, half, {0.8669f, 0, -0.5005f}, false},
        {"corner on a face", 0, 45, half, {diagonal, 0, 0}, true},
        {"corner a hair off a face", 0, 45, half, {diagonal + 1e-3f, 0, 0}, false},
        {"corner a hair into a face", 0, 45, half, {diagonal - 1e-3f, 0, 0}, true},
        {"corner a hair off a corner", 45, 45, half, {std::sqrt(2.0f) + 1e-3f, 0, 0}, false},
        {"turned a quarter, faces touching", 0, 90, {1, 0.5f, 0.5f}, {1, 0, 0}, true},
        {"turned a quarter, a hair apart", 0, 90, {1, 0.5f, 0.5f}, {0, 0, 1.501f}, false},
        {"far apart", 10, 70, half, {5, 0, 3}, false},
        {"deep inside", 10, 70, {2, 0.1f, 0.3f}, {0.2f, 0.1f, -0.4f}, true},
    };
    for (const Case& k : cases) {
        const auto a = physics::WorldShape::Box({}, Quaternion::Euler(0, k.yawA, 0), half);
        const auto b =
            physics::WorldShape::Box(k.centerB, Quaternion::Euler(0, k.yawB, 0), k.halfB);
        // The general test is held to the expected answer too, so a failure shows which of the two
        // is off. Intersects is asked both ways round because swapping the shapes must not change
        // the answer.
        EXPECT_EQ(physics::OrientedBoxesIntersect(a, b), k.overlaps) << k.name;
        EXPECT_EQ(physics::Intersects(a, b), k.overlaps) << k.name;
        EXPECT_EQ(physics::Intersects(b, a), k.overlaps) << k.name;
    }
}

TEST(UprightBoxTest, AgreesWithTheGeneralTestAroundTheContact) {
    std::uint32_t seed = 7;
    // A fixed seed repeats the same scenes at each run. Unsigned arithmetic wraps, and the shift
    // keeps the upper 24 bits, which a float holds exactly, so the result lies in [0, 1) and never
    // rounds up to 1.
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    // Along a random direction, the distance at which the general test stops finding an overlap,
    // and then steps either side of it from a millionth to a hundredth.
    const float steps[] = {0, 1e-7f, 1e-6f, 1e-5f, 5e-5f, 1e-4f, 2e-4f, 1e-3f, 1e-2f};
    int mismatches = 0;
    for (int n = 0; n < 2000; ++n) {
        // Mixes in the angles where faces are parallel, which random turns would almost never
        // give. With n = 12 neither box is turned, with n = 3 both share one random yaw, and with
        // n = 5 they differ by a quarter turn.
        const float yawA = n % 4 == 0 ? 0 : next() * 360;
        const float yawB = n % 3 == 0 ? yawA : n % 5 == 0 ? yawA + 90 : next() * 360;
        const Vector3 halfA{0.1f + next() * 2, 0.1f + next() * 2, 0.1f + next() * 2};
        const Vector3 halfB{0.1f + next() * 2, 0.1f + next() * 2, 0.1f + next() * 2};
        const Vector3 from{next() * 20 - 10, next() * 4 - 2, next() * 20 - 10};
        // Odd rounds move B level, so contact is on the sides; even ones also let it part upwards
        // or downwards. The braces evaluate their values from left to right, which keeps the draws
        // in a fixed order.
        Vector3 direction{next() - 0.5f, n % 2 ? 0 : next() - 0.5f, next() - 0.5f};
        direction = direction.Normalized();
        const auto a = physics::WorldShape::Box(from, Quaternion::Euler(0, yawA, 0), halfA);
        auto at = [&](float s) {
            return physics::WorldShape::Box(from + direction * s, Quaternion::Euler(0, yawB, 0),
                                            halfB);
        };
        // Search bounds: at 0 the boxes share a centre and overlap, and at 20 they are apart,
        // since no half extent exceeds 2.1. The loop keeps that true of both ends.
        float in = 0, out = 20;
        // Sixty halvings are more than a float can resolve, so the two ends finish as neighbouring
        // values around the contact.
        for (int i = 0; i < 60; ++i) {
            const float mid = (in + out) / 2;
            (physics::OrientedBoxesIntersect(a, at(mid)) ? in : out) = mid;
        }
        for (float step : steps)
            for (float s : {in * (1 - step), in * (1 + step), out * (1 - step), out * (1 + step)}) {
                const auto b = at(s);
                // The comparison adds 1 for a disagreement and 0 otherwise. Counting gives one
                // total for some seventy thousand comparisons instead of a message for each.
                mismatches += physics::Intersects(a, b) != physics::OrientedBoxesIntersect(a, b);
            }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(PhysicsShutdownTest, AnEngineThatShutsDownReportsNoExits) {
    // Lives outside the block so that it can be read after the engine is gone. The two enters must
    // still be its whole content then, although both triggers overlapped at shutdown.
    std::vector<std::string> log;
    {
        Engine engine;
        for (const char* name : {"a", "b"}) {
            GameObject& go = GameObject::Create(name);
            go.AddComponent<SphereCollider>().set_isTrigger(true);
            go.AddComponent<TriggerLog>(log);
        }
        engine.StepFrame(0.02f);
        EXPECT_EQ(log.size(), 2u);
    }
    EXPECT_EQ(log.size(), 2u);
}

// A collider's volume follows every change of its transform's world placement, also one made
// through an ancestor, and is taken afresh at the next fixed step.
TEST(PhysicsChangeTrackingTest, AChangeOfAnAncestorMovesTheCollidersVolume) {
    struct Case {
        const char* what;
        Vector3 local;  // the collider's object below its parent
        // A plain function pointer, so the lambdas in the table cannot capture anything and get
        // each transform as an argument.
        void (*change)(Transform& grandparent, Transform& parent, Transform& child,
                       Transform& elsewhere);
    };
    // Each change brings the mover to x = 10, where the wall is, by touching something other than
    // its own position. Scaling the parent by 5 turns a local 2 into 10. The quarter turn about y
    // carries a local z of 10 onto x. In the last case SetParent with false keeps the local
    // position, so the mover takes the place of its new parent at 10.
    const Case cases[] = {
        {"parent moved",
         {0, 0, 0},
         [](Transform&, Transform& p, Transform&, Transform&) {
             p.set_position({10, 0, 0});
         }},
        {"parent scaled",
         {2, 0, 0},
         [](Transform&, Transform& p, Transform&, Transform&) {
             p.set_localScale({5, 5, 5});
         }},
        {"parent rotated",
         {0, 0, 10},
         [](Transform&, Transform& p, Transform&, Transform&) {
             p.set_rotation(Quaternion::Euler(0, 90, 0));
         }},
        {"grandparent moved",
         {0, 0, 0},
         [](Transform& g, Transform&, Transform&, Transform&) {
             g.set_localPosition({10, 0, 0});
         }},
        {"reparented in place",
         {0, 0, 0},
         [](Transform&, Transform&, Transform& c, Transform& e) { c.SetParent(&e, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the engine so that it outlives the listeners, which refer to it.
        std::vector<std::string> log;
        Engine engine;
        GameObject& grandparent = GameObject::Create("grandparent");
        GameObject& parent = GameObject::Create("parent", &grandparent.transform());
        GameObject& elsewhere = GameObject::Create("elsewhere");
        elsewhere.transform().set_position({10, 0, 0});
        GameObject& mover = GameObject::Create("mover", &parent.transform());
        mover.transform().set_localPosition(c.local);
        mover.AddComponent<SphereCollider>().set_isTrigger(true);
        mover.AddComponent<TriggerLog>(log);
        GameObject& wall = GameObject::Create("wall");
        wall.transform().set_position({10, 0, 0});
        wall.AddComponent<BoxCollider>();
        engine.StepFrame(0.02f);
        // The step before the change matters: it makes the engine take the volume at the old place
        // first, so the enter below can come only from noticing the change.
        EXPECT_TRUE(log.empty());
        c.change(grandparent.transform(), parent.transform(), mover.transform(),
                 elsewhere.transform());
        engine.StepFrame(0.02f);
        EXPECT_EQ(log, (std::vector<std::string>{"mover enter wall"}));
        // The query must see the moved volume as well: the mover and the wall.
        EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 0.1f).size(), 2u);
    }
}

TEST_F(PhysicsTest, AVolumeMovedInsideAReportIsTakenAtTheNextStep) {
    // On entering, the visitor moves its cart (its parent), and itself with it, out of the zone.
    struct Cart : Component {
        // Needs a parent, so the visitor is put under the cart before any step runs.
        void OnTriggerEnter(Collider&) override { transform().parent()->set_position({20, 0, 0}); }
    };
    Sphere("zone", {0, 0, 0}, 1, true);
    GameObject& cart = GameObject::Create("cart");
    GameObject& visitor = Sphere("visitor", {0.5f, 0, 0}, 0.5f, false);
    visitor.transform().SetParent(&cart.transform());
    // Added after the visitor's log, so the enter is logged before the cart moves.
    visitor.AddComponent<Cart>();
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone enter visitor", "visitor enter zone"}));
    Step();
    // The move takes the visitor to x = 20.5 during the first step, yet that step sends no exit.
    // The volume is taken again when the next one begins, and both sides hear the exit there.
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone exit visitor", "visitor exit zone"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

// The grid must find what looking at every collider finds, also after colliders moved (which the
// grid follows without being laid out afresh), left and joined a few at a time.
TEST_F(PhysicsTest, GridQueriesAgreeWithCheckingEveryCollider) {
    std::uint32_t seed = 99;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<Collider*> all;
    // Cycles through box, sphere and capsule by i. Only the spheres are triggers, which decides
    // the pairs counted at the end. Every collider is also kept in `all`, the list that the plain
    // checks walk through.
    auto make = [&](int i) {
        GameObject& go = GameObject::Create("collider");
        go.transform().set_position({next() * 60 - 30, next() * 6 - 3, next() * 60 - 30});
        go.transform().set_eulerAngles({next() * 90, next() * 90, 0});
        if (i % 3 == 0) {
            auto& b = go.AddComponent<BoxCollider>();
            b.set_size({0.2f + next() * 3, 0.2f + next() * 3, 0.2f + next() * 3});
            all.push_back(&b);
        } else if (i % 3 == 1) {
            auto& c = go.AddComponent<SphereCollider>();
            // One sphere in ten, i = 1, 31, 61 and so on, may have a radius of up to 20, wide
            // enough to reach over much of the scene.
            c.set_radius(0.1f + next() * (i % 30 == 1 ? 20 : 1.5f));  // a few big ones
            c.set_isTrigger(true);
            all.push_back(&c);
        } else {
            auto& c = go.AddComponent<CapsuleCollider>();
            c.set_radius(0.2f + next());
            c.set_height(1 + next() * 4);
            all.push_back(&c);
        }
    };
    for (int i = 0; i < 300; ++i)
        make(i);
    auto check = [&](int round) {
        for (int r = 0; r < 200; ++r) {
            const Ray ray({next() * 80 - 40, next() * 20 - 10, next() * 80 - 40},
                          {next() - 0.5f, next() - 0.5f, next() - 0.5f});
            // Starts at the query's limit and shrinks with each hit, so a later collider counts
            // only if it is nearer. If it is still 60 afterwards nothing was hit, which is what
            // `found` is compared with.
            float nearest = 60;
            for (Collider* c : all)
                if (auto h = c->enabled() ? physics::Raycast(c->ShapeInWorld(), ray, nearest)
                                          : std::nullopt)
                    nearest = h->distance;
            RaycastHit hit;
            const bool found = Physics::Raycast(ray, hit, 60);
            ASSERT_EQ(found, nearest < 60) << "round " << round << " ray " << r;
            if (found) {
                EXPECT_FLOAT_EQ(hit.distance, nearest) << "round " << round << " ray " << r;
            }
            const Vector3 center{next() * 60 - 30, next() * 6 - 3, next() * 60 - 30};
            const Vector3 half{next() * 4, next() * 4, next() * 4};
            // The same centre and half extents as the query below, as an unturned shape, so that
            // the plain count and OverlapBox answer the same question.
            const auto box = physics::WorldShape::Box(center, Quaternion::Identity(), half);
            std::size_t touching = 0;
            for (Collider* c : all)
                touching += c->enabled() && physics::Intersects(c->ShapeInWorld(), box);
            EXPECT_EQ(Physics::OverlapBox(center, half).size(), touching)
                << "round " << round << " box " << r;
        }
    };
    // The first check of a round sees what the previous round toggled and added, the second sees
    // moves alone. With 300 colliders, every 17th means 18 of them move, and every 61st, from an
    // offset that grows with the round, means about five are toggled.
    for (int round = 0; round < 6; ++round) {
        check(round);
        for (std::size_t k = 0; k < all.size(); k += 17)
            all[k]->transform().set_position(all[k]->transform().position() +
                                             Vector3(next() * 4 - 2, 0, next() * 4 - 2));
        // Needed before the queries below, because no step runs in this loop and the moves would
        // otherwise not have reached the grid.
        Physics::SyncTransforms();
        check(round);  // moved only
        for (std::size_t k = static_cast<std::size_t>(round); k < all.size(); k += 61)
            all[k]->set_enabled(!all[k]->enabled());
        make(round);
        Physics::SyncTransforms();
    }

    // The same conditions a step applies: both enabled, at least one a trigger, shapes
    // intersecting. All objects are on the default layer, so layers play no part.
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (all[i]->enabled() && all[j]->enabled() &&
                (all[i]->isTrigger() || all[j]->isTrigger()) &&
                physics::Intersects(all[i]->ShapeInWorld(), all[j]->ShapeInWorld()))
                ++pairs;
    std::size_t enters = 0;
    struct Count : Component {
        // One counter shared by all the components, set right after each is added and before the
        // step that uses it.
        std::size_t* enters;
        void OnTriggerEnter(Collider&) override { ++*enters; }
    };
    for (Collider* c : all)
        c->gameObject().AddComponent<Count>().enters = &enters;
    Step();
    // No step ran earlier in this test, so every overlapping pair enters now, and each side hears
    // it once.
    EXPECT_EQ(enters, 2 * pairs);
}

// A zone many cells wide is kept out of the cells, and found only by what lies within its reach
// as it is now: moved, it leaves the colliders where it was and meets those where it went, and a
// collider that then walks into it is seen.
TEST_F(PhysicsTest, ALargeZoneFindsTheCollidersWhereItIsAfterItMoves) {
    std::vector<GameObject*> spheres;
    for (int i = 0; i < 20; ++i)
        spheres.push_back(
            &Sphere("s" + std::to_string(i), {3.0f * static_cast<float>(i), 0, 0}, 0.5f, true));
    // Half the size is 10, so the zone covers x from -10 to 10. Sphere s3 at 9 is inside, while s4
    // at 12 begins at 11.5 and is out. The zone is solid and the spheres are the triggers.
    GameObject& zone = Box("zone", {0, 0, 0}, {20, 2, 20});
    // Keeps the zone's own enters and exits and drops its stays and whatever the spheres logged.
    // Taking the log also empties it for the next step.
    const auto zoneLines = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : Take())
            if (line.starts_with("zone ") && !line.starts_with("zone stay")) lines.push_back(line);
        return lines;
    };
    Step();
    EXPECT_EQ(zoneLines(), (std::vector<std::string>{"zone enter s0", "zone enter s1",
                                                     "zone enter s2", "zone enter s3"}));
    // The zone now covers 20 to 40. Sphere s6 ends at 18.5 and s14 begins at 41.5, so s7 to s13
    // are inside. The exits of this step come before its enters.
    zone.transform().set_position({30, 0, 0});
    Step();
    EXPECT_EQ(zoneLines(), (std::vector<std::string>{
                               "zone exit s0", "zone exit s1", "zone exit s2", "zone exit s3",
                               "zone enter s7", "zone enter s8", "zone enter s9", "zone enter s10",
                               "zone enter s11", "zone enter s12", "zone enter s13"}));
    spheres[19]->transform().set_position({30, 0, 9});
    Step();
    EXPECT_EQ(zoneLines(), (std::vector<std::string>{"zone enter s19"}));
    // Near the zone's edge and away from the spheres, so the zone alone answers. The second query
    // asks at a spot the zone covered before its move and must find nothing there now.
    const auto found = Physics::OverlapSphere({30, 0, -9.8f}, 0.5f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->gameObject(), &zone);
    EXPECT_TRUE(Physics::OverlapSphere({5, 0, -9.8f}, 0.5f).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1e30f).size(), 21u);  // beyond any cell
}

TEST_F(PhysicsTest, AReportThatDisablesTheOtherColliderEndsThatPairOnly) {
    struct Switcher : Component {
        void OnTriggerEnter(Collider& other) override { other.set_enabled(false); }
    };
    GameObject& zone = Sphere("zone", {0, 0, 0}, 2, true);
    // Comes after the zone's log, so the enter is written first. Disabling "a" then ends the pair
    // at once: the exit reaches the zone before "a" has had its turn with the enter.
    zone.AddComponent<Switcher>();
    Sphere("a", {0.5f, 0, 0}, 0.5f, false);
    Sphere("b", {-0.5f, 0, 0}, 0.5f, false);
    Step();
    // a and b never heard the enter, so they hear no exit either.
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone enter a", "zone exit a", "zone enter b",
                                                "zone exit b"}));
    // Both colliders are still disabled, so there is nothing left to report.
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, AReportThatDestroysAnObjectAtOnceReachesNoFurtherComponent) {
    struct Destroyer : Component {
        explicit Destroyer(bool self) : self(self) {}
        void OnTriggerEnter(Collider& other) override {
            // With `self` set this component is gone after the call, so nothing may follow it
            // here.
            Engine::Current().DestroyImmediate(self ? &gameObject() : &other.gameObject());
        }
        bool self;
    };
    // The visitor destroys itself; then the zone destroys the visitor. Components after the
    // destroyer hear nothing of a report whose object or other side is gone.
    for (bool self : {true, false}) {
        GameObject& zone = GameObject::Create("zone");
        auto& trigger = zone.AddComponent<SphereCollider>();
        trigger.set_radius(2);
        trigger.set_isTrigger(true);
        // The destroyer goes in before the log, because the test is about the components behind
        // it. When the zone destroys the visitor, its own log is one of those and stays empty.
        // When the visitor destroys itself, the zone has already logged the enter and is owed the
        // exit.
        if (!self) zone.AddComponent<Destroyer>(false);
        zone.AddComponent<TriggerLog>(log);
        GameObject& visitor = GameObject::Create("visitor");
        visitor.AddComponent<SphereCollider>().set_radius(0.5f);
        if (self) visitor.AddComponent<Destroyer>(true);
        visitor.AddComponent<TriggerLog>(log);
        Step();
        const std::vector<std::string> expected =
            self ? std::vector<std::string>{"zone enter visitor", "zone exit visitor"}
                 : std::vector<std::string>{};
        EXPECT_EQ(Take(), expected);
        Step();
        EXPECT_TRUE(Take().empty());
        // Clears the place for the second round, whose zone is created at the same spot.
        Engine::Current().DestroyImmediate(&zone);
    }
}

TEST_F(PhysicsTest, APairEndedBeforeItsEnterReportReportsNothing) {
    // Destroys the next visitor while hearing of the first.
    struct Closer : Component {
        void OnTriggerEnter(Collider&) override { Engine::Current().DestroyImmediate(next.get()); }
        Ref<GameObject> next;
    };
    GameObject& zone = Sphere("zone", {0, 0, 0}, 2, true);
    Sphere("a", {0.5f, 0, 0}, 0.5f, false);
    // "b" is created after "a", so its pair with the zone comes second. When the zone hears of "a"
    // it destroys "b", whose enter is then still due. Nobody heard that enter, so nobody gets an
    // exit either.
    zone.AddComponent<Closer>().next = &Sphere("b", {-0.5f, 0, 0}, 0.5f, false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone enter a", "a enter zone"}));
}

TEST_F(PhysicsTest, APairEndedDuringItsOwnReportGivesEveryComponentAnExitForEachEnter) {
    enum class Action { DestroySelf, DestroyOther, DisableOwnCollider, DisableOtherCollider };
    // Acts once, on the first report of its kind.
    struct Actor : Component {
        Actor(bool onStay, Action action) : onStay(onStay), action(action) {}
        void OnTriggerEnter(Collider& other) override {
            if (!onStay) Act(other);
        }
        void OnTriggerStay(Collider& other) override {
            if (onStay) Act(other);
        }
        void Act(Collider& other) {
            // The flag is set before the action, because an action may destroy this actor or send
            // further reports at once. After the switch no member is touched.
            if (done) return;
            done = true;
            switch (action) {
                case Action::DestroySelf:
                    Engine::Current().DestroyImmediate(&gameObject());
                    break;
                case Action::DestroyOther:
                    Engine::Current().DestroyImmediate(&other.gameObject());
                    break;
                case Action::DisableOwnCollider:
                    gameObject().GetComponent<Collider>()->set_enabled(false);
                    break;
                case Action::DisableOtherCollider:
                    other.set_enabled(false);
                    break;
            }
        }
        bool onStay;
        Action action;
        bool done = false;
    };
    struct Case {
        const char* name;
        Action action;
    };
    const Case cases[] = {
        {"destroys itself", Action::DestroySelf},
        {"destroys the other side", Action::DestroyOther},
        {"disables its collider", Action::DisableOwnCollider},
        {"disables the other collider", Action::DisableOtherCollider},
    };
    // Each object: its collider, a log, the actor on one of them, another log. The object created
    // first is reported to first.
    auto make = [&](const char* name, bool trigger) -> GameObject& {
        GameObject& go = GameObject::Create(name);
        auto& collider = go.AddComponent<SphereCollider>();
        collider.set_isTrigger(trigger);
        go.AddComponent<TriggerLog>(log, std::string(name) + ".1");
        return go;
    };
    // Sixteen runs: four actions, on enter or on stay, with the actor as the earlier or the later
    // side of the pair.
    for (const Case& c : cases)
        for (bool onStay : {false, true})
            for (bool actorFirst : {true, false}) {
                const std::string what = std::string(c.name) + (onStay ? " on stay" : " on enter") +
                                         (actorFirst ? ", reported first" : ", reported second");
                // In either order "other" is the trigger and the actor is solid, so the order of
                // creation alone decides who hears first.
                GameObject* first = &make(actorFirst ? "actor" : "other", !actorFirst);
                GameObject* second = &make(actorFirst ? "other" : "actor", actorFirst);
                const Ref<GameObject> acting = actorFirst ? first : second;
                const Ref<GameObject> other = actorFirst ? second : first;
                // Puts the actor between the logs "actor.1" and "actor.2". One has heard the
                // report when it acts and one has not, which is where enters and exits could get
                // out of balance.
                acting->AddComponent<Actor>(onStay, c.action);
                acting->AddComponent<TriggerLog>(log, "actor.2");
                other->AddComponent<TriggerLog>(log, "other.2");
                // The first step brings the enter and the second the first stay. The third shows
                // that nothing out of order follows the action.
                for (int i = 0; i < 3; ++i)
                    Step();
                const std::vector<std::string> lines = Take();
                const std::string acted =
                    std::string("actor.1 ") + (onStay ? "stay" : "enter") + " other";
                // Makes sure that the report the actor acts on took place at all, as an empty log
                // would pass the checks below.
                EXPECT_NE(std::find(lines.begin(), lines.end(), acted), lines.end()) << what;
                // Per log and other side: enter, stays, exit, in that order; a log whose object
                // is gone owes no exit.
                std::map<std::string, bool> inside;
                for (const std::string& line : lines) {
                    std::istringstream words(line);
                    std::string label, report, from;
                    words >> label >> report >> from;
                    bool& in = inside[label + " " + from];
                    // An enter is right only when this log is outside, a stay or an exit only when
                    // it is inside. A key seen for the first time starts as outside, so a stay
                    // without an enter before it fails here.
                    EXPECT_EQ(in, report != "enter") << what << ": " << line;
                    in = report != "exit";
                }
                for (const auto& [key, in] : inside) {
                    // The key starts with the listener's label, which tells whose object to look
                    // at. A log still inside at the end is accepted only if its object no longer
                    // exists.
                    const bool gone = !(key.rfind("actor", 0) == 0 ? acting : other);
                    EXPECT_TRUE(!in || gone) << what << ": no exit for " << key;
                }
                Engine::Current().DestroyImmediate(acting.get());
                Engine::Current().DestroyImmediate(other.get());
                // Throws away the exits that the cleanup caused, so that they do not count for the
                // next run.
                Take();
            }
}

TEST_F(PhysicsTest, AStayReachesTheComponentsAsTheObjectHasThemWhenAReportChangesThem) {
    struct Named : Component {
        Named(std::vector<std::string>& log, std::string label) : log(log), label(label) {}
        void OnTriggerStay(Collider& other) override {
            log.push_back(label + " stay " + other.gameObject().name());
        }
        std::vector<std::string>& log;
        std::string label;
    };
    // Overrides no report. It sits between the changer and the victim, so the one removed is not
    // the direct neighbour.
    struct Quiet : Component {};
    // At its first stay it adds a listener to its object and removes the one after the next.
    struct Changer : Component {
        explicit Changer(std::vector<std::string>& log) : log(log) {}
        void OnTriggerStay(Collider&) override {
            // True from the second stay on, so the change happens once.
            if (std::exchange(done, true)) return;
            gameObject().AddComponent<Named>(log, "added");
            Engine::Current().DestroyImmediate(victim.get());
        }
        std::vector<std::string>& log;
        Ref<Component> victim;
        bool done = false;
    };
    Sphere("zone", {0, 0, 0}, 2, true);
    GameObject& visitor = GameObject::Create("visitor");
    visitor.AddComponent<SphereCollider>().set_radius(0.5f);
    visitor.AddComponent<Named>(log, "first");
    auto& changer = visitor.AddComponent<Changer>(log);
    visitor.AddComponent<Quiet>();
    changer.victim = &visitor.AddComponent<Named>(log, "victim");
    visitor.AddComponent<Named>(log, "last");
    // This step brings the enters, which the Named components do not log. The stays under test
    // begin with the next one.
    Step();
    Take();
    Step();
    // The change takes effect within the same report: "victim" is gone before its turn, "last"
    // behind it is not skipped, and "added", put at the end, already hears this stay. The next
    // step must give the same lines.
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone stay visitor", "first stay zone",
                                                "last stay zone", "added stay zone"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone stay visitor", "first stay zone",
                                                "last stay zone", "added stay zone"}));
}

TEST_F(PhysicsTest, APausedListenerHearsNoStaysFromThePauseOnButEntersAndExitsAsBefore) {
    // A log that runs `onStay` after logging a stay, and whose stays can be paused from outside.
    struct Pausable : TriggerLog {
        using TriggerLog::TriggerLog;
        void OnTriggerStay(Collider& other) override {
            TriggerLog::OnTriggerStay(other);
            if (onStay) onStay();
        }
        // Makes the pause available to the test, which calls it from outside and from the
        // callbacks of other listeners.
        void Pause(bool paused) { PauseTriggerStays(paused); }
        std::function<void()> onStay;
    };
    auto make = [&](const char* name, Vector3 at, float radius, bool trigger) -> Pausable& {
        GameObject& go = GameObject::Create(name);
        go.transform().set_position(at);
        auto& c = go.AddComponent<SphereCollider>();
        c.set_radius(radius);
        c.set_isTrigger(trigger);
        return go.AddComponent<Pausable>(log);
    };
    // The zone is created first, so it hears first in both pairs, and the pair with "a" comes
    // before the one with "b". The expectations below rest on that.
    Pausable& zone = make("zone", {0, 0, 0}, 2, true);
    Pausable& a = make("a", {0.5f, 0, 0}, 0.5f, false);
    Pausable& b = make("b", {-0.5f, 0, 0}, 0.5f, false);
    Step();
    Take();
    zone.Pause(true);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a stay zone", "b stay zone"}));
    a.Pause(true);
    b.Pause(true);
    Step();
    EXPECT_TRUE(Take().empty());
    // Resumed during an earlier pair of the step: heard at the later pairs.
    a.Pause(false);
    // The zone's turn in the first pair has passed when "a" resumes it, so it hears its next stay
    // in the pair with "b". "b" itself is still paused.
    a.onStay = [&] { zone.Pause(false); };
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a stay zone", "zone stay b"}));
    // Paused by the other side of the same pair: not heard from then on.
    a.onStay = nullptr;
    // The zone hears before "a" does, so pausing "a" here silences it within the same pair.
    zone.onStay = [&] { a.Pause(true); };
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone stay a", "zone stay b"}));
    // Resumed by the other side of the same pair: heard at once.
    zone.onStay = [&] { a.Pause(false); };
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone stay a", "a stay zone", "zone stay b"}));
    zone.onStay = nullptr;
    zone.Pause(true);
    a.Pause(true);
    // All three are paused now, and yet the zone and "b" hear the exit and then the enter. Pausing
    // holds back stays and nothing else.
    b.transform().set_position({10, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone exit b", "b exit zone"}));
    b.transform().set_position({-0.5f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone enter b", "b enter zone"}));
}

// A scripted run is played twice: as the world steps, and with every pair checked afresh at every
// step. Between steps colliders move (some through a parent), are disabled, enabled and
// reshaped, change layer and trigger flag, objects are deactivated and created; some objects
// listen for no stays. The reports disable, destroy (at once or at the end of the frame) and move
// the colliders they hear of, and their own, pause and resume the stays of either side, and step
// the world again. The reference sends the reports of a step from a list taken at its start.
// Both runs must give the same reports in the same order.
namespace reference {
// The source of every random choice in a run. Both runs start from the same seed and draw in step
// only as long as their reports agree, so one report too many or out of order shifts all that
// follows and shows up in the comparison.
struct Script {
    std::uint32_t seed = 7;
    float Next() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    }
    // Draws one number whatever the outcome, so p changes results but not how far the sequence
    // moves on.
    bool Chance(float p) { return Next() < p; }
    // Spreads objects over 12 by 12 units and 2 in height, dense enough for frequent overlaps.
    Vector3 Place() { return {Next() * 12 - 6, Next() * 2 - 1, Next() * 12 - 6}; }
};

// Logs enters and exits only; it does not listen for stays.
class QuietLog : public Component {
  public:
    explicit QuietLog(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

  private:
    void Write(const char* what, Collider& other) {
        log_.push_back("quiet " + gameObject().name() + " " + what + " " +
                       other.gameObject().name());
    }
    std::vector<std::string>& log_;
};

// Logs every report and now and then acts on it.
class Meddler : public Component {
  public:
    Meddler(Script& script, std::vector<std::string>& log) : script_(script), log_(log) {}
    void OnTriggerEnter(Collider& other) override { Hear("enter", other); }
    void OnTriggerStay(Collider& other) override { Hear("stay", other); }
    void OnTriggerExit(Collider& other) override { Hear("exit", other); }
    // Flips the flag and passes on its new value in one expression, so the flag and the engine's
    // setting stay the same.
    void TogglePause() { PauseTriggerStays(paused_ = !paused_); }

  private:
    void Hear(const char* what, Collider& other) {
        // Taken as locals so that nothing after an action has to go through `this`, which some of
        // the actions destroy.
        Script& script = script_;
        std::vector<std::string>& log = log_;
        log.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
        // Each report draws at least one number. This ties the random sequence to the order of the
        // reports, quiet ones aside.
        if (!script.Chance(0.03f)) return;
        // Gives 0 to 9, so 0.37 becomes 3; 9 is left to the default case.
        const int action = static_cast<int>(script.Next() * 10);
        // Written before acting, since the action may end this component and may log reports of
        // its own. The two leading spaces are what the test counts these lines by.
        log.push_back("  acts " + std::to_string(action));
        Engine& engine = Engine::Current();
        switch (action) {
            case 0:
                engine.DestroyImmediate(&other.gameObject());
                break;
            case 1:
                engine.DestroyImmediate(&gameObject());  // this is gone
                break;
            case 2:
                other.set_enabled(false);
                break;
            case 3:
                if (auto* own = gameObject().GetComponent<Collider>())
                    own->set_isTrigger(!own->isTrigger());
                break;
            case 4:
                other.transform().set_position(script.Place());
                break;
            case 5:
                engine.Destroy(&other.gameObject());
                break;
            case 6:
                other.gameObject().SetActive(false);
                break;
            case 7:
                TogglePause();
                break;
            case 8:
                if (auto* meddler = other.gameObject().GetComponent<Meddler>())
                    meddler->TogglePause();
                break;
            default:
                // Runs a whole step inside the report of another one, so the outer step goes on
                // afterwards with pairs that may have changed.
                engine.Subsystem<PhysicsWorld>().Step();
                break;
        }
    }
    Script& script_;
    std::vector<std::string>& log_;
    bool paused_ = false;
};

std::vector<std::string> Play(bool checkEveryPair) {
    // The log and the script come before the engine and so are destroyed after it, because
    // components hold references to both.
    std::vector<std::string> log;
    Script script;
    Engine engine;
    engine.Subsystem<PhysicsWorld>().set_checkEveryPair(checkEveryPair);
    // References that become empty when an object is destroyed, which a report can do at any time;
    // the frame loop tests them before each use.
    std::vector<Ref<GameObject>> objects;
    int made = 0;
    auto make = [&](Transform* parent) {
        GameObject& go = GameObject::Create("o" + std::to_string(made++), parent);
        go.transform().set_position(script.Place());
        // About 30 in 100 go to layer 8, 21 to layer 9 (0.3 of the remaining 70) and 49 stay on 0.
        // Layers 8 and 9 are the two whose collisions are switched off and on during the run.
        go.set_layer(script.Chance(0.3f) ? 8 : script.Chance(0.3f) ? 9 : 0);
        Collider* collider;
        if (script.Chance(0.5f)) {
            auto& box = go.AddComponent<BoxCollider>();
            box.set_size({0.5f + script.Next() * 2, 0.5f + script.Next() * 2, 1});
            go.transform().set_eulerAngles({0, script.Next() * 90, 0});
            collider = &box;
        } else {
            auto& sphere = go.AddComponent<SphereCollider>();
            sphere.set_radius(0.3f + script.Next());
            collider = &sphere;
        }
        collider->set_isTrigger(script.Chance(0.5f));
        if (script.Chance(0.5f)) go.AddComponent<QuietLog>(log);
        if (script.Chance(0.7f)) go.AddComponent<Meddler>(script, log);
        objects.emplace_back(go);
    };
    // A zone far bigger than the rest, and a carrier whose children move with it.
    GameObject& zone = GameObject::Create("zone");
    // Covers the whole area where objects are placed, so nearly all of them overlap it. It is not
    // in `objects`, so the frame loop leaves it alone, but the reports may move, disable or
    // destroy it.
    auto& zoneBox = zone.AddComponent<BoxCollider>();
    zoneBox.set_size({40, 6, 40});
    zoneBox.set_isTrigger(true);
    zone.AddComponent<QuietLog>(log);
    zone.AddComponent<Meddler>(script, log);
    // Has no collider, so no report can name and destroy it, and the reference stays usable in
    // every frame. Every fourth object is its child, six of the first 24.
    GameObject& carrier = GameObject::Create("carrier");
    for (int i = 0; i < 24; ++i)
        make(i % 4 == 0 ? &carrier.transform() : nullptr);

    for (int frame = 0; frame < 400; ++frame) {
        log.push_back("frame " + std::to_string(frame));
        for (std::size_t k = 0; k < objects.size(); ++k) {
            // A disable or deactivation reports exits at once, and those may destroy the object.
            const Ref<GameObject> ref = objects[k];
            // Looks the collider up afresh for each use, because the change just before may have
            // destroyed the object.
            auto collider = [&] { return ref ? ref->GetComponent<Collider>() : nullptr; };
            // The reference is tested before the draw, so an object that is gone uses up no
            // numbers. Both runs must therefore lose the same objects at the same moments to stay
            // alike.
            if (ref && script.Chance(0.25f))
                ref->transform().set_position(
                    ref->transform().position() +
                    Vector3(script.Next() - 0.5f, 0, script.Next() - 0.5f));
            if (ref && script.Chance(0.02f)) ref->transform().set_position(script.Place());
            if (Collider* c = collider(); c && script.Chance(0.04f)) c->set_enabled(!c->enabled());
            if (Collider* c = collider(); c && script.Chance(0.02f))
                c->set_isTrigger(!c->isTrigger());
            // Switches between 8 and 9; an object on layer 0 moves to 8 and does not return to 0.
            if (ref && script.Chance(0.02f)) ref->set_layer(ref->layer() == 8 ? 9 : 8);
            if (ref && script.Chance(0.02f)) ref->SetActive(!ref->activeSelf());
            if (auto* sphere = ref ? ref->GetComponent<SphereCollider>() : nullptr;
                sphere && script.Chance(0.02f))
                sphere->set_radius(0.3f + script.Next());
        }
        if (script.Chance(0.1f))
            carrier.transform().set_position(carrier.transform().position() +
                                             Vector3(script.Next() - 0.5f, 0, 0));
        if (script.Chance(0.2f)) make(script.Chance(0.3f) ? &carrier.transform() : nullptr);
        if (script.Chance(0.03f))
            Physics::IgnoreLayerCollision(8, 9, !Physics::GetIgnoreLayerCollision(8, 9));
        if (script.Chance(0.05f)) Physics::SyncTransforms();
        // Logs what a ray from above hits, so the runs are compared on queries between steps as
        // well as on reports.
        if (script.Chance(0.05f)) {
            RaycastHit hit;
            if (Physics::Raycast(Ray(script.Place() + Vector3(0, 10, 0), Vector3::Down()), hit))
                log.push_back("ray " + hit.collider->gameObject().name());
        }
        // Mostly frames of five steps, as at ten frames a second.
        engine.StepFrame(script.Chance(0.3f) ? 0.02f : 0.1f);
    }
    return log;
}

// A crowd that only walks about and turns: nothing joins or leaves, so the grid follows the moves
// step after step without being laid out afresh.
std::vector<std::string> Walk(bool checkEveryPair) {
    std::vector<std::string> log;
    Script script;
    Engine engine;
    engine.Subsystem<PhysicsWorld>().set_checkEveryPair(checkEveryPair);
    // Plain pointers are enough here: the listeners do nothing but log, so no walker is destroyed
    // during the run.
    std::vector<Transform*> walkers;
    for (int i = 0; i < 150; ++i) {
        GameObject& go = GameObject::Create("w" + std::to_string(i));
        go.transform().set_position(script.Place() * 2);
        go.transform().set_eulerAngles({0, script.Next() * 90, 0});
        go.AddComponent<BoxCollider>().set_isTrigger(script.Chance(0.5f));
        go.AddComponent<TriggerLog>(log);
        walkers.push_back(&go.transform());
    }
    for (int step = 0; step < 300; ++step) {
        log.push_back("step " + std::to_string(step));
        for (Transform* t : walkers) {
            // At most 0.3 along x and z per step, small against the unit boxes, so pairs usually
            // stay together for several steps and the log holds stays as well as changes.
            t->set_position(t->position() +
                            Vector3(script.Next() - 0.5f, 0, script.Next() - 0.5f) * 0.6f);
            if (script.Chance(0.1f)) t->set_eulerAngles({0, script.Next() * 90, 0});
        }
        engine.StepFrame(0.02f);
    }
    return log;
}
}  // namespace reference

TEST(PhysicsReferenceTest, AScriptedRunReportsAsCheckingEveryPairDoes) {
    const std::vector<std::string> usual = reference::Play(false);
    const std::vector<std::string> everyPair = reference::Play(true);
    // Totals per kind of line. The lower limits below make sure that the script stirred up enough
    // reports and actions for the comparison to mean something.
    std::size_t enters = 0, stays = 0, exits = 0, acts = 0;
    for (const std::string& line : usual) {
        enters += line.find(" enter ") != std::string::npos;
        stays += line.find(" stay ") != std::string::npos;
        exits += line.find(" exit ") != std::string::npos;
        acts += line.rfind("  acts", 0) == 0;
    }
    EXPECT_GT(enters, 100u);
    EXPECT_GT(stays, 1500u);
    EXPECT_GT(exits, 100u);
    EXPECT_GT(acts, 50u);
    // Asserted first, since the loop indexes both lists by the length of one. The loop then stops
    // at the first line that differs, where the runs parted; later differences would only follow
    // from it.
    ASSERT_EQ(usual.size(), everyPair.size());
    for (std::size_t i = 0; i < usual.size(); ++i)
        ASSERT_EQ(usual[i], everyPair[i]) << "line " << i;
}

TEST(PhysicsReferenceTest, AWalkingCrowdReportsAsCheckingEveryPairDoes) {
    const std::vector<std::string> usual = reference::Walk(false);
    const std::vector<std::string> everyPair = reference::Walk(true);
    // Guards against a crowd that hardly meets: more than 500 enters must occur before equal logs
    // say much.
    EXPECT_GT(std::count_if(usual.begin(), usual.end(),
                            [](const std::string& line) {
                                return line.find(" enter ") != std::string::npos;
                            }),
              500);
    ASSERT_EQ(usual.size(), everyPair.size());
    for (std::size_t i = 0; i < usual.size(); ++i)
        ASSERT_EQ(usual[i], everyPair[i]) << "line " << i;
}

}  // namespace
}  // namespace engine
