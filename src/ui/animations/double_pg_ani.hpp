#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/particle_system.hpp"
#include "engine/transform.hpp"

// A spark that follows a progress bar between its two ends.
class DoublePgAni : public engine::Cloneable<DoublePgAni> {
  public:
    engine::Ref<engine::Transform> start, end;
    engine::Ref<engine::ParticleSystem> progressFx;

    template <class V>
    void Fields(V& v) {
        v("start", start);
        v("end", end);
        v("progressFx", progressFx);
    }

    // Puts the spark at the bar's progress `num` (clamped to 0..1) and replays it.
    void progress_Fx(float num);

    static void RegisterType();
};
