/*
 * Looks up objects by name or tag and keeps their cached active and destroying flags in step with
 * the transform tree. Searches start at the roots of the active scene, then those of the
 * persistent scene, and skip inactive branches. A change of activeSelf_ flows from parent to
 * child, and the engine wakes, enables or disables components on the way.
 */
#include "engine/game_object.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene.hpp"

namespace engine {

GameObject::GameObject(std::string name) {
    name_ = std::move(name);
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateGameObject(std::move(name), parent);
}

namespace {
// Depth first, an object before its children. A path may start at any depth: for "Canvas/Panel",
// an active "Canvas" anywhere in the tree is asked for "Panel", and the search goes on below it
// when that fails.
GameObject* FindInTree(Transform& t, std::string_view nameOrPath) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::size_t slash = nameOrPath.find('/');
        if (go.name() == nameOrPath.substr(0, slash)) {
            Transform* found = t.Find(nameOrPath.substr(slash + 1));
            if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
        }
    } else if (go.name() == nameOrPath) {
        return &go;
    }
    for (int i = 0; i < t.childCount(); ++i)
        if (GameObject* found = FindInTree(*t.GetChild(i), nameOrPath)) return found;
    return nullptr;
}

void CollectWithTag(Transform& t, std::string_view tag, std::vector<GameObject*>& out) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    if (go.CompareTag(tag)) out.push_back(&go);
    for (int i = 0; i < t.childCount(); ++i)
        CollectWithTag(*t.GetChild(i), tag, out);
}

std::vector<Transform*> AllRoots() {
    SceneManager& scenes = Engine::Current().scenes();
    // A copy, since the persistent roots are appended to it; the active scene comes first and wins
    // when both hold a match.
    std::vector<Transform*> roots = scenes.GetActiveScene().roots();
    const auto& kept = scenes.PersistentScene().roots();
    roots.insert(roots.end(), kept.begin(), kept.end());
    return roots;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    for (Transform* root : AllRoots())
        if (GameObject* found = FindInTree(*root, nameOrPath)) return found;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Transform* root : AllRoots())
        CollectWithTag(*root, tag, out);
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    // Taken before the move below empties the pointer.
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    ++Component::lifeChanges_;
    Engine& engine = Engine::Current();
    engine.Register(c);
    // On an inactive object the component is only registered; RefreshActive wakes it once the
    // object turns active.
    if (activeInHierarchy_ && !IsDestroying()) {
        engine.Wake(c);
        engine.Enable(c);
    }
    return c;
}

void GameObject::RefreshDestroying() {
    transform_->ForEachInSubtree([](Transform& t) {
        GameObject& go = t.gameObject();
        const Transform* parent = t.parent();
        // Reads the parent's new mark, so parents must be visited before their children.
        go.destroying_ = go.destroyRequested_ || (parent && parent->gameObject().destroying_);
    });
}

void GameObject::RefreshActive() {
    const Transform* parent = transform_->parent();
    // Under an inactive parent, SetActive(true) on a child changes activeSelf_ but leaves this
    // false, so no callback runs until the parent turns active.
    bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    Engine& engine = Engine::Current();
    // Indexes, not iterators: callbacks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (active) {
            engine.Wake(c);
            // Waking may have deactivated the object again, so the flag is read afresh.
            if (activeInHierarchy_) engine.Enable(c);
        } else {
            engine.Disable(c);
        }
    }
    // Callbacks may reparent children, so the walk uses a copy and skips those that have left.
    std::vector<Transform*> children = transform_->children_;
    for (Transform* child : children) {
        if (child->parent() == transform_) child->gameObject().RefreshActive();
    }
}

}  // namespace engine
