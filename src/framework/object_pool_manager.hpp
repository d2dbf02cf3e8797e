#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/game_object.hpp"
#include "framework/object_pool.hpp"

// The named pools of the running scene, under the scene object "ObjcetPoolManager". The manager
// lives for the process; after a scene load the first CreateObjectPool finds the root object gone
// and starts over with no pools.
class ObjectPoolManager {
  public:
    static ObjectPoolManager& Instance();

    void Init();

    // The pool of that name (nothing when it is of another type), or a new T under a new scene
    // object of that name.
    template <class T = ObjectPool>
    T* CreateObjectPool(const std::string& poolName);

    engine::GameObject* GetGameObject(std::string_view poolName, float lifetTime);
    engine::GameObject* GetGameObject(std::string_view poolName, engine::Vector3 position,
                                      engine::Vector3 rotate, float lifetTime);
    void RemoveGameObject(std::string_view poolName, engine::GameObject& go, bool isResetParent);
    bool IsContainsPool(std::string_view poolName) const;
    // Forgets every pool and destroys the root object.
    void Destroy();

  private:
    ObjectPool* Find(std::string_view poolName) const;

    std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> namePoolDict;
    engine::Ref<engine::Transform> rootPoolTrans;
    bool m_bIsInit = false;
};

template <class T>
T* ObjectPoolManager::CreateObjectPool(const std::string& poolName) {
    if (!rootPoolTrans) Init();
    if (auto it = namePoolDict.find(poolName); it != namePoolDict.end())
        return dynamic_cast<T*>(it->second.get());
    engine::GameObject& holder = engine::GameObject::Create(poolName, rootPoolTrans.get());
    auto pool = std::make_unique<T>();
    T* result = pool.get();
    result->Init(poolName, &holder.transform());
    namePoolDict.emplace(poolName, std::move(pool));
    return result;
}
