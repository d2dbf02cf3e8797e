#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/random.hpp"
#include "engine/routine.hpp"
#include "engine/scene.hpp"
#include "engine/time.hpp"

namespace engine {

class PreferenceStore;
class Engine;

// A part of the engine that keeps state per engine (input, physics, tweening, UI events). Made on
// first use by Engine::Subsystem<T>(), which passes the engine to T's constructor, and owned by
// the engine; it outlives the engine's objects.
class EngineSubsystem {
  public:
    virtual ~EngineSubsystem() = default;
    // The engine is being destroyed; its objects go next.
    virtual void OnEngineShutdown() {}
};

namespace detail {
std::size_t NextSubsystemSlot();
template <class T>
std::size_t SubsystemSlot() {
    static const std::size_t slot = NextSubsystemSlot();
    return slot;
}
std::size_t NextTypeIndexSlot();
template <class T>
std::size_t TypeIndexSlot() {
    static const std::size_t slot = NextTypeIndexSlot();
    return slot;
}
}  // namespace detail

// Owns the scene objects and runs the frame loop. One engine is current at a time; the game's code
// reaches it through the static helpers (Time, Random::Current, GameObject::Create, Destroy,
// Instantiate).
//
// A frame: the frame-start hooks (input, pointer events); Start for components enabled since the
// last frame; the fixed steps that the scaled frame time pays for (each: FixedUpdate, fixed-step
// hooks, routines waiting on a fixed step); Update; routines; LateUpdate; routines waiting for the
// end of the frame; end-of-frame hooks; deferred destruction; scene loads; and a commit of the
// preference store when something changed.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void StepFrame(float unscaledDeltaTime);
    // Steps frames of `frameTime` until `gameSeconds` of unscaled time have passed.
    void RunFor(double seconds, float frameTime = 1.0f / 60.0f);

    TimeState& time() { return time_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    // Seeded by whoever runs the engine (the headless run from its --seed).
    Random& random() { return random_; }

    // The store committed at the end of each frame; not owned.
    void SetPreferenceStore(PreferenceStore* store);

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // Removes an object (with what is under it when the removal runs) or a component at the end of
    // the frame, or after `delay` seconds of game time.
    void Destroy(Object* object, float delay = 0.0f);
    // Removes it now. Not for use while the object's own callbacks run.
    void DestroyImmediate(Object* object);
    // A copy of `original` with its children and components, awake and enabled like the original.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

    void SetApplicationFocus(bool focused);
    void SetApplicationPause(bool paused);
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // The subsystem of type T, made on first use.
    template <class T>
    T& Subsystem() {
        const std::size_t slot = detail::SubsystemSlot<T>();
        if (slot >= subsystems_.size()) subsystems_.resize(slot + 1);
        if (!subsystems_[slot]) subsystems_[slot] = std::make_unique<T>(*this);
        return static_cast<T&>(*subsystems_[slot]);
    }
    // The subsystem of type T when it was made, else nullptr.
    template <class T>
    T* FindSubsystem() const {
        const std::size_t slot = detail::SubsystemSlot<T>();
        return slot < subsystems_.size() ? static_cast<T*>(subsystems_[slot].get()) : nullptr;
    }

    // Subsystems of the engine (input, physics, tweening) hook into the loop here.
    std::vector<std::function<void()>> frameStartHooks;  // after the clocks advance
    std::vector<std::function<void()>> fixedStepHooks;
    std::vector<std::function<void()>> updateHooks;  // after Update and the routines
    std::vector<std::function<void()>> endOfFrameHooks;

    std::size_t ObjectCount() const { return objects_.size(); }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // Building blocks for loaders: an object that is not active in the hierarchy until Activate(),
    // so its components can be set up and cross-linked before anything wakes.
    GameObject& CreateDormant(std::string name, Transform* parent);
    Component& AttachDormant(GameObject& object, std::unique_ptr<Component> component);
    void Activate(GameObject& object);
    void SetDormantActive(GameObject& object, bool activeSelf) { object.activeSelf_ = activeSelf; }

    // Component life cycle, used by GameObject.
    void Register(Component& component);
    void Wake(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);

  private:
    friend class SceneManager;
    friend class GameObject;

    static void RunHooks(std::vector<std::function<void()>>& hooks);
    void RunStarts();
    void RunFixedSteps();
    // One list per per-frame hook of the components it is called on: started, enabled and not
    // destroyed, in creation order. A component whose class has no such hook is never in it, and
    // one leaves it once its hook turns out to be the base's empty one.
    struct FrameHookList {
        struct Entry {
            std::uint64_t creationOrder;
            Component* component;  // null where one left
        };
        static constexpr std::size_t kNotWalking = static_cast<std::size_t>(-1);
        unsigned hook;
        std::vector<Entry> entries;
        std::size_t walkAt = kNotWalking;  // the entry being called while the list is walked
        bool hasHoles = false;
    };
    template <class Fn>
    void ForEachLive(FrameHookList& list, Fn&& fn);
    void JoinFrameHooks(Component& component);
    void LeaveFrameHooks(Component& component);
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void Revive(const Ref<GameObject>& object);
    void DestroyComponentNow(Component& component);
    void CompactBehaviours();
    void Unregister(Component& component);
    // The components that are a T, in creation order, kept from the first search for a T on.
    struct TypeIndex {
        bool (*matches)(const Component&) = nullptr;  // null for a type never searched
        std::vector<Component*> members;              // null where one was removed
        bool hasHoles = false;
    };
    template <class T>
    const std::vector<Component*>& ComponentsOfType() const;
    // Takes the components made so far into a new index.
    void FillTypeIndex(TypeIndex& index) const;
    // The slots of the type indexes that a component of this one's class belongs to, worked out
    // once per class while the set of indexes stays.
    const std::vector<std::size_t>& TypeIndexSlotsOf(const Component& component);
    GameObject& CloneTree(const GameObject& original, Transform* parent, class CloneMap& map);
    void ForAllComponents(const std::function<void(Component&)>& fn);

    TimeState time_;
    Random random_;
    // Declared before the objects so that it is destroyed after them.
    std::vector<std::unique_ptr<EngineSubsystem>> subsystems_;
    std::unique_ptr<SceneManager> scenes_;
    RoutineScheduler routines_;
    PreferenceStore* prefs_ = nullptr;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // creation order; null where one was removed
    std::size_t behaviourHoles_ = 0;
    mutable std::vector<TypeIndex> typeIndexes_;  // by detail::TypeIndexSlot
    // By a component's class; emptied when an index is added.
    mutable std::unordered_map<const std::type_info*, std::vector<std::size_t>> typeIndexSlots_;
    std::uint64_t nextCreationOrder_ = 0;
    FrameHookList frameHookLists_[3] = {
        {Component::kFixedUpdateHook, {}, FrameHookList::kNotWalking, false},
        {Component::kUpdateHook, {}, FrameHookList::kNotWalking, false},
        {Component::kLateUpdateHook, {}, FrameHookList::kNotWalking, false}};
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    struct DelayedDestroy {
        double at;
        Ref<Object> target;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
};

template <class T>
const std::vector<Component*>& Engine::ComponentsOfType() const {
    const std::size_t slot = detail::TypeIndexSlot<T>();
    if (slot >= typeIndexes_.size()) typeIndexes_.resize(slot + 1);
    TypeIndex& index = typeIndexes_[slot];
    if (!index.matches) {
        index.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        FillTypeIndex(index);
    }
    return index.members;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : ComponentsOfType<T>()) {
        if (!c || c->IsDestroying()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        out.push_back(dynamic_cast<T*>(c));
    }
    return out;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (Component* c : ComponentsOfType<T>()) {
        if (!c || c->IsDestroying()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        return dynamic_cast<T*>(c);
    }
    return nullptr;
}

// The usual free-standing helpers of game code, on the current engine.
inline void Destroy(Object* object, float delay = 0.0f) {
    Engine::Current().Destroy(object, delay);
}
inline GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return Engine::Current().Instantiate(original, parent);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
