#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/callback.hpp"
#include "framework/singleton_auto_mono.hpp"
#include "progression/bp_data.hpp"

class Timer;

// The battle pass: one season of levels shared by the three worlds, opened once per installation
// by the HUD's feature gate. It keeps the season's clock, the experience and level arithmetic,
// the claim marks (one high-water mark per track) and the premium flag, all in the "bp_" keys,
// and tells the pass panels what changed through its six callbacks. A fresh one in every world
// scene reloads from the preference store.
class BPMgr : public SingletonAutoMono<BPMgr> {
  public:
    static constexpr const char* DATA_PATH = "GameData/battle_pass_data";
    static constexpr const char* OPEN_PASS = "bp_open_pass";
    static constexpr const char* UNLOCK_PREMIUM = "bp_unlock_premium";
    static constexpr const char* UNLOCK_LEVEL = "bp_unlock_level";
    static constexpr const char* CURRENT_EX = "bp_current_ex";
    static constexpr const char* CURRENT_ALL_EX = "bp_current_all_ex";
    static constexpr const char* NORMAL_REWARD = "bp_normal_reward";
    static constexpr const char* PREMIUM_REWARD = "bp_premium_reward";
    static constexpr const char* START_TIME_STAMP = "bp_start_time_stamp";
    static constexpr const char* BATTLE_PASS_TAG = "bp_battle_pass_tag";

    std::int64_t m_lStartTimeStamp = 0;
    bool m_bIsEnalePass = false;  // live in this scene: running, or over with rewards pending
    bool m_bIsOpenPass = false;   // the season runs
    bool m_bIsUnlockPremium = false;
    int m_iCurTag = 1;
    int m_iCurLevel = -1;
    int m_iCurEx = 0;
    int m_iAllEx = 0;
    bool m_bIsLoadData = false;
    std::shared_ptr<Timer> m_cProgressTimer;
    std::optional<BPDataModule> m_cModuleData;
    std::optional<BPLevel> m_cCacheCurLevel;
    bool m_bIsMaxLevel = false;

    CallBack<int> UpdateTimeCallback;             // seconds left, 0 once over
    CallBack<int, int> UpdateExProgressCallback;  // (current XP, XP of the next level)
    CallBack<int> UpdateLevelCallback;            // each level gained
    CallBack<> CloseBattlePassCallback;           // over with nothing left to claim
    CallBack<> OpenBattlePassCallback;            // loaded as live
    CallBack<> UnlockPremiumCallback;             // premium bought

    bool IsOpenPass() const { return m_bIsOpenPass; }
    bool IsUnlockPremiumPass() const { return m_bIsUnlockPremium; }
    int UnlockLevel() const { return m_iCurLevel; }

    void Awake() override;
    void OnDestroy() override;

    // The gate's entry: opens the season the first time, then loads it (nothing under "nopass").
    void OpenBattlePass();
    // Reads the stored state and, when the pass is live, the table; once per scene.
    void LoadPassData();
    void TimerUpdate();
    // Seconds left of the season; negative once over.
    std::int64_t GetRemainderToSec() const;
    void CloseBattlePass();

    int GetMaxCount();
    const BPLevel* GetLevelMsgByIndex(int index) const;
    const BPLevel* GetBPLevelMsg(int level) const;
    int GetMaxLevel() const;

    void AddPassEx(int ex);
    void AddPassLevel(int offset);
    // Buys the step to the next level by topping the experience up to its requirement.
    void AddPassLevel();
    int GetUnlockLvEx(int lv) const;
    bool IsUnlockLevel(int lv) const { return m_iCurLevel >= lv; }
    int GetSkipCost() const;
    // The level skip may be bought: the season runs and the top level is not reached.
    bool CanSkipLevel() const;

    bool IsHasReward() const;
    bool IsGetNormalReward(int lv) const;
    bool IsGetPremiumReward(int lv) const;
    bool TryGetBPNormalRewards(int level, BPReward& out) const;
    bool TryGetBPPremiumRewards(int level, BPReward& out) const;
    std::vector<BPReward> GetBPNormalRewards() const;
    std::vector<BPReward> GetBPPremiumRewards() const;
    void GetRewardsByLevel(int level);
    void UnlockPremium();

  private:
    void InitExStatus();
    bool ReadTable();
    void ReadStartStamp();
    std::vector<BPReward> PendingRewards(bool premium) const;
};
