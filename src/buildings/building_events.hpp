#pragma once

#include <cstdint>
#include <vector>

#include "buildings/building_view_models.hpp"
#include "buildings/cost_status.hpp"
#include "engine/object.hpp"
#include "framework/callback.hpp"
#include "framework/game_event_key.hpp"

class RestorePoint;

// The data of the events of the scene's event bus that carry the buildings' types (the others
// are in framework/game_events.hpp).
namespace GameEvents {

struct UnitUpgrade {
    static constexpr std::uint32_t kKey = GameEventKey::UnitUpgrade;
    int dataId = 0;
    CostStatus cost = CostStatus::Upgrade;
};

// Opens the upgrade panel on a building, or shows it again.
struct ShowUpgradePanel {
    static constexpr std::uint32_t kKey = GameEventKey::ShowUpgradePanel;
    BuildingViewModle building;
    std::vector<UnitViewModle> units;
    CallBack<> shown{};       // runs when the panel has slid in; may be empty
    bool managerTab = false;  // the panel opens on the building's managers
};

// Refreshes the open upgrade panel.
struct UpdateUpgradePanel {
    static constexpr std::uint32_t kKey = GameEventKey::UpdateUpgradePanel;
    BuildingViewModle building;
    std::vector<UnitViewModle> units;
};

// A tap on a repair point.
struct ShowRepairPanel {
    static constexpr std::uint32_t kKey = GameEventKey::ShowRepairPanel;
    engine::Ref<RestorePoint> point;
};

}  // namespace GameEvents
