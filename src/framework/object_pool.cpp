/*
 * Hands out copies of a template and takes them back through a first-in, first-out queue of idle
 * ones. Both Get overloads end in TakeOut, which reuses or creates a copy, and Remove puts it
 * back. A copy in use is not tracked here; its ObjectInfo carries the pool name that leads it
 * home.
 */
#include "framework/object_pool.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "framework/com_util.hpp"
#include "framework/log.hpp"
#include "framework/object_info.hpp"

void ObjectPool::Init(std::string name, engine::Transform* newParent) {
    poolName = std::move(name);
    parent = newParent;
}

engine::GameObject* ObjectPool::Get(float lifeTime) {
    return TakeOut(lifeTime, nullptr, nullptr);
}

engine::GameObject* ObjectPool::Get(engine::Vector3 pos, engine::Vector3 rotate, float lifeTime) {
    return TakeOut(lifeTime, &pos, &rotate);
}

engine::GameObject* ObjectPool::TakeOut(float lifeTime, const engine::Vector3* pos,
                                        const engine::Vector3* rotate) {
    if (lifeTime < 0) {
        Log::Debug("-------Error : lifeTime-------");
        return nullptr;
    }
    // Idle objects destroyed meanwhile are dropped on the way to a live one.
    engine::GameObject* obj = nullptr;
    while (!obj && !objQueue.empty()) {
        obj = objQueue.front().get();
        objQueue.pop_front();
    }
    if (!obj) {
        engine::GameObject* original = template_.get();
        if (!original) {
            Log::Error("ObjectPool::Get-> pool " + poolName + " has no template");
            return nullptr;
        }
        obj = &engine::Instantiate(*original, parent.get());
        // A new copy is switched off so that the activation below is a real change, and
        // ObjectInfo::OnEnable then sees the lifetime, pool name and pose already set.
        obj->SetActive(false);
    }
    ObjectInfo& info = ComUtil::GetOrAddComponent<ObjectInfo>(*obj);
    info.poolName = poolName;
    info.lifetime = lifeTime;
    if (pos) obj->transform().set_position(*pos);
    if (rotate) obj->transform().set_eulerAngles(*rotate);
    obj->SetActive(true);
    return obj;
}

void ObjectPool::Remove(engine::GameObject& obj, bool isResetParent) {
    // This check must precede the size check: a second return of an idle object to a full queue
    // would otherwise destroy it while it is still queued.
    if (std::find(objQueue.begin(), objQueue.end(), &obj) != objQueue.end()) {
        Log::Debug("----对象已在池中不能销毁-----");
        return;
    }
    if (static_cast<int>(objQueue.size()) > maxCount) {
        engine::Destroy(&obj);
        return;
    }
    objQueue.emplace_back(&obj);
    if (isResetParent) obj.transform().SetParent(parent.get());
    obj.SetActive(false);
}
