/*
 * Fills the component registry in one call, starting with the engine's own components and going on
 * to the framework's types. Most framework types bring their own static RegisterType.
 */
#include "framework/media_types.hpp"

#include "engine/builtin_components.hpp"
#include "engine/scene_loader.hpp"
#include "framework/audio_manager.hpp"
#include "framework/effect_components.hpp"
#include "framework/effect_manager.hpp"
#include "framework/resources_load_manager.hpp"
#include "framework/scene_display/check_view.hpp"
#include "framework/scene_display/depth_camera.hpp"
#include "framework/scene_display/exhibition_manager.hpp"
#include "framework/scene_display/limit_object_show.hpp"
#include "framework/scene_display/mesh_combine_bake.hpp"
#include "framework/scene_display/objects_classify.hpp"
#include "framework/ui_effect.hpp"

void RegisterMediaTypes() {
    engine::RegisterEngineComponents();
    // These two types are registered here with the key spelled out as a string, so renaming the
    // class does not change the name that scene content has to use.
    engine::ComponentRegistry::Register<ResourcesLoadManager>("ResourcesLoadManager");
    engine::ComponentRegistry::Register<FlyCoin>("FlyCoin");
    AudioManager::RegisterType();
    EffectManager::RegisterType();
    UIEffect::RegisterType();
    SnowParticleSystem::RegisterType();
    RewindParticlesSystem::RegisterType();
    ObjectsClassify::RegisterType();
    LimitObjectShow::RegisterType();
    ExhibitionManager::RegisterType();
    CheckView::RegisterType();
    DepthCamera::RegisterType();
    MeshCombineBake::RegisterType();
}
