#pragma once

#include <deque>
#include <string>

#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"

// A named pool of copies of one template object: a queue of idle copies, at most `maxCount` + 1
// of them kept (a return beyond that destroys the object).
class ObjectPool {
  public:
    static constexpr int defaultMaxCount = 10;

    virtual ~ObjectPool() = default;

    virtual void Init(std::string name, engine::Transform* parent);
    // An idle copy (or a new one), activated; with a lifetime above 0 it returns itself after
    // that many seconds. A negative lifetime, or no template to copy, gives nothing.
    virtual engine::GameObject* Get(engine::Vector3 pos, engine::Vector3 rotate, float lifeTime);
    virtual engine::GameObject* Get(float lifeTime);
    // Takes an object back (under `parent` when asked) and deactivates it; an object already idle
    // is left alone.
    virtual void Remove(engine::GameObject& obj, bool isResetParent);
    // Forgets the idle objects without destroying them.
    virtual void Destory() { objQueue.clear(); }

    void ResetParent(engine::Transform* newParent) { parent = newParent; }
    void ResetMaxCount(int count) { maxCount = count; }
    engine::GameObject* Template() const { return template_.get(); }
    void SetTemplate(engine::GameObject* object) { template_ = object; }
    std::size_t IdleCount() const { return objQueue.size(); }

    int maxCount = defaultMaxCount;
    engine::Ref<engine::Transform> parent;

  private:
    engine::GameObject* TakeOut(float lifeTime, const engine::Vector3* pos,
                                const engine::Vector3* rotate);

    std::deque<engine::Ref<engine::GameObject>> objQueue;
    engine::Ref<engine::GameObject> template_;
    std::string poolName;
};
