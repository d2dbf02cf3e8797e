/*
 * Binds a post to a manager, loads his figure and writes the effects of his level into the effect
 * table. Init must run first, because ShowDirector and Level depend on the `bound` flag it sets.
 * ShowDirector goes on to Effect only once the building is open and the level is at least 1. Start
 * works apart from this and turns the post's "Path" child into stroll paths.
 */
#include "rewards/director_post.hpp"

#include <algorithm>

#include "buildings/building_base.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/resources_load_manager.hpp"
#include "progression/director_manager.hpp"

void DirectorPost::RegisterType() {
    engine::ComponentRegistry::Register<DirectorPost>("DirectorPost");
}

int DirectorPost::Level() const {
    const DirectorManager* managers = DirectorManager::Existing();
    // 0 covers an unbound post and an absent manager root as well; callers read anything below 1
    // as not hired.
    return bound && managers ? managers->GetDiretorLevel(id) : 0;
}

void DirectorPost::Init(const Director& director) {
    directorData = director.directorData;
    id = directorData.id;
    bound = true;
    gameObject().set_name("DirectorPost_" + std::to_string(id));
    // A repeated Init reuses the figure made before instead of adding a second one.
    if (!directorModel) {
        const engine::Prefab figure =
            ResourcesLoadManager::Instance().GetGameobject(modelPath + directorData.modelName);
        if (engine::GameObject* model = figure.Instantiate(&transform())) {
            model->transform().set_localPosition({0, 0.25f, 0});
            model->transform().set_localRotation(engine::Quaternion::Identity());
            directorModel = model;
        } else {
            Log::Error("DirectorPost::Init-> no figure " + std::string(modelPath) +
                       directorData.modelName + " for manager " + std::to_string(id));
        }
    }
    if (director.IsUnlock() && BuildingBase::IsUnlock(directorData.actOn)) {
        ShowDirector();
    } else {
        if (engine::GameObject* model = directorModel.get()) model->SetActive(false);
        npcState = NPCState::Noting;
    }
    NPC::Awake();  // the figure's animator becomes the post's when it had none
}

void DirectorPost::ShowDirector() {
    if (!bound || !BuildingBase::IsUnlock(directorData.actOn)) return;
    if (Level() < 1) {
        Log::Error("DirectorPost::ShowDirector-> manager " + std::to_string(id) +
                   " is not hired; the post stays hidden");
        return;
    }
    if (engine::GameObject* model = directorModel.get()) model->SetActive(true);
    Effect();
    gameObject().set_layer(kTapLayer);
    npcState = NPCState::Idle;
}

void DirectorPost::Effect() const {
    const int level = Level();
    // Levels count from 1 and rows from 0: level 3 reads row 2, while level 0 or a level past the
    // table writes nothing.
    if (level < 1 || level > static_cast<int>(directorData.directorUpgradeData.size())) return;
    const DirectorUpgradeData& row =
        directorData.directorUpgradeData[static_cast<std::size_t>(level - 1)];
    // Effects and values pair up by index and the shorter list decides: three effects with two
    // values write two.
    const std::size_t n = std::min(row.effect.size(), row.effectValues.size());
    for (std::size_t i = 0; i < n; ++i)
        DirectorManager::DirectorEffect(row.effect[i],
                                        DirecotEffectData::FromTenThousandths(row.effectValues[i]));
}

void DirectorPost::Start() {
    NPC::Start();
    TakeStrollPaths();
}

void DirectorPost::TakeStrollPaths() {
    engine::Transform* own = transform().Find("Path");
    if (!own) return;
    const DirectorManager* managers = DirectorManager::Existing();
    // Under the managers' shared "Path" the stops no longer follow the post's own transform when
    // it moves.
    if (engine::Transform* shared = managers ? managers->transform().Find("Path") : nullptr)
        own->SetParent(shared, true);
    for (int i = 0; i < own->childCount(); ++i) {
        engine::Transform* stop = own->GetChild(i);
        NPCPath path;
        // A childless stop is a path of one point; otherwise its children form the path in order
        // and the stop itself is left out.
        if (stop->childCount() == 0) {
            path.pathList.emplace_back(stop);
        } else {
            for (int k = 0; k < stop->childCount(); ++k)
                path.pathList.emplace_back(stop->GetChild(k));
        }
        strollPath.push_back(std::move(path));
    }
}
