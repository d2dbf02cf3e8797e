#pragma once

#include <filesystem>
#include <set>
#include <string>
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
    // Reads the files back into the store in one commit and reloads the scene. A missing
    // "Resouce.txt", or one of another line count than the export's, writes nothing; a line that
    // names a key the export never writes is refused; a missing missions or build file, and a
    // value that does not read, are logged and skipped.
    void LoadData();

    // The files' folder: the saved game's own; empty (logged) when the store lives in memory.
    static std::filesystem::path Folder();
    // The texts the export writes, from the current store.
    std::string ResourceText() const;
    std::string BuildText() const;

    // Every key the export files name in "key:value" entries: an import writes no other.
    std::set<std::string> ExportKeys() const;
};
