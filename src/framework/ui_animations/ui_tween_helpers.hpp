/*
 * Builds a tween that reads and writes only the alpha of a graphic, through a reference that is
 * tested at each step in case the graphic is gone.
 */
#pragma once

#include "engine/tween/tweens.hpp"
#include "engine/ui/graphic.hpp"

// Fades a graphic's alpha, keeping its colour.
inline engine::Tween& FadeAlpha(engine::Graphic& graphic, float to, float duration) {
    engine::Ref<engine::Graphic> target(&graphic);
    return engine::tweens::To([target] { return target ? target->color().a : 0.0f; },
                              [target](const float& a) {
                                  if (!target) return;
                                  // Reading the colour afresh preserves red, green and blue
                                  // changes made during the fade.
                                  engine::Color c = target->color();
                                  c.a = a;
                                  target->set_color(c);
                              },
                              to, duration)
        .SetTarget(&graphic);
}
