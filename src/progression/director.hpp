#pragma once

#include <string>

#include "data/enums.hpp"
#include "data/progress_records.hpp"

// Lock: not hireable yet; HoldButLock: hireable or holding cards, not hired; Unlock: hired, can
// level up; FullLevel: the last row reached.
enum class DirectorState { Lock = 0, HoldButLock = 1, Unlock = 2, FullLevel = 3 };

// The hire conditions a manager record names.
namespace ManagerEmployType {
inline constexpr const char* Level = "level";
inline constexpr const char* Star = "star";
inline constexpr const char* SpecialEvent = "event";
inline constexpr const char* Buy = "buy";
inline constexpr const char* AllStar = "all_star";
}  // namespace ManagerEmployType

// What the next hire or upgrade pays: coins and cards from the player's stock, and the diamonds
// paid for missing cards and for missing coins.
struct UpgradeDirectorMsg {
    int curCoin = 0;
    int curCard = 0;
    int diamondCard = 0;
    int diamondCoin = 0;
    void Clear() { *this = {}; }
};

// One manager: his configuration row, his level and the cards he holds, both kept in the
// preference store for all worlds. A manager at level L uses row L − 1 for his effect and for the
// step to L + 1; at level 0 row 0 is his preview.
class Director {
  public:
    static constexpr const char* DIRECTOR_LEVEL = "director_level";
    static constexpr const char* DIRECTOR_EXP = "director_exp";
    static constexpr float effectValueRatio = 0.0001f;

    // Loads level and cards and sets the state from them.
    explicit Director(DirectorData directorData);

    DirectorData directorData;
    int level = 0;
    int exp = 0;  // cards held, not spent yet
    DirectorState directorState = DirectorState::Lock;

    int Level() const { return level; }
    int LevelIndex() const { return level > 1 ? level - 1 : 0; }
    int RowCount() const { return static_cast<int>(directorData.directorUpgradeData.size()); }
    DirectorQuality Quality() const;

    // The hire test: moves Lock to HoldButLock when the building is open and the hire condition
    // holds; never any other move.
    void UpdataGainState();

    bool IsUnlock() const;
    bool IsCanGain() const;
    bool IsCanUnlock() const;
    // A hired manager below full level with the cards and coins of his next step.
    bool IsCanUpGrade() const;
    bool IsFullLevel() const { return directorState == DirectorState::FullLevel; }

    int GetCurLevelNeedCardCount() const;
    int GetCurLevelNeedCoinCount() const;

    // Adds cards (stopping at the counter's top) and saves them.
    void AddExp(int count);
    // The hire: level 1, the hire's cards spent.
    void Unlock();
    // One level up: the step's cards and coins spent. Tests nothing itself; the callers do.
    void UpGrade();

    // The row at LevelIndex; an empty row when the record has none.
    const DirectorUpgradeData& GetDirectorUpgradeData() const { return Row(LevelIndex()); }
    std::string GetCurLevelEffect() const;
    std::string GetCurLevelEffectText() const;
    std::string GetCurLevelEffectExplain() const;
    // The first effect of the current row as a fraction rounded up to thousandths.
    float GetCurLevelEffectValue() const;
    // The same for the next level's row; at full level the current row's fraction, not rounded.
    float GetNextLevelEffectValue() const;

    // The row at `index`; an empty row when there is none.
    const DirectorUpgradeData& Row(int index) const;

  private:
    void SaveLevel() const;
    void SaveExp() const;
    // The value the hire condition measures, or nothing when the test does not apply.
    bool MeasuredCondition(int& value) const;
};
