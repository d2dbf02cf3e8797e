/*
 * Builds a small canvas over a simulated screen whose driver reports a chosen safe area, then
 * checks how SafeArea_All lays out its panel and the band. The fixture sets up screen, driver and
 * objects and steps one frame, so each test only reads the finished layout. One test compares
 * several safe areas with the band present. The other leaves the band out and expects the panel to
 * be inset all the same, with a warning logged.
 */
#include "ui/safe_area_all.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/video/video_driver.hpp"

namespace {

// A canvas over a 1080 x 2400 screen whose driver reserves `safeArea`'s complement, holding the
// band "Safe_Image" along its top (when `withBand`) and a panel stretched over it.
struct SafeAreaScreen {
    // The resolution and the driver with its safe area are in place before SafeArea_All is added
    // and the frame runs, so the component never sees another screen's values.
    SafeAreaScreen(std::optional<engine::Rect> safeArea, bool withBand) {
        engine::Screen::SetResolution(1080, 2400);
        auto driver = std::make_unique<engine::NullVideoDriver>();
        driver->SetSafeArea(safeArea);
        engine::Video::Install(std::move(driver));
        engine::GameObject& root = engine::GameObject::Create("PlayCanvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        if (withBand) {
            band = &engine::GameObject::Create("Safe_Image", &root.transform())
                        .AddComponent<engine::RectTransform>();
            // Both anchors lie on the parent's top edge and span its width, so sizeDelta.y is the
            // band's whole height and sizeDelta.x stays 0.
            band->set_anchorMin({0, 1});
            band->set_anchorMax({1, 1});
        }
        engine::GameObject& go = engine::GameObject::Create("Panel", &root.transform());
        panel = &go.AddComponent<engine::RectTransform>();
        panel->set_anchorMin({0, 0});
        panel->set_anchorMax({1, 1});
        // With stretched anchors a zero sizeDelta means the panel starts out exactly as large as
        // the canvas, so a later offset comes from the component alone.
        panel->set_sizeDelta({0, 0});
        safe = &go.AddComponent<SafeArea_All>();
        engine.StepFrame(1.0f / 60.0f);
    }
    engine::Engine engine;
    engine::RectTransform* band = nullptr;
    engine::RectTransform* panel = nullptr;
    SafeArea_All* safe = nullptr;
};

TEST(SafeArea_All, TakesTheReservedHeightOffThePanelsTopAndGivesItToTheBand) {
    struct Case {
        std::optional<engine::Rect> safeArea;
        float reserved;
    };
    const Case cases[] = {
        {std::nullopt, 0},                      // nothing reserved
        {engine::Rect{0, 20, 1080, 2320}, 80},  // 60 at the top and 20 at the bottom
        {engine::Rect{0, -50, 1080, 2600}, 0},  // an area past the screen is cut to it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reserved);
        // A fresh screen for each case, so no inset carries over from the case before.
        SafeAreaScreen screen(c.safeArea, true);
        EXPECT_EQ(screen.safe->safeAreaHeight, c.reserved);
        EXPECT_EQ(screen.panel->offsetMin(), engine::Vector2(0, 0));
        // The bottom reserve is taken from the top too: 60 + 20 gives an offset of -80 and a
        // height of 2320, while offsetMin stays at zero.
        EXPECT_EQ(screen.panel->offsetMax(), engine::Vector2(0, -c.reserved));
        EXPECT_EQ(screen.panel->rect().height, 2400 - c.reserved);
        EXPECT_EQ(screen.band->sizeDelta(), engine::Vector2(0, c.reserved));
    }
}

TEST(SafeArea_All, WithoutTheBandThePanelIsStillKeptClear) {
    // Emptied first so that the warning found below was logged by this screen.
    engine::Logger::ClearConsole();
    SafeAreaScreen screen(engine::Rect{0, 0, 1080, 2300}, false);
    EXPECT_EQ(screen.panel->offsetMax(), engine::Vector2(0, -100));
    EXPECT_TRUE(engine::Logger::ConsoleContains("no rect \"Safe_Image\" under \"PlayCanvas\"",
                                                engine::LogLevel::Warning));
}

}  // namespace
