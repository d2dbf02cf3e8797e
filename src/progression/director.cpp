/*
 * Holds one manager's progress: his saved level and cards fix his state when he is built, and
 * hiring or upgrading spends cards and coins and saves the new numbers. The state itself is not
 * stored, so the constructor derives it from those two numbers and, when both are 0, from the hire
 * test against the live world. Unlock and UpGrade do not test the price, so it has to be checked
 * or supplied beforehand.
 */
#include "progression/director.hpp"

#include <cmath>
#include <utility>

#include "data/language_manager.hpp"
#include "engine/preference_store.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/saturating.hpp"
#include "game/wallet.hpp"
#include "game/world_context.hpp"
#include "progression/director_manager.hpp"
#include "progression/mission_mgr.hpp"

namespace {

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

int CoinsHeld() {
    const Wallet* wallet = Wallet::Current();
    return wallet ? wallet->coins() : 0;
}

}  // namespace

Director::Director(DirectorData data) : directorData(std::move(data)) {
    level = Store().GetInt(PrefKeys::DirectorLevel(directorData.id), 0);
    exp = Store().GetInt(PrefKeys::DirectorExp(directorData.id), 0);
    const int rows = RowCount();
    if (rows == 0) {
        Log::Error("Director: manager " + std::to_string(directorData.id) +
                   " has no level rows; he stays locked");
        return;
    }
    if (level < 0 || exp < 0) return;  // a damaged save: locked, never tested
    // With 5 rows a saved level of 7 becomes 5, which keeps LevelIndex on row 4, the last one. The
    // cut is made in memory and not written back here.
    if (level >= rows) {
        level = rows;  // a saved level past the last row counts as the last
        directorState = DirectorState::FullLevel;
    } else if (level > 0) {
        directorState = DirectorState::Unlock;
    } else if (exp > 0) {
        // Held cards are enough for this state, whatever the hire condition says now;
        // DirectorManager::AddDirectorCards makes the same move when it gives cards to a locked
        // manager.
        directorState = DirectorState::HoldButLock;
    } else {
        UpdataGainState();
    }
}

DirectorQuality Director::Quality() const {
    return directorData.quality == static_cast<int>(DirectorQuality::Epic) ? DirectorQuality::Epic
                                                                           : DirectorQuality::Rare;
}

// The result tells whether the test applies and `value` carries the measurement, so a measured 0
// can meet a condition of 0, while false never leads to a hire.
bool Director::MeasuredCondition(int& value) const {
    const std::string& type = directorData.employType;
    if (type == ManagerEmployType::Level) {
        if (directorData.isBuild != 1) return false;
        const DirectorWorld* world = DirectorManager::LiveWorld();
        value = world ? world->BuildingLevel(directorData.actOn) : 0;
        return true;
    }
    if (type == ManagerEmployType::Star) {
        value = Store().GetInt(PrefKeys::SceneStar(WorldContext::CurrentWorld()), 0);
        return true;
    }
    if (type == ManagerEmployType::AllStar) {
        value = Store().GetInt(PrefKeys::StarAll, 0);
        return true;
    }
    return false;  // "event", "buy" and the rest: hired only with cards
}

void Director::UpdataGainState() {
    if (level < 0 || RowCount() == 0) return;
    const DirectorWorld* world = DirectorManager::LiveWorld();
    // Without a live world, or while the manager's building is closed, nothing changes, so the
    // test has to run again once the building opens.
    if (!world || !world->IsBuildingUnlocked(directorData.actOn)) return;
    int value = 0;
    if (!MeasuredCondition(value)) return;
    // The bound is inclusive: a condition of 5 is met at 5. Asking for Lock keeps a hired manager
    // from falling back to HoldButLock.
    if (value >= directorData.employCondition && directorState == DirectorState::Lock)
        directorState = DirectorState::HoldButLock;
}

bool Director::IsUnlock() const {
    return directorState == DirectorState::Unlock || directorState == DirectorState::FullLevel;
}

bool Director::IsCanGain() const {
    return directorState != DirectorState::Lock && directorState != DirectorState::FullLevel;
}

bool Director::IsCanUnlock() const {
    return directorState == DirectorState::HoldButLock && exp >= directorData.unlockCount;
}

bool Director::IsCanUpGrade() const {
    if (directorState != DirectorState::Unlock) return false;
    const DirectorUpgradeData& row = GetDirectorUpgradeData();
    return exp >= row.needExp && CoinsHeld() >= row.needCoin;
}

int Director::GetCurLevelNeedCardCount() const {
    if (directorState == DirectorState::HoldButLock) return directorData.unlockCount;
    return GetDirectorUpgradeData().needExp;
}

int Director::GetCurLevelNeedCoinCount() const {
    return GetDirectorUpgradeData().needCoin;
}

void Director::AddExp(int count) {
    exp = SaturatingAdd(exp, count);
    SaveExp();
}

void Director::Unlock() {
    directorState = DirectorState::Unlock;
    level = 1;
    // Adding the negated price subtracts it: 12 cards and a price of 10 leave 2. The cards must be
    // there first, as a count below 0 would load the manager as locked.
    exp = SaturatingAdd(exp, -directorData.unlockCount);
    SaveExp();
    SaveLevel();
    // A record with a single row is complete at level 1, so its hire ends in FullLevel at once.
    if (level >= RowCount()) directorState = DirectorState::FullLevel;
}

void Director::UpGrade() {
    if (level >= RowCount()) {
        Log::Error("Director::UpGrade-> manager " + std::to_string(directorData.id) +
                   " is at full level");
        return;
    }
    // Read before the level rises, because the row follows the level: the step from 3 to 4 is
    // priced by row 2, and after the increment the getter would give row 3.
    const DirectorUpgradeData row = GetDirectorUpgradeData();
    exp = SaturatingAdd(exp, -row.needExp);
    if (Wallet* wallet = Wallet::Current())
        wallet->UseCoin(row.needCoin, "direcotr_upgrade:" + std::to_string(directorData.id));
    level += 1;
    SaveLevel();
    SaveExp();
    if (level >= RowCount()) {
        directorState = DirectorState::FullLevel;
        Log::Debug("满级");
    }
    MissionMgr& missions = MissionMgr::Instance();
    missions.UpdateMissionProgress(MissionConditionType::UpgradeManager, level);
    missions.UpdateMissionProgress(MissionConditionType::UpgradeManagerCount, 1);
}

const DirectorUpgradeData& Director::Row(int index) const {
    // Static, so the reference returned for a missing row stays valid after the call.
    static const DirectorUpgradeData none;
    if (index < 0 || index >= RowCount()) return none;
    return directorData.directorUpgradeData[static_cast<std::size_t>(index)];
}

std::string Director::GetCurLevelEffect() const {
    const DirectorUpgradeData& row = GetDirectorUpgradeData();
    return row.effect.empty() ? std::string() : row.effect.front();
}

std::string Director::GetCurLevelEffectText() const {
    return LanguageManager::Instance().GetNewLanguage(directorData.decLanguageId);
}

std::string Director::GetCurLevelEffectExplain() const {
    const DirectorUpgradeData& row = GetDirectorUpgradeData();
    return row.effectExplain.empty()
               ? std::string()
               : LanguageManager::Instance().GetNewLanguage(row.effectExplain.front());
}

namespace {

float FirstValue(const DirectorUpgradeData& row) {
    return row.effectValues.empty()
               ? 0.0f
               : Director::effectValueRatio * static_cast<float>(row.effectValues.front());
}

float RoundedUpToThousandths(float fraction) {
    // Rounds up, not to nearest: a configured 525 is the fraction 0.0525, or 52.5 thousandths, and
    // comes out as 0.053.
    return std::ceil(fraction * 1000.0f) / 1000.0f;
}

}  // namespace

float Director::GetCurLevelEffectValue() const {
    return RoundedUpToThousandths(FirstValue(GetDirectorUpgradeData()));
}

float Director::GetNextLevelEffectValue() const {
    if (level >= RowCount()) return FirstValue(GetDirectorUpgradeData());
    // The next level's row has the current level as its index: level 3 reads row 3. At level 0
    // that is row 0, the same row the current value previews.
    return RoundedUpToThousandths(FirstValue(Row(level)));
}

void Director::SaveLevel() const {
    Store().SetInt(PrefKeys::DirectorLevel(directorData.id), level);
}

void Director::SaveExp() const {
    Store().SetInt(PrefKeys::DirectorExp(directorData.id), exp);
}
