/*
 * Fills one row with a resource's icon and a ready-made text; either part may be absent without
 * stopping the other.
 */
#include "ui/res_item_ui.hpp"

#include "engine/scene_loader.hpp"

void ResItemUI::RegisterType() {
    engine::ComponentRegistry::Register<ResItemUI>("ResItemUI");
}

void ResItemUI::ShowResItem(ResourcesType type, const std::string& text) {
    if (Icons* set = icons.get()) set->ShowIcon(type);
    if (engine::Text* label = tipText.get()) label->set_text(text);
}
