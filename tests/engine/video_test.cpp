/*
 * Renders small scenes offscreen and checks single pixels or counts of coloured pixels. A scene
 * object sets up the screen, camera, engine and driver; a test adds boxes, UI or text, draws, and
 * maps world points to raster pixels to see what landed there. Colours are mostly compared by
 * dominant hue, because shading and antialiasing shift exact values, while the background is
 * compared exactly. Drawing steps the engine first, so each picture shows the state after one more
 * frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera.hpp"
#include "engine/debug_lines.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/particle_system.hpp"
#include "engine/renderer.hpp"
#include "engine/resources.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "engine/video/world_pass.hpp"
#include "temp_resources.hpp"

namespace engine {
namespace {

// With an orthographic half height of 5, the view is 10 units across 200 pixels, so one unit is 20
// pixels.
constexpr int kSide = 200;
const Color kRed(1, 0, 0), kBlue(0, 0, 1), kGreen(0, 1, 0);

struct Rgb {
    int r, g, b;
};

// Pixels are stored row by row from the top, with red in bits 16 to 23, green in 8 to 15 and blue
// in 0 to 7; higher bits are ignored. x and y must lie inside the frame, as the index is not
// checked.
Rgb At(const PixelImage& frame, int x, int y) {
    const std::uint32_t p =
        frame.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                     static_cast<std::size_t>(x)];
    return {static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff),
            static_cast<int>(p & 0xff)};
}

// The colour a shaded face of that colour shows as: the one of its channels that stands out.
char Hue(Rgb c) {
    // The channel must exceed twice each of the others plus a margin of 16. (60, 10, 10) is red
    // because 60 > 36, but a near black (10, 0, 0) is not, and neither white nor yellow has a hue.
    if (c.r > 2 * (c.g + 8) && c.r > 2 * (c.b + 8)) return 'r';
    if (c.g > 2 * (c.r + 8) && c.g > 2 * (c.b + 8)) return 'g';
    if (c.b > 2 * (c.r + 8) && c.b > 2 * (c.g + 8)) return 'b';
    return '-';
}

// The match is exact, so a pixel only slightly tinted by something drawn over it already counts as
// not background.
bool IsBackground(Rgb c) {
    const std::uint32_t bg = WorldPass::kBackground;
    return c.r == static_cast<int>(bg >> 16 & 0xff) && c.g == static_cast<int>(bg >> 8 & 0xff) &&
           c.b == static_cast<int>(bg & 0xff);
}

// A small screen, a camera at (0, 0, -10) looking along +z, and the offscreen driver.
struct VideoScene {
    // The body runs after the members below are built, so the engine exists by the time the camera
    // object is created.
    VideoScene() {
        Screen::SetResolution(kSide, kSide);
        GameObject& go = GameObject::Create("Main Camera");
        go.set_tag("MainCamera");
        go.transform().set_position({0, 0, -10});
        camera = &go.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
    }

    GameObject& Box(const std::string& name, Vector3 position, Vector3 scale, Color color) {
        GameObject& go = GameObject::Create(name);
        go.transform().set_position(position);
        go.transform().set_localScale(scale);
        go.AddComponent<MeshRenderer>().material().color = color;
        return go;
    }
    Canvas& Overlay() {
        // The canvas is made on first use and then shared, so scenes without UI have none at all.
        if (!canvas) canvas = &GameObject::Create("Canvas").AddComponent<Canvas>();
        return *canvas;
    }
    // A rect of `size` pixels centred `offset` pixels from the screen's centre.
    RectTransform& UiRect(const std::string& name, Transform* parent, Vector2 offset,
                          Vector2 size) {
        // A null parent means the shared overlay canvas; nested rects pass their parent's
        // transform.
        GameObject& go = GameObject::Create(name, parent ? parent : &Overlay().transform());
        auto& rt = go.AddComponent<RectTransform>();
        rt.set_sizeDelta(size);
        rt.set_anchoredPosition(offset);
        return rt;
    }
    PixelImage Draw() {
        // The frame runs before the picture is taken, so updates and layout have seen whatever the
        // test changed since the last draw.
        engine.StepFrame(1.0f / 60);
        driver.Present(engine);
        return driver.frame();
    }
    // The raster pixel of a world point, as the camera maps it.
    std::pair<int, int> PixelOf(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        // Screen y counts up from the bottom and raster rows count down from the top. The world
        // origin is at screen (100, 100) and so at raster pixel (100, 99).
        return {static_cast<int>(s.x), kSide - 1 - static_cast<int>(s.y)};
    }

    // Members are built in this order and destroyed in reverse, so the resource folder is there
    // before the engine starts and outlives it.
    TempResources resources;  // no palette, no pictures
    Engine engine;
    OffscreenDriver driver;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

// Each case builds a scene, draws it once and looks at a few world points. UI cases can use world
// points too, since the overlay's centre coincides with the origin.
TEST(VideoTest, TheWorldDrawsWhereTheCameraSeesIt) {
    using VideoTest = VideoScene;
    struct Case {
        const char* what;
        std::function<void(VideoTest&)> build;
        // Points to look at, each with the hue seen there: ' ' for the background, '*' for
        // anything else.
        std::vector<std::pair<Vector3, char>> probes;
    };
    // An image of `size` pixels at the screen's centre (the world's origin, 20 pixels a unit).
    const auto image = [](VideoTest& t, Vector2 size) -> Image& {
        Image& i = t.UiRect("image", nullptr, {0, 0}, size).gameObject().AddComponent<Image>();
        i.set_color(kGreen);
        return i;
    };
    const Case cases[] = {
        {"a box before an orthographic camera",
         [](VideoTest& t) {
             t.Box("box", {2, 1, 0}, {1, 1, 1}, kRed);
         },
         {{{2, 1, 0}, 'r'}}},
        {"a box before a perspective camera",
         [](VideoTest& t) {
             t.camera->orthographic = false;
             t.camera->fieldOfView = 60;
             t.Box("box", {-2, 1.5f, 0}, {1, 1, 1}, kRed);
         },
         {{{-2, 1.5f, 0}, 'r'}}},
        {"a nearer box hides a farther one drawn after it, which shows beside it",
         [](VideoTest& t) {
             // The near box is created first, so painting in creation order would cover it; depth
             // has to decide. It reaches to x 0.5 and the far one to x 2, so the probe at 1.5 sees
             // only the far one.
             t.Box("near", {0, 0, 0}, {1, 1, 1}, kRed);
             t.Box("far", {0, 0, 4}, {4, 4, 1}, kBlue);
         },
         {{{0, 0, 0}, 'r'}, {{1.5f, 0, 0}, 'b'}}},
        {"a switched-off box draws nothing",
         [](VideoTest& t) {
             t.Box("box", {0, 0, 0}, {2, 2, 2}, kRed).SetActive(false);
         },
         {{{0, 0, 0}, ' '}}},
        {"a box behind the camera draws nothing",
         [](VideoTest& t) {
             t.Box("box", {0, 0, -20}, {2, 2, 2}, kRed);
         },
         {{{0, 0, 0}, ' '}}},
        {"a box behind a perspective camera draws nothing",
         [](VideoTest& t) {
             t.camera->orthographic = false;
             // The box sits on the view axis, so dividing by its negative depth without clipping
             // would still project it onto the probed centre.
             t.Box("box", {0, 0, -20}, {2, 2, 2}, kRed);
         },
         {{{0, 0, 0}, ' '}}},
        {"an image over the world",
         [](VideoTest& t) {
             t.Box("box", {0, 0, 0}, {4, 4, 4}, kRed);
             t.UiRect("image", nullptr, {0, 0}, {20, 20})
                 .gameObject()
                 .AddComponent<Image>()
                 .set_color(kGreen);
         },
         {{{0, 0, 0}, 'g'}}},
        {"a world-space canvas where the camera sees it",
         [](VideoTest& t) {
             GameObject& board = GameObject::Create("Board");
             Canvas& c = board.AddComponent<Canvas>();
             // The mode comes before the transform is set, so the position below is applied to a
             // canvas that is already in world space.
             c.renderMode = RenderMode::WorldSpace;
             c.worldCamera = t.camera;
             // Placed once in world space (a screen-space canvas sits where the screen says).
             board.transform().set_position({1, 1, 0});
             board.transform().set_localScale({0.01f, 0.01f, 0.01f});
             // 100 canvas units at a scale of 0.01 make one world unit, so the dot is 20 pixels
             // wide around (1, 1, 0).
             board.GetComponent<RectTransform>()->set_sizeDelta({100, 100});
             GameObject& dot = GameObject::Create("Dot", &board.transform());
             dot.AddComponent<RectTransform>().set_sizeDelta({100, 100});
             dot.AddComponent<Image>().set_color(kGreen);
         },
         {{{1, 1, 0}, 'g'}}},
        {"a horizontal fill from the left shows its left half only",
         [&](VideoTest& t) {
             // 40 pixels are two world units, from -1 to 1, so the probes at -0.5 and 0.5 fall in
             // the middle of each half.
             Image& i = image(t, {40, 40});
             i.type = ImageType::Filled;
             i.fillMethod = FillMethod::Horizontal;
             i.set_fillAmount(0.5f);
         },
         {{{-0.5f, 0, 0}, 'g'}, {{0.5f, 0, 0}, ' '}}},
        {"a quarter of a radial fill from the top, clockwise, is the top right only",
         [&](VideoTest& t) {
             Image& i = image(t, {40, 40});
             i.type = ImageType::Filled;
             i.fillMethod = FillMethod::Radial360;
             // Origin 2 is the top for this method. A quarter turn clockwise from there covers
             // only the upper right, and the probes look at that quadrant and both its neighbours.
             i.fillOrigin = 2;
             i.set_fillAmount(0.25f);
         },
         {{{0.5f, 0.5f, 0}, 'g'}, {{-0.5f, 0.5f, 0}, ' '}, {{0.5f, -0.5f, 0}, ' '}}},
        {"a sprite's picture shows its pixels",
         [&](VideoTest& t) {
             const std::filesystem::path folder = Resources::Root() / "Sprites";
             std::filesystem::create_directories(folder);
             // A failed assertion here leaves only this lambda; the scene is still drawn and
             // probed afterwards.
             ASSERT_TRUE(
                 WritePng(folder / "blue.png", {2, 2, std::vector<std::uint32_t>(4, 0xff0000ffu)}));
             Image& i = image(t, {40, 40});
             i.sprite = "blue";
             // The helper left the image green, which would tint the blue picture; white shows it
             // unchanged.
             i.set_color(Color::White());
         },
         {{{0, 0, 0}, 'b'}}},
        {"a sprite without a picture is a flat fill of its name's colour",
         [&](VideoTest& t) {
             // The fill's colour depends on the name, so the case asks only that something covers
             // the background.
             image(t, {40, 40}).sprite = "no picture";
         },
         {{{0, 0, 0}, '*'}}},
        {"live particles draw",
         [](VideoTest& t) {
             GameObject& fx = GameObject::Create("Sparks");
             ParticleSystem& system = fx.AddComponent<ParticleSystem>();
             // The lifetime far outlasts the single frame that is drawn, so the five particles are
             // still alive in the picture.
             system.startLifetime = 100;
             system.Emit(5);
             (void)t;
         },
         {{{0, 0, 0}, '*'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case keeps objects, camera settings and resource files from leaking
        // into the next one.
        VideoScene scene;
        c.build(scene);
        const PixelImage frame = scene.Draw();
        for (const auto& [probe, expected] : c.probes) {
            const auto [x, y] = scene.PixelOf(probe);
            const Rgb seen = At(frame, x, y);
            const std::string where = std::to_string(x) + "," + std::to_string(y) + ": " +
                                      std::to_string(seen.r) + "," + std::to_string(seen.g) + "," +
                                      std::to_string(seen.b);
            // The blank and the star are settled by the exact background test; letters go through
            // the hue.
            if (expected == ' ' || expected == '*')
                EXPECT_EQ(IsBackground(seen), expected == ' ') << where;
            else
                EXPECT_EQ(Hue(seen), expected) << where;
        }
    }
}

// Asks for one red debug line across the view, at z 0, every frame while it is on.
class LineDrawer : public Cloneable<LineDrawer> {
  public:
    void Update() override { Debug::DrawLine({-3, 0, 0}, {3, 0, 0}, kRed); }
};

TEST(VideoTest, ADebugLineDrawsInTheFrameThatAskedForIt) {
    VideoScene s;
    LineDrawer& drawer = GameObject::Create("Drawer").AddComponent<LineDrawer>();
    const auto [x, y] = s.PixelOf({1, 0, 0});
    // The drawer's update asks for the line during the step inside Draw, and the same call then
    // presents it.
    EXPECT_EQ(Hue(At(s.Draw(), x, y)), 'r');
    EXPECT_EQ(Debug::Lines().size(), 1u) << "one line per frame, not one more each frame";
    // One unit above the line is 20 pixels away, so only a line far too thick would reach this
    // point.
    const auto [bx, by] = s.PixelOf({1, 1, 0});
    EXPECT_TRUE(IsBackground(At(s.Draw(), bx, by))) << "a thin line";
    // A disabled component gets no more updates, so nothing asks for the line in the next frame.
    drawer.set_enabled(false);
    EXPECT_TRUE(IsBackground(At(s.Draw(), x, y))) << "gone once no one asks for it";
}

TEST(VideoTest, ACanvasGroupFadesAndAMaskClips) {
    VideoScene s;
    // The faded square and the mask sit 50 pixels to either side of the centre, so they never
    // overlap.
    RectTransform& faded = s.UiRect("faded", nullptr, {-50, 0}, {40, 40});
    faded.gameObject().AddComponent<Image>().set_color(Color::White());
    faded.gameObject().AddComponent<CanvasGroup>().set_alpha(0.5f);
    RectTransform& mask = s.UiRect("mask", nullptr, {50, 0}, {20, 20});
    mask.gameObject().AddComponent<RectMask>();
    // The child reaches 30 pixels from the mask's centre and the mask only 10. The points at 15
    // and 25 are thus inside the child, and only clipping can leave them as background.
    s.UiRect("child", &mask.transform(), {0, 0}, {60, 60})
        .gameObject()
        .AddComponent<Image>()
        .set_color(kGreen);
    const PixelImage frame = s.Draw();

    const Rgb half = At(frame, kSide / 2 - 50, kSide / 2);
    const std::uint32_t bg = WorldPass::kBackground;
    // White at half alpha is the average of 255 and the background channel; the tolerance of 3
    // leaves room for rounding.
    EXPECT_NEAR(half.r, (255 + static_cast<int>(bg >> 16 & 0xff)) / 2, 3);
    EXPECT_NEAR(half.b, (255 + static_cast<int>(bg & 0xff)) / 2, 3);
    EXPECT_EQ(Hue(At(frame, kSide / 2 + 50, kSide / 2)), 'g');             // inside the mask
    EXPECT_EQ(Hue(At(frame, kSide / 2 + 50 + 8, kSide / 2)), 'g');         // at its edge, inside
    EXPECT_TRUE(IsBackground(At(frame, kSide / 2 + 50 + 15, kSide / 2)));  // child, outside
    EXPECT_TRUE(IsBackground(At(frame, kSide / 2 + 50, kSide / 2 + 25)));
}

// Counts the pixels of a text's colour inside and outside its rect (the screen's centre).
struct Ink {
    int inside = 0, outside = 0;
};
Ink CountInk(const PixelImage& frame, Vector2 size) {
    Ink ink;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            // Faint edge pixels of a glyph may have no clear hue and are then not counted on
            // either side.
            if (Hue(At(frame, x, y)) != 'g') continue;
            // Adding half a pixel tests the pixel's centre, which keeps the bounds even on both
            // sides: for a width of 80, columns 60 to 139 are inside.
            const bool in = std::abs(x + 0.5f - kSide / 2.0f) <= size.x / 2 &&
                            std::abs(y + 0.5f - kSide / 2.0f) <= size.y / 2;
            (in ? ink.inside : ink.outside)++;
        }
    return ink;
}

TEST(VideoTest, ATextDrawsItsColourInsideItsRectOnly) {
    VideoScene s;
    Text& text = s.UiRect("text", nullptr, {0, 0}, {80, 30}).gameObject().AddComponent<Text>();
    // At size 16 a line takes about 18.6 pixels, so the second one crosses the bottom edge of the
    // 30 pixel rect and has to be cut.
    text.set_text("Funeral funeral funeral funeral");  // wraps, and more lines than fit
    text.fontSize = 16;
    text.set_color(kGreen);
    const Ink ink = CountInk(s.Draw(), {80, 30});
    // Asking for a minimum of ink keeps an empty picture from passing the check on the outside
    // count.
    EXPECT_GT(ink.inside, 40);
    EXPECT_EQ(ink.outside, 0);
}

// A line of which the first half is tagged red and the second blue on a green text: each half
// draws in its own colour, and no tag is drawn (the line is no wider than its four letters).
TEST(VideoTest, AColourTaggedRunDrawsInItsColour) {
    VideoScene s;
    Text& text = s.UiRect("text", nullptr, {0, 0}, {160, 40}).gameObject().AddComponent<Text>();
    // The two tags cover both ways to name a colour, by hex digits and by word.
    text.set_text("<color=#FF0000>WW</color><color=blue>WW</color>");
    text.fontSize = 24;
    text.set_color(kGreen);
    text.alignment = TextAnchor::MiddleLeft;
    const PixelImage frame = s.Draw();
    // This width must leave out the tags, as it sets both the middle that separates the halves and
    // the end of the text. Four W at size 24 are about 95 pixels, so the halves meet near 47.
    const float wide = text.preferredWidth();
    std::map<char, int> left, right;
    int pastTheText = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const char hue = Hue(At(frame, x, y));
            if (hue == '-') continue;
            // The rect is 160 wide and centred, so the left-aligned text starts at column 20.
            const float fromLeft = x + 0.5f - (kSide / 2.0f - 80);
            // One pixel of slack allows for an antialiased edge on the last letter.
            if (fromLeft > wide + 1) ++pastTheText;
            (fromLeft < wide / 2 ? left : right)[hue]++;
        }
    EXPECT_GT(left['r'], 40);
    EXPECT_GT(right['b'], 40);
    // Green is the text's own colour, and every letter is inside a tag, so none of it may show.
    EXPECT_EQ(left['b'] + right['r'] + left['g'] + right['g'], 0);
    EXPECT_EQ(pastTheText, 0);
}

TEST(VideoTest, AChineseLineDrawsGlyphsNotBoxes) {
    VideoScene s;
    Text& text = s.UiRect("text", nullptr, {0, 0}, {120, 40}).gameObject().AddComponent<Text>();
    text.fontSize = 24;
    text.set_color(kGreen);
    text.alignment = TextAnchor::MiddleCenter;
    // The same line drawn three ways: real characters, two of a kind no font has, and nothing.
    const auto inkOf = [&](const std::string& line) {
        text.set_text(line);
        const PixelImage frame = s.Draw();
        std::vector<bool> mask;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                mask.push_back(Hue(At(frame, x, y)) == 'g');
        return mask;
    };
    const std::vector<bool> chinese = inkOf("殡仪");
    const std::vector<bool> boxes = inkOf("\xee\x80\x80\xee\x80\x80");  // U+E000 twice
    const auto count = [](const std::vector<bool>& m) {
        return std::count(m.begin(), m.end(), true);
    };
    // The assertion stops the test on a blank picture, where comparing shapes would mean nothing.
    ASSERT_GT(count(chinese), 60) << "the fallback face draws Chinese";
    int differing = 0;
    // A pixel counts when exactly one of the two pictures has ink there. With 300 inked pixels in
    // the Chinese line, more than 100 must differ.
    for (std::size_t i = 0; i < chinese.size(); ++i)
        differing += chinese[i] != boxes[i];
    EXPECT_GT(differing, count(chinese) / 3) << "Chinese glyphs look like missing-glyph boxes";
}

}  // namespace
}  // namespace engine
