#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/object.hpp"
#include "engine/routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Collider;
class CloneMap;

// Behaviour attached to a game object. The engine calls the virtual hooks in this order:
// Awake (once, when the object is first active), OnEnable, Start (once, at the beginning of the
// first frame after the component was enabled), then every frame FixedUpdate (per fixed step),
// Update and LateUpdate; OnDisable when it or its object stops being active; OnDestroy once.
class Component : public Object {
  public:
    Component() { ++lifeChanges_; }
    // Copies the authored state; the copy belongs to no object until attached.
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Timed routines owned by this component; they stop when it is disabled or destroyed.
    // A routine runs at once up to its first wait. Starting on an inactive component logs and
    // returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions of the three per-frame hooks do nothing, and tell the engine that this
    // component has no such hook, so it is not called for it again. An override never needs to
    // call them. A Cloneable<T> that overrides none of them is never called for it at all.
    virtual void FixedUpdate() { unusedFrameHooks_ |= kFixedUpdateHook; }
    virtual void Update() { unusedFrameHooks_ |= kUpdateHook; }
    virtual void LateUpdate() { unusedFrameHooks_ |= kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // The base version tells the physics world that this component does not listen for stays,
    // so it is not called for them again. An override never needs to call it.
    virtual void OnTriggerStay(Collider& /*other*/) { noTriggerStay_ = true; }
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Counts the constructions, attachments and destructions of components.
    static std::uint64_t LifeChanges() { return lifeChanges_; }

    // A fresh copy for Instantiate, or nothing for a component that cannot be copied (it is then
    // left out of the clone with a log line). Derive from Cloneable<T> to get one.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After cloning: point the references among the fields that Fields() lists (in lists, maps
    // and nested records too) at their copies when they lead into the original hierarchy.
    // Cloneable<T> gives it from T::Fields.
    virtual void RemapFieldReferences(const CloneMap& /*map*/) {}
    // After the fields: the same for references a component keeps outside its fields.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

  protected:
    static constexpr unsigned kFixedUpdateHook = 1;
    static constexpr unsigned kUpdateHook = 2;
    static constexpr unsigned kLateUpdateHook = 4;
    static constexpr unsigned kAllFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;

    bool isCollider_ = false;  // a Collider, told apart without a cast on the physics' hot paths

    // The per-frame hooks this component's class is known not to override; 0 when unknown.
    virtual unsigned HooksWithoutOverride() const { return 0; }

    // While paused, the physics world passes this component over for OnTriggerStay, as if it
    // returned at once; a copy starts unpaused.
    void PauseTriggerStays(bool paused);

  private:
    friend class GameObject;
    friend class Engine;
    friend class PhysicsWorld;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableDelivered_ = false;     // OnEnable was called and OnDisable is owed
    bool inFrameHookLists_ = false;    // may be in the engine's per-frame hook lists
    unsigned unusedFrameHooks_ = 0;    // per-frame hooks found to be the base's empty ones
    std::size_t behaviourIndex_ = 0;   // slot in the engine's list of components
    std::uint64_t creationOrder_ = 0;  // rank among the engine's components, by registration
    bool noTriggerStay_ = false;       // OnTriggerStay found to be the base's empty one
    bool triggerStaysPaused_ = false;  // set by PauseTriggerStays

    // Counts the constructions, attachments and destructions of components: a list of an
    // object's components taken at one count is still whole and in order while the count stays.
    inline static std::uint64_t lifeChanges_ = 0;
};

namespace detail {
// True when T's hook is still Component's own. An override that T cannot be asked about (a
// private one) counts as an override.
template <class T>
concept InheritsFixedUpdate = requires {
    requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};
template <class T>
concept InheritsUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
concept InheritsLateUpdate = requires {
    requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
}  // namespace detail

// Maps objects of an original hierarchy to their copies during Instantiate.
class CloneMap {
  public:
    void Add(const Object& original, Object& copy) { pairs_.push_back({&original, &copy}); }
    Object* Find(const Object* original) const {
        for (const auto& [from, to] : pairs_)
            if (from == original) return to;
        return nullptr;
    }
    // Points `ref` at the copy of its target when the target was part of the clone.
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (Object* copy = Find(ref.target())) ref.retarget(*copy);
    }

  private:
    std::vector<std::pair<const Object*, Object*>> pairs_;
};

// A visitor for Fields() that remaps every reference it is shown, whether the field is one, or
// holds them in a list, a map, an optional value or a record with fields of its own, or is a
// value that remaps its own (RemapReferences(map), such as a control's event).
class ReferenceRemapper {
  public:
    explicit ReferenceRemapper(const CloneMap& map) : map_(map) {}

    template <class T>
    void operator()(const char* /*name*/, T& field) {
        Visit(field);
    }

  private:
    template <class T>
    void Visit(Ref<T>& ref) {
        map_.Remap(ref);
    }
    template <class T>
    void Visit(std::vector<T>& items) {
        for (auto&& item : items)
            Visit(item);
    }
    template <class K, class T>
    void Visit(std::map<K, T>& items) {
        for (auto& [key, item] : items)
            Visit(item);
    }
    template <class T>
    void Visit(std::optional<T>& value) {
        if (value) Visit(*value);
    }
    template <class T>
    void Visit(T& value) {
        if constexpr (requires { value.Fields(*this); })
            value.Fields(*this);
        else if constexpr (requires { value.RemapReferences(map_); })
            value.RemapReferences(map_);
    }

    const CloneMap& map_;
};

// Gives a component class a Clone() that copies it, and the remapping of its reference fields.
template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void RemapFieldReferences(const CloneMap& map) override {
        if constexpr (requires(Derived & d, ReferenceRemapper & r) { d.Fields(r); }) {
            ReferenceRemapper remapper(map);
            static_cast<Derived&>(*this).Fields(remapper);
        }
    }

  protected:
    unsigned HooksWithoutOverride() const override {
        // A class derived from Derived may override what Derived does not.
        if (typeid(*this) != typeid(Derived)) return 0;
        return (detail::InheritsFixedUpdate<Derived> ? Component::kFixedUpdateHook : 0u) |
               (detail::InheritsUpdate<Derived> ? Component::kUpdateHook : 0u) |
               (detail::InheritsLateUpdate<Derived> ? Component::kLateUpdateHook : 0u);
    }
};

}  // namespace engine
