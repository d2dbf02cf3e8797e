/*
 * Checks how the UI measures and places things: text widths and heights from font metrics, canvas
 * scale from a reference resolution, rects stretched by anchors, and children arranged by layout
 * groups. Expected values are written as the arithmetic that yields them, so a failure can be
 * traced to one term. Some tests read results straight after setting properties, others force a
 * layout rebuild or step a frame first, and that difference is part of what they pin down. The
 * canvas tests rely on a screen of 1080 x 1920.
 */
#include "engine/screen.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

namespace engine {
namespace {

TEST(TextTest, MeasuredWidthIsTheSumOfTheFontsGlyphAdvances) {
    Engine engine;
    // DejaVu Sans advances in font units (2048 to the em): A 1401, V 1401, W 2025, i 569,
    // m 1995, space 651; bold A 1585, W 2259.
    Text& text = GameObject::Create("label").AddComponent<Text>();
    text.fontSize = 20;
    text.set_text("AVWim");
    // The sum is 7391 units, about 72.18 pixels at size 20. A and V are a pair that fonts often
    // kern, so this also fixes that the measured width ignores kerning.
    EXPECT_NEAR(text.preferredWidth(), (1401 + 1401 + 2025 + 569 + 1995) * 20 / 2048.0f, 1e-3f);
    // The first line is 4077 units and "ii" only 1138, so the width is about 39.8 pixels and not
    // the total of both lines.
    text.set_text("A W\nii");  // the widest line counts
    EXPECT_NEAR(text.preferredWidth(), (1401 + 651 + 2025) * 20 / 2048.0f, 1e-3f);
    text.fontStyle = FontStyle::Bold;
    text.set_text("AW");
    EXPECT_NEAR(text.preferredWidth(), (1585 + 2259) * 20 / 2048.0f, 1e-3f);
    // About 23.28 pixels a line. The height counts lines only: bold "AW" is one line high, and the
    // line break below makes it two.
    const float lineHeight = 2384 * 20 / 2048.0f;  // the font's line spacing, in font units
    EXPECT_NEAR(text.preferredHeight(), lineHeight, 1e-3f);
    text.set_text("A\nW");
    EXPECT_NEAR(text.preferredHeight(), 2 * lineHeight, 1e-3f);
    // An unknown font name measures as zero width; no other font's advances are used in its place.
    text.font = "NoSuchFont";
    EXPECT_EQ(text.preferredWidth(), 0.0f);
}

TEST(CanvasScalerTest, ScaleFactorsFollowTheScreenAndTheReference) {
    struct Case {
        ScreenMatchMode mode;
        float match;
        float expected;
    };
    // The two ratios are 1.44 and about 1.43928, and their geometric mean lies about 0.00036 from
    // each. The 1e-4 tolerance below must stay under that gap, or the modes could no longer be
    // told apart.
    const float wr = 1080 / 750.0f, hr = 1920 / 1334.0f;
    const Case cases[] = {
        {ScreenMatchMode::MatchWidthOrHeight, 0, wr},
        {ScreenMatchMode::MatchWidthOrHeight, 1, hr},
        {ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(wr * hr)},
        {ScreenMatchMode::Expand, 0, std::min(wr, hr)},
        {ScreenMatchMode::Shrink, 0, std::max(wr, hr)},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject& go = GameObject::Create("Canvas");
        auto& scaler = go.AddComponent<CanvasScaler>();
        scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {750, 1334};
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        // The scaler is fully set up before the canvas is added and no frame is stepped, so the
        // factor has to be right at once.
        Canvas& canvas = go.AddComponent<Canvas>();
        EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-4f) << static_cast<int>(c.mode);
        // The canvas rect is in scaled units: at a factor of 1.44 the 1080 pixel screen is 750
        // units wide.
        EXPECT_NEAR(go.GetComponent<RectTransform>()->rect().width, 1080 / c.expected, 1e-2f);
    }
}

// Every frame a canvas takes its scale from the scaler on its own object: one added after the
// canvas woke, and in a copy the copy's own.
TEST(CanvasScalerTest, ACanvasFollowsTheScalerOnItsOwnObject) {
    Engine engine;
    GameObject& go = GameObject::Create("Canvas");
    Canvas& canvas = go.AddComponent<Canvas>();
    engine.StepFrame(0.02f);
    EXPECT_EQ(canvas.scaleFactor(), 1);
    auto& scaler = go.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // Both ratios are 2, so the result does not depend on the match mode, which is left at its
    // default.
    scaler.referenceResolution = {540, 960};  // half the screen's 1080 x 1920
    engine.StepFrame(0.02f);
    EXPECT_NEAR(canvas.scaleFactor(), 2, 1e-4f);

    GameObject& copy = Instantiate(go);
    // Only the copy's reference changes. A copied canvas still tied to the first scaler would stay
    // at 2, and a shared scaler would pull the original down to 1.
    copy.GetComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    engine.StepFrame(0.02f);
    EXPECT_NEAR(copy.GetComponent<Canvas>()->scaleFactor(), 1, 1e-4f);
    EXPECT_NEAR(canvas.scaleFactor(), 2, 1e-4f);
}

TEST_F(UiTest, AnchorsStretchAChildWithItsParent) {
    RectTransform& parent = Rect("parent", nullptr, {0, 0}, {400, 200});
    RectTransform& child = Rect("child", &parent.transform(), {0, 0}, {0, 0});
    child.set_anchorMin({0, 0});
    child.set_anchorMax({1, 1});
    // With the anchors on the parent's corners, the offsets are insets from its edges: 400 - 10 -
    // 10 = 380 and 200 - 20 - 20 = 160.
    child.set_offsetMin({10, 20});
    child.set_offsetMax({-10, -20});
    EXPECT_EQ(child.rect().size(), Vector2(380, 160));
    // The parent grows by 200 and so does the child, while its offsets stay as they were set.
    parent.set_sizeDelta({600, 200});
    EXPECT_EQ(child.rect().size(), Vector2(580, 160));
    EXPECT_EQ(child.offsetMin(), Vector2(10, 20));
    Vector3 corners[4];
    child.GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right. The 600 wide parent is centred at x
    // 540, so its left edge is at 240 and the child's at 250.
    EXPECT_NEAR(corners[0].x, 540 - 300 + 10, 1e-3f);  // screen pixels on a scale-1 canvas
    EXPECT_NEAR(corners[2].y, 960 + 100 - 20, 1e-3f);
}

TEST_F(UiTest, HorizontalGroupsShareTheirWidthAndFittersSizeVerticalGroups) {
    RectTransform& row = Rect("row", nullptr, {0, 0}, {620, 100});
    auto& h = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    h.padding = {10, 10, 5, 5};
    h.spacing = 20;
    h.childControlWidth = h.childControlHeight = true;
    RectTransform& a = Rect("a", &row.transform(), {}, {50, 50});
    RectTransform& b = Rect("b", &row.transform(), {}, {50, 50});
    RectTransform& fixed = Rect("fixed", &row.transform(), {}, {50, 50});
    auto& element = fixed.gameObject().AddComponent<LayoutElement>();
    element.preferredWidth = 100;
    // Without forced expansion the spare width is shared by flexible weight alone, so the fixed
    // element keeps exactly its preferred 100.
    h.childForceExpandWidth = false;
    a.gameObject().AddComponent<LayoutElement>().flexibleWidth = 1;
    b.gameObject().AddComponent<LayoutElement>().flexibleWidth = 3;
    LayoutRebuilder::ForceRebuildLayoutImmediate();
    // 620 - 20 padding - 40 spacing - 100 fixed = 460 shared 1 : 3.
    EXPECT_FLOAT_EQ(a.rect().width, 115);
    EXPECT_FLOAT_EQ(b.rect().width, 345);
    EXPECT_FLOAT_EQ(fixed.rect().width, 100);
    EXPECT_FLOAT_EQ(a.rect().height, 90);
    // Positions run from the row's left edge to the child's centre: 10 + 115 + 20 + 172.5 = 317.5.
    EXPECT_FLOAT_EQ(b.anchoredPosition().x, 10 + 115 + 20 + 345 / 2.0f);

    RectTransform& list = Rect("list", nullptr, {0, 0}, {300, 10});
    auto& v = list.gameObject().AddComponent<VerticalLayoutGroup>();
    v.spacing = 10;
    v.padding.top = 30;
    // The fitter replaces the height of 10 the list was created with by what the group asks for,
    // 30 + 240 + 20 = 290.
    list.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        Rect("item" + std::to_string(i), &list.transform(), {}, {300, 80});
    // A plain frame is enough to run the layout; no rebuild is forced here.
    engine.StepFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(list.rect().height, 30 + 3 * 80 + 2 * 10);
    RectTransform* last =
        list.transform().Find("item2")->gameObject().GetComponent<RectTransform>();
    // y is negative downwards from the list's top: 30 padding, two items with their gaps at 90
    // each, then half an item, giving -250.
    EXPECT_FLOAT_EQ(last->anchoredPosition().y, -(30 + 2 * 90 + 40));
}

TEST_F(UiTest, GridsPlaceChildrenInCellsFromTheirStartCorner) {
    RectTransform& grid = Rect("grid", nullptr, {0, 0}, {330, 400});
    auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 10};
    std::vector<RectTransform*> cells;
    // The 1 x 1 size is there to be overridden, since the grid gives each child the cell size.
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Rect("cell", &grid.transform(), {}, {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate();
    EXPECT_EQ(cells[4]->rect().size(), Vector2(100, 50));
    // Three cells and two gaps need 320 of the 330 width. The third column starts at 2 * 110 =
    // 220, and its centre is 50 further on.
    EXPECT_FLOAT_EQ(cells[2]->anchoredPosition().x, 220 + 50);  // three fit in a row
    EXPECT_FLOAT_EQ(cells[3]->anchoredPosition().x, 50);
    // The fourth cell wraps to the second row, which starts 50 + 10 below the top.
    EXPECT_FLOAT_EQ(cells[3]->anchoredPosition().y, -(60 + 25));
    EXPECT_FLOAT_EQ(g.PreferredSize(RectAxis::Vertical), 2 * 50 + 10);
    g.startCorner = GridLayoutGroup::Corner::UpperRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate();
    // From the upper right the first cell takes the column that the third one had before.
    EXPECT_FLOAT_EQ(cells[0]->anchoredPosition().x, 220 + 50);
}

}  // namespace
}  // namespace engine
