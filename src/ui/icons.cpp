#include "ui/icons.hpp"

#include "engine/scene_loader.hpp"

void Icons::RegisterType() {
    engine::ComponentRegistry::Register<Icons>("Icons");
}

void Icons::ShowIcon(ResourcesType type) {
    for (const ResourcesIcon& icon : resourcesIcons)
        if (engine::GameObject* o = icon.iconObj.get()) o->SetActive(icon.resourcesType == type);
}
