#pragma once

// The mission table: what each mission asks and pays, the batches that show missions together,
// the batches of each world in order, and the municipal reward tracks. Member names are the JSON
// keys; enumerations travel by member name.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/enums.hpp"
#include "data/progress_records.hpp"
#include "progression/mission_condition_type.hpp"
#include "progression/mission_state.hpp"

struct Mission {
    MissionState m_missionState = MissionState::NotUnLock;  // not in the JSON
    MissionConditionType m_conditionType =
        MissionConditionType::MissionComplete;         // not in the JSON
    ResourcesType m_rewardType = ResourcesType::None;  // not in the JSON
    int progressValue = 0;                             // not in the JSON
    int id = 0;
    std::string desc;
    std::string conditionTypeStr;
    int conditionValue = 0;
    std::string rewardTypeStr;
    int rewardValue = 0;
    int rewardId = 0;  // the manager card of a card reward

    bool IsConditionComplete() const { return progressValue >= conditionValue; }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("desc", desc);
        v("conditionTypeStr", conditionTypeStr);
        v("conditionValue", conditionValue);
        v("rewardTypeStr", rewardTypeStr);
        v("rewardValue", rewardValue);
        v("rewardId", rewardId);
    }
    // Parses the names; a name that is no member leaves its field as it was (NameErrors says so).
    void OnAfterRead();
};

struct BatchMission {
    MissionState m_missionState = MissionState::NotUnLock;  // not in the JSON
    ResourcesType m_rewardType = ResourcesType::None;       // not in the JSON
    int id = 0;
    std::string desc;  // the group's, whatever the entry holds
    std::string tips;  // the group's, whatever the entry holds
    std::vector<int> missionIds;
    std::string rewardTypeStr;  // empty or absent means "None"
    int rewardValue = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("desc", desc);
        v("tips", tips);
        v("missionIds", missionIds);
        v("rewardTypeStr", rewardTypeStr);
        v("rewardValue", rewardValue);
    }
    void OnAfterRead();
};

struct BatchMissionGroup {
    std::string desc;
    std::string tips;
    std::vector<BatchMission> batchMissions;
    template <class V>
    void Fields(V& v) {
        v("desc", desc);
        v("tips", tips);
        v("batchMissions", batchMissions);
    }
};

struct WorldMission {
    int id = 0;  // the world
    int municipalMissionId = 0;
    std::vector<int> batchMissionIds;  // in activation order
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("municipalMissionId", municipalMissionId);
        v("batchMissionIds", batchMissionIds);
    }
};

// One municipal reward track: burial-count missions in track order.
struct MunicipalMission {
    int id = 0;
    std::vector<Mission> missions;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("missions", missions);
    }
};

// The table with its lookups. The lookups hold shared records, so a state change made through one
// of them is seen through every other.
class MissionData : public JsonBase {
  public:
    std::vector<WorldMission> worldMissions;
    BatchMissionGroup batchMissionGroup;
    std::vector<Mission> missions;
    std::vector<MunicipalMission> municipalMissionGroup;

    // ---- not in the JSON; filled by Init ----
    std::map<int, WorldMission> idWorldMissionDic;
    std::map<int, std::shared_ptr<BatchMission>> idBatchMissionDic;
    // Every mission of the table, and the municipal missions the manager adds.
    std::map<int, std::shared_ptr<Mission>> idMissionDic;
    std::map<int, MunicipalMission> idMunicipalDic;
    std::map<int, std::vector<int>> worldBatchMissionIDDic;        // batch ids in activation order
    std::vector<std::shared_ptr<BatchMission>> batchMissionsList;  // in table order

    template <class V>
    void Fields(V& v) {
        v("worldMissions", worldMissions);
        v("batchMissionGroup", batchMissionGroup);
        v("missions", missions);
        v("municipalMissionGroup", municipalMissionGroup);
    }
    // The top-level members the text had (the reader tells), for the variant replacements.
    void SetPresentMembers(std::set<std::string> members) { present_ = std::move(members); }
    bool Has(const std::string& member) const { return present_.count(member) > 0; }

    // Builds the lookups anew from the members. A mission id met twice is logged and the later
    // record wins; a world's batch id without a batch is logged and skipped.
    void Init() override;

    // Adds a mission to the lookup; an id already there is logged and the lookup keeps its record.
    void SetMisssion(std::shared_ptr<Mission> mission);
    // The mission of that id, or nothing with a log line.
    std::shared_ptr<Mission> GetMission(int id) const;

    // The variant's world list, missions and municipal tracks replace these when the variant has
    // them; its batch group only when the group's desc is not empty.
    void ReplaceData(const MissionData& variant);
    // The variant's batch group, when it has one, replaces this one.
    void ReplaceBatchMissionGroupData(const MissionData& variant);
    // Each mission of the variant takes the lookup's place of its id (run after Init).
    void ReplacePartData(const MissionData& variant);

    // One line for each member name of the table that names no member of its enumeration.
    std::vector<std::string> NameErrors() const;

  private:
    std::set<std::string> present_;
};
