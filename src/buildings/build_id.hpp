#pragma once

#include <vector>

#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

// One upgradable unit's scene object and the id it stands for; venues keep a list of them to find
// the scene object of a unit data id.
struct BuildId {
    engine::Ref<engine::Transform> build;
    int unitId = 0;

    template <class V>
    void Fields(V& v) {
        v("build", build);
        v("unitId", unitId);
    }
};

// The scene object of the entry of `entries` whose unit id is `unitId`; null when none is set.
inline const engine::Transform* FindBuild(const std::vector<BuildId>& entries, int unitId) {
    for (const BuildId& entry : entries)
        if (entry.unitId == unitId && entry.build) return entry.build.get();
    return nullptr;
}

// Where the upgrade effect of `unitId` shows: the position of its entry of `points`, true; else
// (0, 0, 0), false.
inline bool UpgradeFxPosition(const std::vector<BuildId>& points, int unitId,
                              engine::Vector3& position) {
    const engine::Transform* point = FindBuild(points, unitId);
    position = point ? point->position() : engine::Vector3{};
    return point != nullptr;
}

// Where the upgrade tip of item `unitId` shows: in the entries of `entries` with that id, in order,
// the first child of the entry's object whose own first child shows; else false.
inline bool ItemTipPosition(const std::vector<BuildId>& entries, int unitId,
                            engine::Vector3& position) {
    for (const BuildId& entry : entries) {
        const engine::Transform* place = entry.unitId == unitId ? entry.build.get() : nullptr;
        for (int i = 0; place && i < place->childCount(); ++i) {
            const engine::Transform* child = place->GetChild(i);
            if (child->childCount() > 0 && child->GetChild(0)->gameObject().activeInHierarchy()) {
                position = child->position();
                return true;
            }
        }
    }
    return false;
}
