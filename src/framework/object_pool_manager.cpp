/*
 * Routes requests by pool name to the ObjectPool instances it owns. Every lookup goes through
 * Find, and an unknown name yields null, false or no action; only CreateObjectPool adds pools. The
 * first Instance call also creates the root scene object, through Init.
 */
#include "framework/object_pool_manager.hpp"

#include "engine/engine.hpp"

ObjectPoolManager& ObjectPoolManager::Instance() {
    static const std::unique_ptr<ObjectPoolManager> instance = [] {
        auto manager = std::make_unique<ObjectPoolManager>();
        manager->Init();
        return manager;
    }();
    return *instance;
}

void ObjectPoolManager::Init() {
    m_bIsInit = true;
    // Clearing deletes the pools themselves, so pointers obtained earlier from CreateObjectPool
    // are no longer valid after Init or Destroy.
    namePoolDict.clear();
    rootPoolTrans = &engine::GameObject::Create("ObjcetPoolManager").transform();
}

ObjectPool* ObjectPoolManager::Find(std::string_view poolName) const {
    auto it = namePoolDict.find(poolName);
    return it == namePoolDict.end() ? nullptr : it->second.get();
}

engine::GameObject* ObjectPoolManager::GetGameObject(std::string_view poolName, float lifetTime) {
    ObjectPool* pool = Find(poolName);
    return pool ? pool->Get(lifetTime) : nullptr;
}

engine::GameObject* ObjectPoolManager::GetGameObject(std::string_view poolName,
                                                     engine::Vector3 position,
                                                     engine::Vector3 rotate, float lifetTime) {
    ObjectPool* pool = Find(poolName);
    return pool ? pool->Get(position, rotate, lifetTime) : nullptr;
}

void ObjectPoolManager::RemoveGameObject(std::string_view poolName, engine::GameObject& go,
                                         bool isResetParent) {
    // With no pool of that name the object is left as it is, still active if it was.
    if (ObjectPool* pool = Find(poolName)) pool->Remove(go, isResetParent);
}

bool ObjectPoolManager::IsContainsPool(std::string_view poolName) const {
    return Find(poolName) != nullptr;
}

void ObjectPoolManager::Destroy() {
    namePoolDict.clear();
    if (engine::Transform* root = rootPoolTrans.get()) engine::Destroy(&root->gameObject());
    // CreateObjectPool tests this reference, so emptying it makes the next creation run Init and
    // build a new root.
    rootPoolTrans.reset();
}
