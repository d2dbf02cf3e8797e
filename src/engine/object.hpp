#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every handle to it; cleared when the object is destroyed.
struct Anchor {
    Object* target = nullptr;
};
}  // namespace detail

// Base of everything that lives in a scene: game objects and their components.
class Object {
  public:
    Object();
    virtual ~Object();
    // A copy is a new object with its own identity; only the name is carried over.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    std::int64_t GetInstanceID() const { return id_; }
    // True once Destroy() was asked for, for this object or for an ancestor it is still under; the
    // object goes away at the end of the frame.
    bool IsDestroying() const { return destroying_; }

  protected:
    std::string name_;

  private:
    template <class T>
    friend class Ref;
    friend class Engine;
    friend class GameObject;

    std::shared_ptr<detail::Anchor> anchor_;
    std::int64_t id_;
    bool destroying_ = false;
};

// A handle to an object that compares equal to none once the object is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) anchor_ = static_cast<Object*>(object)->anchor_;
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        return anchor_ && anchor_->target ? static_cast<T*>(anchor_->target) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    void reset() { anchor_.reset(); }

  private:
    // Cloning remaps handles whose class may be only declared where it happens: it looks at the
    // target as an Object and points the handle at the target's copy, an object of the same class.
    friend class CloneMap;
    const Object* target() const { return anchor_ ? anchor_->target : nullptr; }
    void retarget(const Object& sameClass) { anchor_ = sameClass.anchor_; }

    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace engine
