/*
 * Swaps a venue's level model and plays the level-up that follows. UpgradeScene empties the
 * holders, instantiates the current world's model under the holder of the new level and, outside
 * initialisation, hands the model's leaves to ScaleBuild. That routine copies the scale of a
 * shared animated object onto the leaves frame by frame, then offers an interstitial. Destroyed
 * objects can still be found in the hierarchy for a while, so the helpers pass over whatever is
 * being destroyed. GetActorPath stands apart and only reads the waypoint transforms.
 */
#include "buildings/scene_build_base.hpp"

#include <cstddef>

#include "buildings/show_tween.hpp"
#include "engine/engine.hpp"
#include "engine/prefab.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/effect_manager.hpp"
#include "framework/game_util.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_load_manager.hpp"
#include "game/ad_gate.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"

namespace {

constexpr const char* kMissing = "null";
constexpr float kScaleSeconds = 1;
constexpr float kOfferDelaySeconds = 1;
constexpr std::size_t kParticleEvery = 3;  // leaves 0, 3, 6, ... get the level-up particles

// World 2 and the name "Hall_3" give "Model/World2_Scenes/Hall_3".
std::string LevelModelPath(const std::string& name) {
    const int world = WorldContext::StoredWorld();
    return "Model/World" + std::to_string(world) + "_Scenes/" + name;
}

bool IsMissing(const engine::Ref<engine::GameObject>& object) {
    return !object || object->IsDestroying();
}

// The first child that is not already on its way out.
engine::GameObject* LiveFirstChild(engine::Transform& holder) {
    for (int i = 0; i < holder.childCount(); ++i) {
        engine::GameObject& child = holder.GetChild(i)->gameObject();
        if (!child.IsDestroying()) return &child;
    }
    return nullptr;
}

// Only childless transforms are scaled: scaling a parent as well would multiply the effect on its
// children.
std::vector<engine::Ref<engine::Transform>> LiveLeaves(engine::Transform& holder) {
    std::vector<engine::Transform*> all;
    GameUtil::GetAllChild(all, holder, false);
    std::vector<engine::Ref<engine::Transform>> leaves;
    for (engine::Transform* t : all)
        if (t->childCount() == 0 && !t->gameObject().IsDestroying()) leaves.emplace_back(t);
    return leaves;
}

// The shared level-up object whose scale the level-up follows, when the scene has one.
engine::Ref<engine::Transform> LevelUpReference() {
    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    engine::GameObject* shared = registry ? registry->buildUpgreateObj.get() : nullptr;
    if (!shared) {
        Log::Warn("SceneBuildBase::ScaleBuild: the scene has no shared level-up object");
        return nullptr;
    }
    // Restarts the shared animation with no wait; ScaleBuild then reads the scale it produces.
    // Without a tween the object is still returned, and its scale is used as it stands.
    if (ShowTween* show = shared->GetComponent<ShowTween>())
        show->ShowAnimation(0);
    else
        Log::Warn("SceneBuildBase::ScaleBuild: " + shared->name() + " has no show tween");
    return &shared->transform();
}

}  // namespace

void SceneBuildBase::UpgradeScene(int level, bool isInit) {
    // Recorded even when the venue has no holder for the level. In that case the return below
    // leaves the present model showing: with 3 holders, level 4 changes nothing in the scene.
    scnenCurLevel = level;
    if (static_cast<int>(scenes.size()) < level) return;
    for (const auto& holder : scenes) {
        if (IsMissing(holder)) {
            Log::Debug(kMissing);
            continue;
        }
        holder->SetActive(false);
        // Removes one live child per holder, so a holder is expected to carry just its level
        // model.
        if (engine::GameObject* model = LiveFirstChild(holder->transform())) engine::Destroy(model);
    }
    const int index = level - 1;
    // The size check above already bounds index from above. Level 0 gives -1: every holder has
    // been hidden by now and none is shown.
    if (index < 0 || IsMissing(scenes[index])) {
        Log::Debug(kMissing);
        return;
    }
    engine::GameObject& holder = *scenes[index];
    holder.SetActive(true);
    const std::string path =
        LevelModelPath(index < static_cast<int>(scenesName.size()) ? scenesName[index] : "");
    const engine::Prefab model = ResourcesLoadManager::Instance().GetWorldModeGameobjet(path);
    if (!model || !model.Instantiate(&holder.transform()))
        Log::Warn("SceneBuildBase::UpgradeScene: " + gameObject().name() + " has no level model " +
                  path);
    if (!isInit) {
        std::vector<engine::Ref<engine::Transform>> leaves = LiveLeaves(holder.transform());
        EffectManager& effects = EffectManager::Instance();
        // Seven leaves give three bursts, at leaves 0, 3 and 6. This loop has to come before the
        // move below, which hands the list to the routine.
        for (std::size_t i = 0; i < leaves.size(); i += kParticleEvery)
            effects.GetLevelUpExp(leaves[i]->position());
        StartCoroutine(ScaleBuild(std::move(leaves)));
    }
    engine::Resources::ClearCache();
}

std::vector<engine::Vector3> SceneBuildBase::GetActorPath(int index) const {
    std::vector<engine::Vector3> points;
    // A slot that exists but holds no transform counts as a missing path. A path without children
    // returns an empty list too, but without the error line.
    if (index < 0 || index >= static_cast<int>(actorPath.size()) || !actorPath[index]) {
        Log::Error("没有这条路! index:" + std::to_string(index));
        return points;
    }
    const engine::Transform& path = *actorPath[index];
    for (int i = 0; i < path.childCount(); ++i)
        points.push_back(path.GetChild(i)->position());
    return points;
}

// The list is taken by value so that the coroutine frame owns it across the waits.
engine::Routine SceneBuildBase::ScaleBuild(std::vector<engine::Ref<engine::Transform>> leaves) {
    const engine::Ref<engine::Transform> reference = LevelUpReference();
    co_await engine::NextFrame{};
    std::vector<engine::Vector3> recorded;
    recorded.reserve(leaves.size());
    // The scales are recorded once, before the first change, and each frame multiplies these and
    // not the current ones, so the swell does not compound: a recorded 2 with a swell of 1.2 gives
    // 2.4 however many frames pass.
    for (const auto& leaf : leaves)
        recorded.push_back(leaf ? leaf->localScale() : engine::Vector3::One());
    float remaining = kScaleSeconds;
    do {
        remaining -= engine::Time::deltaTime();
        const engine::Vector3 swell = reference ? reference->localScale() : engine::Vector3::One();
        // A leaf may be destroyed during the second, for instance by another upgrade, so each Ref
        // is tested every frame. Without a reference the swell is one and the leaves keep their
        // recorded scale.
        for (std::size_t i = 0; i < leaves.size(); ++i)
            if (engine::Transform* leaf = leaves[i].get())
                leaf->set_localScale(
                    {swell.x * recorded[i].x, swell.y * recorded[i].y, recorded[i].z});
        co_await engine::NextFrame{};
    } while (remaining > 0);
    co_await engine::WaitForSeconds{kOfferDelaySeconds};
    if (World* world = World::Current())
        world->ads().TryShowInsertAd("upgrade_scene", InterstitialType::inter_upgradebuilding);
    else
        Log::Warn("SceneBuildBase::ScaleBuild: no game controller to offer the interstitial");
}

void SceneBuildBase::RegisterType() {
    engine::ComponentRegistry::Register<SceneBuildBase>("SceneBuildBase");
}
