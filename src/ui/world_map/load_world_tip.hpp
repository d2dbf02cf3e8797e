#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// The loading tip of a world switch: its background shows the target world's picture. Its text
// is scene content.
class LoadWorldTip : public engine::Cloneable<LoadWorldTip> {
  public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> loadText;
    std::vector<engine::Sprite> worldIcons;  // by world id - 1

    template <class V>
    void Fields(V& v) {
        v("bgImage", bgImage);
        v("loadText", loadText);
        v("worldIcons", worldIcons);
    }
    static void RegisterType();

    // Puts the picture of `worldId` in the background; a world without a picture leaves it.
    void ShowLoad(int worldId);
};
