#include "ui/tips_panel.hpp"

#include <gtest/gtest.h>

#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "ui/ui_types.hpp"

// The shipped wait panel: hidden at first; waiting shows the message with the spinner turning
// clockwise at 50° a second; a failure swaps the spinner for the accept button, which hides it.
TEST(TipsPanel, WaitsWithTheSpinnerThenFailsWithTheAcceptButton) {
    engine::Engine engine;
    engine::RegisterEngineComponents();
    RegisterUiTypes();
    engine::GameObject* made = engine::InstantiatePrefab("Prefabs/UI/TipsBg");
    ASSERT_TRUE(made);
    TipsPanel& tips = *made->GetComponent<TipsPanel>();
    engine.StepFrame(0.05f);
    ASSERT_TRUE(tips.panel && tips.loadingImage && tips.acceptButton && tips.tipsText);
    EXPECT_FALSE(tips.panel->activeSelf());

    tips.ShowTips("waiting");
    EXPECT_TRUE(tips.panel->activeSelf());
    EXPECT_EQ(tips.tipsText->text(), "waiting");
    EXPECT_FALSE(tips.acceptButton->gameObject().activeSelf());
    for (int k = 0; k < 10; ++k)
        engine.StepFrame(0.05f);
    EXPECT_NEAR(tips.loadingImage->transform().localEulerAngles().z, 360 - 25, 0.5f);

    tips.LoadFail("failed");
    EXPECT_EQ(tips.tipsText->text(), "failed");
    EXPECT_FALSE(tips.loadingImage->activeSelf());
    EXPECT_TRUE(tips.panel->activeSelf());
    tips.acceptButton->onClick.Invoke();
    EXPECT_FALSE(tips.panel->activeSelf());
}
