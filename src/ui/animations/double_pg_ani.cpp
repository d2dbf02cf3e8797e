/*
 * Places a particle effect on the straight line between two transforms: from x 0 to 200, 0.25
 * gives 50.
 */
#include "ui/animations/double_pg_ani.hpp"

#include <algorithm>

#include "engine/scene_loader.hpp"

void DoublePgAni::progress_Fx(float num) {
    if (!start || !end || !progressFx) return;
    num = std::clamp(num, 0.0f, 1.0f);
    engine::Vector3 from = start->position();
    progressFx->transform().set_position(from + (end->position() - from) * num);
    // Stopped first, since Play alone need not restart a running effect.
    progressFx->Stop();
    progressFx->Play();
}

void DoublePgAni::RegisterType() {
    engine::ComponentRegistry::Register<DoublePgAni>("DoublePgAni");
}
