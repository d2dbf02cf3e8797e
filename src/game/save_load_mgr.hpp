#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton_auto_mono.hpp"

// The developers' copy of a player's progress: the export writes the stored resources, purchases,
// collection, managers, daily login, battle pass, offline stamps, roulette and guides to
// "Resouce.txt", each world's missions to "Word<w>Missions.txt" and the building and unit levels
// to "WordBuild.txt", all in the data folder beside the saved game; the import writes back the
// keys those files name and reloads the scene, so every part reads the restored values.
class SaveLoadMgr : public SingletonAutoMono<SaveLoadMgr> {
  public:
    int MapCount = 3;                     // the worlds exported, 1 to MapCount
    std::vector<int> VipCount{8, 8, 12};  // per world, the VIP entries exported

    // Writes the three kinds of file, then shows a toast; a file that cannot be written ends the
    // export there, with an error and no toast.
    void SaveData();
    // Reads the files back into the store and reloads the scene. A missing or short
    // "Resouce.txt" writes nothing; a missing missions or build file, and an entry that does not
    // read, are logged and skipped.
    void LoadData();

    // The files' folder: the saved game's own; empty (logged) when the store lives in memory.
    static std::filesystem::path Folder();
    // The texts the export writes, from the current store.
    std::string ResourceText() const;
    std::string BuildText() const;

    // The entry readers, one line each. "key:value" pieces separated by ",": the value as an
    // integer, or as text (cut at its first ":").
    static void NumberIntLoad(std::string_view line);
    static void NumberStringLoad(std::string_view line);
    // Line 14: each world's wheel, whose text holds "," of its own, so each runs up to the next
    // world's key.
    void WheelLoad(std::string_view line) const;
    // Line 2: diamonds, coins, tickets, then each world's money.
    void ResouceLoad(std::string_view line) const;
    // Line 3: each world's float sum of its units.
    void MapSumOfAllLoad(std::string_view line) const;
    // Line 10: "id:level:experience" per manager.
    static void DirectorSaveLoad(std::string_view line);
    // Line 11: the first login's stamp, the claims made, the day claimed and the seven slots.
    static void SevenDayLoad(std::string_view line);
    // Line 12: the battle pass's start stamp as text, the rest as integers.
    static void BattlePassLoad(std::string_view line);
};
