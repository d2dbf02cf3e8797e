#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/routine.hpp"
#include "framework/logic_interfaces.hpp"
#include "framework/singleton_auto_mono.hpp"
#include "progression/mission_condition_type.hpp"
#include "progression/mission_records.hpp"
#include "progression/mission_save.hpp"

// The missions of the current world: one batch is active at a time; once all its missions are
// claimed its own reward can be claimed and the next batch of the world becomes active. Every
// subsystem reports progress through UpdateMissionProgress. The save lives in memory and is
// written to the preference store at most once per frame, at the end of a frame that changed it
// (or when the manager goes away), so the frame's preference commit carries it.
class MissionMgr : public SingletonAutoMono<MissionMgr>, public IEventListener {
  public:
    static constexpr const char* missionDataPath = "GameData/MissionData";

    // The world's municipal track, with the records the lookups share.
    struct MunicipalTrack {
        int id = 0;
        std::vector<std::shared_ptr<Mission>> missions;
    };

    // Missions of the active batch found finished but unclaimed at the last batch check.
    int count = 0;
    // The world's missions: those of its batches and of its municipal track.
    std::map<int, std::shared_ptr<Mission>> keyMissionDic;
    std::vector<std::shared_ptr<BatchMission>> batchMissionList;  // in activation order
    std::shared_ptr<BatchMission> batchMission;                   // the active batch, or none
    MunicipalTrack municipalMission;
    std::vector<int> batchMissionIDList;
    int m_iWorldID = 0;
    // Building or unit id to the kind its level counts for.
    std::unordered_map<int, MissionConditionType> dicBuildingMission;
    MissionData m_missionData;
    MissionSaveData m_missionSaveData;

    // Loads the table and the world's save, accepts what was unlocked, indexes the missions that
    // may progress, activates the batch and fills the building table. Event 208 at the end.
    void InitMissions(int worldId);

    // The single progress entry. Event 208 when the active batch holds a mission of that kind, once
    // a frame.
    void UpdateMissionProgress(MissionConditionType conditionType, int value);
    // Reports a building's or unit's new level for the kind it counts for; other ids do nothing.
    void BuildingUpgradeMission(int id, int value);

    // Id 0: a new claimed record, meaning "no mission required". Else the table's, or nothing with
    // a log line.
    std::shared_ptr<Mission> GetMission(int id) const;
    // GetMission, true when it found something.
    bool TryGetMission(int id, std::shared_ptr<Mission>& mission) const;
    // The active batch, chosen anew once the last one is claimed; nothing when every batch is
    // claimed or there are none (logged). Borrowed: valid until the next batch claim.
    BatchMission* GetBatchMission();
    // Starts the world's municipal missions that are not running yet and gives the track.
    const MunicipalTrack& GetMunicipalMission();

    void ModifyMissionState(int id, MissionState state);
    void UnlockMission(int id);  // to NotAccept, which accepts it at once
    void AcceptMission(int id);
    // Marks a mission finished; a toast when it belongs to the active batch (one per listing).
    void FinishMission(int id);
    // Claims a finished mission's reward × multiple; a claimed mission gives nothing again.
    void GetMissionRewards(int id, int multiple);
    // Claims the active batch's reward × multiple and activates the next batch.
    void GetBatchMissionRewards(int id, int multiple);
    // Marks the active batch finished once every one of its missions is claimed.
    void UpdateBatchMission();
    // Developer command: finishes every unclaimed mission of the active batch.
    void MissionGM();

    // Whether the store holds a mission save of a world: a text, and not the empty one that
    // ClearMission leaves.
    static bool HasSave(int worldId);
    // Empties the save of a world.
    void ClearMission(int worldId);
    // Writes the save to the preference store now (the store commits it at the frame's end).
    void SaveMissions();
    // Save texts written so far.
    std::uint64_t SaveWrites() const { return saveWrites_; }

    static bool IsSumType(MissionConditionType conditionType);
    // The missions panel shows the progress of these kinds as a count.
    static bool IsProgressType(MissionConditionType conditionType);
    // The missions panel offers a go button for these kinds.
    static bool IsHasMisssionGuide(MissionConditionType conditionType);
    static bool IsFocusOnType(MissionConditionType conditionType);

    // Event 110 [mission id], from a mission's go button: moves the camera to its place.
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
    void MissionTipGuide(int taskId);

    void Start() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    // Stops at the first failure, logged; the save is read only once the table is in place.
    void LoadMissions();
    bool LoadTable();
    bool InitCurWorldMission();
    void LoadSave();
    void InitSaveMissions();
    void RestoreFromSave();
    void UpdateLockMissionsStatus();
    void InitValue();
    void RefreshMissions(MissionConditionType kind, int value);
    bool IsNeedUpdateUI(MissionConditionType conditionType) const;
    void ListForProgress(const std::shared_ptr<Mission>& mission);
    void GetActualReward(int id, int rewardId, int rewardValue, ResourcesType rewardType);
    void MarkSaveChanged() { saveChanged_ = true; }
    void WritePendingSave();
    engine::Routine ShowFinishedToasts();

    // The progress index: for each kind, the missions that may progress; they never leave it.
    std::array<std::vector<std::shared_ptr<Mission>>, kMissionConditionTypeCount>
        conditionTypeCdDic;
    bool saveReady_ = false;             // the save was read or started fresh: it may be written
    bool saveChanged_ = false;           // changed since it was last written
    bool taskPanelRefreshSent_ = false;  // a report sent event 208 this frame
    std::uint64_t saveWrites_ = 0;
};
