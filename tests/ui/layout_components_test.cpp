// The components that size and limit the layout: the canvas scale of the reference screen, the
// screen backdrops, the scroll clamps and the re-centring authoring tool.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui/layout/children_size_fitter.hpp"
#include "ui/layout/screen_masks.hpp"
#include "ui/layout/scroll_view_limit.hpp"
#include "ui/layout/ui_scale.hpp"

namespace {

// A switched-off object, so that its components can be set up before they wake.
engine::GameObject& Dormant(const char* name, engine::Transform* parent = nullptr) {
    // Comes before any component is added; the caller wires the fields and then calls
    // SetActive(true), which wakes them together.
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.SetActive(false);
    return object;
}

engine::RectTransform& Rect(const char* name, engine::Transform* parent, engine::Vector2 size) {
    engine::RectTransform& rect =
        engine::GameObject::Create(name, parent).AddComponent<engine::RectTransform>();
    rect.set_sizeDelta(size);
    return rect;
}

}  // namespace

// The expected scales are width / 750 and height / 1334. The smaller one fits the screen and the
// larger one, with IsMax, covers it: 1080 x 1920 gives 1.44 and 1.4393, and 1500 x 1334 gives 2
// and 1.
TEST(UIScale, FitsOrCoversTheReferenceScreenAndFollowsAWidthChange) {
    const struct {
        int width, height;
        bool isMax;
        float scale;
    } cases[] = {
        {1080, 1920, false, 1.4393f},  // min(1.44, 1.4393)
        {1080, 1920, true, 1.44f},    {750, 1334, false, 1},
        {1500, 1334, false, 1},  // a wide screen is fitted by its height
        {1500, 1334, true, 2},
    };
    for (const auto& c : cases) {
        // Each case has an engine of its own, which is gone before the next case or the part after
        // the loop makes another.
        engine::Engine engine;
        engine::Screen::SetResolution(c.width, c.height);
        engine::GameObject& canvas = Dormant("Canvas");
        engine::CanvasScaler& scaler = canvas.AddComponent<engine::CanvasScaler>();
        UIScale& scale = canvas.AddComponent<UIScale>();
        // Must be set while the canvas is off, because the scale is worked out on waking and no
        // frame follows to correct it.
        scale.IsMax = c.isMax;
        canvas.SetActive(true);
        EXPECT_NEAR(scaler.scaleFactor, c.scale, 1e-4f) << c.width << "x" << c.height;
        // The width that the current scale was made for, which later tells whether the screen has
        // changed.
        EXPECT_EQ(scale.NowOrientWidth, c.width);
    }

    engine::Engine engine;
    engine::Screen::SetResolution(1500, 1334);
    engine::CanvasScaler& scaler =
        engine::GameObject::Create("Canvas").AddComponent<engine::CanvasScaler>();
    // The object is already active, so the component wakes at once and the scale below is there
    // without a frame: min(2, 1) = 1.
    scaler.gameObject().AddComponent<UIScale>();  // takes the scaler beside it
    EXPECT_FLOAT_EQ(scaler.scaleFactor, 1);
    // With this height the scale would be min(2, 2) = 2, but the unchanged width of 1500 leaves it
    // at 1.
    engine::Screen::SetResolution(1500, 2668);
    engine.StepFrame(0.02f);
    EXPECT_FLOAT_EQ(scaler.scaleFactor, 1) << "only a change of width is followed";
    // One more point of width is enough to trigger the update, which then takes in the new height
    // too.
    engine::Screen::SetResolution(1501, 2668);
    engine.StepFrame(0.02f);
    EXPECT_FLOAT_EQ(scaler.scaleFactor, 2) << "min(2.0013, 2)";
}

TEST(ScreenMasks, BackdropsTakeTheScreenSizeOrMoreWhenTheyStart) {
    engine::Engine engine;
    // Set before the frame below, since the backdrops read the screen size as they start.
    engine::Screen::SetResolution(1080, 1920);
    engine::RectTransform& full = Rect("Full", nullptr, {10, 10});
    full.gameObject().AddComponent<MaskWH>();
    engine::RectTransform& cover = Rect("Cover", nullptr, {10, 10});
    cover.gameObject().AddComponent<engine::Image>();
    // The rate multiplies both sides: 1080 * 1.5 = 1620 and 1920 * 1.5 = 2880.
    cover.gameObject().AddComponent<MaskCover>().coverRate = 1.5f;
    engine::RectTransform& bare = Rect("Bare", nullptr, {10, 10});
    bare.gameObject().AddComponent<MaskCover>();
    engine.StepFrame(0.02f);
    EXPECT_EQ(full.sizeDelta(), (engine::Vector2{1080, 1920}));
    EXPECT_EQ(cover.sizeDelta(), (engine::Vector2{1620, 2880}));
    EXPECT_EQ(bare.sizeDelta(), (engine::Vector2{10, 10})) << "no image: as laid out";
}

// A view of 100 x 100 over a content of 300 x 300 that may be dragged past its edges.
struct ScrollScene {
    engine::Engine engine;
    engine::GameObject& view = Dormant("View");
    engine::RectTransform& viewRect = view.AddComponent<engine::RectTransform>();
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    ScrollViewLimit& limit = view.AddComponent<ScrollViewLimit>();
    engine::GameObject& leftTip = engine::GameObject::Create("LeftTip");
    engine::GameObject& rightTip = engine::GameObject::Create("RightTip");

    ScrollScene() {
        viewRect.set_sizeDelta({100, 100});
        // A 300-wide content in a 100-wide view has 200 points of travel, so a normalized x of
        // -0.2 lies 40 points before the start.
        scroll.content = &Rect("Content", &view.transform(), {300, 300});
        // Unrestricted, so the scroll view itself never pulls the content back and any correction
        // seen comes from the limit.
        scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
        limit.leftTip = &leftTip;
        limit.rightTip = &rightTip;
        view.SetActive(true);
    }
};

TEST(ScrollViewLimit, SnapsBackFromLeftOfTheStartAndAboveTheTopAndShowsWhereMoreLies) {
    ScrollScene s;
    // Set after the view has woken; the flags are read at each move, so they can be switched at
    // any time.
    s.limit.isLimitMinX = true;
    s.scroll.set_normalizedPosition({-0.2f, 0.5f});  // its move is heard
    // The clamp acts within the setter's own call, with no frame stepped.
    EXPECT_NEAR(s.scroll.normalizedPosition().x, 0, 1e-5f);
    // At the start nothing lies to the left, so only the right tip shows. In the middle both show,
    // and at the end only the left.
    EXPECT_FALSE(s.leftTip.activeSelf());
    EXPECT_TRUE(s.rightTip.activeSelf());

    s.scroll.set_normalizedPosition({0.5f, 0.5f});
    EXPECT_TRUE(s.leftTip.activeSelf());
    EXPECT_TRUE(s.rightTip.activeSelf());
    s.scroll.set_normalizedPosition({1, 0.5f});
    EXPECT_TRUE(s.leftTip.activeSelf());
    EXPECT_FALSE(s.rightTip.activeSelf());

    s.scroll.set_normalizedPosition({0.5f, 1.2f});
    EXPECT_NEAR(s.scroll.normalizedPosition().y, 1.2f, 1e-5f) << "the top is not limited";
    // The two axes have separate flags. A normalized y of 1 is the top, so this one holds y at 1.
    s.limit.isLimitMinY = true;
    s.scroll.set_normalizedPosition({0.5f, 1.3f});
    EXPECT_NEAR(s.scroll.normalizedPosition().y, 1, 1e-5f);
    // Correcting y must leave x where the drag put it.
    EXPECT_NEAR(s.scroll.normalizedPosition().x, 0.5f, 1e-5f);

    // With the flag on, a position left of the start would hide the left tip; seeing it still
    // shown below proves that the tips were left alone.
    s.limit.isLimitMinX = false;
    s.leftTip.SetActive(true);
    s.scroll.set_normalizedPosition({-0.2f, 0.5f});
    EXPECT_NEAR(s.scroll.normalizedPosition().x, -0.2f, 1e-5f) << "left is not limited";
    EXPECT_TRUE(s.leftTip.activeSelf()) << "nor are the tips touched";
}

TEST(ChildrenSizeFitter, CentresTheControlOnEverythingBeneathItAndFlattensItsChildren) {
    engine::Engine engine;
    engine::Transform& parent = engine::GameObject::Create("Parent").transform();
    engine::RectTransform& control = Rect("Control", &parent, {10, 10});
    engine::RectTransform& child = Rect("Child", &control.transform(), {10, 10});
    engine::RectTransform& grandchild = Rect("Grandchild", &child.transform(), {10, 10});
    engine::Transform& plain = engine::GameObject::Create("Plain", &child.transform()).transform();
    // These are world positions, set from the parent down, because moving a parent later would
    // carry its children along.
    control.transform().set_position({0, 0, 0});
    child.transform().set_position({4, 2, 0});
    grandchild.transform().set_position({8, 4, 0});
    plain.set_position({100, 100, 0});

    ChildrenSizeFitter& fitter = control.gameObject().AddComponent<ChildrenSizeFitter>();
    fitter.UpdateSize();
    // The control counts itself: (0 + 4 + 8) / 3 = 4 and (0 + 2 + 4) / 3 = 2. Without it the mean
    // would be (6, 3), and with the plain object x would be 28.
    EXPECT_EQ(control.transform().position(), (engine::Vector3{4, 2, 0})) << "the mean";
    EXPECT_EQ(control.transform().parent(), &parent);
    EXPECT_EQ(child.transform().parent(), &control.transform());
    EXPECT_EQ(grandchild.transform().parent(), &control.transform()) << "now a direct child";
    // The control moved by (4, 2), yet its children keep their world positions instead of moving
    // with it.
    EXPECT_EQ(child.transform().position(), (engine::Vector3{4, 2, 0}));
    EXPECT_EQ(grandchild.transform().position(), (engine::Vector3{8, 4, 0}));
    EXPECT_EQ(plain.parent(), &child.transform()) << "no rect: not collected";
    // It still hangs under the child, which did not move, so it stays put as well.
    EXPECT_EQ(plain.position(), (engine::Vector3{100, 100, 0}));

    engine::Logger::ClearConsole();
    // Unconstrained is already the horizontal mode, so the setter reports nothing; only a
    // differing value, as for the vertical one below, logs a change.
    fitter.set_horizontalFit(ChildrenSizeFitter::FitMode::Unconstrained);
    EXPECT_FALSE(engine::Logger::ConsoleContains("ChangeValue")) << "no change";
    fitter.set_verticalFit(ChildrenSizeFitter::FitMode::PreferredSize);
    EXPECT_TRUE(engine::Logger::ConsoleContains("ChangeValue"));
    EXPECT_EQ(fitter.verticalFit(), ChildrenSizeFitter::FitMode::PreferredSize);
}
