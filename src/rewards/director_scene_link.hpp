#pragma once

#include "progression/director_world.hpp"

// The managers' view of the world scene: the building model's unlocks and levels, the manager
// posts under the manager root and the HUD's manager panel.
class DirectorSceneLink : public DirectorWorld {
  public:
    bool IsBuildingUnlocked(int buildingId) const override;
    int BuildingLevel(int buildingId) const override;
    void SetUpPosts() override;
    void ShowDirector(const Director& director) override;
    void UpdataDirectorUI(const Director& director) override;
    void ShowRedNode() override;
    void ShowPointArrows(int id) override;
    std::vector<engine::Ref<engine::Transform>> GetDirectorsUI(int build) override;
};
