/*
 * Builds small cemeteries by hand, steps the engine frame by frame and checks how rows of graves
 * are laid, how burials run and pay, and how waiting families are shared out between two lines.
 * Rows are laid by InitCemetery from saved grave keys; GetIntoCemetery then sends a family to the
 * line, from which a poll seats it at a free row. Charges, bonuses and some settings are static,
 * and the scene clears several of them when built and destroyed, so table-driven tests make a new
 * scene for each case. The last tests load the real world scenes and check that they have the
 * structure the rows rely on.
 */
#include "venues/disposal/cemetery.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/start_up.hpp"
#include "app/venues/disposal/cemetery_scene.hpp"
#include "app/wallet_fixture.hpp"
#include "app/world_fixture.hpp"
#include "data/data_center.hpp"
#include "data/data_test_support.hpp"
#include "engine/builtin_components.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "game/speed_manager.hpp"
#include "progression/bp_mgr.hpp"
#include "progression/direcot_effect_data.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/disposal/choose_bury.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

using namespace cemetery_test;

// Relies on the model being the first child of a grave, the order in which MakeCemetery creates
// the children. A grave without a renderer there would be dereferenced as null, so call it only on
// dressed graves.
const engine::SkinnedMeshRenderer& Look(const CemeteryList& row, int grave) {
    return *row.seats[grave]->GetChild(0)->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

// ---- rows and graves ----

TEST(Cemetery, SlotsAndGravesAreKeyedByWorldUnitAndIndex) {
    // The slot index is zero-based but the id ends in a one-based number: slot 0 gives 14011, slot
    // 2 gives 14013. The grave key joins world, unit id and zero-based grave index.
    EXPECT_EQ(Cemetery::SlotUnitId(0), 14011);
    EXPECT_EQ(Cemetery::SlotUnitId(2), 14013);
    EXPECT_EQ(CemeteryGraveKey(1, Cemetery::SlotUnitId(2), 2), "1_14013_2");
    // Neither a main nor a second-cemetery slot shares an id, and so a grave key, with a VIP one.
    std::set<int> ids;
    // A set refuses duplicates, so a clash among the 80 ids, within one kind or between the two,
    // fails at the id inserted later.
    for (int k = 0; k < 40; ++k) {
        EXPECT_TRUE(ids.insert(Cemetery::SlotUnitId(k)).second) << k;
        EXPECT_TRUE(ids.insert(Cemetery::VipSlotUnitId(k)).second) << "VIP " << k;
    }
}

TEST(Cemetery, ARowLaysItsGravesFromTheSavedKeys) {
    const struct {
        const char* label;
        std::vector<int> used;  // saved graves of the slot
        CemeteryListState state;
    } cases[] = {
        {"fresh", {}, CemeteryListState::Idle},
        {"two used", {0, 1}, CemeteryListState::Idle},
        {"every open grave used", {0, 1, 2}, CemeteryListState::Resetting},
    };
    // Each slot has five graves and InitCemetery opens three, so graves 0 to 2 are open and 3 and
    // 4 closed. Using up the three open ones is enough to put the row in Resetting; the closed
    // ones do not count.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CemeteryScene s;
        // Must be saved before InitCemetery, because the row reads these keys only while it is
        // being laid.
        for (int g : c.used)
            s.Prefs().SetInt(CemeteryGraveKey(1, 14011, g), 1);
        Cemetery& cemetery = s.MakeCemetery(1, 5);
        cemetery.InitCemetery(1, 3, 50, 10, 0, 5, 5, 100);
        ASSERT_EQ(cemetery.cemeteryLists.size(), 1u);
        const CemeteryList& row = *cemetery.cemeteryLists[0];
        EXPECT_EQ(row.state, c.state);
        EXPECT_EQ(row.unitId, 14011);
        for (int g = 0; g < 5; ++g) {
            SCOPED_TRACE("grave " + std::to_string(g));
            const bool used = std::count(c.used.begin(), c.used.end(), g) > 0;
            EXPECT_EQ(row.unlock[g], g < 3);
            EXPECT_EQ(row.used[g], used);
            EXPECT_EQ(row.tombsTones[g]->activeSelf(), used);
            EXPECT_EQ(Look(row, g).sharedMesh.name, g < 3 ? "Grave" : "Closed");
            // A closed plot gets a varying weight, so only open graves have an exact value to
            // compare.
            if (g < 3) {
                EXPECT_EQ(Look(row, g).GetBlendShapeWeight(0), used ? 100 : 0);
            }
        }
        // Graves lie 3.85 apart, so with graves 0 and 1 used the digger stands at 7.7, beside
        // grave 2. With all three used it stands at 11.55, level with the first closed grave.
        const Vector3 digger = row.npc->transform().localPosition();
        EXPECT_NEAR(digger.x, 3.85f * static_cast<float>(c.used.size()), 1e-4f)
            << "beside the next free grave";
        // The marker is a child of the first grave but is moved to the first closed one, here
        // index 3, keeping the height of 0.5 the scene gave it.
        EXPECT_NEAR((row.FirstGrave()->Find("Lock")->position() - row.seats[3]->position()).y, 0.5f,
                    1e-4f);
        EXPECT_NEAR(row.FirstGrave()->Find("Lock")->position().x, row.seats[3]->position().x, 1e-4f)
            << "the marker sits on the first closed grave";
        // A row in Resetting takes no family, so it counts as in use: 1 of 1. An idle row leaves
        // the count at 0.
        EXPECT_EQ(cemetery.capacityUse, c.state == CemeteryListState::Idle ? 0 : 1);
        EXPECT_EQ(cemetery.capacityMax, 1);
    }
}

TEST(Cemetery, GraveLooksDressTheSkinnedMeshOfTheGrave) {
    CemeteryScene s;
    Cemetery& cemetery = s.MakeCemetery(1, 3);
    // Grave 1 is used because grave 0 also carries the marker and the board. No rows are laid
    // here; the dressing methods work directly on the transform.
    engine::Transform& grave = *cemetery.builds[0].build->GetChild(1);
    const auto& look = *grave.GetChild(0)->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    const struct {
        const char* label;
        std::function<void()> dress;
        const char* mesh;
        std::size_t materials;
        float shape0, shape1;
    } cases[] = {
        {"used", [&] { cemetery.UsedCemetery(grave); }, "Grave", 2, 100, 0},
        {"open", [&] { cemetery.UnlockCemetery(grave); }, "Grave", 2, 0, 100},
    };
    // Both cases dress the same grave in turn, so each look has to write both weights. Opening
    // after use must bring shape 0 back from 100 to 0, not just raise shape 1.
    for (const auto& c : cases) {
        c.dress();
        EXPECT_EQ(look.sharedMesh.name, c.mesh) << c.label;
        EXPECT_EQ(look.materials.size(), c.materials) << c.label;
        EXPECT_EQ(look.GetBlendShapeWeight(0), c.shape0) << c.label;
        EXPECT_EQ(look.GetBlendShapeWeight(1), c.shape1) << c.label;
    }
    std::set<float> closedWeights;
    // The weight is drawn at random within 0 to 100. The scene seeds the generator, so the five
    // draws repeat from run to run and the check for variety below is stable.
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(cemetery.LockCemetery(grave), &look);
        EXPECT_EQ(look.sharedMesh.name, "Closed");
        const float w = look.GetBlendShapeWeight(0);
        EXPECT_TRUE(w >= 0 && w <= 100) << w;
        closedWeights.insert(w);
    }
    EXPECT_GT(closedWeights.size(), 1u) << "closed plots vary";

    // Has the expected first child but no renderer on it, so the dressing must give up with null
    // and a logged message instead of failing.
    engine::Transform& bare = Child(cemetery.transform(), "Bare");
    Child(bare, "Model");
    EXPECT_EQ(cemetery.UnlockCemetery(bare), nullptr);
    EXPECT_TRUE(engine::Logger::ConsoleContains("获取埋葬坑位的SkinnedMeshRenderer失败"));
}

TEST(Cemetery, RowsStopAtTheLastSlot) {
    CemeteryScene s;
    Cemetery& cemetery = s.MakeCemetery(3, 3);
    // Takes all three slots, so the next request for a main row finds none left. It must return
    // null and leave the row list as it was.
    cemetery.InitCemetery(3, 2, 50, 10, 0, 5, 5, 100);
    EXPECT_EQ(cemetery.AddCemetery(false, -1, false), nullptr);
    EXPECT_TRUE(engine::Logger::ConsoleContains("添加墓地失败--->墓地数量已经最大"));
    EXPECT_EQ(cemetery.cemeteryLists.size(), 3u);
}

TEST(Cemetery, MainRowsNeverTakeTheSecondCemeterysSlots) {
    CemeteryScene w3;
    w3.game.context().worldId = 3;
    w3.registry.subsidiaryCemetery =
        &engine::GameObject::Create("SubsidiaryCemetery").AddComponent<SubsidiaryCemetery>();
    Cemetery& big = w3.MakeCemetery(7, 3);
    // Set before the second-cemetery row is added, since that row takes its number of open graves
    // from here and not from InitCemetery: one open grave, where the main rows have two.
    SCemeteryList::column = 1;
    // Six rows are asked for and seven slots exist, but in world 3 ids 14016 and 14017 lie past
    // the last main slot. Only the five rows 14011 to 14015 are laid.
    big.InitCemetery(6, 2, 50, 10, 0, 5, 5, 100);
    ASSERT_EQ(big.cemeteryLists.size(), 5u) << "the main rows end at slot 14015";
    EXPECT_EQ(big.cemeteryLists.back()->unitId, 14015);
    const Cemetery::Row second = big.AddCemetery(true, 14016, true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->unitId, 14016);
    EXPECT_EQ(big.cemeteryLists.size(), 5u) << "the second cemetery keeps its own rows";
    EXPECT_EQ(std::count(second->unlock.begin(), second->unlock.end(), true), 1);
    // No slot has this id, so the request fails with null and a message; it does not fall back to
    // another slot.
    EXPECT_EQ(big.AddCemetery(true, 14099, true), nullptr);
    EXPECT_TRUE(engine::Logger::ConsoleContains("添加墓地失败--->没有这个id"));
}

TEST(Cemetery, AColumnUpgradeOpensTheNextGraveOfEveryMainRow) {
    CemeteryScene s;
    Cemetery& cemetery = s.MakeCemetery(3, 5);
    // Gives the second-cemetery row three open graves like the main rows. Its fourth grave is
    // therefore closed at first, and would show if the main upgrade had reached it.
    SCemeteryList::column = 3;
    cemetery.InitCemetery(2, 3, 50, 10, 0, 5, 5, 100);
    const Cemetery::Row second = cemetery.AddCemetery(true, 14013, true);
    s.Prefs().SetInt(CemeteryGraveKey(1, 14011, 3), 1);  // a stale key is not read again

    // Grave index 3 opens, so the marker moves on from it to index 4, the only one still closed.
    cemetery.CemeteryColumnUpgrade(4);
    for (const Cemetery::Row& row : cemetery.cemeteryLists) {
        EXPECT_TRUE(row->unlock[3]);
        EXPECT_FALSE(row->used[3]);
        EXPECT_EQ(Look(*row, 3).sharedMesh.name, "Grave");
        EXPECT_NEAR(row->FirstGrave()->Find("Lock")->position().x, row->seats[4]->position().x,
                    1e-4f);
    }
    EXPECT_FALSE(second->unlock[3]) << "second-cemetery rows are not touched";

    // All five graves are open now. The marker has no closed grave to sit on and is hidden.
    cemetery.CemeteryColumnUpgrade(5);
    EXPECT_FALSE(cemetery.cemeteryLists[0]->FirstGrave()->Find("Lock")->gameObject().activeSelf())
        << "no closed grave left";
}

TEST(Cemetery, BurialIncomeAddsTheCemeteryAndAllVenueBonuses) {
    CemeteryScene s;
    Cemetery& cemetery = s.MakeCemetery(1, 3);
    CemeteryList::charge = 200;
    EXPECT_EQ(cemetery.GetCemeteryCharge(), 200);
    // The three bonuses are added before they are applied: 200 * (1 + 0.25 + 0.125 + 0.125) = 300.
    // Multiplying them one after another would give about 316. A charge of 7 becomes 10.5 and is
    // cut to 10.
    DirecotEffectData::directorEffect[DirecotEffectData::cemeteryIncome] = 0.25f;
    DirecotEffectData::directorEffect[DirecotEffectData::CemeteryAllIncome] = 0.125f;
    DirecotEffectData::directorEffect["all_module_income"] = 0.125f;
    EXPECT_EQ(cemetery.GetCemeteryCharge(), 300);
    EXPECT_EQ(cemetery.CemeteryCharge(7), 10) << "truncated";
}

}  // namespace

// ---- queue and burial ----

namespace {

// The time from the leader's arrival at its grave (the bar shows) to the burial's income.
float BurialTime(CemeteryScene& s, Cemetery& cemetery) {
    // Needs a cemetery whose row 0 is laid and free. Waiting for the bar first keeps the walk to
    // the grave out of the measured time. The result is -1 if the bar or the income does not come
    // within the limit of RunUntil.
    Actor& leader = s.MakeLeader();
    const int before = s.game.wallet().money();
    cemetery.GetIntoCemetery(leader);
    const CemeteryList& row = *cemetery.cemeteryLists[0];
    if (s.RunUntil([&] { return row.bar->activeSelf(); }) < 0) return -1;
    return s.RunUntil([&] { return s.game.wallet().money() != before; });
}

}  // namespace

TEST(Cemetery, ABurialTakesTheDiggingAndFillingTimesShortenedByTheBonus) {
    const struct {
        const char* label;
        float efficiency;
        bool guide;
        float seconds;
    } cases[] = {
        {"plain", 0, false, 10},
        {"cemetery_efficiency 0.25", 0.25f, false, 8.4f},
        {"newbie guide", 0, true, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CemeteryScene s;
        // Guide and bonus are set after the scene is built, because its constructor turns the
        // guide off and clears the bonus table.
        s.game.context().newbieGuide = c.guide;
        DirecotEffectData::directorEffect[DirecotEffectData::cemeteryEfficiency] = c.efficiency;
        Cemetery& cemetery = s.MakeCemetery(1, 3);
        cemetery.InitCemetery(1, 3, 100, 10, 0, 5, 5, 100);
        // The bonus does not shorten the whole burial: 10 / 1.25 would be 8 seconds, not 8.4. The
        // tolerance is 0.08 seconds, narrow enough to tell the two apart.
        EXPECT_NEAR(BurialTime(s, cemetery), c.seconds, 4 * kFrame) << "within a few frames";
    }
}

TEST(Cemetery, EachBurialPaysOnceAndAFullRowClosesUntilItsReset) {
    CemeteryScene s;
    Cemetery& cemetery = s.MakeCemetery(1, 3);
    // Three graves are built but only two are open, so the third family finds the row full.
    cemetery.InitCemetery(1, 2, 100, 10, 0, 2, 2, 100);
    BPMgr& pass = BPMgr::Instance();  // a running season whose first level needs 100 burials
    pass.m_cModuleData = BPDataModule{};
    BPLevel next;
    next.level = 1;
    // Two burials stay far below this, so the season level does not change during the test.
    next.lvEx = 100;
    pass.m_cModuleData->bPLevels = {BPLevel{}, next};
    pass.m_cModuleData->Init();
    pass.m_bIsOpenPass = pass.m_bIsEnalePass = true;
    pass.m_iCurLevel = 0;
    const int before = s.game.wallet().money();
    std::vector<engine::Ref<Actor>> leaders;
    for (int i = 0; i < 3; ++i) {
        Actor& leader = s.MakeLeader();
        leaders.emplace_back(leader);
        cemetery.GetIntoCemetery(leader);
    }
    // With no second cemetery open, each family is listed as soon as it is sent in, even though
    // the single row can serve only one at a time.
    EXPECT_EQ(ChooseBury::Instance().BuryListCount(AcotrDemand::Burial), 3);
    const CemeteryList& row = *cemetery.cemeteryLists[0];
    ASSERT_GE(s.RunUntil([&] { return row.state == CemeteryListState::Resetting; }), 0);
    // The condition never holds, so this simply runs five more seconds and its -1 is ignored. It
    // gives a third family wrongly let into the closed row time to show up in the checks below.
    s.RunUntil([] { return false; }, 5);

    EXPECT_EQ(s.game.wallet().money() - before, 200) << "two burials";
    // Counted separately from the money, so that the 200 is known to come from two payments of 100
    // and not from a single one.
    EXPECT_EQ(s.Paid("cemetery"), 2);
    EXPECT_EQ(pass.m_iAllEx, 2) << "a pass point per burial";
    EXPECT_EQ(row.state, CemeteryListState::Resetting);
    EXPECT_EQ(cemetery.capacityUse, 1);
    ASSERT_EQ(cemetery.actors.size(), 1u) << "the third waits for the reset";
    EXPECT_EQ(cemetery.actors[0], leaders[2]);
    ASSERT_EQ(ChooseBury::Instance().BuryListCount(AcotrDemand::Burial), 1)
        << "the buried leave the list";
    ChooseBury::Instance().BattalionListDelete(*leaders[2], AcotrDemand::Burial);
    EXPECT_EQ(ChooseBury::Instance().BuryListCount(AcotrDemand::Burial), 0)
        << "the one left is the third";
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(s.Prefs().GetInt(CemeteryGraveKey(1, 14011, g)), 1);
        EXPECT_EQ(Look(row, g).GetBlendShapeWeight(0), 100) << "filled";
        EXPECT_TRUE(row.tombsTones[g]->activeSelf());
    }
    // Passes if at least one of the two families still has path points left; the first may already
    // have reached the end of its way.
    EXPECT_FALSE(leaders[0]->PathZero() && leaders[1]->PathZero()) << "the families walk home";

    // After a restart the same slot reads its used graves back and starts closed.
    Cemetery& again = s.MakeCemetery(1, 3, "CemeteryAgain");
    // The new cemetery's first slot has the id 14011 again, so it shares its grave keys with the
    // old one. The keys of graves 0 and 1 cover both open graves, which closes the row from the
    // start.
    again.InitCemetery(1, 2, 100, 10, 0, 2, 2, 100);
    const CemeteryList& read = *again.cemeteryLists[0];
    EXPECT_TRUE(read.used[0] && read.used[1]);
    EXPECT_EQ(read.state, CemeteryListState::Resetting);
}

TEST(Cemetery, AFamilyThatVanishesMidBurialLeavesTheRowFreeAndUnpaid) {
    CemeteryScene s;
    Cemetery& cemetery = s.MakeCemetery(1, 3);
    cemetery.InitCemetery(1, 3, 100, 10, 0, 3, 3, 100);
    Actor& leader = s.MakeLeader();
    Actor& coffin = *leader.relatedPerson;
    const int before = s.game.wallet().money();
    cemetery.GetIntoCemetery(leader);
    const CemeteryList& row = *cemetery.cemeteryLists[0];
    // Waits until the burial is under way; removing the family earlier would test the walk
    // instead.
    ASSERT_GE(s.RunUntil([&] { return row.bar->activeSelf(); }), 0);
    // The row keeps a reference to its family across frames. After both objects are gone it must
    // finish the grave without them, pay nothing and drop the reference, or it could not take the
    // next family.
    engine::Destroy(&coffin.gameObject());
    engine::Destroy(&leader.gameObject());
    s.RunUntil([] { return false; }, 8);
    EXPECT_EQ(s.game.wallet().money(), before);
    EXPECT_EQ(row.state, CemeteryListState::Idle);
    EXPECT_FALSE(row.actor);
    EXPECT_EQ(s.Prefs().GetInt(CemeteryGraveKey(1, 14011, 0)), 1) << "the grave was filled";
}

TEST(Cemetery, OnePollSeatsTheLineFromItsHeadAndStopsAtAHeadStillWalking) {
    CemeteryScene s;
    Cemetery& cemetery = s.MakeCemetery(3, 3);
    cemetery.InitCemetery(3, 3, 100, 10, 0, 5, 5, 100);
    Actor& first = s.MakeLeader();
    Actor& second = s.MakeLeader();
    Actor& third = s.MakeLeader();
    // A leader with path points left counts as still walking. Only the head gets one, so the two
    // behind it are ready but must wait.
    first.pathNode.push_back({-20, 0, -6});  // still on its way
    // The line is filled directly and no frame is stepped, so each call below is exactly one poll.
    cemetery.actors = {engine::Ref<Actor>(first), engine::Ref<Actor>(second),
                       engine::Ref<Actor>(third)};
    const auto seated = [&](int row) { return cemetery.cemeteryLists[row]->actor.get(); };

    cemetery.ApplyGetIntoCemetery();
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(seated(row), nullptr) << "no one passes the walking head, nor is it seated";
    ASSERT_EQ(cemetery.actors.size(), 3u);
    EXPECT_EQ(cemetery.actors[0].get(), &first);

    first.pathNode.clear();  // it has arrived
    // One call fills all three free rows, in line order. Serving one family per poll would leave
    // rows 1 and 2 empty here.
    cemetery.ApplyGetIntoCemetery();
    EXPECT_EQ(seated(0), &first);
    EXPECT_EQ(seated(1), &second) << "the next head is served in the same poll";
    EXPECT_EQ(seated(2), &third);
    EXPECT_TRUE(cemetery.actors.empty());
}

TEST(Cemetery, ARowAddedDuringASpeedBoostGetsADiggerAtTheBoostedSpeed) {
    CemeteryScene s;
    // The template needs an animator before any row is made, since each row's digger is made from
    // it and the speed is read from there.
    Child(s.factory.graveDigger->transform(), "Model")
        .gameObject()
        .AddComponent<engine::Animator>();
    Cemetery& cemetery = s.MakeCemetery(2, 3);
    cemetery.InitCemetery(1, 3, 100, 10, 0, 5, 5, 100);
    // Set before the second row exists. The cemetery has to remember the speed and give it to
    // diggers made later, not only to those present now.
    cemetery.SetNpcAniamtionSpeed(2);
    const Cemetery::Row added = cemetery.AddCemetery(false, -1, false);
    ASSERT_TRUE(added && added->npc);
    EXPECT_EQ(added->npc->AnimatorSpeed(), 2);
    EXPECT_EQ(cemetery.cemeteryLists[0]->npc->AnimatorSpeed(), 2);
}

TEST(Cemetery, WhileTheSecondCemeteryIsOpenTheQueuesBalanceAtFourAndTwo) {
    enum class Joins { Main, Second, Neither };
    const struct {
        const char* label;
        int second, main;
        AcotrDemand demand, after;
        Joins joins;
    } cases[] = {
        {"main line of four: to the second", 1, 4, AcotrDemand::Burial,
         AcotrDemand::SubsidiaryBurial, Joins::Second},
        {"second line of two: to the main", 2, 3, AcotrDemand::SubsidiaryBurial,
         AcotrDemand::Burial, Joins::Main},
        {"below both", 1, 3, AcotrDemand::Burial, AcotrDemand::Burial, Joins::Main},
        {"second below two keeps its own", 1, 3, AcotrDemand::SubsidiaryBurial,
         AcotrDemand::SubsidiaryBurial, Joins::Second},
        {"both full: it waits", 2, 4, AcotrDemand::Burial, AcotrDemand::Burial, Joins::Neither},
    };
    // The main line is full at four and the second at two. With 1 and 4 waiting, a Burial family
    // is sent to the second line and its demand changes to match. With 2 and 3, a SubsidiaryBurial
    // family goes the other way. With 2 and 4 it joins neither line and stays unlisted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CemeteryScene s;
        SubsidiaryCemetery& area =
            engine::GameObject::Create("SubsidiaryCemetery").AddComponent<SubsidiaryCemetery>();
        s.registry.subsidiaryCemetery = &area;
        // This saved flag is what opens the second cemetery; without it there would be no
        // balancing between the lines.
        s.Prefs().SetInt(PrefKeys::SubsidiaryCemeteryUnlock, 1);
        area.actorPath = {&Path(area.transform(), "Gate", {{20, 0, 0}}),
                          &Path(area.transform(), "Line", {{20, 0, 0}, {22, 0, 0}})};
        Cemetery& cemetery = s.MakeCemetery(1, 3);
        for (int g = 0; g < 8; ++g)
            cemetery.actorPath.emplace_back(&Path(cemetery.transform(), "Path_" + std::to_string(g),
                                                  {{-7, 0, -6}, {-9, 0, -6}}));
        // These families are put in the lines directly and so are not in the burial list, which
        // leaves the leader under test as the only one listed. InitCemetery is not called either,
        // so no row takes families out of the lines.
        for (int i = 0; i < c.second; ++i)
            cemetery.subsidiarys.emplace_back(s.MakeLeader());
        for (int i = 0; i < c.main; ++i)
            cemetery.actors.emplace_back(s.MakeLeader());
        Actor& leader = s.MakeLeader(c.demand);
        cemetery.GetIntoCemetery(leader);
        const auto listed = [] {
            int sum = 0;
            for (AcotrDemand d : {AcotrDemand::Burial, AcotrDemand::SubsidiaryBurial})
                sum += ChooseBury::Instance().BuryListCount(d);
            return sum;
        };
        EXPECT_EQ(listed(), 0) << "listed once it has a line";
        s.Step(10);
        const auto in = [&](const std::vector<engine::Ref<Actor>>& queue) {
            return std::find(queue.begin(), queue.end(), engine::Ref<Actor>(&leader)) !=
                   queue.end();
        };
        EXPECT_EQ(in(cemetery.actors), c.joins == Joins::Main);
        EXPECT_EQ(in(cemetery.subsidiarys), c.joins == Joins::Second);
        EXPECT_EQ(leader.actorDemand, c.after);
        if (c.joins == Joins::Neither) {
            // Brings the main line from four to three. The waiting family must then join without a
            // second call to GetIntoCemetery.
            cemetery.actors.pop_back();
            s.Step(2);
            EXPECT_TRUE(in(cemetery.actors)) << "the main line has room again";
            continue;
        }
        // The sum over both demands shows that the family is listed once; the next check shows
        // that it is listed under the demand it ended up with.
        ASSERT_EQ(listed(), 1);
        EXPECT_EQ(ChooseBury::Instance().BuryListCount(c.after), 1);
    }
}

TEST(Cemetery, ALeaderWithoutAWayIsLoggedOnceAndKeepsTrying) {
    CemeteryScene s;
    s.registry.subsidiaryCemetery =
        &engine::GameObject::Create("SubsidiaryCemetery").AddComponent<SubsidiaryCemetery>();
    s.Prefs().SetInt(PrefKeys::SubsidiaryCemeteryUnlock, 1);
    Cemetery& cemetery = s.MakeCemetery(1, 3);
    // Cremation belongs to neither line, so no path can be found for this leader.
    Actor& leader = s.MakeLeader(AcotrDemand::Cremation);
    // Emptied so that the count below covers only this leader. Over 30 frames the message may
    // appear just once, not once per frame.
    engine::Logger::ClearConsole();
    cemetery.GetIntoCemetery(leader);
    s.Step(30);
    EXPECT_EQ(Count(data_test::ConsoleText(), "墓地缺失路径"), 1);
    EXPECT_TRUE(cemetery.actors.empty() && cemetery.subsidiarys.empty());
}

// ---- the shipped world scenes ----

TEST_P(CemeteryWorld, EveryGraveOfTheSceneHasItsOwnKeyAndLook) {
    const engine::GameObject* object = engine::GameObject::Find("Cemetery");
    ASSERT_TRUE(object);
    const Cemetery* cemetery = object->GetComponent<Cemetery>();
    ASSERT_TRUE(cemetery);
    ASSERT_FALSE(cemetery->builds.empty());
    // Shared by plain and VIP slots. Two graves with the same key would read and write the same
    // saved state, so a grave filled in one slot would show as used in the other.
    std::set<std::string> keys;
    for (const auto* slots : {&cemetery->builds, &cemetery->buildsVIP})
        for (const BuildId& slot : *slots) {
            ASSERT_TRUE(slot.build) << slot.unitId;
            for (int g = 0; g < slot.build->childCount(); ++g) {
                EXPECT_TRUE(keys.insert(CemeteryGraveKey(GetParam(), slot.unitId, g)).second)
                    << "grave " << g << " of " << slot.unitId;
                EXPECT_TRUE(slot.build->GetChild(g)
                                ->GetChild(0)
                                ->gameObject()
                                .GetComponent<engine::SkinnedMeshRenderer>())
                    << "grave " << g << " of " << slot.unitId;
            }
        }
    // The main rows' slots lie in the main cemetery; those above 14015 are the second's.
    const engine::Transform* seat = object->transform().Find("Seat");
    ASSERT_TRUE(seat);
    // In worlds 1 and 2 every plain slot must lie under the seat. In world 3 this holds up to
    // 14015, while 14016 and above must lie outside it.
    for (const BuildId& slot : cemetery->builds)
        EXPECT_EQ(slot.build->IsChildOf(*seat),
                  GetParam() != 3 || slot.unitId <= Cemetery::kLastMainSlot)
            << slot.unitId;
    // Fixes the child order the hand-built scene copies: the model at index 0, the marker at index
    // 1 of the first grave.
    EXPECT_EQ(cemetery->builds[0].build->GetChild(0)->GetChild(1)->gameObject().name(), "Lock");
    EXPECT_EQ(cemetery->cemeteryModel.size(), 2u);
}

// The parameter is the world number that SetUp loads, so the scene checks run once for each of the
// three worlds.
INSTANTIATE_TEST_SUITE_P(Worlds, CemeteryWorld, ::testing::Values(1, 2, 3));
