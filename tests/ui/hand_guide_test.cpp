#include "ui/hand_guide.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

// The overlay as the HUD holds it: "Bg" (dark, tappable) with the spot "Bg/PointHand".
struct HandScene {
    engine::Engine engine;
    engine::GameObject& root = engine::GameObject::Create("HandGuideRoot");
    engine::GameObject& bg = engine::GameObject::Create("Bg");
    engine::GameObject& spot = engine::GameObject::Create("PointHand");
    HandGuide* guide = nullptr;

    HandScene() {
        root.AddComponent<engine::RectTransform>();
        bg.AddComponent<engine::RectTransform>();
        bg.AddComponent<engine::Image>();
        bg.AddComponent<engine::Button>();
        bg.transform().SetParent(&root.transform(), false);
        spot.AddComponent<engine::RectTransform>();
        spot.AddComponent<engine::Image>();
        spot.AddComponent<engine::Button>();
        spot.transform().SetParent(&bg.transform(), false);
        bg.SetActive(false);
        guide = &root.AddComponent<HandGuide>();
        engine.StepFrame(0.02f);
    }
    engine::Vector2 SpotSize() { return spot.GetComponent<engine::RectTransform>()->sizeDelta(); }
    void TapSpot() { spot.GetComponent<engine::Button>()->onClick.Invoke(); }
};

// A size of (0, 0) points with the plain 200 x 200 spot; a given size is kept.
TEST(HandGuide, PointsWithThePlainSpotUnlessASizeIsGiven) {
    HandScene s;
    ASSERT_TRUE(s.guide->onclickButton && s.guide->bg);
    s.guide->ShowHandGuide({10, 20, 0}, nullptr, {0, 0});
    EXPECT_TRUE(s.bg.activeSelf());
    EXPECT_EQ(s.SpotSize(), (engine::Vector2{200, 200}));
    s.guide->ShowHandGuide({10, 20, 0}, nullptr, {1500, 2668});
    EXPECT_EQ(s.SpotSize(), (engine::Vector2{1500, 2668}));
}

// A second pointing before the tap replaces the first's action: the tap runs only the last one,
// once, and closes the overlay; a tap on the dark part closes it without any action.
TEST(HandGuide, ATapRunsOnlyTheLastActionAndCloses) {
    HandScene s;
    int first = 0, second = 0;
    s.guide->ShowHandGuide({}, [&first] { ++first; }, {});
    s.guide->ShowHandGuide({}, [&second] { ++second; }, {});
    s.TapSpot();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(s.bg.activeSelf());

    s.guide->ShowHandGuide({}, [&first] { ++first; }, {});
    s.bg.GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(s.bg.activeSelf());
    EXPECT_EQ(first, 0);
}

}  // namespace
