/*
 * Checks the two kinds of marks UpgradeTips handles: hints that stand in the scene and are
 * switched on and off, and effects that are borrowed from an object pool for a limited time. The
 * fixture fills both item lists and then steps one frame, after which the items are hidden and the
 * pool has its template. The effect calls are static and still use the items of the component in
 * the scene. The pool manager is shared by the whole process, so it is emptied after each test.
 */
#include "buildings/upgrade_tips.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/transform.hpp"
#include "framework/object_pool_manager.hpp"

namespace {

// A scene's hints and effect templates: two hints of the church (units 1201 and 1202), one of the
// morgue, and effect items of church units 1201 and 1202, each turned and scaled its own way.
class Tips : public ::testing::Test {
  public:
    void SetUp() override {
        tips.upgradeTipItems = {&Item("Hint1201", BuildingType::Farewell, 1201),
                                &Item("Hint1202", BuildingType::Farewell, 1202),
                                &Item("Hint1301", BuildingType::Embalming, 1301)};
        // The scales 2 and 3, and the turn that only 1201 has, show which item an effect was
        // shaped after, although the pool has a single template for both.
        UpgradeTipItem& fx1201 = Item("Fx1201", BuildingType::Farewell, 1201);
        fx1201.transform().set_localEulerAngles({0, 90, 0});
        fx1201.transform().set_localScale({2, 2, 2});
        UpgradeTipItem& fx1202 = Item("Fx1202", BuildingType::Farewell, 1202);
        fx1202.transform().set_localScale({3, 3, 3});
        tips.upgradeFxItems = {&fx1201, &fx1202};
        // The lists must be filled before this frame, in which the component puts the items away
        // and sets up the pool.
        engine.StepFrame(0.02f);
    }
    // The manager outlives the engine; without this the next test would find a pool whose template
    // belonged to the old scene.
    void TearDown() override { ObjectPoolManager::Instance().Destroy(); }

    static UpgradeTipItem& Item(const std::string& name, BuildingType building, int unit) {
        UpgradeTipItem& item = engine::GameObject::Create(name).AddComponent<UpgradeTipItem>();
        item.buildingType = building;
        item.focusOnUnitId = unit;
        return item;
    }
    static bool Shown(const engine::Ref<UpgradeTipItem>& item) {
        return item->gameObject().activeSelf();
    }
    // CreateObjectPool also serves as the lookup here: for a name already in use it returns the
    // existing pool, template included.
    static ObjectPool& Pool() {
        return *ObjectPoolManager::Instance().CreateObjectPool(UpgradeTips::FX_POOL_NAME);
    }

    engine::Engine engine;
    UpgradeTips& tips = engine::GameObject::Create("UpgradeTips").AddComponent<UpgradeTips>();
};

TEST_F(Tips, HintsShowPerUnitAndHidePerBuilding) {
    for (const auto& item : tips.upgradeTipItems)
        EXPECT_FALSE(Shown(item)) << "put away at start";
    EXPECT_FALSE(Shown(tips.upgradeFxItems[0]));
    UpgradeTips& found = UpgradeTips::Instance();
    EXPECT_EQ(&found, &tips) << "the scene's own";

    // Showing needs both building and unit to match, and moves the hint to the given position.
    found.ShowNextUpgradeTip(BuildingType::Farewell, 1202, {4, 0, 7});
    found.ShowNextUpgradeTip(BuildingType::Embalming, 1301, {1, 0, 1});
    EXPECT_FALSE(Shown(tips.upgradeTipItems[0]));
    EXPECT_TRUE(Shown(tips.upgradeTipItems[1]));
    EXPECT_EQ(tips.upgradeTipItems[1]->transform().position(), (engine::Vector3{4, 0, 7}));
    // Neither call finds a hint, the first for lack of the unit and the second for lack of the
    // building; both have to return without effect.
    found.ShowNextUpgradeTip(BuildingType::Farewell, 1299, {});
    found.ShowNextUpgradeTip(BuildingType::Vault, 1601, {});

    found.HideNextUpgradeTip(BuildingType::Farewell);
    EXPECT_FALSE(Shown(tips.upgradeTipItems[1]));
    EXPECT_TRUE(Shown(tips.upgradeTipItems[2])) << "another building's hint stays";
}

// One pooled effect per upgrade, turned and scaled as its unit's item, back in the pool after
// 1.2 s and used again; a unit without an effect item takes nothing.
TEST_F(Tips, EffectsComeFromThePoolForOnePointTwoSeconds) {
    ASSERT_EQ(Pool().Template(), &tips.upgradeFxItems[0]->gameObject());
    EXPECT_EQ(Pool().maxCount, 20);
    // Counted once the template and the hints exist, so only a new pooled object can raise it.
    const std::size_t objects = engine.ObjectCount();
    UpgradeTips::ShowUpgradeFx(BuildingType::Farewell, 1299, {});
    UpgradeTips::ShowUpgradeFx(BuildingType::Vault, 1601, {});
    EXPECT_EQ(engine.ObjectCount(), objects);

    UpgradeTips::ShowUpgradeFx(BuildingType::Farewell, 1202, {5, 0, 5});
    ASSERT_EQ(engine.ObjectCount(), objects + 1);
    // The three hints and two effect items are hidden, so the search for active items finds just
    // the borrowed object.
    const std::vector<UpgradeTipItem*> shown = engine.FindObjectsOfType<UpgradeTipItem>();
    ASSERT_EQ(shown.size(), 1u) << "only the effect is active";
    engine::GameObject* fx = &shown[0]->gameObject();
    EXPECT_EQ(fx->transform().position(), (engine::Vector3{5, 0, 5}));
    // The template is the item of unit 1201 with scale 2, so a 3 shows that the scale is set from
    // the matching item after the object leaves the pool.
    EXPECT_EQ(fx->transform().localScale(), (engine::Vector3{3, 3, 3})) << "unit 1202's scale";

    // The two checks, at 1.1 s and 1.3 s, enclose the 1.2 s lifetime.
    engine.RunFor(1.1, 0.02f);
    EXPECT_TRUE(fx->activeSelf());
    engine.RunFor(0.2, 0.02f);
    EXPECT_FALSE(fx->activeSelf()) << "returned after 1.2 s";
    EXPECT_EQ(Pool().IdleCount(), 1u);

    UpgradeTips::ShowUpgradeFx(BuildingType::Farewell, 1201, {1, 2, 3});
    EXPECT_EQ(engine.ObjectCount(), objects + 1) << "the same object again";
    EXPECT_TRUE(fx->activeSelf());
    // The reused object still had scale 3 from its last use; scale and turn must be set again on
    // every borrow, not just on creation.
    EXPECT_EQ(fx->transform().localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_NEAR(fx->transform().eulerAngles().y, 90, 1e-3);
}

}  // namespace
