#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/material.hpp"
#include "engine/object.hpp"
#include "engine/renderer.hpp"

// The grass of the cemetery's ground, which grows greener with the building level in world 2.
// Sits beside the cemetery, which passes it every level it shows. Materials are values, so the
// texture goes onto the two material records and onto every material of the grass renderers that
// bears the name of one of them.
class CemeteryUpgrade : public engine::Cloneable<CemeteryUpgrade> {
  public:
    static constexpr const char* kTextureProperty = "_DiffuseTex";

    engine::Material grassLockMaterial;  // the grass of closed plots
    engine::Material grassMaterial;
    std::vector<std::string> grassTexture;                      // entry k: building level k + 1
    std::vector<engine::Ref<engine::Renderer>> grassRenderers;  // what draws the two materials

    template <class V>
    void Fields(V& v) {
        v("grassLockMaterial", grassLockMaterial);
        v("grassMaterial", grassMaterial);
        v("grassTexture", grassTexture);
        v("grassRenderers", grassRenderers);
    }
    static void RegisterType();

    // In world 2 the grass takes texture `grassTexture`[level] (level from 0); a level past the
    // textures is logged and changes nothing. Other worlds keep their grass.
    void Upgrade(int level);
};
