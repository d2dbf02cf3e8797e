#pragma once

#include <string>

#include "data/enums.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"
#include "ui/icons.hpp"

// A row of a resource amount: the resource's icon and a text.
class ResItemUI : public engine::Cloneable<ResItemUI> {
  public:
    engine::Ref<Icons> icons;
    engine::Ref<engine::Text> tipText;

    template <class V>
    void Fields(V& v) {
        v("icons", icons);
        v("tipText", tipText);
    }
    static void RegisterType();

    void ShowResItem(ResourcesType type, const std::string& text);
};
