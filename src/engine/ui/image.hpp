#pragma once

#include <string>

#include "engine/ui/graphic.hpp"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture in a rect. With the Filled type only `fillAmount` (0..1) of it shows, growing from
// `fillOrigin` (an edge or corner, by method) in the direction `fillClockwise` for radial fills.
class Image : public Cloneable<Image, Graphic> {
  public:
    std::string sprite;  // the sprite's resource name; empty for a plain colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float value) { fillAmount_ = mathf::Clamp01(value); }

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("color", color_);
        v("raycastTarget", raycastTarget_);
        v("imageType", type);  // "type" names the component in content
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        v("fillAmount", fillAmount_);
        v("fillClockwise", fillClockwise);
    }

  private:
    float fillAmount_ = 1;
};

}  // namespace engine
