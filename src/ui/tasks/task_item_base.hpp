#pragma once

#include <string>

#include "data/enums.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/transform.hpp"
#include "progression/mission_state.hpp"

// What the missions panel's two row kinds share: the mission (or batch) id shown, its state, and
// whether the row takes taps and its claim button is live.
class TaskItemBase : public engine::Component {
  public:
    bool IsEnable = true;  // the row accepts taps
    MissionState CurState() const { return m_curState; }

    virtual void InitValue(int taskID, const std::string& taskDesc, int rewardValue,
                           const std::string& taskCondition, MissionState state,
                           ResourcesType rewardType) {
        (void)taskID, (void)taskDesc, (void)rewardValue, (void)taskCondition, (void)state,
            (void)rewardType;
    }
    virtual void UpdateTask(const std::string& progressStr, float progress,
                            MissionState missionState, bool isTaksGuide) {
        (void)progressStr, (void)progress, (void)isTaksGuide;
        m_curState = missionState;
    }
    // Where the guide hand points at the row.
    virtual engine::Vector3 GetPosition() const { return transform().position(); }

  protected:
    MissionState m_curState = MissionState::NotUnLock;
    int m_iTaskID = 0;
    bool m_iBtnStatus = false;  // the claim button is live
};
