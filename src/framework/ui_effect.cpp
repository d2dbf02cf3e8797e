/*
 * Shows short-lived copies of burst objects, at most one per tag within `delayTime`. Awake looks
 * up the named children, and Show asks IsCanShow before copying.
 */
#include "framework/ui_effect.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"

namespace {
constexpr float kBurstLifetime = 3;

engine::GameObject* Child(engine::Transform& parent, std::string_view name) {
    engine::Transform* child = parent.Find(name);
    return child ? &child->gameObject() : nullptr;
}
}  // namespace

void UIEffect::Awake() {
    money = Child(transform(), "Money");
    diamond = Child(transform(), "Diamond");
    coin = Child(transform(), "Coin");
}

bool UIEffect::IsCanShow(std::string_view tag) {
    const double now = engine::Engine::Current().time().time;
    // Expired tags go first, so a tag is free again at exactly its `until` time.
    std::erase_if(delayTags, [now](const DelayTag& d) { return d.until <= now; });
    if (std::any_of(delayTags.begin(), delayTags.end(),
                    [tag](const DelayTag& d) { return d.tag == tag; }))
        return false;
    delayTags.push_back({std::string(tag), now + delayTime});
    return true;
}

void UIEffect::Show(const engine::Ref<engine::GameObject>& burst, std::string_view tag) {
    // The burst is tested first because IsCanShow records the tag; an empty burst must not use up
    // its delay.
    if (!burst || !IsCanShow(tag)) return;
    engine::GameObject& copy = engine::Instantiate(*burst, &transform());
    copy.SetActive(true);
    engine::Destroy(&copy, kBurstLifetime);
}

void UIEffect::RegisterType() {
    engine::ComponentRegistry::Register<UIEffect>("UIEffect");
}
