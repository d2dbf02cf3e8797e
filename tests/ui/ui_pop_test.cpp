/*
 * Checks how a UIPop opens and closes, and how it shares the screen with the HUD. ShowPanel
 * activates the pop-up and puts it on PanelStatus's list; HidePanel either undoes both or, when
 * hideAction holds callbacks, runs those instead. The list is shared by the whole process, so the
 * tests clean it before and after. The last test loads the real prefab and sends mouse events
 * through the engine to see which object receives them.
 */
#include "ui/layout/ui_pop.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_system.hpp"
#include "ui/panel_status.hpp"
#include "ui/ui_types.hpp"

namespace {

// A bare pop-up, without canvas or children, for the tests of the open and close logic alone.
struct PopScene {
    engine::Engine engine;
    UIPop& pop = engine::GameObject::Create("Pop").AddComponent<UIPop>();

    // Another test may have left entries on the shared list, so it is emptied before the pop-up is
    // used and again at the end. The pop-up starts inactive, so ShowPanel has something to change.
    PopScene() {
        PanelStatus::Clean();
        pop.gameObject().SetActive(false);
    }
    ~PopScene() { PanelStatus::Clean(); }

    // Counts the entries instead of looking for one, so a pop-up listed twice gives 2 and fails
    // the checks for 1.
    static int Listed(const UIPop& p) {
        int n = 0;
        for (const auto& handler : PanelStatus::PopUps())
            n += handler.get() == &p;
        return n;
    }
};

}  // namespace

TEST(UIPop, ShowsOnThePopUpListAndAPlainCloseHidesAndUnlistsIt) {
    PopScene s;
    s.pop.ShowPanel();
    EXPECT_TRUE(s.pop.gameObject().activeSelf());
    EXPECT_EQ(PopScene::Listed(s.pop), 1);
    ASSERT_FALSE(PanelStatus::PopUps().empty());
    EXPECT_EQ(PanelStatus::PopUps().back().get(), &s.pop) << "the newest pop-up";

    s.pop.HidePanel();
    EXPECT_FALSE(s.pop.gameObject().activeSelf());
    EXPECT_EQ(PopScene::Listed(s.pop), 0);
}

// The back key calls the newest pop-up's HidePanel: an owner's override runs once in its place
// and leaves the pop-up as it found it; the next close is the plain one again.
TEST(UIPop, AnOwnersCloseRunsOnceInPlaceOfThePlainClose) {
    PopScene s;
    std::vector<int> ran;
    s.pop.ShowPanel();
    // Two callbacks tell the order they run in, and show that one close runs the whole list and
    // not just its first entry.
    s.pop.hideAction.push_back([&ran] { ran.push_back(1); });
    s.pop.hideAction.push_back([&ran] { ran.push_back(2); });

    s.pop.HidePanel();
    EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "in the order added";
    EXPECT_TRUE(s.pop.hideAction.empty());
    EXPECT_TRUE(s.pop.gameObject().activeSelf()) << "the owner's close did not hide it";
    EXPECT_EQ(PopScene::Listed(s.pop), 1);

    // The callbacks were used up by the first close, so this one takes the plain path: ran stays
    // at two entries, and the pop-up is hidden and unlisted.
    s.pop.HidePanel();
    EXPECT_EQ(ran.size(), 2u) << "ran once";
    EXPECT_FALSE(s.pop.gameObject().activeSelf());
    EXPECT_EQ(PopScene::Listed(s.pop), 0);

    // An override that adds itself again while it runs stays for the next close; one that
    // destroys the pop-up ends the close safely.
    s.pop.ShowPanel();
    // The outer callback logs 3 and adds the inner one during the close. The inner one must wait
    // for the next HidePanel, where it logs 4 and destroys the pop-up from inside its own close.
    s.pop.hideAction.push_back([&s, &ran] {
        ran.push_back(3);
        s.pop.hideAction.push_back([&s, &ran] {
            ran.push_back(4);
            engine::Destroy(&s.pop.gameObject());
        });
    });
    s.pop.HidePanel();
    // One entry left means the callback that ran was removed while the one it added was kept.
    ASSERT_EQ(s.pop.hideAction.size(), 1u);
    s.pop.HidePanel();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    // Lets a frame pass with the pop-up destroyed; the test does not touch it again.
    s.engine.StepFrame(0.02f);
}

// The shipped frame: closed at first; shown, its backdrop covers the scaled screen and takes the
// clicks meant for the HUD beneath it.
TEST(UIPop, TheShippedFrameCoversTheScreenAndKeepsClicksFromTheHudBeneath) {
    engine::Engine engine;
    // Both sets of component types have to be known before the prefab is instantiated, as it
    // refers to them by name.
    engine::RegisterEngineComponents();
    RegisterUiTypes();
    PanelStatus::Clean();
    engine::GameObject& hud = engine::GameObject::Create("Hud");
    hud.AddComponent<engine::Canvas>().sortingOrder = 10;
    engine::GameObject& button = engine::GameObject::Create("Button", &hud.transform());
    button.AddComponent<engine::RectTransform>().set_sizeDelta({200, 200});
    button.AddComponent<engine::Image>();
    int clicks = 0;
    button.AddComponent<engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
    // Press and release are posted in separate frames, so each is handled by its own step. The
    // point is the middle of the screen, 1080 / 2 by 1920 / 2, where the HUD's button sits.
    const auto click = [&engine] {
        const engine::Vector2 centre(540, 960);  // of the 1080 x 1920 screen
        engine::Input::System().Post(
            engine::InputEvent::Mouse(engine::InputEvent::Kind::MouseDown, centre));
        engine.StepFrame(0.02f);
        engine::Input::System().Post(
            engine::InputEvent::Mouse(engine::InputEvent::Kind::MouseUp, centre));
        engine.StepFrame(0.02f);
    };
    click();
    // Proves that the click reaches the button at all; without this the unchanged count further
    // down would mean nothing.
    ASSERT_EQ(clicks, 1) << "the HUD's button works while no pop-up shows";

    engine::GameObject* frame = engine::InstantiatePrefab("Prefabs/UI/PopFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->activeSelf()) << "starts closed";
    UIPop* pop = frame->GetComponent<UIPop>();
    ASSERT_NE(pop, nullptr);
    pop->ShowPanel();
    // Layout and scale are worked out during a frame, so one must pass before they are read.
    engine.StepFrame(0.02f);
    EXPECT_NEAR(frame->GetComponent<engine::CanvasScaler>()->scaleFactor, 1.4393f, 1e-4f);
    const engine::Transform* mask = frame->transform().Find("Mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->GetComponent<engine::RectTransform>()->sizeDelta(),
              (engine::Vector2{1080, 1920}));
    // Two pixels in from the corner, so a backdrop that falls short of the screen's edge is
    // noticed. The front of the list is the topmost object hit.
    const std::vector<engine::GameObject*> corner = engine::EventSystem::RaycastAll({2, 2});
    ASSERT_FALSE(corner.empty());
    EXPECT_EQ(corner.front()->name(), "Mask") << "the backdrop reaches the screen's corner";
    EXPECT_NE(frame->transform().Find("Window/TitleBar/Title"), nullptr);
    EXPECT_NE(frame->transform().Find("Window/Content"), nullptr);

    click();
    EXPECT_EQ(clicks, 1) << "the backdrop took the click";
    pop->HidePanel();
    click();
    EXPECT_EQ(clicks, 2) << "closed, the HUD is reachable again";
    // This test does not use PopScene, so it clears the shared list itself.
    PanelStatus::Clean();
}
