/*
 * Checks what the upgrade panel shows, stores and asks for as events open, refresh and hide it.
 * Each test builds its own scene, sends an event, and reads the flags that change at once; it then
 * runs the engine before it reads anything that waits for a slide, a scroll or a delay. The
 * manager tab needs one more singleton, which its test fills with a fake lender of cards and
 * empties again at the end.
 */
#include "ui/upgrade_panel.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/game_events.hpp"
#include "framework/pref_keys.hpp"
#include "progression/director_manager.hpp"
#include "ui/upgrade/upgrade_parts.hpp"
#include "ui/upgrade_panel_scene.hpp"

namespace {

using Scene = UpgradePanelScene;

// Reads the tabs from the first on; count must not exceed the tabs that exist, since Tab throws
// past the end.
std::vector<bool> Markers(const Scene& s, std::size_t count) {
    std::vector<bool> shown;
    for (std::size_t i = 0; i < count; ++i)
        shown.push_back(s.Tab(i).newTip->activeSelf());
    return shown;
}

TEST(UpgradePanel, OpensOnABuildingAndShowsItsUnitsNewItemMarkersOnlyTheFirstTime) {
    Scene s;
    ASSERT_TRUE(s.panel);
    const float rest = s.panel->startPosition.y;
    const std::vector<UnitViewModle> units = Scene::Units(11, 3);
    s.Open(11, units);
    EXPECT_TRUE(PanelStatus::IsUpgradePanelShow);
    EXPECT_TRUE(s.panel->m_bIsShow);
    // No frame has run since Open, so the body still stands at the start of its slide.
    EXPECT_FLOAT_EQ(s.BodyY(), rest - UpgradePanel::kHiddenOffset) << "slides in from below";
    s.Run(0.5f);
    EXPECT_FLOAT_EQ(s.BodyY(), rest);
    EXPECT_TRUE(s.panel->hideBtn->gameObject().activeSelf()) << "0.2 s after the slide-in";
    ASSERT_EQ(s.panel->GetShowCount(), 3);
    // The selected first tab hides its marker; the others show theirs once.
    EXPECT_EQ(Markers(s, 3), (std::vector<bool>{false, true, true}));
    // The first opening writes this mark to the store, and the second opening finds it there.
    EXPECT_EQ(s.prefs->GetInt(PrefKeys::NewItemSeen(units[1].uID, 1)), 1);

    s.Hide(true);
    s.Run(0.3f);
    EXPECT_FALSE(PanelStatus::IsUpgradePanelShow);
    EXPECT_FALSE(s.panel->upgageUI->activeSelf());
    // Equal but newly built records, so only the store can tell that these units were seen.
    s.Open(11, Scene::Units(11, 3));
    s.Run(0.5f);
    EXPECT_EQ(Markers(s, 3), (std::vector<bool>{false, false, false})) << "seen before";
}

TEST(UpgradePanel, AShowForAnotherBuildingWhileUpSlidesInAgainAndLeavesTheMarkers) {
    Scene s;
    s.Open(11, Scene::Units(11, 2));
    s.Run(0.5f);
    const std::vector<bool> before = Markers(s, 2);
    std::vector<UnitViewModle> morgue = Scene::Units(13, 3);
    // The tag is the third unit's data id, 13031, which leads to index 2.
    s.Open(13, morgue, morgue[2].uID);
    EXPECT_FLOAT_EQ(s.BodyY(), s.panel->startPosition.y - UpgradePanel::kHiddenOffset);
    EXPECT_EQ(s.panel->m_iItemIndexID, 2) << "the tab of the new building's tag";
    EXPECT_EQ(s.Detail().m_iCurUpgradeID, morgue[2].uID);
    EXPECT_EQ(Markers(s, 2), before);
    // The second unit is unlocked and not selected, the kind that gets its mark on a first
    // opening; 0 shows that this switch skipped it.
    EXPECT_EQ(s.prefs->GetInt(PrefKeys::NewItemSeen(morgue[1].uID, 1)), 0) << "not judged";

    // A refresh keeps the selection for the same building and resets it for another one.
    s.Refresh(13, morgue);
    // Refresh sends tag 0, which alone would mean the first tab, so index 2 can only be the
    // selection kept from before.
    EXPECT_EQ(s.panel->m_iItemIndexID, 2);
    s.Refresh(11, Scene::Units(11, 3));
    EXPECT_EQ(s.panel->m_iItemIndexID, 0);
}

TEST(UpgradePanel, ASlideOutForABuildingUpgradeKeepsThePanelLogicallyOpen) {
    Scene s;
    s.Open(11, Scene::Units(11, 2));
    s.Run(0.5f);
    s.Hide(false);
    // Ten frames make a third of a second, enough for the slide to end. The flag is read after
    // each one, so even a single frame with it cleared would fail.
    for (int k = 0; k < 10; ++k) {
        s.engine.StepFrame(1.0f / 30);
        EXPECT_TRUE(PanelStatus::IsUpgradePanelShow) << "frame " << k;
    }
    EXPECT_FALSE(s.panel->upgageUI->activeSelf()) << "slid out";
    ASSERT_TRUE(PanelStatus::CurrentPanel());
    // The panel must still be the current one in PanelStatus although its body is inactive.
    EXPECT_EQ(PanelStatus::CurrentPanel()->panelHaviourHandler.get(), s.panel);
    s.Open(11, Scene::Units(11, 2));
    EXPECT_TRUE(PanelStatus::IsUpgradePanelShow);
    EXPECT_TRUE(s.panel->upgageUI->activeSelf());
}

TEST(UpgradePanel, InterstitialsAreAskedForOnlyWhenThePanelComesUp) {
    Scene s;
    PanelStatus::SetIsPopUpShow(true);
    s.Open(11, Scene::Units(11, 2));
    EXPECT_FALSE(s.panel->m_bIsShow) << "a pop-up keeps the panel down";
    EXPECT_TRUE(s.ads.interstitials.empty());
    PanelStatus::SetIsPopUpShow(false);

    // The event carries its key and no payload, so there is nothing to show and the panel must
    // stay down without asking for an ad.
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::ShowUpgradePanel);  // no records
    EXPECT_FALSE(s.panel->m_bIsShow);
    EXPECT_TRUE(s.ads.interstitials.empty());

    s.Open(11, Scene::Units(11, 2));
    EXPECT_TRUE(s.panel->m_bIsShow);
    // The list holds exactly one entry, so the two refused shows above added none.
    EXPECT_EQ(s.ads.interstitials, std::vector<std::string>{"Open_UpgradePanel"});
}

TEST(UpgradePanel, TheTabToSelectForATag) {
    Scene s;
    std::vector<UnitViewModle> units = Scene::Units(11, 4);
    units[3].uIsUnlock = false;  // no tab
    s.Open(11, units);
    // Three tabs exist, 0 to 2. Tag 11021 is the second unit and gives 1, and tag 0 gives the
    // first tab. An unknown tag and the locked unit's 11041 both fall to the last tab, 2. With the
    // guide on, the third unit's tag gives 0.
    const struct {
        int tag;
        bool guide;
        int index;
    } cases[] = {
        {units[1].uID, false, 1}, {0, false, 0},           {9999, false, 2},
        {units[3].uID, false, 2}, {units[2].uID, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        Scene::world->context().newbieGuide = c.guide;
        EXPECT_EQ(s.panel->GetIndex(c.tag), c.index);
    }
}

TEST(UpgradePanel, TheGridScrollsByWholeRowsOfFive) {
    Scene s;
    s.Open(11, Scene::Units(11, 18));
    const float cell = s.panel->grid->cellSize.y;
    // The 18 units fill four rows, and the expected scroll is index / 5 - 1 rows, never below 0:
    // 12 / 5 is 2 and scrolls one row, 17 / 5 is 3 and scrolls two, 9 and 3 scroll none. The cases
    // run on one panel in this order, so the last also proves the way back up.
    const struct {
        int index;
        float rows;
    } cases[] = {{9, 0}, {12, 1}, {15, 2}, {17, 2}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        LogicNodeMgr::Instance().SendNow(GameEvents::UpdateUnitUI{c.index});
        // The scroll is animated; 0.6 s lets it settle before the position is compared.
        s.Run(0.6f);
        EXPECT_FLOAT_EQ(s.panel->grid->transform().localPosition().y, c.rows * cell);
        EXPECT_EQ(s.Detail().m_iCurUpgradeID, s.panel->unitViewBuffer[c.index].uID);
    }
}

TEST(UpgradePanel, AForcedSelectionPointsTheHandOnceAndATapDisarmsIt) {
    Scene s;
    std::vector<UnitViewModle> units = Scene::Units(11, 3);
    // Names a building and the data id of one of its units. It is sent before the panel is open,
    // so the request has to wait for a matching show.
    LogicNodeMgr::Instance().SendNow(GameEvents::SetForceSelecteUnitUI{11, units[2].uID});
    EXPECT_TRUE(s.panel->isForceStatus);
    s.Open(13, Scene::Units(13, 2));
    EXPECT_TRUE(s.panel->isForceStatus) << "armed for another building";
    // Open passes tag 0 here, so index 2 comes from the waiting request and not from the tag.
    s.Open(11, units);
    EXPECT_EQ(s.panel->m_iItemIndexID, 2);
    s.Run(0.4f);
    EXPECT_TRUE(s.panel->guideObj->activeSelf()) << "on the unit's button";
    // Pointing the hand uses the request up; a later show would not point again.
    EXPECT_FALSE(s.panel->isForceStatus);

    // The building's own id in place of a unit's data id aims the hand at the building's button.
    LogicNodeMgr::Instance().SendNow(GameEvents::SetForceSelecteUnitUI{11, 11});
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::CancelForceSelecte);
    EXPECT_FALSE(s.panel->guideObj->activeSelf());
    EXPECT_FALSE(s.panel->isForceStatus);

    // The building's own button is hidden below full progress: the hand stays hidden.
    LogicNodeMgr::Instance().SendNow(GameEvents::SetForceSelecteUnitUI{11, 11});
    s.Open(11, units);
    s.Run(0.4f);
    EXPECT_FALSE(s.panel->guideObj->activeSelf());
    // The request is used up even though the hand had no visible button to point at.
    EXPECT_FALSE(s.panel->isForceStatus);
}

// A manager card as the manager panel lends it: its bonus's icon and text under "GainBgImage".
engine::Transform& Card(const std::string& sprite, const std::string& text) {
    // The card starts without a parent, which lets the test see the panel take it and later give
    // it back.
    engine::GameObject& card = engine::GameObject::Create("Card " + text);
    engine::GameObject& gain = engine::GameObject::Create("GainBgImage", &card.transform());
    engine::GameObject::Create("Image", &gain.transform()).AddComponent<engine::Image>().sprite =
        sprite;
    engine::GameObject::Create("Text", &gain.transform())
        .AddComponent<engine::Text>()
        .set_text(text);
    return card.transform();
}

// The manager panel as the upgrade panel reaches it: the cards it lends per building.
class LentCards : public DirectorWorld {
  public:
    // A reference to the test's own map, so cards added after Init are lent at the next call. The
    // map has to outlive this object.
    std::map<int, std::vector<engine::Ref<engine::Transform>>>& cards;
    explicit LentCards(std::map<int, std::vector<engine::Ref<engine::Transform>>>& cards)
        : cards(cards) {}
    bool IsBuildingUnlocked(int) const override { return false; }
    int BuildingLevel(int) const override { return 0; }
    void SetUpPosts() override {}
    void ShowDirector(const Director&) override {}
    void UpdataDirectorUI(const Director&) override {}
    void ShowRedNode() override {}
    void ShowPointArrows(int) override {}
    std::vector<engine::Ref<engine::Transform>> GetDirectorsUI(int build) override {
        // A building without an entry gets an empty list, which operator[] also adds to the map.
        return cards[build];
    }
};

// The object must carry a RectTransform, since the component is used without a check.
float Height(const engine::Ref<engine::GameObject>& object) {
    return object->GetComponent<engine::RectTransform>()->sizeDelta().y;
}

TEST(UpgradePanel, TheManagerTabShowsTheCardsTheManagersLend) {
    Scene s;
    DirectorManager& managers = DirectorManager::Instance();
    std::map<int, std::vector<engine::Ref<engine::Transform>>> lent;
    // The manager singleton outlives this test and now owns a lender that refers to the local map.
    managers.Init(std::make_unique<LentCards>(lent));
    managers.openUI = true;
    s.Open(11, Scene::Units(11, 2));
    // The tab button needs both openUI and at least one lent card; here only the first holds.
    EXPECT_FALSE(s.panel->managerPanelBtn->gameObject().activeSelf()) << "no cards lent yet";
    EXPECT_FLOAT_EQ(Height(s.panel->upgageUI), 608);
    EXPECT_FLOAT_EQ(Height(s.panel->itemObj), 498);

    engine::Transform& parking = Card("gain_parking", "+10%");
    engine::Transform& hall = Card("gain_hall", "+5%");
    lent[11] = {&parking, &hall};
    // The same building is shown again while the panel is up, and that is enough to fetch the
    // cards.
    s.Open(11, Scene::Units(11, 2), 0);
    EXPECT_TRUE(s.panel->managerPanelBtn->gameObject().activeSelf());
    // With the manager button present the body grows by 30, from 608 to 638, and the item area by
    // 36, from 498 to 534.
    EXPECT_FLOAT_EQ(Height(s.panel->upgageUI), 638);
    EXPECT_FLOAT_EQ(Height(s.panel->itemObj), 534);
    EXPECT_TRUE(s.panel->itemObj->activeSelf()) << "opened on the unit tabs";
    // The panel moves the lent card itself under its own root and makes no copy.
    EXPECT_EQ(parking.parent(), s.panel->managerCardRoot.get());
    ASSERT_GE(s.panel->buffItemsList.size(), 2u);
    EXPECT_EQ(s.panel->buffItemsList[1]->valueText->text(), "+5%");
    EXPECT_TRUE(s.panel->buffItemsList[1]->gameObject().activeSelf());

    s.panel->managerPanelBtn->onClick.Invoke();
    EXPECT_EQ(s.panel->panelType, UpgradePanel::PanelType::Manager);
    EXPECT_FALSE(s.panel->itemObj->activeSelf());
    EXPECT_TRUE(s.panel->managerObj->activeSelf());

    managers.openUI = false;
    // Another building with the managers switched off must undo everything: cards back under the
    // hiding node, button gone, unit tabs in front.
    s.Open(13, Scene::Units(13, 2));
    EXPECT_EQ(parking.parent(), s.panel->managerCardHide.get()) << "given back";
    EXPECT_FALSE(s.panel->managerPanelBtn->gameObject().activeSelf());
    EXPECT_TRUE(s.panel->itemObj->activeSelf());
    // Drops the lender before the map it refers to goes out of scope.
    managers.Init(nullptr);
}

}  // namespace
