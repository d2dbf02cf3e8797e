#pragma once

#include <functional>
#include <optional>

#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "framework/callback.hpp"

// Where a venue's camera views are measured from: its camera point, else the venue itself.
inline engine::Vector3 CameraPoint(const engine::Ref<engine::Transform>& point,
                                   const engine::Transform& venue) {
    return point ? point->position() : venue.position();
}

// Where the camera of a venue of rooms in a row looks, as offsets.
struct RoomRowViews {
    engine::Vector3 venue;       // the overview, from the camera point
    engine::Vector3 venueGuide;  // the overview's guide, from the camera point
    engine::Vector3 room;        // a room's view, from its object
    engine::Vector3 roomGuide;   // a room's guide, from its object
};

// The rows a venue of rooms in a row (the farewell rooms, the furnaces, the columbarium) starts its
// camera table with: back to the last view; the venue's overview, with its guide; the room a
// NextUnlock or MaxLevel view of the room unit shows, with its guide; and the room of a unit data
// id. Each view that looks somewhere is kept as the venue's last view.
struct RoomRowCamera {
    int buildingId = 0;
    int roomUnit = 0;
    RoomRowViews views;
    engine::Vector3 look;                               // the venue's camera point
    std::function<const engine::Transform*(int)> room;  // the object of a room's data id, or null
    engine::Vector3& lastTarget;                        // the venue's last view

    // Starts the answer with no target at size 13, then answers a request of these rows as
    // TryGetCameraPosition does; nothing for any other request, which the venue's own rows take.
    std::optional<bool> Answer(int unitKey, int dataid, engine::Vector3& target, float& size,
                               CallBack<>& finish) const;
    // Looks at `at` and keeps it as the last view; true.
    bool LookAt(engine::Vector3 at, engine::Vector3& target) const;
    // The answer to a data id no row knows: false, with an error line naming it.
    static bool NoView(int dataid);
};
