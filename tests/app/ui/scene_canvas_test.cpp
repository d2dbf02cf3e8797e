// The world-space canvas with the shipped templates: timer boards (their time, price and faces,
// the pay-or-watch button and the ad groups' cool-downs), the bars and the bubbles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ad_records.hpp"
#include "app/game_manager.hpp"
#include "app/start_up.hpp"
#include "app/world_fixture.hpp"
#include "buildings/time_text.hpp"
#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/pref_keys.hpp"
#include "game/process_state.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "ui/scene_canvas.hpp"

namespace {

// Builds a SceneCanvas from the shipped prefabs inside a started game, then drives it through its
// own calls and reads the results back from the components. Board() makes a timer board whose
// completion raises one counter, SetTimeText gives it a remaining time, Faces() turns what it
// shows into a short string, and Pay() presses it and lets frames pass. The wallet, the stored
// no-ads preference, the canvas's feature gate and the ad desk's chosen outcome decide which way a
// press goes, so tests set these before pressing. Later expectations in a test build on the
// balances, cool-downs and completion count left by earlier steps.
class SceneCanvasTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StartUpGame();
        engine::RegisterEngineComponents();
        ResetAdRecords();
        engine::GameObject& root = engine::GameObject::Create("SceneCanvas");
        // The object stays inactive until the templates and pictures are assigned, so whatever
        // activation starts finds them in place.
        root.SetActive(false);
        canvas = &root.AddComponent<SceneCanvas>();
        const auto part = [&root](const char* name) {
            return engine::InstantiatePrefab(std::string("Prefabs/UI/") + name, &root.transform());
        };
        canvas->barObj = part("SceneBar");
        canvas->timeBulletinBoard = part("TimeBulletinBoard");
        canvas->emojiFrame = part("EmojiFrame");
        Emoji& pictures = root.AddComponent<Emoji>();
        pictures.time.name = "emoji_time";
        pictures.seat.name = "emoji_seat";
        pictures.doctor.name = "emoji_doctor";
        // A single angry picture makes the result for that kind predictable, however an entry is
        // picked from the list.
        pictures.angry = {{"emoji_angry_1", {}}};
        canvas->emoji = &pictures;
        root.SetActive(true);
        // The canvas's cool-down and the fixture's copy get the same 30, which the tick loop in
        // the cool-down test also counts on.
        cemeteryCoolDown = canvas->cemeteryCdTime.cdTime = 30;
        canvas->loungeCdTime.cdTime = 20;
        engine.StepFrame(0.02f);
    }
    // Ad records are cleared at both ends, so a test neither inherits them nor leaves its own
    // behind.
    void TearDown() override {
        ResetAdRecords();
        WorldFixture::TearDown();
    }

    // By default 100 s is the full time and 20 diamonds the full price, so each started tenth of
    // the time costs 2 before rounding up to a multiple of 5. All boards raise the same
    // `completed`, which therefore counts completions across the whole test.
    engine::GameObject& Board(BuildType type, float timeMax = 100, int cost = 20) {
        return canvas->CreateTimeText(
            {0, 0, 0}, cost, timeMax, [this] { ++completed; }, type, "place", "channel", true,
            false);
    }
    // The component is dereferenced unchecked, so pass only objects that carry a BulletinBoard.
    static const BulletinBoard& View(const engine::GameObject& board) {
        return *board.GetComponent<BulletinBoard>();
    }
    // The faces shown: "price", "ad", "ticket", "free", joined, then "+button" with the ad button.
    static std::string Faces(const engine::GameObject& board) {
        const BulletinBoard& v = View(board);
        std::string shown;
        const auto add = [&shown](bool on, const char* name) {
            // The comma goes in only before a second or later face, so two faces at once read
            // "price,ad" and fail a comparison with either one alone.
            if (on) shown += (shown.empty() ? "" : ",") + std::string(name);
        };
        add(v.Shown(v.costPart), "price");
        add(v.Shown(v.adImage), "ad");
        add(v.Shown(v.tickets), "ticket");
        add(v.Shown(v.freeText), "free");
        if (v.showAdImageButton->gameObject().activeSelf()) shown += "+button";
        return shown;
    }
    // Sets the balance and does not add to it: Diamonds(0) after Diamonds(50) must leave too few
    // for a price of 10.
    void Diamonds(int count) { game.wallet().Put(ResourcesType::Diamond, count); }
    // The board's button, then the frames in which a watched ad pays.
    bool Pay(engine::GameObject& board) {
        // The result says whether the press was accepted, not whether it paid: an ad that is asked
        // for but not watched gives true and leaves `completed` alone.
        const bool taken = canvas->PayTimeText(board);
        engine.StepFrame(0.02f);
        engine.StepFrame(0.02f);
        return taken;
    }
    std::size_t AdsAsked() const { return PubSDKDefault::CountRequests("RewardAdShow"); }

    // Created while the fixture is constructed, so the manager already exists when SetUp starts
    // the game.
    GameManager& game = Add<GameManager>("GameManager");
    SceneCanvas* canvas = nullptr;
    float cemeteryCoolDown = 0;
    int completed = 0;
};

TEST_F(SceneCanvasTest, ABoardShowsTheTimeLeftAndItsShareOfTheFullPrice) {
    engine::GameObject& board = Board(BuildType::BoneAsh);
    EXPECT_FALSE(board.activeSelf()) << "the venue shows it";
    const struct {
        float seconds;
        const char* time;
        int cost;
    } cases[] = {
        {95, "00:01:35", 20},      // ceil(10 × 0.95) tenths of 20
        {5, "00:00:05", 5},        // one tenth: 2, up to a multiple of 5
        {119.7f, "00:01:59", 25},  // past the full time the price grows on
        {3725, "01:02:05", 750},
    };
    // For 3725 s of 100, 372.5 tenths round up to 373, which cost 746 and become 750. For 119.7 s,
    // 12 tenths cost 24 and become 25, while the clock drops the fraction and shows 59.
    for (const auto& c : cases) {
        TimeText::SetTimeText(board, c.seconds, true);
        EXPECT_EQ(View(board).timeText->text(), c.time);
        EXPECT_EQ(View(board).costText->text(), std::to_string(c.cost)) << c.time;
        EXPECT_EQ(canvas->GetCostDiamond(board), c.cost) << c.time;
    }
    TimeText::SetTimeText(board, -1, true);
    EXPECT_EQ(View(board).timeText->text(), "00:00") << "no hours below zero";
}

TEST_F(SceneCanvasTest, TheFacesFollowTheDiamondsTheTicketsAndNoAds) {
    engine::GameObject& board = Board(BuildType::BoneAsh);
    Diamonds(50);
    // From 50 down to 47 s the price stays at 10, since each of these rounds up to five tenths;
    // only the wallet, the gate and the preference change the faces.
    TimeText::SetTimeText(board, 50, true);
    EXPECT_EQ(Faces(board), "price") << "enough diamonds";
    Diamonds(0);
    TimeText::SetTimeText(board, 50, true);
    EXPECT_EQ(Faces(board), "price+button") << "too few: the ad button beside the price";

    canvas->ShowAdImage(board);
    EXPECT_EQ(Faces(board), "price+button") << "refused until the feature gate opens the ads";
    ASSERT_EQ(ToastManager::ShownToasts().size(), 1u) << "the no-diamond toast still comes";
    canvas->isMissionComplet = true;
    canvas->ShowAdImage(board);
    EXPECT_EQ(Faces(board), "ad");

    game.wallet().Put(ResourcesType::Ticket, 1);
    TimeText::SetTimeText(board, 49, true);
    EXPECT_EQ(Faces(board), "ticket");
    game.wallet().UseTickts("test");
    TimeText::SetTimeText(board, 48, true);
    EXPECT_EQ(Faces(board), "ad") << "back to the ad once the tickets are gone";

    engine::PreferenceStore::Current().SetInt(PrefKeys::ProductNoAds, 1);
    TimeText::SetTimeText(board, 47, true);
    EXPECT_EQ(Faces(board), "free");
    Pay(board);
    EXPECT_EQ(completed, 1) << "no-ads grants the skip at once";

    engine::GameObject& untimed = Board(BuildType::Cremation, 0);
    TimeText::SetTimeText(untimed, 10, true);
    EXPECT_EQ(Faces(untimed), "free") << "no full time to share: free, no division by zero";
}

TEST_F(SceneCanvasTest, TheAdGroupsCoolDownApartOnceAnAdIsWatched) {
    // With no diamonds, a press cannot be settled by price and has to take the ad route.
    Diamonds(0);
    canvas->isMissionComplet = true;
    engine::GameObject& grave1 = Board(BuildType::Cemetery);
    engine::GameObject& grave2 = Board(BuildType::Cemetery);
    engine::GameObject& lounge = Board(BuildType::StaffLounge);
    engine::GameObject& furnace = Board(BuildType::Cremation);

    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::NotWatched);
    EXPECT_TRUE(Pay(grave1));
    EXPECT_EQ(canvas->cemeteryCdTime.time, 0) << "an ad not watched leaves the group free";
    EXPECT_EQ(completed, 0);
    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Watched);
    EXPECT_TRUE(Pay(grave1));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(canvas->cemeteryCdTime.time, cemeteryCoolDown);

    // Two ads have been asked for by now, so the refused press is checked against this count and
    // not against zero.
    const std::size_t asked = AdsAsked();
    EXPECT_FALSE(Pay(grave2)) << "the other grave row shares the cool-down";
    EXPECT_EQ(AdsAsked(), asked);
    EXPECT_TRUE(Pay(lounge)) << "the lounge has a group of its own";
    EXPECT_EQ(canvas->loungeCdTime.time, 20);
    EXPECT_TRUE(Pay(furnace));
    EXPECT_TRUE(Pay(furnace)) << "the other boards have no cool-down";
    EXPECT_EQ(completed, 4);

    // Running the shared action instead of calling the canvas shows that the canvas is hooked to
    // it.
    ProcessState::Current().perSecondUpdataAction();  // the game controller's one-second tick
    EXPECT_EQ(canvas->cemeteryCdTime.time, cemeteryCoolDown - 1);
    // These 29 ticks and the one above make 30, just enough for the graves. The lounge's 20 run
    // out ten ticks earlier, so its time must stop at zero and not go negative.
    for (int s = 1; s < 30; ++s)
        canvas->TickCoolDowns();
    EXPECT_EQ(canvas->cemeteryCdTime.time, 0);
    EXPECT_EQ(canvas->loungeCdTime.time, 0);
    EXPECT_TRUE(Pay(grave2));
    EXPECT_EQ(completed, 5);

    Diamonds(30);
    // The ad just watched on this board has started the group's cool-down again, so this payment
    // also shows that diamonds are accepted while it runs.
    TimeText::SetTimeText(grave2, 50, true);  // half of 20: 10 diamonds
    EXPECT_TRUE(Pay(grave2));
    EXPECT_EQ(game.wallet().diamonds(), 20);
    EXPECT_EQ(completed, 6);
}

TEST_F(SceneCanvasTest, ThePayButtonTakesNoAdRouteTheBoardDoesNotAllow) {
    Diamonds(0);
    engine::GameObject& board = Board(BuildType::BoneAsh);
    EXPECT_FALSE(Pay(board)) << "before the feature gate opens the ads";
    engine::PreferenceStore::Current().SetInt(PrefKeys::ProductNoAds, 1);
    // Gate and no-ads are both in place before the next board is made, which leaves the board's
    // own flag as the only reason to refuse.
    canvas->isMissionComplet = true;
    engine::GameObject& noAd = canvas->CreateTimeText(
        {}, 20, 100, [this] { ++completed; }, BuildType::BoneAsh, "p", "c", false, false);
    EXPECT_FALSE(Pay(noAd)) << "a board that allows no ad, with no-ads owned";
    EXPECT_EQ(AdsAsked(), 0u);
    EXPECT_EQ(completed, 0);
}

TEST_F(SceneCanvasTest, HiddenBoardsStayHiddenAndTheirButtonsAreBound) {
    engine::GameObject& before = Board(BuildType::BoneAsh);
    canvas->ShowOrHideTimeBulletinBoard(false);
    // Made while boards are hidden, this one must take over the hidden state although no hide call
    // follows it.
    engine::GameObject& after = Board(BuildType::BoneAsh);
    // Hiding works on the first child, because the board's own active flag belongs to the venue
    // and is off on a new board anyway.
    for (engine::GameObject* board : {&before, &after})
        EXPECT_FALSE(board->transform().GetChild(0)->gameObject().activeSelf());
    canvas->ShowOrHideTimeBulletinBoard(true);
    EXPECT_TRUE(after.transform().GetChild(0)->gameObject().activeSelf());

    Diamonds(40);
    // At the full 100 s the price is the whole 20, so 40 diamonds leave 20.
    TimeText::SetTimeText(after, 100, true);
    // Invoking the click event goes through the binding made at creation, which a direct
    // PayTimeText call would bypass.
    View(after).resetButton->onClick.Invoke();
    EXPECT_EQ(completed, 1) << "the board's own button pays";
    EXPECT_EQ(game.wallet().diamonds(), 20);
}

TEST_F(SceneCanvasTest, BarsFillAndBubblesShowThePictureOfTheirKind) {
    engine::GameObject& bar = canvas->CreateBar({1, 2, 3});
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_EQ(bar.transform().position(), (engine::Vector3{1, 2, 3}));
    // The Ref turns false once its image is destroyed, so it can still be tested after the bar is
    // gone.
    const engine::Ref<engine::Image> fill(
        bar.transform().GetChild(1)->GetComponent<engine::Image>());
    canvas->SetBarProgress(bar, 0.4f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    engine::GameObject& stranger = engine::GameObject::Create("Stranger");
    canvas->SetBarProgress(stranger, 0.5f);  // not a bar: ignored
    canvas->DeleteBar(stranger);
    const engine::Ref<engine::GameObject> kept(stranger);
    canvas->DeleteBar(bar);
    // The frame gives deletions time to take effect before both references are read; without it, a
    // stranger queued for deletion could still look kept.
    engine.StepFrame(0.02f);
    EXPECT_TRUE(kept) << "only bars are deleted";
    EXPECT_FALSE(fill);

    engine::GameObject& bubble = canvas->CreateEmojiFrame({0, 3, 0}, EmojiType::Seat);
    EXPECT_TRUE(bubble.activeSelf());
    // The same image is read throughout the loop, since changing the kind swaps the sprite in the
    // existing bubble.
    const engine::Image& picture =
        *bubble.transform().Find("content")->GetComponent<engine::Image>();
    const struct {
        EmojiType type;
        const char* sprite;
    } kinds[] = {{EmojiType::Seat, "emoji_seat"},
                 {EmojiType::Doctor, "emoji_doctor"},
                 {EmojiType::Angry, "emoji_angry_1"},
                 {EmojiType::Time, "emoji_time"}};
    for (const auto& k : kinds) {
        canvas->SetEmojiPicture(bubble, k.type);
        EXPECT_EQ(picture.sprite, k.sprite);
    }
}

}  // namespace
