#include "game/camera_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.hpp"
#include "data/data_center.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/area_camera_views.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

constexpr float kFrame = 1.0f / 60.0f;
constexpr Vector4 kWide{-1000, 1000, -1000, 1000};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A world scene's camera rig: a root, under it the camera looking down at 45 degrees with the
// camera controller, a game controller out of the newbie guide and world 1's camera values.
class CameraManagerTest : public ::testing::Test {
  protected:
    CameraManagerTest() {
        engine::PreferenceStore::Current().DeleteAll();
        DataCenter::Instance().Reset();
        G::dc.gd = std::make_unique<GameData>();
        CameraBoundary& world = G::dc.gd->cameraBoundary;
        world.minSize = 20;
        world.maxSize = 30;
        world.startSize = 25;
        world.minBoundary = {-40, 40, -30, 30};
        world.maxBoundary = {-10, 10, -6, 6};
        world.CameraStartPosition = {2, -3};

        game = &engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        game->context().newbieGuide = false;
        root = &engine::GameObject::Create("CameraRoot").transform();
        engine::GameObject& eye = engine::GameObject::Create("Main Camera", root);
        eye.transform().set_localEulerAngles({45, 0, 0});
        lens = &eye.AddComponent<engine::Camera>();
        lens->orthographic = true;
        cam = &eye.AddComponent<CameraManager>();
        engine.StepFrame(kFrame);  // Start
    }
    ~CameraManagerTest() override {
        engine::PreferenceStore::Current().DeleteAll();
        DataCenter::Instance().Reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.StepFrame(kFrame);
    }
    void Post(const InputEvent& event) { engine::Input::System().Post(event); }
    void Wide() { cam->minBoundary = cam->maxBoundary = kWide; }

    engine::Engine engine;
    GameManager* game = nullptr;
    engine::Transform* root = nullptr;
    engine::Camera* lens = nullptr;
    CameraManager* cam = nullptr;
};

TEST_F(CameraManagerTest, StartTakesTheWorldsValuesAndKeepsOwnBoundsWhenTheWorldHasNone) {
    EXPECT_EQ(lens->orthographicSize, 25);
    EXPECT_EQ(cam->minSize, 20);
    EXPECT_EQ(cam->maxSize, 30);
    EXPECT_EQ(root->position(), Vector3(2, 20, -3));
    EXPECT_EQ(cam->minBoundary, Vector4(-40, 40, -30, 30));
    EXPECT_FLOAT_EQ(cam->screenAdjust, 1.0f / 1080);

    // A world without bounds leaves the scene's own.
    G::dc.gd->cameraBoundary.minBoundary = {};
    G::dc.gd->cameraBoundary.maxBoundary = {};
    engine::GameObject& other = engine::GameObject::Create("Other Camera", root);
    other.AddComponent<engine::Camera>();
    CameraManager& own = other.AddComponent<CameraManager>();
    own.minBoundary = {-5, 5, -5, 5};
    Frames(1);
    EXPECT_EQ(own.minBoundary, Vector4(-5, 5, -5, 5));
}

// Spreading two fingers from 300 to 400 pixels apart on a 1080-pixel screen lowers the size by
// 20 x 100 / 1080; pans are refused while two fingers are down.
TEST_F(CameraManagerTest, PinchZoomsByTheChangeOfFingerDistance) {
    Post(InputEvent::Finger(InputEvent::Kind::TouchDown, 0, {100, 800}));
    Post(InputEvent::Finger(InputEvent::Kind::TouchDown, 1, {400, 800}));
    Frames(1);
    EXPECT_EQ(lens->orthographicSize, 25);
    EXPECT_EQ(cam->twoTouchDistance, 300);

    Post(InputEvent::Finger(InputEvent::Kind::TouchMove, 1, {500, 800}));
    Frames(1);
    EXPECT_NEAR(lens->orthographicSize, 25 - 20.0f * 100 / 1080, 1e-4f);
    EXPECT_EQ(cam->twoTouchDistance, 400);

    const Vector3 before = root->position();
    cam->CameraMove({200, 0});
    EXPECT_EQ(root->position(), before);

    // Pinching in, back to 300 apart, zooms out again.
    Post(InputEvent::Finger(InputEvent::Kind::TouchMove, 0, {200, 800}));
    Frames(1);
    EXPECT_NEAR(lens->orthographicSize, 25, 1e-4f);

    Post(InputEvent::Finger(InputEvent::Kind::TouchUp, 1, {500, 800}));
    Frames(1);
    EXPECT_EQ(cam->twoTouchDistance, 0);
    Frames(1);  // one finger left: pans are allowed again
    EXPECT_TRUE(cam->isCanMoveCamera);
}

TEST_F(CameraManagerTest, WheelZoomsBeyondItsDeadZoneWithinTheSizeLimits) {
    struct Case {
        float wheel;
        float start;
        float expected;
    };
    const Case cases[] = {
        {0.1f, 25, 25 - 20.0f * 30 / 1080},   // up zooms in
        {-0.1f, 25, 25 + 20.0f * 30 / 1080},  // down zooms out
        {0.005f, 25, 25},                     // inside the dead zone
        {-10, 25, 30},                        // clamped to the largest size
        {10, 25, 20},                         // and to the smallest
    };
    for (const Case& c : cases) {
        lens->orthographicSize = c.start;
        Post(InputEvent::Mouse(InputEvent::Kind::Wheel, {0, c.wheel}));
        Frames(1);
        EXPECT_NEAR(lens->orthographicSize, c.expected, 1e-4f) << "wheel " << c.wheel;
    }

    // No zoom while the newbie guide runs or a panel holds the zoom.
    for (bool guide : {true, false}) {
        game->context().newbieGuide = guide;
        cam->set_ScaleOrthoSize(guide);
        lens->orthographicSize = 25;
        Post(InputEvent::Mouse(InputEvent::Kind::Wheel, {0, 1}));
        Frames(1);
        EXPECT_EQ(lens->orthographicSize, 25) << (guide ? "guide" : "zoom off");
    }
}

// A finger movement of 108 pixels pans the root by a tenth of a unit at size 20, scaled by the
// size's pan factor, over the ground: the root's height never changes.
TEST_F(CameraManagerTest, PanIsScaledBySizeAndStaysOnTheGround) {
    Wide();
    cam->minSize = 1;
    cam->maxSize = 50;
    struct Case {
        float size;
        float ratio;
    };
    for (const Case& c :
         {Case{2, 0.1f}, Case{1, 0.1f}, Case{20, 1}, Case{30, 1.5f}, Case{40, 2}, Case{50, 2}}) {
        lens->orthographicSize = c.size;
        cam->SetCameraSize(0);
        EXPECT_NEAR(cam->cameraMoveRatio, c.ratio, 1e-5f) << "size " << c.size;
        const Vector3 before = root->position();
        cam->CameraMove({108, 0});
        ExpectNear(root->position(), before - Vector3(0.1f * c.ratio, 0, 0), 1e-4f,
                   "sideways at size " + std::to_string(c.size));
        cam->CameraMove({0, -216});
        ExpectNear(root->position(), before + Vector3(-0.1f * c.ratio, 0, 0.2f * c.ratio), 1e-4f,
                   "forward at size " + std::to_string(c.size));
    }
}

TEST_F(CameraManagerTest, BoundsInterpolateWithTheSize) {
    struct Case {
        float size;
        Vector4 bounds;  // x low, x high, z low, z high
    };
    const Case cases[] = {
        {30, {-40, 40, -30, 30}},  // largest size: the outer bounds
        {25, {-25, 25, -18, 18}},  // halfway
        {20, {-10, 10, -6, 6}},    // smallest size: the inner bounds
        {35, {-40, 40, -30, 30}},  // beyond the limits the ends hold
    };
    for (const Case& c : cases) {
        lens->orthographicSize = c.size;
        root->set_position({-500, 7, -500});
        cam->LimitCameraPoint();
        EXPECT_EQ(root->position(), Vector3(c.bounds.x, 7, c.bounds.z)) << "size " << c.size;
        root->set_position({500, 7, 500});
        cam->LimitCameraPoint();
        EXPECT_EQ(root->position(), Vector3(c.bounds.y, 7, c.bounds.w)) << "size " << c.size;
        EXPECT_EQ(cam->cameraPoint, root->position());
        root->set_position({1, 7, 2});
        cam->LimitCameraPoint();
        EXPECT_EQ(root->position(), Vector3(1, 7, 2)) << "inside, size " << c.size;
    }
    // Every frame clamps.
    root->set_position({500, 7, 500});
    Frames(1);
    EXPECT_EQ(root->position(), Vector3(40, 7, 30));
}

// A world whose smallest and largest sizes are equal has one size: the inner bounds hold, and
// the clamp never divides by zero (which left the bounds unusable).
TEST_F(CameraManagerTest, EqualSizeLimitsClampToTheInnerBounds) {
    cam->minSize = cam->maxSize = 20;
    lens->orthographicSize = 20;
    root->set_position({500, 7, -500});
    cam->LimitCameraPoint();
    EXPECT_EQ(root->position(), Vector3(10, 7, -6));
    EXPECT_TRUE(std::isfinite(cam->cameraPoint.x) && std::isfinite(cam->cameraPoint.z));
}

TEST_F(CameraManagerTest, InertiaSamplesAreARingOfTheLastFive) {
    for (int i = 1; i <= 7; ++i)
        cam->InertialMoveSpeedsAdd({static_cast<float>(i), 0, 0});
    ASSERT_EQ(cam->inertialMoveSpeeds.size(), 5u);
    cam->StartInertialMove();
    EXPECT_TRUE(cam->inertialMove);
    EXPECT_FLOAT_EQ(cam->inertialMoveSpeed.x, (3 + 4 + 5 + 6 + 7) / 5.0f);

    cam->CleanInertialMoveSpeeds();
    cam->inertialMove = false;
    cam->StartInertialMove();  // no samples: nothing starts
    EXPECT_FALSE(cam->inertialMove);
}

// After release the root glides on by the mean pan step, slowing by the decay, until the step is
// negligible; a flick whose mean step is over 5 units leaves the root where the finger left it.
TEST_F(CameraManagerTest, InertiaGlidesAfterAFlickOfFiveUnitsOrLess) {
    Wide();
    cam->inertialDecaySpeed = 0.01f;
    struct Case {
        float pixelsPerStep;
        bool glides;
    };
    for (const Case& c :
         {Case{1080 * 0.5f, true}, Case{1080 * 4.9f, true}, Case{1080 * 6, false}}) {
        lens->orthographicSize = 20;
        cam->SetCameraSize(0);
        root->set_position({0, 20, 0});
        cam->CleanInertialMoveSpeeds();
        for (int i = 0; i < 6; ++i)
            cam->CameraMove({c.pixelsPerStep, 0});
        const Vector3 released = root->position();
        cam->StartInertialMove();
        EXPECT_EQ(cam->inertialMove, c.glides) << c.pixelsPerStep;
        Frames(1);
        const float step = c.pixelsPerStep / 1080;
        if (!c.glides) {
            Frames(30);
            EXPECT_EQ(root->position(), released) << c.pixelsPerStep;
            continue;
        }
        EXPECT_NEAR(root->position().x, released.x - step, 1e-3f) << c.pixelsPerStep;
        EXPECT_NEAR(cam->inertialMoveSpeed.x, step * std::pow(0.01f, kFrame), 1e-4f);
        Frames(600);
        EXPECT_FALSE(cam->inertialMove) << c.pixelsPerStep;
        const float travelled = released.x - root->position().x;
        const float decay = std::pow(0.01f, kFrame);
        EXPECT_NEAR(travelled, step / (1 - decay), 0.01f * step / (1 - decay)) << c.pixelsPerStep;
    }

    // A new pan stops the glide and starts a fresh ring.
    cam->CleanInertialMoveSpeeds();
    cam->CameraMove({540, 0});
    cam->StartInertialMove();
    ASSERT_TRUE(cam->inertialMove);
    cam->CameraMove({108, 0});
    EXPECT_FALSE(cam->inertialMove);
    ASSERT_EQ(cam->inertialMoveSpeeds.size(), 1u);
    EXPECT_NEAR(cam->inertialMoveSpeeds[0].x, 0.1f, 1e-5f);
}

// A second "look at" for the point the camera is heading to does not restart the move; its
// caller still completes: its callback runs with the first one's when the camera arrives. After
// the arrival a request for the same point runs again.
TEST_F(CameraManagerTest, ADuplicateLookAtJoinsTheRunningMove) {
    Wide();
    const Vector3 venue(12, 20, 8);
    std::vector<std::string> ran;
    cam->MoveToLookatPointByTime(venue, 0.6f, [&] { ran.push_back("first"); });
    EXPECT_TRUE(cam->m_bIsMove);
    Frames(18);  // 0.3 s
    const Vector3 halfway = root->position();
    cam->MoveToLookatPointByTime(venue + Vector3(0.0005f, 0, 0), 0.6f,
                                 [&] { ran.push_back("second"); });
    Frames(1);
    EXPECT_GT(Vector3::Distance(root->position(), venue), 0.0f);
    EXPECT_GT(Vector3::Distance(halfway, root->position()), 0.0f);  // still under way
    Frames(17);                                                     // the first move's 0.6 s are up
    EXPECT_EQ(root->position(), venue);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(cam->m_bIsMove);
    EXPECT_EQ(cam->lastTargetPostion, Vector3::Zero());

    cam->MoveToLookatPointByTime(venue, 0.6f, [&] { ran.push_back("third"); });
    EXPECT_TRUE(cam->m_bIsMove);
    Frames(40);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    Frames(40);
    EXPECT_EQ(ran.size(), 3u);  // each ran once
}

TEST_F(CameraManagerTest, ALookAtWhoseMoveWasTakenOverRunsAnew) {
    Wide();
    const Vector3 venue(12, 20, 8);
    int arrived = 0;
    cam->MoveToLookatPointByTime(venue, 0.6f, [&] { ++arrived; });
    Frames(5);
    cam->ADS_MoveToLookatPointByTime({-5, 20, -5}, 0.2f, nullptr);  // kills the first move
    Frames(20);
    cam->MoveToLookatPointByTime(venue, 0.6f, [&] { ++arrived; });
    Frames(40);
    EXPECT_EQ(root->position(), venue);
    EXPECT_EQ(arrived, 1);

    // Stopped moves run nothing.
    cam->MoveToLookatPointByTime({0, 20, 0}, 0.6f, [&] { ++arrived; });
    Frames(5);
    cam->StopCamraMove();
    EXPECT_FALSE(cam->m_bIsMove);
    Frames(60);
    EXPECT_EQ(arrived, 1);
}

// A callback that starts the next move keeps that move's state: it can be joined and stopped.
TEST_F(CameraManagerTest, AMoveStartedOnArrivalKeepsItsState) {
    Wide();
    const Vector3 first(5, 20, 5), second(-5, 20, -5);
    int secondArrived = 0;
    cam->MoveToLookatPointBySpeed(
        first, 100, [&] { cam->MoveToLookatPointByTime(second, 0.5f, [&] { ++secondArrived; }); });
    Frames(10);
    EXPECT_TRUE(cam->m_bIsMove);
    EXPECT_EQ(cam->lastTargetPostion, second);
    cam->MoveToLookatPointByTime(second, 0.5f, [&] { ++secondArrived; });  // joins
    Frames(40);
    EXPECT_EQ(root->position(), second);
    EXPECT_EQ(secondArrived, 2);
    EXPECT_FALSE(cam->m_bIsMove);

    cam->ADS_MoveToLookatPointByTime(first, 0.2f,
                                     [&] { cam->MoveToLookatPointByTime(second, 0.5f, nullptr); });
    Frames(15);
    EXPECT_TRUE(cam->m_bIsMove);
    EXPECT_EQ(cam->lastTargetPostion, second);
}

TEST_F(CameraManagerTest, SizeMoveOvershootsOnlyWhenStretchingOutwards) {
    struct Case {
        float start;
        bool stretch;
        float peak;
    };
    const Case cases[] = {
        {20, true, 25.9f},  // zooming out with stretch: 0.9 past, then back
        {20, false, 25},
        {28, true, 28},  // zooming in: no overshoot
    };
    for (const Case& c : cases) {
        lens->orthographicSize = c.start;
        float peak = c.start, sizeAtCallback = 0;
        int callbackFrame = -1;
        int frame = 0;
        cam->MoveSizeByTime(
            25, 0.6f,
            [&] {
                sizeAtCallback = lens->orthographicSize;
                callbackFrame = frame;
            },
            c.stretch);
        for (frame = 1; frame <= 60; ++frame) {
            Frames(1);
            peak = std::max(peak, lens->orthographicSize);
        }
        EXPECT_NEAR(peak, c.peak, 1e-4f) << c.start << " " << c.stretch;
        EXPECT_EQ(lens->orthographicSize, 25) << c.start << " " << c.stretch;
        EXPECT_EQ(callbackFrame, 36) << "on reaching the first target, not after the return";
        EXPECT_NEAR(sizeAtCallback, c.stretch && c.start < 25 ? 25.9f : 25, 1e-4f);
    }
}

// The player's "Camera" setting 1 keeps the automatic camera still: size moves and follow steps
// do nothing, while a "look at" still moves the root.
TEST_F(CameraManagerTest, CameraPreferenceOneStopsSizeMovesAndFollowing) {
    Wide();
    for (int setting : {0, 1}) {
        engine::PreferenceStore::Current().SetInt(PrefKeys::Camera, setting);
        const std::string what = "Camera " + std::to_string(setting);
        lens->orthographicSize = 20;
        root->set_position({0, 20, 0});
        bool sized = false;
        cam->MoveSizeByTime(
            28, 0.6f, [&] { sized = true; }, false);
        cam->MoveToLookatPointByTime({10, 20, 0}, 0.6f, nullptr);
        Frames(40);
        EXPECT_EQ(root->position(), Vector3(10, 20, 0)) << what;
        EXPECT_EQ(lens->orthographicSize, setting ? 20 : 28) << what;
        EXPECT_EQ(sized, setting == 0) << what;

        cam->MoveToTarget({10, 20, 100}, 0);  // one step at the follow speed of 144 per second
        Frames(1);
        EXPECT_NEAR(root->position().z, setting ? 0 : 144 * kFrame, 1e-3f) << what;
    }
}

TEST_F(CameraManagerTest, AreaViewsLookAtTheirVenueInTheirWorlds) {
    Wide();
    GameSceneManager& scene = GameSceneManager::Instance();  // the world scene's registry
    auto venue = [](Vector3 at) -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::Create("venue");
        object.transform().set_position(at);
        return object;
    };
    scene.crematorium = &venue({30, 0, 40}).AddComponent<Crematorium>();
    scene.subsidiaryCemetery = &venue({-30, 0, 50}).AddComponent<SubsidiaryCemetery>();
    scene.port = &venue({60, 0, -10}).AddComponent<Port>();

    using View = void (*)(CameraManager&);
    const View crematorium = [](CameraManager& c) {
        AreaCameraViews::TipsUnlockCrematoriumCamera(c);
    };
    const View cemetery = [](CameraManager& c) {
        AreaCameraViews::TipsUnlockSubsidiaryCrematoriumCamera(c);
    };
    const View port = [](CameraManager& c) { AreaCameraViews::TipsUnlockPortCamera(c); };
    struct Case {
        int world;
        View view;
        bool moves;
        Vector3 target;
    };
    const Vector3 start(0, 20, 0);
    const Case cases[] = {
        {1, crematorium, true, {21, 20, 28}}, {2, crematorium, true, {21, 20, 52}},
        {2, cemetery, false, start},          {2, port, false, start},
        {3, cemetery, true, {-30, 20, 30}},   {3, port, true, {56, 20, -6}},
    };
    for (const Case& c : cases) {
        game->context().worldId = c.world;
        root->set_position(start);
        c.view(*cam);
        Frames(1);
        const std::string what = "world " + std::to_string(c.world);
        EXPECT_EQ(engine::tweens::IsTweening(*root), c.moves) << what;
        Frames(60);  // under 70 units at 216 per second
        EXPECT_EQ(root->position(), c.target) << what;
    }

    // A world without the venue logs and stays.
    scene.port = nullptr;
    game->context().worldId = 3;
    AreaCameraViews::TipsUnlockPortCamera(*cam);
    Frames(60);
    EXPECT_EQ(root->position(), Vector3(56, 20, -6));
}

// Switched off, the camera ignores input, zoom, clamps and moves, but still glides on request
// and reports its position.
TEST_F(CameraManagerTest, SwitchedOffItOnlyGlidesOnRequest) {
    cam->SetNoShow(true);
    root->set_position({500, 20, 500});
    Post(InputEvent::Mouse(InputEvent::Kind::Wheel, {0, 1}));
    Frames(1);
    cam->CameraMove({300, 300});
    cam->SetCameraSize(-500);
    cam->MoveToLookatPointByTime({0, 20, 0}, 0.2f, nullptr);
    cam->MoveToTarget({0, 20, 0}, 0);
    cam->SetCameraPos({0, 20, 0});
    Frames(30);
    EXPECT_EQ(root->position(), Vector3(500, 20, 500));
    EXPECT_EQ(lens->orthographicSize, 25);

    cam->SetPosition({499.5f, 20, 500});
    Frames(31);
    EXPECT_EQ(cam->GetPosition(), Vector3(499.5f, 20, 500));
    EXPECT_TRUE(cam->GetCameraInNearby({500, 20, 500}));
    EXPECT_FALSE(cam->GetCameraInNearby({501, 20, 500}));
}

}  // namespace
