#pragma once

// The mission save of one world: a state (and a progress) per batch and per mission, kept as one
// compact JSON text in the preference store.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "data/progress_records.hpp"
#include "engine/json.hpp"
#include "progression/mission_state.hpp"

struct MissionSave {
    MissionState m_missionState = MissionState::NotUnLock;  // not in the JSON
    int missionID = 0;                                      // a batch id among the batch entries
    int progressValue = 0;                                  // always 0 for a batch
    std::string missionStateStr;

    MissionSave() = default;
    MissionSave(int id, int progress, MissionState state)
        : m_missionState(state), missionID(id), progressValue(progress) {}
    void SaveMission(int id, int progress, MissionState state) {
        missionID = id;
        progressValue = progress;
        m_missionState = state;
    }

    template <class V>
    void Fields(V& v) {
        if constexpr (std::is_same_v<V, engine::json::FieldWriter>)
            missionStateStr = MemberName(m_missionState);
        v("missionID", missionID);
        v("progressValue", progressValue);
        v("missionStateStr", missionStateStr);
    }
    void OnAfterRead() {
        if (auto state = MemberFromName<MissionState>(missionStateStr)) m_missionState = *state;
    }
};

class MissionSaveData : public JsonBase {
  public:
    // In the order the entries were read or added; the lookups below index into them.
    std::vector<MissionSave> batchMissionSaves;
    std::vector<MissionSave> missionSaves;

    template <class V>
    void Fields(V& v) {
        v("batchMissionSaves", batchMissionSaves);
        v("missionSaves", missionSaves);
    }

    // A save read from its text, or nothing with `error` saying why: the text does not parse, a
    // member has the wrong type or a state name is no state.
    static std::optional<MissionSaveData> FromText(std::string_view text, std::string& error);
    // The compact JSON text.
    std::string ToText();

    // Indexes the entries by id; of two entries with one id the later one is found.
    void Init() override;

    // The entry of that id, added with progress 0 and `state` when there is none. The reference
    // holds until the next entry is added.
    MissionSave& GetMissionSave(int id, MissionState state);
    MissionSave& GetBatchMissionSave(int id, MissionState state);
    void SaveMission(int id, int progressValue, MissionState state);
    void SaveBatchMission(int id, MissionState state);
    // No mission entry (batch entries do not count).
    bool IsEmpty() const { return idMissionSaveDic.empty(); }
    // Drops the mission entries; the batch entries stay.
    void ClearMissionData();

  private:
    static MissionSave& Entry(std::vector<MissionSave>& saves,
                              std::unordered_map<int, std::size_t>& index, int id,
                              MissionState state);

    std::unordered_map<int, std::size_t> idMissionSaveDic;
    std::unordered_map<int, std::size_t> batchMissionSaveDic;
};
