#include "ui/capacity_text.hpp"

#include <cstdio>

#include "engine/scene_loader.hpp"

void CapacityText::SetCapacityText(int use, int max, BuildType type) {
    const auto index = static_cast<std::size_t>(type);
    engine::Text* label = index < labels.size() ? labels[index].get() : nullptr;
    if (!label) return;
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d", use, max);
    label->set_text(text);
    label->set_color(use >= max ? engine::Color{1, 0, 0, 1} : engine::Color::White());
}

void CapacityText::RegisterType() {
    engine::ComponentRegistry::Register<CapacityText>("CapacityText");
}
