#pragma once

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
