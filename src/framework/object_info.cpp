/*
 * Turns each activation into a timed return through the pool manager, using the lifetime and
 * poolName that ObjectPool sets beforehand.
 */
#include "framework/object_info.hpp"

#include "engine/game_object.hpp"
#include "framework/object_pool_manager.hpp"

void ObjectInfo::OnEnable() {
    if (lifetime > 0) StartCoroutine(ReturnAfterLifetime());
}

engine::Routine ObjectInfo::ReturnAfterLifetime() {
    co_await engine::WaitForSeconds{lifetime};
    ObjectPoolManager::Instance().RemoveGameObject(poolName, gameObject(), true);
}
