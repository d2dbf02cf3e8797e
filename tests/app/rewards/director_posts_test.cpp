// The manager posts of a world scene: which posts the world uses, the copies for managers without
// a post, and the effects a shown post writes.

#include "rewards/director_posts.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "progression/director_manager.hpp"
#include "rewards/director_panel.hpp"
#include "rewards/director_post.hpp"
#include "rewards/director_scene_link.hpp"

namespace {

// Builds a manager whose five level rows cost the same and differ in the first effect value: row 0
// holds 500, row 1 holds 1000, up to 2500. The tests read 500 back as 0.05 and the constant 100 as
// 0.01, so a value counts in ten-thousandths. Level 1 uses row 0.
DirectorData Manager(int id, int actOn, const char* effect) {
    DirectorData d;
    d.id = id;
    d.actOn = actOn;
    d.employType = "event";
    d.unlockCount = 10;
    d.modelName = "Director_" + std::to_string(id);
    for (int r = 0; r < 5; ++r) {
        DirectorUpgradeData& row = d.directorUpgradeData.emplace_back();
        row.effect = {effect, "all_module_income"};
        row.effectValues = {(r + 1) * 500, 100};
        row.needExp = 10;
        row.needCoin = 0;
    }
    return d;
}

// Builds a small scene by hand: a root with three posts, an empty parent for copies and the
// manager component. SetUp stops short of Init, so a test can store hires and open buildings
// first. The store is declared before the engine and therefore outlives it at destruction.
class DirectorPostsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetCurrent(prefs.get());
        DataCenter::Instance().gd = std::make_unique<GameData>();
        // The list covers the cases that matter: 1 and 2 are listed and have posts, 5 is listed
        // without a post, and 3 has a post but is not listed.
        DataCenter::Instance().gd->sceneSetting.directorIds = {1, 2, 5};
        DirecotEffectData::Init({});
        root = &engine::GameObject::Create("TestDirectorRoot");
        engine::GameObject& copies = engine::GameObject::Create("SpecialBuild", &root->transform());
        for (int id : {1, 2, 3}) {
            // The posts get names other than the DirectorPost_ form, so the rename done by Init
            // can be seen.
            engine::GameObject& post =
                engine::GameObject::Create("TestPost_" + std::to_string(id), &root->transform());
            post.AddComponent<DirectorPost>().id = id;
        }
        managers = &root->AddComponent<DirectorManager>();
        managers->specialBuild = &copies.transform();
        managers->DJD = {};
        // Each manager has a building and a first effect of its own, so a value in the effect
        // table can be traced to one post. The second effect, all_module_income, is shared by all
        // four.
        managers->DJD.directorDatas = {
            Manager(1, 10, "parking_income"), Manager(2, 11, "reception_income"),
            Manager(3, 12, "church_income"), Manager(5, 14, "cemetery_income")};
    }
    // The game data, the effect table and the current store are static state that would reach the
    // next test. The store pointer is cleared because the store itself goes with the fixture.
    void TearDown() override {
        DataCenter::Instance().gd.reset();
        DirecotEffectData::directorEffect.clear();
        engine::PreferenceStore::SetCurrent(nullptr);
    }
    // Writes the stored level directly, past the manager, so the tests call it before Init.
    void Hire(int id, int level) { prefs->SetInt(PrefKeys::DirectorLevel(id), level); }
    void Open(int building) { prefs->SetInt(PrefKeys::BuildingUnlockRead(building), 1); }
    static float Effect(const char* key) { return DirecotEffectData::Effect(key); }

    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    engine::Engine engine;
    engine::GameObject* root = nullptr;
    DirectorManager* managers = nullptr;
};

TEST_F(DirectorPostsTest, TheWorldsListPicksThePostsAndCopiesTheFirstForTheRest) {
    managers->Init(std::make_unique<DirectorSceneLink>());
    DirectorPost* one = DirectorPosts::Find(1);
    DirectorPost* two = DirectorPosts::Find(2);
    DirectorPost* five = DirectorPosts::Find(5);
    ASSERT_TRUE(one && two && five);
    EXPECT_EQ(DirectorPosts::Find(3), nullptr) << "manager 3 is not listed";
    // The post of an unlisted manager is switched off and keeps its old name.
    EXPECT_FALSE(root->transform().Find("TestPost_3")->gameObject().activeSelf());
    EXPECT_EQ(one->gameObject().name(), "DirectorPost_1");
    // The copy goes under specialBuild, and its actOn of 14 shows that it carries manager 5's
    // data, not that of the post it was copied from.
    EXPECT_EQ(five->transform().parent(), managers->specialBuild.get());
    EXPECT_TRUE(five->gameObject().activeSelf());
    EXPECT_EQ(five->directorData.actOn, 14);
    EXPECT_NE(five, one);
}

TEST_F(DirectorPostsTest, APostWritesItsLevelOnlyWhileTheBuildingIsOpenAndAnUpgradeReplacesIt) {
    Hire(1, 1);
    Hire(2, 1);
    Open(10);
    managers->Init(std::make_unique<DirectorSceneLink>());
    // Level 1 takes row 0: 500 gives 0.05 and the shared 100 gives 0.01. The shared effect stays
    // at 0.01 because manager 2 is hired too but his building is closed.
    EXPECT_FLOAT_EQ(Effect("parking_income"), 0.05f);
    EXPECT_FLOAT_EQ(Effect("all_module_income"), 0.01f) << "every effect of the row";
    EXPECT_EQ(DirectorPosts::Find(1)->npcState, NPCState::Idle);
    EXPECT_EQ(DirectorPosts::Find(1)->gameObject().layer(), DirectorPost::kTapLayer);
    EXPECT_FLOAT_EQ(Effect("reception_income"), 0.0f) << "the hall is still closed";
    EXPECT_EQ(DirectorPosts::Find(2)->npcState, NPCState::Noting);
    EXPECT_EQ(DirectorPosts::Find(5)->npcState, NPCState::Noting) << "not hired";

    // Opening a building here changes nothing but the stored flag, so ShowDirectorsOf follows to
    // have the hall's post look at it again.
    Open(11);
    managers->ShowDirectorsOf(11);
    EXPECT_FLOAT_EQ(Effect("reception_income"), 0.05f);

    Director& parker = managers->directorDict.at(1);
    // Ten cards meet needExp exactly and needCoin is 0, so the upgrade needs no wallet. Level 2
    // reads 1000, which is 0.10; adding to the old value would have given 0.15.
    parker.AddExp(10);
    ASSERT_TRUE(managers->DirectorUpgrade(1));
    EXPECT_FLOAT_EQ(Effect("parking_income"), 0.10f) << "replaced, not added";

    // A post never shows a manager who is not hired, whatever asks it to.
    DirectorPosts::Find(5)->ShowDirector();
    // The post is asked once with its building closed and once with it open. Manager 5 has no
    // stored level, so both calls must leave the effect at 0.
    Open(14);
    DirectorPosts::Find(5)->ShowDirector();
    EXPECT_FLOAT_EQ(Effect("cemetery_income"), 0.0f);
    EXPECT_EQ(DirectorPosts::Find(5)->npcState, NPCState::Noting);
}

TEST_F(DirectorPostsTest, TheBadgeLightsOnlyForAManagerOfThisWorldWhoCanBeHired) {
    engine::GameObject& hud = engine::GameObject::Create("TestDirectorPlane");
    DirectorPanel& panel = hud.AddComponent<DirectorPanel>();
    managers->Init(std::make_unique<DirectorSceneLink>());
    EXPECT_FALSE(panel.rewardStatus);

    managers->AddDirectorCards(3, 10, "Chest");  // hireable, but not listed for this world
    EXPECT_FALSE(panel.rewardStatus);
    managers->AddDirectorCards(5, 9, "Chest");
    EXPECT_FALSE(panel.rewardStatus) << "9 of 10 cards";
    // 9 + 1 reaches the unlockCount of 10, and the badge follows without a call to the panel.
    managers->AddDirectorCards(5, 1, "Chest");
    EXPECT_TRUE(panel.rewardStatus);

    Director& five = managers->directorDict.at(5);
    // Hiring takes two steps, the manager's own state first and then the notice to
    // DirectorManager. ShowRedNode then works the badge out again.
    five.Unlock();
    managers->DirectorUnlock(5);
    panel.ShowRedNode();
    EXPECT_FALSE(panel.rewardStatus) << "hired, no cards for the next level";
}

}  // namespace
