#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// The head pop-up of doubled or VIP income: the x2 picture or an "x" + number text rises and
// fades, and the badge goes back to the HUD's pool `addX2Pool` 3 s later.
class X2HeadAni : public engine::Cloneable<X2HeadAni> {
  public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> text;

    template <class V>
    void Fields(V& v) {
        v("img", img);
        v("text", text);
    }

    void Anishowimg();
    void Anishowtext(float number);
    void FlyTo(engine::Graphic& graphic, engine::Color c);

    // "x" and the shortest decimal text of the number: 2 gives "x2", 1.5 gives "x1.5".
    static std::string MultipleText(float number);

    static void RegisterType();
};
