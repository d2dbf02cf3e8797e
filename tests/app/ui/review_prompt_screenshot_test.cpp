// The store-review prompt over world 1, drawn offscreen as the player would see it, and clicks
// on its stars, its rate button and its close button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "ui/panel_status.hpp"
#include "ui/review_ui.hpp"

namespace game {
namespace {

using screenshot::Click;

using screenshot::At;
using screenshot::Brightness;
using screenshot::Rgb;
using screenshot::Shot;

// Points of the 750 x 1334 screen from the top left, where the layout puts the parts.
constexpr int kStarsY = 617, kStarX0 = 179, kStarStep = 98;  // the stars' centres
constexpr int kRateX = 300, kRateY = 757;                    // the rate button, left of its label
constexpr int kHideX = 645, kHideY = 437;                    // the close button
constexpr int kFrameX = 110, kFrameY = 700;     // the window's frame, left of the stars
constexpr int kDimmedX = 375, kDimmedY = 1200;  // the world, under the background

int StarX(int i) {
    return kStarX0 + i * kStarStep;
}

bool Gold(Rgb c) {
    return c.r > c.b + 80 && c.g > c.b + 40;
}

bool Grey(Rgb c) {
    return std::abs(c.r - c.b) < 30 && c.r > 80;
}

void Press(GameSession& session, engine::KeyCode key) {
    engine::Input::System().Post(engine::InputEvent::Key(key, true));
    session.StepFrame(1.0 / 30);
    engine::Input::System().Post(engine::InputEvent::Key(key, false));
}

// The in-app reviews asked of the desktop SDK since the prompt's world started.
std::size_t Reviews() {
    return PubSDKDefault::CountRequests("RequestReview");
}

ReviewUI* Prompt() {
    return engine::FindObjectOfType<ReviewUI>(true);
}

// The prompt of a new world 1, opened as a closing upgrade panel opens it.
class ReviewPrompt : public ::testing::Test {
  protected:
    void SetUp() override {
        PubSDKDefault::ResetDesk();
        ASSERT_TRUE(session) << start.error();
        ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
        session->StepFrame(1.0);
        Open();
    }

    void Open() {
        GameManager* game = engine::FindObjectOfType<GameManager>();
        ASSERT_TRUE(game);
        game->context().canShowEvaluate = true;
        game->ShowEvaluate();
        EXPECT_FALSE(game->context().canShowEvaluate);
        for (int k = 0; k < 3; ++k)
            session->StepFrame(1.0 / 30);
        ASSERT_TRUE(Prompt());
        ASSERT_TRUE(Prompt()->gameObject().activeInHierarchy()) << "shown in its turn";
        EXPECT_TRUE(PanelStatus::IsPopUpShow());
    }
    // The prompt closed: hidden, its object inactive a frame later, the scene's taps free.
    void ExpectClosed(const char* how) {
        session->StepFrame(1.0 / 30);
        EXPECT_FALSE(Prompt()->gameObject().activeSelf()) << how;
        EXPECT_FALSE(PanelStatus::IsPopUpShow()) << how;
        EXPECT_FALSE(PanelStatus::CurrentPanel()) << how;
    }

    screenshot::WorldStart start{1, "review-prompt"};
    GameSession* session = start.session();
};

TEST_F(ReviewPrompt, ShowsTheQuestionAndStarsAndRatesThroughTheSdksInAppReview) {
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Click(*session, StarX(2), kStarsY);
    EXPECT_EQ(Prompt()->NowStar, 3);
    Shot(*session, offscreen, "funeral-idle-review-prompt.png");
    const engine::PixelImage frame = offscreen.frame();
    ASSERT_EQ(frame.width, 750);

    for (int i = 0; i < 5; ++i) {
        const Rgb star = At(frame, StarX(i), kStarsY);
        EXPECT_TRUE(i <= 2 ? Gold(star) : Grey(star))
            << "star " << i << ": " << star.r << "," << star.g << "," << star.b;
    }
    EXPECT_GT(Brightness(At(frame, kFrameX, kFrameY)), 600) << "the window's light frame";
    const Rgb rate = At(frame, kRateX, kRateY);
    EXPECT_GT(rate.g, rate.r + 30) << "the green rate button";
    EXPECT_LT(Brightness(At(frame, kDimmedX, kDimmedY)), 300) << "the world dimmed";
    const engine::Transform* question = Prompt()->transform().Find("Plane/Bg/Text");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->gameObject().GetComponent<engine::Text>()->text(),
              LanguageManager::Instance().GetNewLanguage(
                  DataCenter::Instance().Ltext.uITextData.Text_DOLIKE));

    // Back to one star; then rate: this platform has no store app, so the SDK's in-app review.
    Click(*session, StarX(0), kStarsY);
    EXPECT_EQ(Prompt()->NowStar, 1);
    EXPECT_EQ(Reviews(), 0u);
    engine::Logger::ClearConsole();
    Click(*session, kRateX, kRateY);
    EXPECT_EQ(Reviews(), 1u);
    EXPECT_TRUE(engine::Logger::ConsoleContains("评价结束"));
    ExpectClosed("rated");
}

TEST_F(ReviewPrompt, CloseFreesTheSceneAndTheKeyRatesOnlyWhileItShows) {
    Click(*session, kHideX, kHideY);
    ExpectClosed("closed");
    Press(*session, engine::KeyCode::Y);
    EXPECT_EQ(Reviews(), 0u) << "a closed prompt does not hear the key";

    Open();
    Press(*session, engine::KeyCode::Y);
    EXPECT_EQ(Reviews(), 1u);
    ExpectClosed("rated by key");
}

}  // namespace
}  // namespace game
