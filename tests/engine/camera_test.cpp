/*
 * Checks that a camera's conversions between world, screen and viewport points agree with each
 * other, for orthographic and perspective views. A tagged camera is turned and moved, a world
 * point goes to the screen and back, and rays cast from the screen must meet the same point. A
 * second test uses an untransformed camera, so that view sizes can be read straight off world
 * coordinates, then changes the resolution and the camera's rect.
 */
#include <gtest/gtest.h>

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/screen.hpp"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST(CameraTest, ScreenAndWorldPointsRoundTripForBothKinds) {
    Engine engine;
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    GameObject& go = GameObject::Create("Main Camera");
    go.set_tag("MainCamera");
    go.transform().set_position({3, 12, -12});
    go.transform().set_eulerAngles({45, 20, 0});
    Camera& camera = go.AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), &camera);

    for (bool ortho : {true, false}) {
        camera.orthographic = ortho;
        camera.orthographicSize = 15;
        const char* kind = ortho ? "orthographic" : "perspective";
        const Vector3 world(2, 0.5f, 7);
        const Vector3 screen = camera.WorldToScreenPoint(world);
        // The screen point has to carry depth in z as well: x and y alone fix only a line through
        // the world, not a point.
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f, kind);

        // The ray through the point's screen position passes through the point.
        const Ray ray = camera.ScreenPointToRay(screen);
        // The dot product equals the distance along the ray only when direction has unit length,
        // so this also relies on a normalised direction.
        const float along = Vector3::Dot(world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), world, 1e-3f, kind);
        // Orthographic rays are parallel, so even this off-centre point must give the forward
        // axis. Perspective rays fan out, hence the condition.
        if (ortho) ExpectNear(ray.direction, go.transform().forward(), 1e-5f, kind);

        // The centre of the screen looks along the camera's forward axis.
        const Ray centre = camera.ScreenPointToRay({540, 960, 0});
        ExpectNear(centre.direction, go.transform().forward(), 1e-4f, kind);
        EXPECT_TRUE(camera.IsVisible(go.transform().position() + go.transform().forward() * 5))
            << kind;
        EXPECT_FALSE(camera.IsVisible(go.transform().position() - go.transform().forward() * 5))
            << kind;
    }
}

TEST(CameraTest, OrthographicSizeIsHalfTheViewHeightOnAPortraitScreen) {
    Engine engine;
    Camera& camera = GameObject::Create("cam").AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 10;
    const Vector3 top = camera.ViewportToWorldPoint({0.5f, 1, 5});
    const Vector3 right = camera.ViewportToWorldPoint({1, 0.5f, 5});
    EXPECT_NEAR(top.y, 10, 1e-4f);
    // Half the width is half the height times the aspect ratio: 10 * 1080 / 1920 = 5.625.
    EXPECT_NEAR(right.x, 10 * 1080.0f / 1920.0f, 1e-4f);
    Screen::SetResolution(1920, 1080);
    EXPECT_NEAR(camera.ViewportToWorldPoint({1, 0.5f, 5}).x, 10 * 1920.0f / 1080.0f, 1e-4f);
    camera.rect = {0.5f, 0, 0.5f, 1};  // the right half of the screen
    // The viewport starts at x = 960 and is 960 wide, so a point straight ahead lands at 960 + 480
    // = 1440.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 5}).x, 1440, 1e-2f);
}

}  // namespace
}  // namespace engine
