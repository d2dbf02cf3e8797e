#include "progression/bp_mgr.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "data/ab_test.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"

namespace {

constexpr std::int64_t kNow = 1'772'355'600'000;  // 2026-03-01

// A pass in an engine of its own, with an in-memory store and a clock the test moves.
struct Pass {
    engine::Engine engine;
    engine::ManualClock clock{kNow};
    engine::ScopedClock useClock{clock};
    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    std::vector<int> levels;  // the level callback's calls
    int closes = 0;

    Pass() {
        engine::PreferenceStore::SetCurrent(prefs.get());
        AbData::abDataDic.clear();
        Mgr().UpdateLevelCallback += CallBack<int>([this](int lv) { levels.push_back(lv); });
        Mgr().CloseBattlePassCallback += CallBack<>([this] { ++closes; });
    }
    ~Pass() { engine::PreferenceStore::SetCurrent(nullptr); }

    static BPMgr& Mgr() { return BPMgr::Instance(); }

    // A running season over the rows' requirements, every level paying a normal reward
    // (id 100 + level) and a premium one (id 200 + level), as the shipped table does.
    BPMgr& Running(const std::vector<int>& lvEx) {
        BPDataModule module;
        module.id = 1;
        module.hours = 10;
        for (int lv = 0; lv < static_cast<int>(lvEx.size()); ++lv) {
            BPLevel row;
            row.level = lv;
            row.lvEx = lvEx[static_cast<std::size_t>(lv)];
            row.skipLvCost = 100;
            row.normalRewards = {100 + lv};
            row.premiumRewards = {200 + lv};
            module.bPLevels.push_back(row);
            for (int id : {100 + lv, 200 + lv}) {
                BPReward reward;
                reward.id = id;
                reward.RewardType = ResourcesType::Diamond;
                reward.rewardCount = id;
                module.rewardItems.push_back(reward);
            }
        }
        module.Init();
        BPMgr& m = Mgr();
        m.m_cModuleData = module;
        m.m_cCacheCurLevel = module.bPLevels.front();
        m.m_bIsOpenPass = m.m_bIsEnalePass = m.m_bIsLoadData = true;
        m.m_iCurLevel = 0;
        m.m_lStartTimeStamp = kNow;
        return m;
    }
};

TEST(BPMgr, OneCallRaisesSeveralLevelsAndTheTopLevelKeepsNoSurplus) {
    Pass s;
    BPMgr& m = s.Running({0, 10, 20, 30});
    m.AddPassEx(35);  // levels 1 and 2, 5 towards level 3
    EXPECT_EQ(s.levels, (std::vector<int>{1, 2})) << "one callback per level";
    EXPECT_EQ(m.UnlockLevel(), 2);
    EXPECT_EQ(m.m_iCurEx, 5);
    EXPECT_EQ(s.prefs->GetInt(BPMgr::CURRENT_ALL_EX), 35);

    m.AddPassEx(std::numeric_limits<int>::max());
    EXPECT_EQ(m.UnlockLevel(), 3);
    EXPECT_TRUE(m.m_bIsMaxLevel);
    EXPECT_EQ(m.m_iAllEx, 60) << "the sum of the requirements paid";
    EXPECT_EQ(m.m_iCurEx, 30) << "a full bar at the top";
    m.AddPassEx(7);
    EXPECT_EQ(m.m_iAllEx, 60) << "nothing is kept at the top";
    EXPECT_EQ(s.prefs->GetInt(BPMgr::UNLOCK_LEVEL), 3);

    m.AddPassEx(-4);
    EXPECT_EQ(m.m_iAllEx, 60) << "negative experience is refused";
}

// The stored level and current experience come from the total, whatever the other keys say.
TEST(BPMgr, TheLevelIsRebuiltFromTheStoredTotal) {
    Pass s;
    s.prefs->SetInt(BPMgr::BATTLE_PASS_TAG, 1);
    s.prefs->SetInt(BPMgr::OPEN_PASS, 1);
    s.prefs->SetString(BPMgr::START_TIME_STAMP, std::to_string(kNow));
    s.prefs->SetInt(BPMgr::CURRENT_ALL_EX, 95);  // the shipped table: 40 + 50, and 5 more
    s.prefs->SetInt(BPMgr::CURRENT_EX, 77);
    s.prefs->SetInt(BPMgr::UNLOCK_LEVEL, 9);
    BPMgr& m = Pass::Mgr();
    m.OpenBattlePass();
    ASSERT_TRUE(m.m_cModuleData) << "the table is read";
    EXPECT_EQ(m.UnlockLevel(), 2);
    EXPECT_EQ(m.m_iCurEx, 5);
    EXPECT_EQ(s.prefs->GetInt(BPMgr::UNLOCK_LEVEL), 2);
    EXPECT_TRUE(m.IsOpenPass());
    EXPECT_EQ(m.GetMaxCount(), 30);
}

TEST(BPMgr, TheSkipPriceFallsWithTheExperienceGathered) {
    const struct { int ex, price; } cases[] = {{0, 100}, {30, 58}, {35, 50}, {69, 2}};
    for (const auto& c : cases) {
        Pass s;
        BPMgr& m = s.Running({0, 70, 70});
        m.m_iCurEx = c.ex;
        EXPECT_EQ(m.GetSkipCost(), c.price) << c.ex << " of 70";
    }
}

// Claims without premium leave the premium rewards of every level reached pending; buying
// premium makes them claimable at once.
TEST(BPMgr, PremiumBoughtAfterClaimsOffersThePremiumRewardsOfEveryLevelReached) {
    Pass s;
    BPMgr& m = s.Running({0, 10, 10, 10});
    m.AddPassEx(20);
    ASSERT_EQ(m.UnlockLevel(), 2);
    EXPECT_EQ(m.GetBPNormalRewards().size(), 3u);
    m.GetRewardsByLevel(2);
    EXPECT_TRUE(m.GetBPNormalRewards().empty());
    EXPECT_FALSE(m.IsHasReward()) << "premium not owned";
    EXPECT_EQ(m.GetBPPremiumRewards().size(), 3u) << "still pending";

    m.UnlockPremium();
    EXPECT_TRUE(m.IsHasReward());
    EXPECT_EQ(s.prefs->GetInt(BPMgr::UNLOCK_PREMIUM), 1);
    std::vector<int> ids;
    for (const BPReward& r : m.GetBPPremiumRewards())
        ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<int>{200, 201, 202}));
    m.GetRewardsByLevel(2);
    EXPECT_FALSE(m.IsHasReward());
}

// The season's hours run out: with rewards pending the pass stays reachable for claims but takes
// no experience and sells no level; with nothing pending the close callback fires.
TEST(BPMgr, ASeasonOverKeepsPendingRewardsAndSellsNoLevel) {
    for (bool pending : {true, false}) {
        SCOPED_TRACE(pending);
        Pass s;
        BPMgr& m = s.Running({0, 10, 10});
        m.AddPassEx(10);
        if (!pending) m.GetRewardsByLevel(1);
        s.clock.Set(kNow + 10 * 3600 * 1000);
        int reported = -1;
        m.UpdateTimeCallback += CallBack<int>([&](int sec) { reported = sec; });
        m.TimerUpdate();
        EXPECT_EQ(reported, 0);
        EXPECT_FALSE(m.IsOpenPass());
        EXPECT_EQ(s.prefs->GetInt(BPMgr::OPEN_PASS), 0);
        EXPECT_EQ(s.closes, pending ? 0 : 1);
        EXPECT_EQ(m.IsHasReward(), pending);

        EXPECT_FALSE(m.CanSkipLevel());
        m.AddPassLevel();
        m.AddPassEx(10);
        EXPECT_EQ(m.UnlockLevel(), 1) << "no level after the season";
        EXPECT_EQ(m.m_iAllEx, 10);
    }
}

TEST(BPMgr, NopassKeepsTheSeasonShut) {
    Pass s;
    AbData::abDataDic[AbData::nopass] = 1;
    Pass::Mgr().OpenBattlePass();
    EXPECT_EQ(s.prefs->GetInt(BPMgr::BATTLE_PASS_TAG), 0);
    EXPECT_FALSE(Pass::Mgr().m_bIsLoadData);
    AbData::abDataDic.clear();
}

}  // namespace
