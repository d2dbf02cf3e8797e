/*
 * Checks how a preference-driven choice reaches both the ad SDK's request records and the HUD
 * layout. The fixture registers a scene builder, and the test reloads that scene once per table
 * row under fresh preferences. Each pass then reads the count of banner requests and the HUD's
 * lower offset.
 */
#include <gtest/gtest.h>

#include "app/ad_records.hpp"
#include "app/world_fixture.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/pref_keys.hpp"
#include "sdk/bridge/pub_sdk_behaviour.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "ui/play_ui.hpp"

namespace {

// A world scene of world 1 with its controller and a HUD filling the screen: when the scene
// starts, the banner shows and the HUD's foot rises above it only for the A/B value "banner" 1
// without no-ads.
class WorldBanner : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ResetAdRecords();
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
        PubSDKBehaviour::Initialize();
        engine.StepFrame(0.1f);
        engine.scenes().RegisterBuilder("PlayScene", [this](engine::Scene&) {
            engine::GameObject& hudObject = engine::GameObject::Create("PlayUI");
            hud = &hudObject.AddComponent<engine::RectTransform>();
            // With anchors at 0 and 1 and zero offsets the HUD matches its parent's rect, so
            // offsetMin.y is the height of its foot above the parent's bottom edge.
            hud->set_anchorMin({0, 0});
            hud->set_anchorMax({1, 1});
            hud->set_offsetMin({0, 0});
            hud->set_offsetMax({0, 0});
            PlayUI& playUI = hudObject.AddComponent<PlayUI>();
            engine::GameObject& gameObject = engine::GameObject::Create("GameManager");
            // Kept inactive until playUI is set, so the controller never becomes active without
            // its HUD.
            gameObject.SetActive(false);
            gameObject.AddComponent<GameManager>().playUI = &playUI;
            gameObject.SetActive(true);
        });
    }
    void TearDown() override {
        ResetAdRecords();
        DataCenter::Instance().Reset();
        WorldFixture::TearDown();
    }

    // Reassigned by the builder on every load, so it refers to the newest scene's HUD.
    engine::Ref<engine::RectTransform> hud;
};

TEST_F(WorldBanner, ShowsOnlyForTheBannerGroupWithoutNoAds) {
    struct Case {
        int banner, noAds;
        bool shown;
    };
    const Case cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "banner " << c.banner << ", no-ads " << c.noAds);
        prefs->DeleteAll();
        // A row expecting no request follows one expecting a single request, so counts must not
        // carry over.
        PubSDKDefault::ResetDesk();
        prefs->SetInt(PrefKeys::AbTestData, 1);
        prefs->SetInt(PrefKeys::AbTestValue(AbData::banner), c.banner);
        prefs->SetInt(PrefKeys::ProductNoAds, c.noAds);
        AbTest::Init();
        engine.scenes().LoadScene("PlayScene");
        engine.StepFrame(0.1f);

        ASSERT_TRUE(hud);
        EXPECT_EQ(PubSDKDefault::CountRequests("BannerAdShow"), c.shown ? 1u : 0u);
        // Row {1, 0} expects the foot to go from 0 to 100; the other two leave it at 0.
        EXPECT_EQ(hud->offsetMin().y, c.shown ? 100 : 0);
    }
}

}  // namespace
