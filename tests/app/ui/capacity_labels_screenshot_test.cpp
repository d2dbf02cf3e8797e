// World 1 played for a few minutes: the capacity labels over the venues that count their places
// read use over capacity, and an offscreen picture shows the parking lot's over its venue.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/camera.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "ui/capacity_text.hpp"
#include "ui/scene_canvas.hpp"

namespace game {
namespace {

using screenshot::Shot;

TEST(CapacityLabelsScreenshot, TheVenuesCountTheirPlacesOverTheWorld) {
    screenshot::WorldStart start(1, "capacity-labels");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    // 3000 steps of 0.1 s make 300 s of game time. The coarse step keeps the run short; the single
    // step before the picture is 1/30 s.
    for (int frame = 0; frame < 10 * 300; ++frame)
        session->StepFrame(0.1);

    const GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    ASSERT_TRUE(registry && registry->sceneCanvas);
    // The canvas holds the labels through another type, so the cast gives null if something else
    // sits there, and the assert stops the test before a label is read.
    const auto* labels =
        dynamic_cast<const CapacityText*>(registry->sceneCanvas->capacityText.get());
    ASSERT_TRUE(labels) << "the world-space canvas holds the labels";
    // Two or more digits on each side, and regex_match wants the whole text: "07/12" passes,
    // "7/12" or "07/12 left" fails.
    const std::regex count("\\d\\d+/\\d\\d+");
    const struct {
        const char* venue;
        // A reference into the labels object, not a copy, so that object must outlive this table.
        const engine::Ref<engine::Text>& label;
    } written[] = {{"parking lot", labels->parkingLotText},
                   {"church", labels->churchText},
                   {"morgue", labels->morgueText},
                   {"cemetery", labels->cemeteryText},
                   {"staff lounge", labels->staffText}};
    for (const auto& w : written) {
        ASSERT_TRUE(w.label) << w.venue;
        EXPECT_TRUE(std::regex_match(w.label->text(), count))
            << w.venue << ": \"" << w.label->text() << "\"";
    }

    const engine::Text& parking = *labels->parkingLotText;
    CameraManager* camera = engine::FindObjectOfType<CameraManager>();
    ASSERT_TRUE(camera);
    // The label has to be in view before its pixels can be counted; the step after the move runs a
    // frame with the camera there.
    camera->SetCameraPos(parking.transform().position());
    session->StepFrame(1.0 / 30);
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-capacity-labels.png");

    const engine::Camera* eye = engine::Camera::main();
    ASSERT_TRUE(eye);
    const engine::Vector3 at = eye->WorldToScreenPoint(parking.transform().position());
    const engine::PixelImage frame = offscreen.frame();
    // Screen points count y from the bottom, image rows from the top: in a frame 1334 high, y 1000
    // is row 334.
    const int cx = static_cast<int>(at.x), cy = frame.height - static_cast<int>(at.y);
    int glyphs = 0;
    // A box of 121 x 25 pixels around the label; the bounds check skips points off the frame.
    for (int y = cy - 12; y <= cy + 12; ++y)
        for (int x = cx - 60; x <= cx + 60; ++x)
            if (x >= 0 && y >= 0 && x < frame.width && y < frame.height) {
                const screenshot::Rgb c = screenshot::At(frame, x, y);
                const bool red = c.r > 180 && c.g < 90 && c.b < 90;  // a full venue
                glyphs += red || screenshot::Brightness(c) > 600;
            }
    // Over 20 of up to 3025 pixels shows that something is drawn there; the wording was checked
    // above.
    EXPECT_GT(glyphs, 20) << "white or red glyphs of \"" << parking.text() << "\" at " << cx << ", "
                          << cy;
}

}  // namespace
}  // namespace game
