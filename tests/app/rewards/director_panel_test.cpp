// The shipped manager panel over a small manager table: a block per building that has managers
// of this world, three cards a row, the hire condition on the first locked card of a block only,
// and the focus and arrows of a manager of another world.

#include "rewards/director_panel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/data_center.hpp"
#include "engine/animator.hpp"
#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/process_static.hpp"
#include "progression/director_manager.hpp"
#include "rewards/director_scene_link.hpp"
#include "rewards/manager_module.hpp"
#include "rewards/rewards_types.hpp"

namespace {

DirectorData Manager(int id, int actOn, int order) {
    DirectorData d;
    d.id = id;
    d.actOn = actOn;
    d.order = order;
    d.employType = "level";
    d.employCondition = 2;
    d.unlockCount = 10;
    for (int r = 0; r < 3; ++r) {
        DirectorUpgradeData& row = d.directorUpgradeData.emplace_back();
        row.effect = {"reception_income"};
        row.effectValues = {(r + 1) * 500};
        row.needExp = 10;
    }
    return d;
}

float Height(const engine::Transform& t) {
    return t.gameObject().GetComponent<engine::RectTransform>()->sizeDelta().y;
}

class DirectorPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ProcessStatics::ResetAll();
        engine::PreferenceStore::SetCurrent(prefs.get());
        engine::RegisterEngineComponents();
        RegisterRewardsTypes();
        auto gd = std::make_unique<GameData>();
        for (auto [id, name] :
             {std::pair{10, "Parking"}, {11, "Hall"}, {12, "Farewell"}, {13, "Embalming"}})
            gd->buildingModle.push_back({id, name, ""});
        // Managers 1-4 share the hall, shown by their order (4 first); 6 works in another world.
        gd->sceneSetting.directorIds = {1, 2, 3, 4, 5};
        DataCenter::Instance().gd = std::move(gd);
        UITextData& texts = DataCenter::Instance().Ltext.uITextData;
        texts.Text_Need = "Need";
        texts.Text_Level = "Lv.";
        engine::GameObject& root = engine::GameObject::Create("TestDirectorRoot");
        managers = &root.AddComponent<DirectorManager>();
        managers->DJD = {};
        managers->DJD.directorDatas = {Manager(1, 11, 4), Manager(2, 11, 3), Manager(3, 11, 2),
                                       Manager(4, 11, 1), Manager(5, 12, 1), Manager(6, 13, 1)};
        for (int b : {10, 11, 12, 13})
            managers->DJD.directorTextData.push_back(
                {b, "Block_" + std::to_string(b), "Building_" + std::to_string(b), ""});
        managers->DJD.Init();
        engine::GameObject* made = engine::InstantiatePrefab("Prefabs/UI/DirectorPlane");
        panel = made ? made->GetComponent<DirectorPanel>() : nullptr;
        managers->Init(std::make_unique<DirectorSceneLink>());
        engine.StepFrame(0.02f);
    }
    void TearDown() override {
        DataCenter::Instance().gd.reset();
        DataCenter::Instance().Ltext = {};
        DirecotEffectData::directorEffect.clear();
        engine::PreferenceStore::SetCurrent(nullptr);
        ProcessStatics::ResetAll();
    }
    engine::Transform& Card(int id) {
        return panel->managerModulesDict.at(id)->Card(id)->transform();
    }
    bool Shown(int id, const char* part) { return Card(id).Find(part)->gameObject().activeSelf(); }
    std::string Tip(int id) {
        return Card(id).Find("State/UnlockTipText")->GetComponent<engine::Text>()->text();
    }

    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    engine::Engine engine;
    DirectorManager* managers = nullptr;
    DirectorPanel* panel = nullptr;
};

TEST_F(DirectorPanelTest, BlocksOfThisWorldsManagersGrowARowForEveryThreeCards) {
    ASSERT_TRUE(panel);
    panel->ShowPanel(0);
    ASSERT_EQ(panel->managerModulesDict.size(), 5u) << "manager 6 works in another world";
    const auto& blocks = panel->managerModuleDict;
    EXPECT_FALSE(blocks.at("Parking")->gameObject().activeSelf()) << "no manager";
    EXPECT_FALSE(blocks.at("Embalming")->gameObject().activeSelf()) << "another world's";
    const ManagerModule& hall = *blocks.at("Hall");
    EXPECT_FLOAT_EQ(Height(hall.transform()), 960.5f) << "four cards: two rows";
    EXPECT_FLOAT_EQ(Height(*hall.transform().Find("Product")), 888.0f);
    EXPECT_FLOAT_EQ(Height(blocks.at("Farewell")->transform()), 526.5f);
    EXPECT_FLOAT_EQ(Height(*panel->transform().Find("Panel/BG/ManagerBg/CaretPanel")),
                    960.5f + 526.5f + 600.0f);
    EXPECT_EQ(hall.directors, (std::vector<int>{4, 3, 2, 1})) << "by order";
    EXPECT_LT(Card(4).GetSiblingIndex(), Card(1).GetSiblingIndex());
}

// Only the first locked card of a block, or one behind a hireable or hired manager, shows the
// hire condition; the others show the lock.
TEST_F(DirectorPanelTest, OnlyTheFirstLockedCardShowsItsCondition) {
    panel->ShowPanel(0);
    EXPECT_TRUE(Shown(4, "State/UnlockTipText"));
    EXPECT_FALSE(Shown(4, "State/LockText"));
    EXPECT_EQ(Tip(4), "Need\nBuilding_11 Lv.2");
    for (int id : {3, 2, 1}) {
        EXPECT_TRUE(Shown(id, "State/LockText")) << id;
        EXPECT_FALSE(Shown(id, "State/UnlockTipText")) << id;
    }
    managers->AddDirectorCards(4, 3, "test");  // hireable now, though short of cards
    EXPECT_TRUE(Shown(4, "State/UnlockButton"));
    managers->UpdataAllDirectorState();
    EXPECT_TRUE(Shown(3, "State/UnlockTipText")) << "behind a hireable manager";
    EXPECT_TRUE(Shown(2, "State/LockText"));
}

// A card's animator, given the panel's controller, stays still while the manager is locked and
// runs from the moment he can be hired: his portrait frame breathes, a locked card's does not.
TEST_F(DirectorPanelTest, ACardAnimatesOnceItsManagerCanBeHired) {
    panel->ShowPanel(0);
    auto animator = [this](int id) {
        return Card(id).gameObject().GetComponent<engine::Animator>();
    };
    ASSERT_TRUE(animator(4) && animator(3));
    EXPECT_FALSE(animator(4)->enabled());
    EXPECT_EQ(animator(4)->currentState(), "Idle") << "the panel's controller";
    managers->AddDirectorCards(4, 3, "test");  // hireable now
    EXPECT_TRUE(animator(4)->enabled());
    EXPECT_FALSE(animator(3)->enabled());
    for (int k = 0; k < 20; ++k)
        engine.StepFrame(0.02f);
    EXPECT_GT(Card(4).Find("ManagerImageBg")->localScale().x, 1.01f);
    EXPECT_FLOAT_EQ(Card(3).Find("ManagerImageBg")->localScale().x, 1.0f);
}

// A manager of another world who can be hired lights no badge here; the HUD's open may focus on
// him, but without a block here nothing scrolls and no arrow points.
TEST_F(DirectorPanelTest, AnotherWorldsManagerLightsNoBadgeAndGetsNoArrows) {
    managers->AddDirectorCards(6, 10, "test");
    EXPECT_FALSE(panel->rewardStatus);
    panel->ShowPanel(true);
    EXPECT_TRUE(panel->panel->activeSelf());
    EXPECT_FALSE(panel->pointArrows->activeSelf());
    managers->AddDirectorCards(5, 10, "test");
    EXPECT_TRUE(panel->rewardStatus);
    panel->ShowPointArrows(-1);
    EXPECT_TRUE(panel->pointArrows->activeSelf());
    EXPECT_EQ(panel->pointArrows->transform().parent(), &Card(5));
}

}  // namespace
