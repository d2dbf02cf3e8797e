/*
 * Each click logs one warning built from the `panel` text, changing nothing else.
 */
#include "ui/panel_not_built.hpp"

#include "engine/scene_loader.hpp"
#include "framework/log.hpp"

void PanelNotBuilt::Click() {
    Log::Warn(panel + " is not built yet");
}

void PanelNotBuilt::RegisterType() {
    engine::ComponentRegistry::Register<PanelNotBuilt>("PanelNotBuilt");
}
