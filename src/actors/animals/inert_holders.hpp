#pragma once

#include <vector>

#include "actors/npc_path.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/particle_system.hpp"

// Holders of authored scene content that do nothing while the game runs.

class Fish : public engine::Cloneable<Fish> {
  public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystem;

    template <class V>
    void Fields(V& v) {
        v("particleSystem", particleSystem);
    }
};

class BlackHouse : public engine::Cloneable<BlackHouse> {
  public:
    std::vector<NPCPath> paths;

    template <class V>
    void Fields(V& v) {
        v("paths", paths);
    }
};

class GJ : public engine::Cloneable<GJ> {};

// For scene authoring: turns child i about the vertical axis to r1 + r2 × i degrees, with r1
// and r2 drawn once in [0, 360].
class TreesRotation : public engine::Cloneable<TreesRotation> {
  public:
    void RotateTrees();
};
