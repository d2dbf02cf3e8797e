// The demo movers: a joystick's steps against a drag's, and the orbit camera's angle clamp.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/time.hpp"
#include "game/demo/demo_movers.hpp"
#include "game/demo/demo_views.hpp"

namespace {

TEST(DemoMovers, AJoystickStepsAgainAtTheSamePointADragDoesNot) {
    engine::Engine engine;
    for (MoveType type : {MoveType::Rocker, MoveType::Rrag}) {
        PlayerMove& mover = engine::GameObject::Create("DemoMoverTest").AddComponent<PlayerMove>();
        mover.moveType = type;
        mover.ControlStart({100, 100});
        mover.ControlMove({100, 250});  // 150 px: past the radius, the outer speed
        const float step = mover.speedCircleOut * engine::Time::fixedDeltaTime();
        EXPECT_FLOAT_EQ(mover.playerOffsets.z, step);
        mover.ControlMove({100, 250});
        const bool drag = type == MoveType::Rrag;
        EXPECT_FLOAT_EQ(mover.playerOffsets.z, drag ? 0 : step) << "drag " << drag;
        // 50 px past the joystick's start point, 100 px back from the drag's last point: both
        // within the radius, at the inner speed.
        mover.ControlMove({100, 150});
        EXPECT_FLOAT_EQ(mover.playerOffsets.z,
                        (drag ? -1 : 1) * mover.speedCircleIn * engine::Time::fixedDeltaTime());
    }
}

TEST(DemoMovers, TheOrbitCameraWrapsOnceThenClamps) {
    EXPECT_FLOAT_EQ(Cam360View::ClampAngle(-400, -50, 50), -40);
    EXPECT_FLOAT_EQ(Cam360View::ClampAngle(370, -50, 50), 10);
    EXPECT_FLOAT_EQ(Cam360View::ClampAngle(80, -50, 50), 50);
    EXPECT_FLOAT_EQ(Cam360View::ClampAngle(-800, -50, 50), -50);
}

}  // namespace
