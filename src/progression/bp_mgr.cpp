/*
 * Runs the battle pass out of the preference store: opening writes the season's start, loading
 * reads it back, rebuilds the level from the total experience and starts a one-second tick that
 * ends the season. Gains go through AddPassEx, which raises levels one by one and keeps the
 * level's share and the season total in step. Each track stores one claim mark, and pending
 * rewards follow from comparing levels with it. Lookups of level rows find nothing until
 * LoadPassData has read the season.
 */
#include "progression/bp_mgr.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "framework/log.hpp"
#include "framework/math_util_lite.hpp"
#include "framework/timer.hpp"

namespace {

constexpr int kSeasonModule = 1;

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::string ClaimKey(int tag, const char* track) {
    return std::to_string(tag) + track;
}

}  // namespace

void BPMgr::Awake() {
    m_bIsUnlockPremium = Store().GetInt(UNLOCK_PREMIUM) == 1;
}

void BPMgr::OnDestroy() {
    // The tick is bound to this object, so it must stop before the object goes.
    if (m_cProgressTimer) m_cProgressTimer->Cancel();
    m_cProgressTimer.reset();
    UpdateTimeCallback = nullptr;
    UpdateExProgressCallback = nullptr;
    UpdateLevelCallback = nullptr;
    CloseBattlePassCallback = nullptr;
    OpenBattlePassCallback = nullptr;
    UnlockPremiumCallback = nullptr;
}

void BPMgr::OpenBattlePass() {
    if (AbData::Get(AbData::nopass) == 1) return;
    // A stored tag other than 0 means the season was opened before. Writing m_iCurTag, which
    // starts at 1, keeps later scenes from restarting the clock.
    if (Store().GetInt(BATTLE_PASS_TAG) == 0) {
        m_bIsOpenPass = true;
        Store().SetInt(OPEN_PASS, 1);
        Store().SetInt(BATTLE_PASS_TAG, m_iCurTag);
        m_lStartTimeStamp = MathUtilLite::GetTimeStamp();
        Store().SetString(START_TIME_STAMP, std::to_string(m_lStartTimeStamp));
    }
    if (!m_bIsLoadData) LoadPassData();
}

void BPMgr::LoadPassData() {
    m_bIsOpenPass = Store().GetInt(OPEN_PASS) == 1;
    m_bIsUnlockPremium = Store().GetInt(UNLOCK_PREMIUM) == 1;
    m_iCurLevel = Store().GetInt(UNLOCK_LEVEL, -1);
    m_iCurEx = Store().GetInt(CURRENT_EX);
    m_iAllEx = Store().GetInt(CURRENT_ALL_EX);
    if (m_iAllEx < 0) {
        Log::Warn("BPMgr: the stored total experience " + std::to_string(m_iAllEx) +
                  " is negative; the season counts from 0");
        m_iAllEx = 0;
    }
    // A season that is over stays live while a claim is pending. With nothing stored, level and
    // claim marks are both -1, which counts as claimed, so a pass that was never opened stays off.
    m_bIsEnalePass = m_bIsOpenPass || IsHasReward();
    if (!m_bIsEnalePass || !ReadTable()) {
        m_bIsEnalePass = false;
        m_bIsLoadData = true;
        return;
    }
    InitExStatus();
    ReadStartStamp();
    OpenBattlePassCallback();
    if (m_cProgressTimer) m_cProgressTimer->Cancel();
    m_cProgressTimer = Timer::DelayTimer(1.0f, CallBack<>::Bind<&BPMgr::TimerUpdate>(*this),
                                         Timer::TimerMode::Loop, true);
    // Ticks once right away. The timer must already exist: if the season has run out, this call
    // cancels it, whereas a timer made afterwards would go on ticking.
    TimerUpdate();
    m_bIsLoadData = true;
}

bool BPMgr::ReadTable() {
    std::optional<BPData> table = DataManager::GetInstance().ReadObject<BPData>(DATA_PATH);
    if (!table) {
        Log::Error(std::string("BPMgr: no table ") + DATA_PATH + "; the battle pass is off");
        return false;
    }
    table->Init();
    m_iCurTag = 1;
    auto module = table->dicDataModule.find(kSeasonModule);
    if (module == table->dicDataModule.end() || module->second.bPLevels.empty()) {
        Log::Error(std::string("BPMgr: ") + DATA_PATH + " holds no season " +
                   std::to_string(kSeasonModule) + "; the battle pass is off");
        return false;
    }
    m_cModuleData = std::move(module->second);
    return true;
}

void BPMgr::ReadStartStamp() {
    const std::string text = Store().GetString(START_TIME_STAMP);
    std::int64_t stamp = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size() && stamp > 0) {
        m_lStartTimeStamp = stamp;
        return;
    }
    if (!text.empty())
        Log::Warn("BPMgr: the season's start \"" + text + "\" is no time stamp; it starts now");
    m_lStartTimeStamp = MathUtilLite::GetTimeStamp();
    Store().SetString(START_TIME_STAMP, std::to_string(m_lStartTimeStamp));
}

// Walks the total through the rows, paying each row's lvEx in turn. With rows of 0, 100 and 150
// and a total of 180, 80 is left after level 1 and falls short of 150, so the result is level 1
// with 80 experience. The first row counts as reached even when its lvEx is not met.
void BPMgr::InitExStatus() {
    if (!m_cModuleData) {
        Log::Error("UpdateExStatus:: m_cModuleData is NULL!!");
        return;
    }
    const std::vector<BPLevel>& rows = m_cModuleData->bPLevels;
    if (rows.empty()) return;
    std::size_t reached = 0;
    int rest = m_iAllEx;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rest < rows[i].lvEx) break;
        rest -= rows[i].lvEx;
        reached = i;
    }
    m_bIsMaxLevel = reached + 1 == rows.size();
    const int curEx = m_bIsMaxLevel ? rows.back().lvEx : rest;
    if (curEx != m_iCurEx) Log::Warn("经验值存在问题，默认启用总经验值计算!");
    m_iCurLevel = rows[reached].level;
    m_iCurEx = curEx;
    Store().SetInt(UNLOCK_LEVEL, m_iCurLevel);
    m_cCacheCurLevel = rows[reached];
    UpdateExProgressCallback(m_iCurEx, GetUnlockLvEx(m_iCurLevel + 1));
}

void BPMgr::TimerUpdate() {
    std::int64_t left = GetRemainderToSec();
    if (left <= 0) {
        // With a reward still pending the close callback is withheld, but the season ends all the
        // same.
        if (!IsHasReward()) CloseBattlePassCallback();
        CloseBattlePass();
        left = 0;
    }
    UpdateTimeCallback(static_cast<int>(left));
}

// Stamps are in milliseconds. A season of 24 hours is 86400 seconds; 90500 ms after the start, 90
// have passed and 86310 are left. Without a start stamp the full season is given.
std::int64_t BPMgr::GetRemainderToSec() const {
    const float hours = m_cModuleData ? m_cModuleData->hours : 0.0f;
    const std::int64_t season = static_cast<std::int64_t>(hours * 60.0f * 60.0f);
    const std::int64_t elapsed =
        m_lStartTimeStamp == 0 ? 0 : (MathUtilLite::GetTimeStamp() - m_lStartTimeStamp) / 1000;
    return season - elapsed;
}

void BPMgr::CloseBattlePass() {
    m_bIsOpenPass = false;
    if (m_cProgressTimer) m_cProgressTimer->Cancel();
    m_cProgressTimer.reset();
    Store().SetInt(OPEN_PASS, 0);
}

int BPMgr::GetMaxCount() {
    if (!m_bIsLoadData) LoadPassData();
    return m_cModuleData ? static_cast<int>(m_cModuleData->bPLevels.size()) : 0;
}

const BPLevel* BPMgr::GetLevelMsgByIndex(int index) const {
    if (!m_cModuleData || index < 0 || index >= static_cast<int>(m_cModuleData->bPLevels.size()))
        return nullptr;
    return &m_cModuleData->bPLevels[static_cast<std::size_t>(index)];
}

const BPLevel* BPMgr::GetBPLevelMsg(int level) const {
    if (m_cModuleData) {
        auto row = m_cModuleData->dicLevels.find(level);
        if (row != m_cModuleData->dicLevels.end()) return &row->second;
    }
    Log::Warn("没有配置通行证等级信息！,错误等级：" + std::to_string(level));
    return nullptr;
}

int BPMgr::GetMaxLevel() const {
    return m_cModuleData && !m_cModuleData->bPLevels.empty() ? m_cModuleData->bPLevels.back().level
                                                             : 0;
}

void BPMgr::AddPassEx(int ex) {
    if (ex < 0) {
        Log::Warn("通行证不允许 负经验值，ex: " + std::to_string(ex) + "，请检查！");
        return;
    }
    if (!m_bIsOpenPass || !m_cModuleData) return;
    if (m_bIsMaxLevel) ex = 0;
    // Summed wide, so that a large gift of experience neither wraps nor loses what the top level
    // hands back.
    std::int64_t cur = static_cast<std::int64_t>(m_iCurEx) + ex;
    std::int64_t all = static_cast<std::int64_t>(m_iAllEx) + ex;
    bool gained = false;
    // One gain can pay for several levels. With the rows of the InitExStatus example, level 1 with
    // 80 and a gain of 100 makes 180; level 2 costs 150 and leaves 30.
    for (int lv = m_iCurLevel + 1; lv <= GetMaxLevel(); ++lv) {
        const int need = GetUnlockLvEx(lv);
        if (cur < need) break;
        AddPassLevel(1);
        cur -= need;
        gained = true;
    }
    if (m_bIsMaxLevel) {
        // Experience beyond the top is taken off the total again: if level 2 is the top, 280 less
        // the 30 left over is 250, the sum of all rows. This needs a climb in the same call; for a
        // pass already at the top, cur holds the full bar and must not be subtracted.
        if (gained) all -= cur;
        cur = m_cCacheCurLevel ? m_cCacheCurLevel->lvEx : 0;
    }
    m_iCurEx = ClampToInt(cur);
    m_iAllEx = ClampToInt(all);
    UpdateExProgressCallback(m_iCurEx, GetUnlockLvEx(m_iCurLevel + 1));
    Store().SetInt(CURRENT_EX, m_iCurEx);
    Store().SetInt(CURRENT_ALL_EX, m_iAllEx);
}

// Raises the level without touching experience, which AddPassEx settles; a level not backed by the
// total is undone by InitExStatus at the next load. The callback runs once per level, before the
// cached row is replaced.
void BPMgr::AddPassLevel(int offset) {
    if (!m_bIsEnalePass) return;
    const int max = GetMaxLevel();
    for (int i = 0; i < offset; ++i) {
        if (m_iCurLevel >= max) break;
        ++m_iCurLevel;
        UpdateLevelCallback(m_iCurLevel);
    }
    m_bIsMaxLevel = m_iCurLevel == max;
    if (const BPLevel* row = GetBPLevelMsg(m_iCurLevel)) m_cCacheCurLevel = *row;
    Store().SetInt(UNLOCK_LEVEL, m_iCurLevel);
}

void BPMgr::AddPassLevel() {
    if (!CanSkipLevel()) return;
    // Goes through the experience so that the total grows too: with 80 of 150 it adds 70, and the
    // new level survives a reload.
    AddPassEx(GetUnlockLvEx(m_iCurLevel + 1) - m_iCurEx);
}

int BPMgr::GetUnlockLvEx(int lv) const {
    // Past the top the current row's requirement stands in, so the progress callback reports a
    // full bar.
    if (lv > GetMaxLevel()) return m_cCacheCurLevel ? m_cCacheCurLevel->lvEx : 0;
    const BPLevel* row = GetBPLevelMsg(lv);
    return row ? row->lvEx : 0;
}

// The price falls with the experience already earned. At a cost of 100 with 80 of 150,
// floor(53.33) is taken off and 47 is left. A next level that needs nothing gives the whole cost,
// which also avoids dividing by zero.
int BPMgr::GetSkipCost() const {
    const int cost = m_cCacheCurLevel ? m_cCacheCurLevel->skipLvCost : 0;
    const int next = GetUnlockLvEx(m_iCurLevel + 1);
    if (next <= 0) return cost;
    const float c = static_cast<float>(cost);
    return static_cast<int>(
        c - std::floor(c * static_cast<float>(m_iCurEx) / static_cast<float>(next)));
}

bool BPMgr::CanSkipLevel() const {
    return m_bIsEnalePass && m_bIsOpenPass && m_cModuleData && m_iCurLevel < GetMaxLevel();
}

bool BPMgr::IsHasReward() const {
    return !IsGetNormalReward(m_iCurLevel) ||
           (m_bIsUnlockPremium && !IsGetPremiumReward(m_iCurLevel));
}

// A mark of 3 covers levels 0 to 3; without a mark, -1 leaves level 0 and up unclaimed.
bool BPMgr::IsGetNormalReward(int lv) const {
    return Store().GetInt(ClaimKey(m_iCurTag, NORMAL_REWARD), -1) >= lv;
}

bool BPMgr::IsGetPremiumReward(int lv) const {
    return Store().GetInt(ClaimKey(m_iCurTag, PREMIUM_REWARD), -1) >= lv;
}

namespace {

bool FindReward(const BPDataModule* module, const std::vector<int>& ids, BPReward& out) {
    if (!module || ids.empty()) return false;
    auto reward = module->dicRewardItems.find(ids.front());
    if (reward == module->dicRewardItems.end()) return false;
    out = reward->second;
    return true;
}

}  // namespace

bool BPMgr::TryGetBPNormalRewards(int level, BPReward& out) const {
    const BPLevel* row = GetBPLevelMsg(level);
    return row && FindReward(m_cModuleData ? &*m_cModuleData : nullptr, row->normalRewards, out);
}

bool BPMgr::TryGetBPPremiumRewards(int level, BPReward& out) const {
    const BPLevel* row = GetBPLevelMsg(level);
    return row && FindReward(m_cModuleData ? &*m_cModuleData : nullptr, row->premiumRewards, out);
}

std::vector<BPReward> BPMgr::PendingRewards(bool premium) const {
    std::vector<BPReward> out;
    if (!m_cModuleData) return out;
    for (const BPLevel& row : m_cModuleData->bPLevels) {
        if (row.level > m_iCurLevel || !row.IsUseReward()) continue;
        if (premium ? IsGetPremiumReward(row.level) : IsGetNormalReward(row.level)) continue;
        BPReward reward;
        if (FindReward(&*m_cModuleData, premium ? row.premiumRewards : row.normalRewards, reward))
            out.push_back(reward);
    }
    return out;
}

std::vector<BPReward> BPMgr::GetBPNormalRewards() const {
    return PendingRewards(false);
}

std::vector<BPReward> BPMgr::GetBPPremiumRewards() const {
    return PendingRewards(true);
}

// Moves the marks and pays nothing, so the pending lists must be taken before it. The premium mark
// moves only once premium is unlocked, which leaves the premium rewards of earlier levels
// claimable after a later purchase.
void BPMgr::GetRewardsByLevel(int level) {
    Store().SetInt(ClaimKey(m_iCurTag, NORMAL_REWARD), level);
    if (m_bIsUnlockPremium) Store().SetInt(ClaimKey(m_iCurTag, PREMIUM_REWARD), level);
}

void BPMgr::UnlockPremium() {
    m_bIsUnlockPremium = true;
    Store().SetInt(UNLOCK_PREMIUM, 1);
    // Called last, so that a listener already finds the premium flag set and stored.
    UnlockPremiumCallback();
}
