#pragma once

#include <string>
#include <vector>

#include "data/enums.hpp"
#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"

// Content names a resource type by its number.
inline void ReadValue(const engine::json::Json& j, ResourcesType& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}

// One icon of an icon set: the object shown for a resource type.
struct ResourcesIcon {
    ResourcesType resourcesType = ResourcesType::None;
    engine::Ref<engine::GameObject> iconObj;

    template <class V>
    void Fields(V& v) {
        v("resourcesType", resourcesType);
        v("iconObj", iconObj);
    }
};

// A set of icons of which one shows at a time.
class Icons : public engine::Cloneable<Icons> {
  public:
    std::vector<ResourcesIcon> resourcesIcons;

    template <class V>
    void Fields(V& v) {
        v("resourcesIcons", resourcesIcons);
    }
    static void RegisterType();

    // Shows the icon of `type` and hides the others; with no icon of `type` all are hidden.
    void ShowIcon(ResourcesType type);
};
