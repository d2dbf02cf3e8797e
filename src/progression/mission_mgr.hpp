#pragma once

#include <optional>

#include "framework/singleton.hpp"

// A batch of missions. So far only its id.
struct BatchMission {
    int id = 0;
};

// The missions of the running world. So far only the active batch, which its owner sets.
class MissionMgr : public Singleton<MissionMgr> {
  public:
    std::optional<BatchMission> activeBatch;

    // The active batch, or nothing when there is none.
    const BatchMission* GetBatchMission() const { return activeBatch ? &*activeBatch : nullptr; }
};
