#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"

// The star-gain flight: a burst grows and pops, the star flies to its place on the bar and lights
// it up there.
class StarUIAni : public engine::Cloneable<StarUIAni> {
  public:
    engine::Ref<engine::Image> Star_W, Star_Y;
    engine::Ref<engine::GameObject> fx, Effect;
    engine::Ref<engine::Transform> StartTrans;  // its own transform, taken at start

    template <class V>
    void Fields(V& v) {
        v("Star_W", Star_W);
        v("Star_Y", Star_Y);
        v("fx", fx);
        v("Effect", Effect);
    }

    void Start() override;
    // Flies the star to `aimpos` and then shows `img` on `Starimg[index]`.
    void FXShow(engine::Transform& aimpos, const std::vector<engine::Ref<engine::Image>>& Starimg,
                int index, const engine::Sprite& img);

    static void RegisterType();

  private:
    void Land(const std::vector<engine::Ref<engine::Image>>& Starimg, int index,
              const engine::Sprite& img);
};
