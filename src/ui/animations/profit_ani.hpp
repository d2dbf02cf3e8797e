#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"

// The floating income number of the HUD: rises, fades in and out, shrinks, and goes back to the
// HUD's pool of income texts.
class ProfitAni : public engine::Cloneable<ProfitAni> {
  public:
    engine::Ref<engine::Text> text;  // its first child's text when not set

    template <class V>
    void Fields(V& v) {
        v("text", text);
    }

    void Anishow();
    void FlyTo(engine::Graphic& graphic, engine::Color c);

    static void RegisterType();
};
