#include "ui/ui_animation.hpp"

#include "engine/scene_loader.hpp"

void UIAnimation::RegisterType() {
    engine::ComponentRegistry::Register<UIAnimation>("UIAnimation");
}
