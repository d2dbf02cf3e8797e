/*
 * Files the authored hint and effect items by building and shows them on request. Start must run
 * first: it hides the items, sorts them and sets up the effect pool, and a lookup before it finds
 * nothing. Hints are the scene objects themselves, moved and switched on, while effects come from
 * a pool and take the angles and scale noted for their unit.
 */
#include "buildings/upgrade_tips.hpp"

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"
#include "framework/object_pool_manager.hpp"

void UpgradeTipItem::RegisterType() {
    engine::ComponentRegistry::Register<UpgradeTipItem>("UpgradeTipItem");
}

void UpgradeTips::RegisterType() {
    engine::ComponentRegistry::Register<UpgradeTips>("UpgradeTips");
}

void UpgradeTips::Start() {
    for (const engine::Ref<UpgradeTipItem>& ref : upgradeTipItems) {
        UpgradeTipItem* item = ref.get();
        if (!item) continue;
        item->gameObject().SetActive(false);
        buildingTipDic[item->buildingType].push_back(ref);
    }
    for (const engine::Ref<UpgradeTipItem>& ref : upgradeFxItems) {
        UpgradeTipItem* item = ref.get();
        if (!item) continue;
        item->gameObject().SetActive(false);
        buildingUpgradeFxDic[item->buildingType].push_back(ref);
        const engine::Transform& t = item->transform();
        // Noted per unit because the pool has a single template, the first effect item, whose own
        // angles and scale need not suit the other units.
        fxRotatesDic[item->buildingType][item->focusOnUnitId] = t.localEulerAngles();
        fxScaleDic[item->buildingType][item->focusOnUnitId] = t.localScale();
    }
    // Without a first effect item there is no template and so no pool; the hints filed above work
    // all the same.
    if (upgradeFxItems.empty() || !upgradeFxItems.front()) return;
    ObjectPool* pool = ObjectPoolManager::Instance().CreateObjectPool(FX_POOL_NAME);
    if (!pool) {
        Log::Error(std::string("UpgradeTips::Start: pool ") + FX_POOL_NAME +
                   " exists with another type");
        return;
    }
    pool->SetTemplate(&upgradeFxItems.front()->gameObject());
    pool->ResetMaxCount(kFxPoolMaxCount);
}

UpgradeTipItem* UpgradeTips::Find(
    const std::map<BuildingType, std::vector<engine::Ref<UpgradeTipItem>>>& items,
    BuildingType building, int unitId) {
    auto it = items.find(building);
    if (it == items.end()) return nullptr;
    for (const engine::Ref<UpgradeTipItem>& ref : it->second)
        if (UpgradeTipItem* item = ref.get(); item && item->focusOnUnitId == unitId) return item;
    return nullptr;
}

void UpgradeTips::ShowUpgradeFx(BuildingType building, int unitId, engine::Vector3 tipPostion) {
    Instance().PlayUpgradeFx(building, unitId, tipPostion);
}

void UpgradeTips::PlayUpgradeFx(BuildingType building, int unitId, engine::Vector3 position) {
    const UpgradeTipItem* item = Find(buildingUpgradeFxDic, building, unitId);
    if (!item) return;
    engine::GameObject* fx = ObjectPoolManager::Instance().GetGameObject(FX_POOL_NAME, kFxLifetime);
    if (!fx) return;
    engine::Transform& t = fx->transform();
    t.set_position(position);
    // Start writes both entries along with the list that Find searches, so they exist whenever an
    // item was found and these lookups insert nothing.
    t.set_eulerAngles(fxRotatesDic[item->buildingType][unitId]);
    t.set_localScale(fxScaleDic[item->buildingType][unitId]);
}

void UpgradeTips::ShowNextUpgradeTip(BuildingType building, int unitId, engine::Vector3 position) {
    UpgradeTipItem* item = Find(buildingTipDic, building, unitId);
    if (!item) return;
    item->gameObject().SetActive(true);
    item->transform().set_position(position);
}

void UpgradeTips::HideNextUpgradeTip(BuildingType building) {
    // Searched with find, as operator[] would add an empty list for a building without hints.
    auto it = buildingTipDic.find(building);
    if (it == buildingTipDic.end()) return;
    for (const engine::Ref<UpgradeTipItem>& ref : it->second)
        if (UpgradeTipItem* item = ref.get()) item->gameObject().SetActive(false);
}
