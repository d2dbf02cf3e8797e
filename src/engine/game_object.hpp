#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/transform.hpp"

namespace engine {

class Scene;

// A scene object: a name, tag, layer and active flag, a transform, and components.
// Objects are owned by the engine; create them with GameObject::Create or Instantiate and remove
// them with Destroy.
class GameObject final : public Object {
  public:
    // A new active object at the root of the active scene (or under `parent`).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with this name, or with this path of names ("Canvas/Panel").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer) {
        if (layer_ == layer) return;
        layer_ = layer;
        ++layerChanges_;
    }
    // Counts the changes of any object's layer.
    static std::uint64_t LayerChanges() { return layerChanges_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Attaches a component; it wakes at once when the object is active.
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive objects only when asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Transform;
    friend class SceneManager;

    explicit GameObject(std::string name);
    // Recomputes activeInHierarchy for this subtree and delivers enable and disable callbacks.
    void RefreshActive();
    // Marks this subtree as being destroyed where it or an ancestor was asked to be, and clears the
    // mark elsewhere: an object moved out from under a dying parent lives on.
    void RefreshDestroying();

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;  // Destroy() was asked for this object itself
    inline static std::uint64_t layerChanges_ = 0;
    Scene* scene_ = nullptr;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (T* t = transform_->GetChild(i)->gameObject().template GetComponentInChildren<T>(
                includeInactive))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (int i = 0; i < transform_->childCount(); ++i)
        for (T* t : transform_->GetChild(i)->gameObject().template GetComponentsInChildren<T>(
                 includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject().template GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine
