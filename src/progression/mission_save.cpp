/*
 * Reads, indexes and updates a world's mission save. Entries live in two vectors, and each has a
 * map from id to position that must change together with it. FromText gives a save only after
 * every state name is checked and the maps are built; the save calls then update an entry or
 * append one.
 */
#include "progression/mission_save.hpp"

std::optional<MissionSaveData> MissionSaveData::FromText(std::string_view text,
                                                         std::string& error) {
    MissionSaveData save;
    engine::json::ReadResult result = engine::json::Read(text, save);
    if (!result.ok()) {
        error = result.Describe();
        return std::nullopt;
    }
    // OnAfterRead skips an unknown state name, so without this check such an entry would pass as
    // NotUnLock.
    for (const auto* saves : {&save.batchMissionSaves, &save.missionSaves})
        for (const MissionSave& entry : *saves)
            if (!MemberFromName<MissionState>(entry.missionStateStr)) {
                error = "entry " + std::to_string(entry.missionID) + ": missionStateStr '" +
                        entry.missionStateStr + "' is no state";
                return std::nullopt;
            }
    save.Init();
    return save;
}

std::string MissionSaveData::ToText() {
    return engine::json::Write(*this);
}

void MissionSaveData::Init() {
    idMissionSaveDic.clear();
    batchMissionSaveDic.clear();
    // Positions and not pointers, so the index survives vector growth and copies of the save. Ids
    // 7, 8, 7 leave 7 at position 2.
    for (std::size_t i = 0; i < missionSaves.size(); ++i)
        idMissionSaveDic[missionSaves[i].missionID] = i;
    for (std::size_t i = 0; i < batchMissionSaves.size(); ++i)
        batchMissionSaveDic[batchMissionSaves[i].missionID] = i;
}

MissionSave& MissionSaveData::Entry(std::vector<MissionSave>& saves,
                                    std::unordered_map<int, std::size_t>& index, int id,
                                    MissionState state) {
    // The size before the append is the new entry's position: with three entries, a new id maps to
    // 3. A known id keeps its position and `state` is ignored.
    auto [it, added] = index.try_emplace(id, saves.size());
    if (added) saves.emplace_back(id, 0, state);
    return saves[it->second];
}

MissionSave& MissionSaveData::GetMissionSave(int id, MissionState state) {
    return Entry(missionSaves, idMissionSaveDic, id, state);
}

MissionSave& MissionSaveData::GetBatchMissionSave(int id, MissionState state) {
    return Entry(batchMissionSaves, batchMissionSaveDic, id, state);
}

void MissionSaveData::SaveMission(int id, int progressValue, MissionState state) {
    // The state is passed twice because the lookup uses it just for a new entry; the second call
    // overwrites an existing one.
    GetMissionSave(id, state).SaveMission(id, progressValue, state);
}

void MissionSaveData::SaveBatchMission(int id, MissionState state) {
    GetBatchMissionSave(id, state).SaveMission(id, 0, state);
}

void MissionSaveData::ClearMissionData() {
    missionSaves.clear();
    idMissionSaveDic.clear();
}
