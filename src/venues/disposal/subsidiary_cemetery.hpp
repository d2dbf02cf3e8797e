#pragma once

#include "buildings/scene_build_base.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"

// The second cemetery. So far only its place among the venues of a world scene, its open flag and
// its set-up, which only counts its calls.
class SubsidiaryCemetery : public engine::Cloneable<SubsidiaryCemetery, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }
    // The stored "subsidiaryCemetery_unlock" is 1.
    static bool IsUnlock() {
        return engine::PreferenceStore::Current().GetInt(PrefKeys::SubsidiaryCemeteryUnlock) == 1;
    }
};
