#pragma once

#include <vector>

#include "engine/object.hpp"
#include "engine/transform.hpp"

class Director;

// What the managers ask of the world scene above them: the building model's unlocks and levels,
// the manager posts in the scene and the manager panel. The manager root holds the live one from
// its start-of-world set-up on; without one no building counts as open, no post exists and no
// panel is drawn.
class DirectorWorld {
  public:
    virtual ~DirectorWorld() = default;

    virtual bool IsBuildingUnlocked(int buildingId) const = 0;
    // The building's level; 0 or less when it has none.
    virtual int BuildingLevel(int buildingId) const = 0;

    // Sets up the posts of the scene for the managers that now exist.
    virtual void SetUpPosts() = 0;
    // Shows the post of `director`, when the scene has one: his figure and his level's effects.
    virtual void ShowDirector(const Director& director) = 0;

    // The manager panel: redraws the card of `director`, recomputes the HUD badge, places the
    // pointer arrows (-1: at the first manager who can be hired or upgraded).
    virtual void UpdataDirectorUI(const Director& director) = 0;
    virtual void ShowRedNode() = 0;
    virtual void ShowPointArrows(int id) = 0;
    // The cards of a building's block, lent to the upgrade panel in display order; none when the
    // building has no block.
    virtual std::vector<engine::Ref<engine::Transform>> GetDirectorsUI(int build) = 0;
};
