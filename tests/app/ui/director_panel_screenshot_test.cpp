// The manager panel over world 1, opened by the HUD's manager button, and the detail pop-up of
// a manager with enough cards, whose hire button hires him: drawn offscreen as the player sees
// them, with the player's taps.
#include <gtest/gtest.h>

#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "data/language_manager.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "framework/pref_keys.hpp"
#include "game/wallet.hpp"
#include "progression/director_manager.hpp"
#include "rewards/director_panel.hpp"
#include "rewards/manager_module.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Click;
using screenshot::Keep;
using screenshot::Play;

constexpr int kHudManagerX = 57, kHudManagerY = 767;  // the HUD's manager button

// A tap at the centre of a UI part, on the 750 x 1334 screen.
void Tap(GameSession& session, engine::Transform& part) {
    engine::Vector3 corners[4];
    part.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    const float x = (corners[0].x + corners[2].x) / 2, y = (corners[0].y + corners[2].y) / 2;
    Click(session, static_cast<int>(x), static_cast<int>(1334 - y));
}

TEST(DirectorPanelScreenshot, TheHudButtonOpensThePanelAndTheDetailHiresAManager) {
    screenshot::WorldStart start(1, "managers");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    DirectorManager* managers = DirectorManager::Existing();
    DirectorPanel* panel = engine::FindObjectOfType<DirectorPanel>();
    ASSERT_TRUE(managers && panel);
    engine::Transform* hudButton =
        engine::GameObject::Find("PlayCanvas")->transform().Find("LeftButtons/ManagerButton");
    ASSERT_TRUE(hudButton);
    hudButton->gameObject().SetActive(true);  // as the feature gate shows it
    ASSERT_TRUE(managers->AddDirectorCards(1, 5, "test"));
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Play(*session, 0.5);

    Click(*session, kHudManagerX, kHudManagerY);
    Play(*session, 1.0);
    ASSERT_TRUE(panel->panel && panel->panel->activeSelf()) << "opened by the HUD";
    ASSERT_TRUE(panel->managerModulesDict.contains(1));
    EXPECT_EQ(panel->managerModulesDict.size(), 12u) << "the managers world 1 lists";
    Keep(*session, offscreen, "director_panel.png");
    EXPECT_GT(Brightness(At(offscreen.frame(), 120, 500)), 600) << "the first block";

    engine::GameObject* card = panel->managerModulesDict.at(1)->Card(1);
    ASSERT_TRUE(card && card->activeInHierarchy());
    Tap(*session, card->transform());
    Play(*session, 0.5);
    engine::Transform* care = panel->CareState();
    ASSERT_TRUE(care && care->gameObject().activeInHierarchy()) << "the card opens the detail";
    Keep(*session, offscreen, "director_detail.png");

    Tap(*session, *care->Find("UpgradeState/ClickButton"));
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::DirectorLevel(1), 0), 1);
    EXPECT_EQ(managers->Find(1)->directorState, DirectorState::Unlock);
    Play(*session, 1.5);
    Keep(*session, offscreen, "director_hired.png");
    auto text = [](engine::Transform* base, const char* path) {
        return base->Find(path)->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text(care, "EffectBg/GainBgImage/GainText"), "+5%");
    EXPECT_EQ(text(care, "EffectBg/GainBgImage/UpImage/UpGainText"), "+5%") << "0.05 to 0.10";
    EXPECT_EQ(text(&card->transform(), "GainBgImage/Text"), "+5.0%");

    // The parking lot is below the next level's building level: the gate replaces the button,
    // its words in the order of the player's language.
    EXPECT_FALSE(care->Find("UpgradeState/ClickButton")->gameObject().activeSelf());
    const struct {
        SystemLanguage language;
        const char* gate;
    } gates[] = {{SystemLanguage::English, "Need\nParking lot Level2"},
                 {SystemLanguage::Japanese, "Parking lot\nLevel2Need"},
                 {SystemLanguage::ChineseTraditional, "Need\nParking lotLevel2"}};
    LanguageManager& languages = LanguageManager::Instance();
    const SystemLanguage before = languages.NowLanguageType;
    for (const auto& [language, gate] : gates) {
        languages.NowLanguageType = language;
        panel->ShowCareState(1);
        EXPECT_EQ(text(care, "UpgradeState/NeedBuildLevel/NeedBuildLevelText"), gate);
        EXPECT_TRUE(care->Find("UpgradeState/NeedBuildLevel")->gameObject().activeSelf());
    }
    languages.NowLanguageType = before;

    // A manager short of cards: his button offers the missing 3 for 3 x 15 diamonds; with 20
    // diamonds held nothing is spent and the top-up stays open.
    EXPECT_EQ(managers->GetDirectorsUI(10).size(), 1u) << "the parking lot's card, lent";
    ASSERT_TRUE(managers->AddDirectorCards(2, 2, "test"));
    panel->ShowCareState(2);
    Tap(*session, *care->Find("UpgradeState/ClickButton"));
    engine::Transform* topUp = panel->TopUp();
    ASSERT_TRUE(topUp->gameObject().activeInHierarchy());
    EXPECT_EQ(text(topUp, "NeedBg/NeedBlackImage/CareImage/Text"), "3");
    EXPECT_FALSE(topUp->Find("NeedBg/NeedBlackImage/CoinImage")->gameObject().activeSelf());
    EXPECT_EQ(text(topUp, "ClickButton/Text"), "45");
    Play(*session, 0.5);
    Keep(*session, offscreen, "director_top_up.png");
    const int diamonds = Wallet::Current()->diamonds();
    topUp->Find("ClickButton")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Wallet::Current()->diamonds(), diamonds);
    EXPECT_EQ(managers->Find(2)->directorState, DirectorState::HoldButLock);
    EXPECT_TRUE(topUp->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace game
