#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math.hpp"

namespace engine {

// The colour that stands for a picture or a material that has no look of its own: the same name
// always gives the same clear, mid-bright colour, and different names mostly differ.
Color ColorFromName(std::string_view name);

struct Material;

// The base colours of materials by name, read from the resource "Materials/palette"
// ({"materials": [{"name": ..., "color": {...}}]}): the look that content gives a material name.
class MaterialPalette {
  public:
    // Reads the palette resource; a missing or broken one leaves every name to its own colour.
    static MaterialPalette Load();

    // The colour a face of the material is drawn in: a colour of its own (anything but the
    // default white) stands; a white one takes the palette's colour for its name, or the colour
    // of the name itself when the palette lacks it, so that it stays visible.
    Color FaceColor(const Material& material) const;

  private:
    std::unordered_map<std::string, Color> colors_;
};

}  // namespace engine
