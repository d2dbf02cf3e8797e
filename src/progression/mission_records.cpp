/*
 * Turns the mission table as read into shared, mutable records looked up by id, and merges variant
 * tables into it. The text names of kinds and rewards are first parsed into enumerations on each
 * record, then Init copies the records into the lookups. ReplaceData and
 * ReplaceBatchMissionGroupData change just the table members, so their effect reaches the lookups
 * at the next Init, while ReplacePartData writes straight to the mission lookup. NameErrors checks
 * the table members and changes nothing.
 */
#include "progression/mission_records.hpp"

#include "framework/log.hpp"

namespace {

void CheckName(bool known, const std::string& record, int id, const char* field,
               const std::string& name, std::vector<std::string>& errors) {
    if (!known)
        errors.push_back(record + " " + std::to_string(id) + ": " + field + " '" + name +
                         "' is no member");
}

void CheckMission(const Mission& m, const std::string& record, std::vector<std::string>& errors) {
    CheckName(MemberFromName<MissionConditionType>(m.conditionTypeStr).has_value(), record, m.id,
              "conditionTypeStr", m.conditionTypeStr, errors);
    CheckName(ResourcesTypeFromName(m.rewardTypeStr).has_value(), record, m.id, "rewardTypeStr",
              m.rewardTypeStr, errors);
}

}  // namespace

// State and progress restart here because the table carries neither. An unknown condition name
// leaves the kind at whatever it held, MissionComplete on a fresh record, so a misspelling shows
// up in NameErrors and not here.
void Mission::OnAfterRead() {
    m_missionState = MissionState::NotUnLock;
    if (auto kind = MemberFromName<MissionConditionType>(conditionTypeStr)) m_conditionType = *kind;
    if (auto reward = ResourcesTypeFromName(rewardTypeStr)) m_rewardType = *reward;
    progressValue = 0;
}

void BatchMission::OnAfterRead() {
    m_missionState = MissionState::NotUnLock;
    // Filled in before the parse, so that NameErrors later sees "None" and not an empty name.
    if (rewardTypeStr.empty()) rewardTypeStr = "None";
    if (auto reward = ResourcesTypeFromName(rewardTypeStr)) m_rewardType = *reward;
}

void MissionData::Init() {
    // Emptied first because the world lists below grow by push_back: a second Init would otherwise
    // list each batch twice. Missions added through SetMisssion are dropped as well.
    idWorldMissionDic.clear();
    idBatchMissionDic.clear();
    idMissionDic.clear();
    idMunicipalDic.clear();
    worldBatchMissionIDDic.clear();
    batchMissionsList.clear();

    for (const Mission& mission : missions) {
        // The lookup gets its own copy, so later state and progress changes leave the table's
        // record untouched.
        auto [it, added] =
            idMissionDic.insert_or_assign(mission.id, std::make_shared<Mission>(mission));
        if (!added)
            Log::Error("MissionData::Init-> mission id " + std::to_string(mission.id) +
                       " appears more than once in missions; the later record is used");
    }
    for (const BatchMission& entry : batchMissionGroup.batchMissions) {
        auto batch = std::make_shared<BatchMission>(entry);
        batch->desc = batchMissionGroup.desc;
        batch->tips = batchMissionGroup.tips;
        idBatchMissionDic[batch->id] = batch;
        batchMissionsList.push_back(std::move(batch));
    }
    // The track's missions stay inside the track here; they are not entered in idMissionDic.
    for (const MunicipalMission& track : municipalMissionGroup)
        idMunicipalDic[track.id] = track;
    for (const WorldMission& world : worldMissions) {
        idWorldMissionDic[world.id] = world;
        for (int batchId : world.batchMissionIds) {
            // Needs idBatchMissionDic filled above. With batches 1 and 2 in the table, a world
            // listing 1, 9, 2 gets 1, 2 and one log line. A world with no known batch gets no
            // entry at all.
            if (idBatchMissionDic.count(batchId))
                worldBatchMissionIDDic[world.id].push_back(batchId);
            else
                Log::Error("worldMissions 配置中的批任务 " + std::to_string(batchId) +
                           " 数据中不存在");
        }
    }
}

void MissionData::SetMisssion(std::shared_ptr<Mission> mission) {
    // Read before the move, since the log line still needs the id once the pointer has been given
    // away.
    const int id = mission->id;
    if (!idMissionDic.emplace(id, std::move(mission)).second)
        Log::Error("不能存在相同id的任务 (" + std::to_string(id) + ")");
}

std::shared_ptr<Mission> MissionData::GetMission(int id) const {
    auto it = idMissionDic.find(id);
    if (it != idMissionDic.end()) return it->second;
    Log::Error("不存在" + std::to_string(id) + "的任务");
    return nullptr;
}

void MissionData::ReplaceData(const MissionData& variant) {
    // Has tells an absent member from an empty one: a variant with an empty missions list empties
    // this list, one without the member leaves it alone.
    if (variant.Has("worldMissions")) {
        worldMissions = variant.worldMissions;
        Log::Debug("worldMissions:已更改(A/B Test)");
    }
    if (variant.Has("missions")) {
        missions = variant.missions;
        Log::Debug("missions:已更改(A/B Test)");
    }
    if (variant.Has("municipalMissionGroup")) {
        municipalMissionGroup = variant.municipalMissionGroup;
        Log::Debug("municipalMissionGroup:已更改(A/B Test)");
    }
    if (variant.Has("batchMissionGroup") && !variant.batchMissionGroup.desc.empty()) {
        batchMissionGroup = variant.batchMissionGroup;
        Log::Debug("batchMissionGroup:已更改(A/B Test)");
    }
}

void MissionData::ReplaceBatchMissionGroupData(const MissionData& variant) {
    if (!variant.Has("batchMissionGroup")) return;
    batchMissionGroup = variant.batchMissionGroup;
    Log::Debug("batchMissionGroup:已更改(A/B Test)");
}

void MissionData::ReplacePartData(const MissionData& variant) {
    // Pointers to a replaced record taken earlier keep the old record and no longer see changes
    // made through the lookup.
    for (const Mission& mission : variant.missions)
        idMissionDic[mission.id] = std::make_shared<Mission>(mission);
}

std::vector<std::string> MissionData::NameErrors() const {
    std::vector<std::string> errors;
    for (const Mission& m : missions)
        CheckMission(m, "mission", errors);
    for (const MunicipalMission& track : municipalMissionGroup)
        for (const Mission& m : track.missions)
            CheckMission(m, "municipal mission", errors);
    for (const BatchMission& b : batchMissionGroup.batchMissions)
        CheckName(ResourcesTypeFromName(b.rewardTypeStr).has_value(), "batch", b.id,
                  "rewardTypeStr", b.rewardTypeStr, errors);
    return errors;
}
