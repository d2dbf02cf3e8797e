#include "engine/engine.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <unordered_set>

#include "engine/engine_thread.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"

namespace engine {
namespace {
// Read from any thread by OnEngineThread; written only where an engine is made or goes.
std::atomic<Engine*> g_current = nullptr;
std::atomic<std::thread::id> g_engineThread{};
std::atomic<unsigned long long> g_enginesMade = 0;
}  // namespace

bool OnEngineThread() {
    return g_current.load() != nullptr && g_engineThread.load() == std::this_thread::get_id();
}

unsigned long long EnginesMade() {
    return g_enginesMade.load();
}

std::size_t detail::NextSubsystemSlot() {
    static std::size_t next = 0;
    return next++;
}

std::size_t detail::NextTypeIndexSlot() {
    static std::size_t next = 0;
    return next++;
}

Engine::Engine() : scenes_(std::make_unique<SceneManager>(*this)) {
    if (g_current) LogWarning("Engine: a second engine replaces the current one");
    g_engineThread = std::this_thread::get_id();
    ++g_enginesMade;
    g_current = this;
}

Engine::~Engine() {
    for (auto& subsystem : subsystems_)
        if (subsystem) subsystem->OnEngineShutdown();
    for (Scene* scene : {&scenes_->GetActiveScene(), &scenes_->PersistentScene()}) {
        std::vector<Transform*> roots = scene->roots();
        for (Transform* root : roots)
            DestroyNow(root->gameObject());
    }
    if (prefs_ && prefs_->HasPendingChanges()) prefs_->Commit();
    if (g_current == this) {
        g_current = nullptr;
        g_engineThread = std::thread::id();
    }
}

Engine& Engine::Current() {
    return *g_current;
}
bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::SetPreferenceStore(PreferenceStore* store) {
    prefs_ = store;
}

// ---- life cycle ----

void Engine::Register(Component& component) {
    component.behaviourIndex_ = behaviours_.size();
    component.creationOrder_ = nextCreationOrder_++;
    component.unusedFrameHooks_ |= component.HooksWithoutOverride();
    behaviours_.push_back(&component);
    for (std::size_t slot : TypeIndexSlotsOf(component))
        typeIndexes_[slot].members.push_back(&component);
}

void Engine::Unregister(Component& component) {
    if (component.behaviourIndex_ < behaviours_.size() &&
        behaviours_[component.behaviourIndex_] == &component) {
        behaviours_[component.behaviourIndex_] = nullptr;
        ++behaviourHoles_;
    }
    LeaveFrameHooks(component);
    for (std::size_t slot : TypeIndexSlotsOf(component)) {
        TypeIndex& index = typeIndexes_[slot];
        const auto at = std::find(index.members.begin(), index.members.end(), &component);
        if (at == index.members.end()) continue;
        *at = nullptr;
        index.hasHoles = true;
    }
}

const std::vector<std::size_t>& Engine::TypeIndexSlotsOf(const Component& component) {
    const auto [at, added] = typeIndexSlots_.try_emplace(&typeid(component));
    if (added)
        for (std::size_t slot = 0; slot < typeIndexes_.size(); ++slot)
            if (typeIndexes_[slot].matches && typeIndexes_[slot].matches(component))
                at->second.push_back(slot);
    return at->second;
}

// One cast per class met, not one per component: whether a component is a T depends on its
// class alone.
void Engine::FillTypeIndex(TypeIndex& index) const {
    typeIndexSlots_.clear();
    std::unordered_map<const std::type_info*, bool> classMatches;
    for (Component* c : behaviours_) {
        if (!c) continue;
        const auto [at, added] = classMatches.try_emplace(&typeid(*c));
        if (added) at->second = index.matches(*c);
        if (at->second) index.members.push_back(c);
    }
}

namespace {
template <class Entries>
auto FindEntry(Entries& entries, std::uint64_t creationOrder) {
    return std::lower_bound(
        entries.begin(), entries.end(), creationOrder,
        [](const auto& entry, std::uint64_t order) { return entry.creationOrder < order; });
}
}  // namespace

// In creation order. An entry that joins behind the one being called is passed over by the walk,
// as an entry ahead of it is reached.
void Engine::JoinFrameHooks(Component& c) {
    c.inFrameHookLists_ = true;
    for (FrameHookList& list : frameHookLists_) {
        if (c.unusedFrameHooks_ & list.hook) continue;
        const auto at = FindEntry(list.entries, c.creationOrder_);
        if (at != list.entries.end() && at->creationOrder == c.creationOrder_) {
            at->component = &c;  // back in the slot it left this frame
            continue;
        }
        const auto index = static_cast<std::size_t>(at - list.entries.begin());
        list.entries.insert(at, {c.creationOrder_, &c});
        if (list.walkAt != FrameHookList::kNotWalking && index <= list.walkAt) ++list.walkAt;
    }
}

// Leaves a hole, so that a walk going on keeps its place; holes go at the end of the frame.
void Engine::LeaveFrameHooks(Component& c) {
    if (!c.inFrameHookLists_) return;
    c.inFrameHookLists_ = false;
    for (FrameHookList& list : frameHookLists_) {
        const auto at = FindEntry(list.entries, c.creationOrder_);
        if (at == list.entries.end() || at->component != &c) continue;
        at->component = nullptr;
        list.hasHoles = true;
    }
}

void Engine::Wake(Component& c) {
    if (c.awoken_ || c.IsDestroying()) return;
    c.awoken_ = true;
    c.Awake();
}

void Engine::Enable(Component& c) {
    if (c.enableDelivered_ || !c.awoken_ || !c.isActiveAndEnabled()) return;
    c.enableDelivered_ = true;
    if (c.started_) JoinFrameHooks(c);
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

void Engine::Disable(Component& c) {
    LeaveFrameHooks(c);
    if (!c.enableDelivered_) return;
    c.enableDelivered_ = false;
    routines_.StopAllOwnedBy(&c);
    c.OnDisable();
}

GameObject& Engine::CreateDormant(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& go = *owned;
    objects_.emplace(&go, std::move(owned));
    go.scene_ = parent ? parent->gameObject().scene() : &scenes_->GetActiveScene();
    go.activeInHierarchy_ = false;
    auto transform = std::unique_ptr<Transform>(new Transform());
    go.transform_ = transform.get();
    transform->gameObject_ = &go;
    transform->awoken_ = true;
    Register(*transform);
    go.components_.push_back(std::move(transform));
    ++Component::lifeChanges_;
    go.transform_->parent_ = parent;
    go.transform_->Changed();
    go.transform_->Siblings().push_back(go.transform_);
    go.RefreshDestroying();
    return go;
}

Component& Engine::AttachDormant(GameObject& object, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = &object;
    Register(c);
    object.components_.push_back(std::move(component));
    ++Component::lifeChanges_;
    return c;
}

void Engine::Activate(GameObject& object) {
    object.RefreshActive();
}

GameObject& Engine::CreateGameObject(std::string name, Transform* parent) {
    GameObject& go = CreateDormant(std::move(name), parent);
    go.RefreshActive();
    return go;
}

// ---- frame loop ----

// By index and on a copy: a hook may make a subsystem that adds hooks of its own.
void Engine::RunHooks(std::vector<std::function<void()>>& hooks) {
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        const std::function<void()> hook = hooks[i];
        hook();
    }
}

// By index, which JoinFrameHooks keeps on the entry being called: a hook may enable, disable or
// destroy components. One asked to be destroyed is passed over. A component whose hook was the
// base's empty one leaves the list; one destroyed during its hook has already left it.
template <class Fn>
void Engine::ForEachLive(FrameHookList& list, Fn&& fn) {
    for (list.walkAt = 0; list.walkAt < list.entries.size(); ++list.walkAt) {
        Component* c = list.entries[list.walkAt].component;
        if (!c || !c->isActiveAndEnabled()) continue;
        fn(*c);
        FrameHookList::Entry& entry = list.entries[list.walkAt];
        if (entry.component == c && (c->unusedFrameHooks_ & list.hook)) {
            entry.component = nullptr;
            list.hasHoles = true;
        }
    }
    list.walkAt = FrameHookList::kNotWalking;
}

void Engine::RunStarts() {
    std::vector<Ref<Component>> queue;
    queue.swap(startQueue_);
    for (Ref<Component>& ref : queue) {
        Component* c = ref.get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        JoinFrameHooks(*c);
        c->Start();
    }
}

void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // A small tolerance keeps float frame times such as 0.02 from losing a step to rounding.
    while (fixedAccumulator_ + 1e-9 >= step && steps < time_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        ++time_.fixedStepCount;
        time_.fixedTime += step;
        time_.inFixedTimeStep = true;
        // Waits started in a fixed step count from the step's time, as Time::time() reads there.
        routines_.SetClock(time_.fixedTime, time_.realtimeSinceStartup);
        ForEachLive(frameHookLists_[0], [](Component& c) { c.FixedUpdate(); });
        RunHooks(fixedStepHooks);
        routines_.AfterFixedStep();
        time_.inFixedTimeStep = false;
    }
    routines_.SetClock(time_.time, time_.realtimeSinceStartup);
    // Past the catch-up cap the backlog is dropped rather than carried into later frames.
    if (fixedAccumulator_ + 1e-9 >= step) fixedAccumulator_ = std::fmod(fixedAccumulator_, step);
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void Engine::StepFrame(float unscaledDeltaTime) {
    if (unscaledDeltaTime < 0) unscaledDeltaTime = 0;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = unscaledDeltaTime;
    t.deltaTime = std::min(unscaledDeltaTime, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += unscaledDeltaTime;
    t.realtimeSinceStartup += unscaledDeltaTime;
    // Waits started from here on count from this frame's clocks.
    routines_.SetClock(t.time, t.realtimeSinceStartup);

    RunHooks(frameStartHooks);
    RunStarts();
    RunFixedSteps();
    ForEachLive(frameHookLists_[1], [](Component& c) { c.Update(); });
    routines_.AfterUpdate(t.time, t.realtimeSinceStartup);
    RunHooks(updateHooks);
    ForEachLive(frameHookLists_[2], [](Component& c) { c.LateUpdate(); });
    routines_.AtEndOfFrame();
    RunHooks(endOfFrameHooks);
    ProcessDestroys();
    scenes_->EndOfFrame();
    CompactBehaviours();
    if (prefs_ && prefs_->HasPendingChanges()) prefs_->Commit();
}

void Engine::RunFor(double seconds, float frameTime) {
    double target = time_.unscaledTime + seconds;
    while (time_.unscaledTime + 1e-9 < target && !quitRequested_)
        StepFrame(frameTime);
}

// ---- destruction ----

void Engine::Destroy(Object* object, float delay) {
    if (!object) return;
    auto* go = dynamic_cast<GameObject*>(object);
    // An object marked only for its ancestor's sake is asked for still: it may be moved out.
    if (go ? go->destroyRequested_ : object->IsDestroying()) return;
    if (delay > 0) {
        delayedDestroys_.push_back({time_.time + delay, Ref<Object>(object)});
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        LogError(
            "Engine::Destroy: a transform cannot be removed from its object; destroy the object");
        return;
    }
    if (go) {
        go->destroyRequested_ = true;
        go->RefreshDestroying();
    } else {
        object->destroying_ = true;
    }
    destroyQueue_.emplace_back(object);
}

void Engine::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyNow(*go);
    else if (auto* c = dynamic_cast<Component*>(object); c && !dynamic_cast<Transform*>(c))
        DestroyComponentNow(*c);
}

void Engine::ProcessDestroys() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (it->at <= time_.time) {
            Object* target = it->target.get();
            it = delayedDestroys_.erase(it);
            Destroy(target);
        } else {
            ++it;
        }
    }
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> queue;
        queue.swap(destroyQueue_);
        for (Ref<Object>& ref : queue) {
            Object* o = ref.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(*c);
        }
    }
}

// Callbacks may move objects into or out of the subtree, or destroy parts of it. Each round
// disables and then destroys what has joined the subtree since the last round, passing over what
// has left it by its turn; what has left once the rounds are over lives on, and exactly what is
// still in the subtree is freed.
void Engine::DestroyNow(GameObject& root) {
    const Ref<GameObject> rootRef(&root);
    root.destroyRequested_ = true;
    root.RefreshDestroying();
    auto inSubtree = [&](const Ref<GameObject>& ref) {
        return rootRef && ref && ref->transform().IsChildOf(root.transform());
    };
    std::unordered_set<std::int64_t> reachedIds;
    std::vector<Ref<GameObject>> reached;
    for (;;) {
        std::vector<Ref<GameObject>> joined;
        root.transform().ForEachInSubtree([&](Transform& t) {
            if (!reachedIds.contains(t.gameObject().GetInstanceID()))
                joined.emplace_back(&t.gameObject());
        });
        if (joined.empty()) break;
        for (const Ref<GameObject>& ref : joined) {
            if (!inSubtree(ref)) continue;
            reachedIds.insert(ref->GetInstanceID());
            reached.push_back(ref);
            for (std::size_t i = 0; ref && i < ref->components_.size(); ++i)
                Disable(*ref->components_[i]);
        }
        for (const Ref<GameObject>& ref : joined) {
            if (!inSubtree(ref) || !reachedIds.contains(ref->GetInstanceID())) continue;
            for (std::size_t i = 0; ref && i < ref->components_.size(); ++i) {
                Component& c = *ref->components_[i];
                c.destroying_ = true;
                routines_.StopAllOwnedBy(&c);
                if (c.awoken_ && &c != ref->transform_) c.OnDestroy();
            }
        }
        if (!rootRef) return;  // a callback destroyed the root itself
    }
    for (const Ref<GameObject>& ref : reached)
        if (ref && !inSubtree(ref)) Revive(ref);

    std::vector<GameObject*> tree;
    root.transform().ForEachInSubtree([&tree](Transform& t) { tree.push_back(&t.gameObject()); });
    Transform& rt = root.transform();
    std::erase(rt.Siblings(), &rt);
    rt.parent_ = nullptr;
    rt.Changed();
    for (GameObject* go : tree)
        for (const auto& c : go->components_)
            Unregister(*c);
    for (auto it = tree.rbegin(); it != tree.rend(); ++it)
        objects_.erase(*it);
}

// An object that left a subtree while it was being destroyed: its components are live again.
void Engine::Revive(const Ref<GameObject>& object) {
    for (std::size_t i = 0; object && i < object->components_.size(); ++i) {
        Component& c = *object->components_[i];
        c.destroying_ = false;
        Enable(c);
    }
}

void Engine::DestroyComponentNow(Component& c) {
    GameObject& go = c.gameObject();
    Disable(c);
    c.destroying_ = true;
    routines_.StopAllOwnedBy(&c);
    if (c.awoken_) c.OnDestroy();
    Unregister(c);
    std::erase_if(go.components_,
                  [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Engine::CompactBehaviours() {
    // Only once the holes make up a quarter of the list, which its readers skip till then: a
    // frame that removes a few components does not move every other one.
    if (behaviourHoles_ > 0 && behaviourHoles_ * 4 >= behaviours_.size()) {
        std::erase(behaviours_, static_cast<Component*>(nullptr));
        for (std::size_t i = 0; i < behaviours_.size(); ++i)
            behaviours_[i]->behaviourIndex_ = i;
        behaviourHoles_ = 0;
    }
    for (FrameHookList& list : frameHookLists_) {
        if (!list.hasHoles) continue;
        std::erase_if(list.entries, [](const FrameHookList::Entry& e) { return !e.component; });
        list.hasHoles = false;
    }
    for (TypeIndex& index : typeIndexes_) {
        if (!index.hasHoles) continue;
        std::erase(index.members, static_cast<Component*>(nullptr));
        index.hasHoles = false;
    }
}

// ---- cloning ----

GameObject& Engine::CloneTree(const GameObject& original, Transform* parent, CloneMap& map) {
    GameObject& go = CreateDormant(original.name(), parent);
    go.tag_ = original.tag_;
    go.layer_ = original.layer_;
    go.activeSelf_ = original.activeSelf_;
    map.Add(original, go);

    const Transform& from = original.transform();
    go.transform_->localPosition_ = from.localPosition_;
    go.transform_->localRotation_ = from.localRotation_;
    go.transform_->localScale_ = from.localScale_;
    go.transform_->Changed();
    map.Add(from, *go.transform_);

    for (const auto& c : original.components_) {
        if (c.get() == original.transform_ || c->IsDestroying()) continue;
        std::unique_ptr<Component> copy = c->Clone();
        if (!copy) {
            LogWarning("Engine::Instantiate: a component of \"" + original.name() +
                       "\" cannot be copied and is left out");
            continue;
        }
        map.Add(*c, *copy);
        copy->enabled_ = c->enabled_;
        AttachDormant(go, std::move(copy));
    }
    for (Transform* child : from.children_)
        CloneTree(child->gameObject(), go.transform_, map);
    return go;
}

GameObject& Engine::Instantiate(const GameObject& original, Transform* parent) {
    CloneMap map;
    GameObject& copy = CloneTree(original, parent, map);
    copy.name_ = original.name() + "(Clone)";
    copy.transform().ForEachInSubtree([&map](Transform& t) {
        for (const auto& c : t.gameObject().components_) {
            c->RemapFieldReferences(map);
            c->RemapReferences(map);
        }
    });
    copy.RefreshActive();
    return copy;
}

// ---- application events ----

void Engine::ForAllComponents(const std::function<void(Component&)>& fn) {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c && c->isActiveAndEnabled()) fn(*c);
    }
}

void Engine::SetApplicationFocus(bool focused) {
    ForAllComponents([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SetApplicationPause(bool paused) {
    ForAllComponents([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    ForAllComponents([](Component& c) { c.OnApplicationQuit(); });
    if (prefs_) prefs_->Commit();
}

}  // namespace engine
