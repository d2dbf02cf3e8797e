// The cemetery's grass texture by building level.

#include "venues/disposal/cemetery_upgrade.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "game/world.hpp"

namespace {

// Puts the grass texture of a building level onto two stored materials and onto the renderers' own
// copies of them, in one world only.
constexpr int kGrassWorld = 2;

}  // namespace

void CemeteryUpgrade::RegisterType() {
    engine::ComponentRegistry::Register<CemeteryUpgrade>("CemeteryUpgrade");
}

void CemeteryUpgrade::Upgrade(int level) {
    if (WorldContext::CurrentWorld() != kGrassWorld) return;
    // Building level 1 arrives here as 0; with three textures, 0 to 2 pass and 3 is logged as
    // level 4.
    if (level < 0 || level >= static_cast<int>(grassTexture.size())) {
        Log::Error("CemeteryUpgrade on " + gameObject().name() + ": no grass texture for level " +
                   std::to_string(level + 1));
        return;
    }
    const std::string& texture = grassTexture[static_cast<std::size_t>(level)];
    grassLockMaterial.SetTexture(kTextureProperty, texture);
    grassMaterial.SetTexture(kTextureProperty, texture);
    // Renderers that are gone are skipped, and materials with other names keep their texture.
    for (const auto& ref : grassRenderers)
        if (engine::Renderer* grass = ref.get())
            for (engine::Material& material : grass->materials)
                if (material.name == grassMaterial.name || material.name == grassLockMaterial.name)
                    material.SetTexture(kTextureProperty, texture);
}
