/*
 * Feeds mouse and touch input to canvases and checks which objects a hit test returns and which
 * handlers hear of the press, drag, release and click, then works buttons, scroll views and
 * sliders the same way. Press, MoveTo and Release each post one event and step one frame, while
 * HitNames asks the event system directly without stepping. Small recording components append to a
 * vector owned by the test, so one log shows the order of events across several objects. Others
 * destroy their own object from within a handler, to check that dispatch copes with targets that
 * vanish under it.
 */
#include <string>
#include <vector>

#include "engine/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "ui_fixture.hpp"

namespace engine {
namespace {

// Records the pointer events its object receives.
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
  public:
    // Keeps a reference, so the vector has to live for as long as events can still reach this
    // component.
    explicit PointerLog(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override {
        log_.push_back(gameObject().name() + " down");
    }
    void OnPointerUp(PointerEventData&) override { log_.push_back(gameObject().name() + " up"); }
    void OnPointerClick(PointerEventData&) override {
        log_.push_back(gameObject().name() + " click");
    }

  private:
    std::vector<std::string>& log_;
};

// Records the drag events its object receives.
class DragLog : public Component,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
  public:
    explicit DragLog(std::vector<std::string>& log) : log_(log) {}
    void OnBeginDrag(PointerEventData& d) override { Write("begin", d); }
    void OnDrag(PointerEventData& d) override { Write("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Write("end", d); }

  private:
    // Writes the horizontal movement since the previous pointer event, cut to whole pixels, so a
    // log line shows how much of the motion each callback was given.
    void Write(const char* what, const PointerEventData& d) {
        log_.push_back(gameObject().name() + " " + what + " " +
                       std::to_string(static_cast<int>(d.delta.x)));
    }
    std::vector<std::string>& log_;
};

TEST_F(UiTest, DragsGoToTheDragHandlerAboveThePressedControlAndCancelItsPress) {
    std::vector<std::string> log;
    Image& list = Panel("list", nullptr, {0, 0}, {600, 600});
    list.gameObject().AddComponent<DragLog>(log);
    Image& row = Panel("row", &list.transform(), {0, 0}, {600, 100});
    row.gameObject().AddComponent<PointerLog>(log);
    Press({0, 0});
    // The 5 pixels log nothing but still move the pointer, so the next delta is 40 - 5 = 35. That
    // move passes the threshold and causes three entries in one frame: the list begins its drag,
    // the row gets its up without a click, and the list gets the first drag with the same delta.
    MoveTo({5, 0});  // within the drag threshold
    MoveTo({40, 0});
    MoveTo({60, 0});
    Release({60, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"row down", "list begin 35", "row up", "list drag 35",
                                             "list drag 20", "list end 0"}));
}

TEST_F(UiTest, HitTestsGoTopmostFirstByCanvasOrderThenDrawOrder) {
    Image& back = Panel("back", nullptr, {0, 0}, {400, 400});
    Panel("child", &back.transform(), {0, 0}, {100, 100});
    Panel("front", nullptr, {50, 0}, {400, 400});
    // Last among its siblings and over the centre, the label would come before front if it were a
    // raycast target.
    Panel("label", nullptr, {0, 0}, {50, 50}).set_raycastTarget(false);
    Canvas& popup = GameObject::Create("Popup").AddComponent<Canvas>();
    popup.sortingOrder = 5;
    Panel("dialog", &popup.transform(), {0, 0}, {200, 200});
    // The higher sortingOrder puts the popup's dialog first. Within one canvas later siblings lie
    // over earlier ones and a child over its parent, hence front, child, back.
    EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"dialog", "front", "child", "back"}));
    // Back spans x from -200 to 200 but front only from -150 to 250, so -180 falls on back alone.
    EXPECT_EQ(HitNames({-180, 0}), (std::vector<std::string>{"back"}));
    EXPECT_TRUE(HitNames({0, 500}).empty());

    // Moving back to the end lifts its child with it, so both now come before front.
    back.transform().SetAsLastSibling();
    engine.StepFrame(1.0f / 60.0f);  // transform changes reach the hit test with the next frame
    EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"dialog", "child", "back", "front"}));
}

TEST_F(UiTest, CanvasGroupsThatDoNotBlockLetHitsThrough) {
    Panel("under", nullptr, {0, 0}, {400, 400});
    Image& over = Panel("over", nullptr, {0, 0}, {400, 400});
    Panel("inner", &over.transform(), {0, 0}, {100, 100});
    auto& group = over.gameObject().AddComponent<CanvasGroup>();
    // The setting reaches down the hierarchy: inner has no group of its own yet and stops taking
    // hits together with over.
    group.set_blocksRaycasts(false);
    EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"under"}));
    auto& innerGroup = over.transform().Find("inner")->gameObject().AddComponent<CanvasGroup>();
    // Inner now answers to its own group alone, which blocks by default, so it is hit again while
    // over stays transparent.
    innerGroup.ignoreParentGroups = true;
    EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"inner", "under"}));
    group.set_blocksRaycasts(true);
    EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"inner", "over", "under"}));
}

TEST_F(UiTest, RectMasksLimitHitsToTheirRect) {
    Image& view = Panel("view", nullptr, {0, 0}, {200, 200});
    view.gameObject().AddComponent<RectMask>();
    // The row spans y from 50 to 150 and the view ends at 100. At 120 the point is on the row but
    // outside the mask, so nothing is hit; at 90 it is on both.
    Panel("row", &view.transform(), {0, 100}, {200, 100});  // its lower half is inside
    EXPECT_EQ(HitNames({0, 120}), (std::vector<std::string>{}));
    EXPECT_EQ(HitNames({0, 90}), (std::vector<std::string>{"row", "view"}));
}

TEST_F(UiTest, AClickNeedsThePressAndReleaseOnTheSameControl) {
    std::vector<std::string> log;
    Image& a = Panel("a", nullptr, {-200, 0}, {200, 200});
    Image& b = Panel("b", nullptr, {200, 0}, {200, 200});
    a.gameObject().AddComponent<PointerLog>(log);
    b.gameObject().AddComponent<PointerLog>(log);
    Press({-200, 0});
    Release({-190, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a up", "a click"}));
    log.clear();
    Press({-200, 0});
    // The release over b therefore sends the up to a, gives no click and tells b nothing. In the
    // last round the pointer leaves a and returns before the release, and the click comes after
    // all.
    MoveTo({200, 0});  // no drag handler: the press stays with a
    Release({200, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a up"}));
    log.clear();
    Press({-200, 0});
    MoveTo({200, 0});
    MoveTo({-200, 0});
    Release({-200, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a up", "a click"}));
}

// Destroys its own object at once when pressed.
class DestroyOnPress : public Component, public IPointerDownHandler {
  public:
    void OnPointerDown(PointerEventData&) override {
        // Has to stay the last statement, since this component is destroyed along with its object
        // and no member may be touched afterwards.
        Engine::Current().DestroyImmediate(&gameObject());
    }
};

TEST_F(UiTest, AControlThatDestroysItselfWhenPressedEndsThatPress) {
    std::vector<std::string> log;
    Image& under = Panel("under", nullptr, {0, 0}, {400, 400});
    under.gameObject().AddComponent<PointerLog>(log);
    Image& top = Panel("top", &under.transform(), {0, 0}, {200, 200});
    top.gameObject().AddComponent<DestroyOnPress>();
    top.gameObject().AddComponent<PointerLog>(log);  // after the destroyer: hears nothing
    // Both events are posted before the step, so the release is handled in the same frame in which
    // the press destroyed its target. Press and Release would put a frame between them.
    Input::System().Post(InputEvent::Mouse(InputEvent::Kind::MouseDown, At({0, 0})));
    Input::System().Post(InputEvent::Mouse(InputEvent::Kind::MouseUp, At({0, 0})));
    engine.StepFrame(1.0f / 60.0f);
    // The object below must not inherit the press or the release either; it hears only the fresh
    // press that follows.
    EXPECT_TRUE(log.empty());
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"under down", "under up", "under click"}));
}

// Destroys its own object at once when released.
class DestroyOnRelease : public Component, public IPointerUpHandler {
  public:
    void OnPointerUp(PointerEventData&) override {
        Engine::Current().DestroyImmediate(&gameObject());
    }
};

TEST_F(UiTest, AControlThatDestroysItselfWhenReleasedGetsNoClick) {
    std::vector<std::string> log;
    Image& under = Panel("under", nullptr, {0, 0}, {400, 400});
    under.gameObject().AddComponent<PointerLog>(log);
    Image& top = Panel("top", &under.transform(), {0, 0}, {200, 200});
    top.gameObject().AddComponent<PointerLog>(log);
    // Added after the log, so the up is recorded before the object goes. In the reverse order "top
    // up" would be missing.
    top.gameObject().AddComponent<DestroyOnRelease>();
    Press({0, 0});
    Release({0, 0});
    // The click that would follow the up goes neither to the destroyed control nor to under, its
    // parent.
    EXPECT_EQ(log, (std::vector<std::string>{"top down", "top up"}));
    log.clear();
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"under down", "under up", "under click"}));
}

// A main camera ten units in front of a 4 x 4 world-space canvas at the origin, whose centre is
// then at the centre of the screen.
Canvas& WorldCanvasBeforeAMainCamera() {
    GameObject& cam = GameObject::Create("Main Camera");
    // The tests reach this camera through Camera::main(), for which it carries this tag.
    cam.set_tag("MainCamera");
    cam.transform().set_position({0, 0, -10});
    cam.AddComponent<Camera>().orthographic = true;
    Canvas& world = GameObject::Create("World").AddComponent<Canvas>();
    world.renderMode = RenderMode::WorldSpace;
    // Enabling the canvas fitted it to the screen, so position, scale and size are set again once
    // it is in world space. From here on, sizes and positions on it are world units, not pixels.
    world.transform().set_localPosition({0, 0, 0});
    world.transform().set_localScale({1, 1, 1});
    world.GetComponent<RectTransform>()->set_sizeDelta({4, 4});
    return world;
}

// Records the drags its object receives with the object entered and the camera of the press.
class DragContextLog : public Component, public IBeginDragHandler, public IDragHandler {
  public:
    explicit DragContextLog(std::vector<std::string>& log) : log_(log) {}
    void OnBeginDrag(PointerEventData& d) override { Write("begin", d); }
    void OnDrag(PointerEventData& d) override { Write("drag", d); }

  private:
    // Either pointer can be null once its object is destroyed, which is logged as "none".
    void Write(const char* what, const PointerEventData& d) {
        log_.push_back(std::string(what) + " " +
                       (d.pointerEnter ? d.pointerEnter->name() : "none") + " " +
                       (d.pressEventCamera ? d.pressEventCamera->gameObject().name() : "none"));
    }
    std::vector<std::string>& log_;
};

TEST_F(UiTest, APointerLetsGoOfTheObjectAndCameraDestroyedSinceItsPress) {
    std::vector<std::string> log;
    Canvas& world = WorldCanvasBeforeAMainCamera();
    Image& list = Panel("list", &world.transform(), {0, 0}, {4, 4});
    list.gameObject().AddComponent<DragContextLog>(log);
    Image& row = Panel("row", &list.transform(), {0, 0}, {4, 1});
    Press({0, 0});
    MoveTo({0, 20});
    // The row was entered and the camera belongs to the press, while the list, which handles the
    // drag, survives. It therefore gets one more drag, with both pointers cleared instead of left
    // on destroyed objects. The release adds no entry because the log does not handle the end of a
    // drag.
    engine.Destroy(&row.gameObject());
    engine.Destroy(&Camera::main()->gameObject());
    engine.StepFrame(1.0f / 60.0f);
    MoveTo({0, 40});
    Release({0, 40});
    EXPECT_EQ(log, (std::vector<std::string>{"begin row Main Camera", "drag row Main Camera",
                                             "drag none none"}));
}

TEST_F(UiTest, HitTestsInTheFrameACameraIsDestroyedLeaveItsCanvasOut) {
    Canvas& world = WorldCanvasBeforeAMainCamera();
    Panel("sign", &world.transform(), {0, 0}, {1, 1});
    EXPECT_EQ(HitNames({0, 0}), std::vector<std::string>{"sign"});
    // No frame is stepped before the next hit test, so it has to notice by itself that the canvas
    // has lost its camera.
    engine.DestroyImmediate(&Camera::main()->gameObject());
    EXPECT_TRUE(HitNames({0, 0}).empty());
}

TEST_F(UiTest, AGraphicWhoseRectIsDestroyedGetsANewOne) {
    Image& image = Panel("image", nullptr, {0, 0}, {200, 200});
    engine.DestroyImmediate(&image.rectTransform());
    // The accessor adds a new RectTransform when the old one is gone, so a reference taken before
    // the destruction must not be used again. The new rect does not bring back the old size, which
    // is why it is set once more below.
    RectTransform& again = image.rectTransform();
    EXPECT_EQ(image.GetComponent<RectTransform>(), &again);
    again.set_sizeDelta({200, 200});
    engine.StepFrame(1.0f / 60.0f);
    EXPECT_EQ(HitNames({0, 0}), std::vector<std::string>{"image"});
    engine.DestroyImmediate(&image.gameObject());
    EXPECT_TRUE(HitNames({0, 0}).empty());
}

TEST_F(UiTest, AGraphicSizedBeforeItWokeLeavesNothingBehindOnItsRect) {
    GameObject& go = GameObject::Create("image", &canvas->transform());
    // Deactivated before the image is added, so the image does not wake. Asking for its rect still
    // works and ties the two together, and that tie must be gone when the image is destroyed.
    go.SetActive(false);
    Image& image = go.AddComponent<Image>();
    image.rectTransform().set_sizeDelta({200, 200});
    engine.DestroyImmediate(&image);  // never woke, so it never heard of its destruction
    go.SetActive(true);
    engine.StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(HitNames({0, 0}).empty());
    // The rect kept its 200 x 200 size, so a new image on the same object is hit at once, without
    // another frame.
    go.AddComponent<Image>();
    EXPECT_EQ(HitNames({0, 0}), std::vector<std::string>{"image"});
}

TEST_F(UiTest, FingersPressAndClickLikeTheMouse) {
    auto& button = Panel("button", nullptr, {0, 0}, {300, 100}).gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    InputScript script;
    // Finger 4 goes down on the button at 0 s for 0.05 s, finger 5 at 0.2 s, 400 pixels above the
    // centre and so off the button, which reaches only 50 up. After one frame just finger 4 is
    // down; after two, at 0.033 s, it still is. RunFor then covers its release and the whole
    // second tap, leaving one click.
    script.TouchTap(0, 4, At({0, 0}), 0.05).TouchTap(0.2, 5, At({0, 400}), 0.05);
    Input::System().Play(script);
    engine.StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(4));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(5));
    engine.StepFrame(1.0f / 60.0f);  // held still
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(4));
    engine.RunFor(0.5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ButtonsRespondOnlyWhileInteractable) {
    Image& image = Panel("button", nullptr, {0, 0}, {300, 100});
    auto& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    button.interactable = false;
    Press({0, 0});
    Release({0, 0});
    // Switched back on so that the group alone is what blocks the third press; otherwise the
    // button's own flag would hide a group that has no effect.
    button.interactable = true;
    image.gameObject().AddComponent<CanvasGroup>().interactable = false;
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(clicks, 1);
    MoveTo({0, 500});
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UiTest, ADragThatStartsOnAButtonInAScrollViewScrollsInsteadOfClicking) {
    Image& view = Panel("view", nullptr, {0, 0}, {400, 400});
    view.gameObject().AddComponent<RectMask>();
    RectTransform& content = Rect("content", &view.transform(), {0, 0}, {400, 1200});
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = false;
    // Without inertia the content stays where the drag leaves it, so positions can be compared
    // exactly after the release.
    scroll.inertia = false;
    // With the pivot on the top edge, the anchored y is the height of the content's top above the
    // view's centre. The content is 1200 high and the view 400, so y runs from 200 at the top,
    // normalized 1, to 200 + 800 = 1000 at the bottom, normalized 0.
    content.set_pivot({0.5f, 1});
    content.set_anchoredPosition({0, 200});  // its top at the view's top
    Image& item = Panel("item", &content.transform(), {0, -100}, {400, 100});
    auto& button = item.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    std::vector<Vector2> positions;
    scroll.onValueChanged.AddListener([&](Vector2 p) { positions.push_back(p); });
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);

    Press({0, 100});
    MoveTo({0, 130});  // the drag begins here
    // Only the movement after the start of the drag counts: 200 - 130 = 70, which takes the
    // content from 200 to 270.
    MoveTo({0, 200});
    Release({0, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 270);  // moved with the finger
    EXPECT_FALSE(positions.empty());

    Press({0, 0});
    MoveTo({0, -20});
    // From -20 to -300 is 280 down, and 270 - 280 = -10 lies below the limit of 200.
    MoveTo({0, -300});  // would pull the content's top below the view's: clamped
    Release({0, -300});
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 200);
    scroll.set_verticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 1000);
}

TEST_F(UiTest, AScrollListenerMayDestroyTheContentOrTheScrollViewWhileItGlides) {
    // The first pass destroys only the content and leaves the scroll view running without it; the
    // second destroys the scroll view from inside its own callback.
    for (const bool destroyView : {false, true}) {
        SCOPED_TRACE(destroyView ? "the scroll view" : "the content");
        Image& view = Panel("view", nullptr, {0, 0}, {400, 400});
        RectTransform& content = Rect("content", &view.transform(), {0, 0}, {400, 1200});
        auto& scroll = view.gameObject().AddComponent<ScrollRect>();
        scroll.content = &content;
        scroll.horizontal = false;
        content.set_pivot({0.5f, 1});
        content.set_anchoredPosition({0, 200});
        Press({0, 0});
        MoveTo({0, 30});
        // Inertia is left on here, so this last move gives the content the speed it glides with
        // after the release.
        MoveTo({0, 100});
        const Ref<GameObject> viewObject(view.gameObject());
        // A Ref turns false when its object is destroyed, so it can be tested afterwards where a
        // plain reference would dangle.
        const Ref<GameObject> doomed(destroyView ? &view.gameObject() : &content.gameObject());
        int calls = 0;
        // Added after the drag, so calls counts the glide alone and not the moves that led to it.
        scroll.onValueChanged.AddListener([this, doomed, &calls](Vector2) {
            ++calls;
            engine.DestroyImmediate(doomed.get());
        });
        Release({0, 100});  // the glide after the release moves the content at once
        engine.StepFrame(1.0f / 60.0f);
        // The extra frame would bring a second call if the glide went on after the destruction.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(doomed);
        // Clears the view left by the first pass, so that the second starts on an empty canvas.
        engine.DestroyImmediate(viewObject.get());
    }
}

TEST_F(UiTest, SlidersFollowThePointerAlongTheirRect) {
    Image& bar = Panel("bar", nullptr, {0, 0}, {400, 40});
    RectTransform& fill = Rect("fill", &bar.transform(), {0, 0}, {0, 0});
    auto& slider = bar.gameObject().AddComponent<Slider>();
    slider.fillRect = &fill;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The bar spans x from -200 to 200, so -100 is 100 / 400 = 0.25 of the way, or 2.5 of 10, and
    // 100 is 0.75, or 7.5. The release at the same place changes nothing and is not reported.
    Press({-100, 0});  // a quarter along
    MoveTo({100, 0});
    Release({100, 0});
    EXPECT_EQ(values, (std::vector<float>{3, 8}));  // 2.5 rounds up; then 7.5
    // The slider sets the fill through its anchors: 8 of 10 gives 0.8, and with a zero size delta
    // the width is 0.8 * 400 = 320.
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(fill.rect().width, 320);
}

TEST_F(UiTest, WorldSpaceCanvasesAreHitThroughTheCamera) {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.set_tag("MainCamera");
    cam.transform().set_position({0, 0, -10});
    cam.AddComponent<Camera>().orthographic = true;
    Canvas& world = GameObject::Create("World").AddComponent<Canvas>();
    world.renderMode = RenderMode::WorldSpace;
    world.transform().set_localPosition({0, 0, 0});  // it was fitted to the screen when enabled
    world.transform().set_localScale({1, 1, 1});
    world.GetComponent<RectTransform>()->set_sizeDelta({4, 4});
    Panel("sign", &world.transform(), {1, 1}, {1, 1});
    Camera& camera = *Camera::main();
    const Vector3 onSign = camera.WorldToScreenPoint({1, 1, 0});
    // Still on the 4 x 4 canvas but off the sign, which spans 0.5 to 1.5 on both axes. A canvas
    // without a graphic at that point gives no hit.
    const Vector3 beside = camera.WorldToScreenPoint({-1, 1, 0});
    // HitNames adds the screen centre to its argument, so it is subtracted here from the camera's
    // screen point.
    EXPECT_EQ(HitNames(Vector2(onSign.x, onSign.y) - At({0, 0})),
              (std::vector<std::string>{"sign"}));
    EXPECT_TRUE(HitNames(Vector2(beside.x, beside.y) - At({0, 0})).empty());
}

}  // namespace
}  // namespace engine
