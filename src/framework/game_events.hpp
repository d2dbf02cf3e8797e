#pragma once

#include <cstdint>
#include <string>

#include "engine/math.hpp"
#include "framework/callback.hpp"
#include "framework/game_event_key.hpp"

// The data of the events of the scene's event bus whose members are plain values, one struct per
// key; a key without data has none. The events that carry a game type are declared beside it.
namespace GameEvents {

struct BuildingUpgrade {
    static constexpr std::uint32_t kKey = GameEventKey::BuildingUpgrade;
    int buildingId = 0;
    bool free = false;  // the level-up costs nothing (its coins were paid another way)
};

struct SelectBuilding {
    static constexpr std::uint32_t kKey = GameEventKey::SelectBuilding;
    int buildingId = 0;
    int unitTag = 0;          // the unit to pre-select in the upgrade panel; 0 for none
    bool managerTab = false;  // the panel opens on the building's managers
};

// Points the camera at a venue.
struct UpdateCamera {
    static constexpr std::uint32_t kKey = GameEventKey::UpdateCamera;
    int buildingId = 0;    // of the venue
    int unitKey = 0;       // the building id for the whole venue, else a unit id
    int view = 0;          // -1 back view, 0 overview, 1 to 4 guided views, else a unit data id
    CallBack<> arrived{};  // runs when the camera arrives; may be empty
};

struct ChangeWorld {
    static constexpr std::uint32_t kKey = GameEventKey::ChangeWorld;
    int world = 0;
};

struct TaskPanelShowOpenBtn {
    static constexpr std::uint32_t kKey = GameEventKey::TaskPanelShowOpenBtn;
    bool shown = false;
};

// A mission's go button: the mission whose place the camera should show.
struct MissionGuide {
    static constexpr std::uint32_t kKey = GameEventKey::MissionGuide;
    int missionId = 0;
};

// A guide's look point once the camera has arrived.
struct TaskGoGuide {
    static constexpr std::uint32_t kKey = GameEventKey::TaskGoGuide;
    engine::Vector3 lookAt;
};

// Whether something of a building can be upgraded now: its marker in the scene follows it.
struct BuildingStatus {
    static constexpr std::uint32_t kKey = GameEventKey::BuildingStatus;
    int buildingId = 0;
    bool canUpgrade = false;
};

// The world a switch loads, for its loading tip.
struct SceneLoadTip {
    static constexpr std::uint32_t kKey = GameEventKey::SceneLoadTip;
    int world = 0;
};

struct HideUpgradePanel {
    static constexpr std::uint32_t kKey = GameEventKey::HideUpgradePanel;
    bool closes = false;  // the panel closes; false: it steps aside while a building levels up
};

// Arms the upgrade panel's guide: when the panel next opens on the building, it points at the
// building's level-up when the guide id is the building id, else at the unit item of that data id.
struct SetForceSelecteUnitUI {
    static constexpr std::uint32_t kKey = GameEventKey::SetForceSelecteUnitUI;
    int buildingId = 0;
    int guideId = 0;
};

// Selects a unit tab of the upgrade panel.
struct UpdateUnitUI {
    static constexpr std::uint32_t kKey = GameEventKey::UpdateUnitUI;
    int index = 0;  // the tab's place in the panel's list
};

// The daily login has closed or has nothing to show: the offline-revenue check may run. `from`
// is "DailyLogin" when the panel closed.
struct OnlineFocus {
    static constexpr std::uint32_t kKey = GameEventKey::OnlineFocus;
    std::string from;
};

}  // namespace GameEvents
