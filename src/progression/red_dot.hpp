#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/json.hpp"
#include "engine/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/callback.hpp"
#include "progression/red_dot_tag.hpp"

// Content names a tag by its number; a number that is no tag is an error and reads as None.
void ReadValue(const engine::json::Json& j, RedDotTag& out, const std::string& path,
               engine::json::Errors& errors);

// A red badge on a button. It shows (alpha 1) while the predicate of its tag answers true and
// hides (alpha 0) otherwise or while there is none; it never takes taps, so the button below
// it works either way. The first badge of a tag to be enabled is the one the registry keeps.
class RedDot : public engine::Cloneable<RedDot> {
  public:
    RedDotTag redDotTag = RedDotTag::None;
    // The tag's predicates, set by the registry once this badge is the registered one.
    ResultCallBack<bool> statusCallback;
    engine::Ref<engine::CanvasGroup> m_cCanvasGroup;

    template <class V>
    void Fields(V& v) {
        v("redDotTag", redDotTag);
    }
    static void RegisterType();

    RedDot() = default;
    // A copy keeps the tag only: the predicates belong to the registered badge.
    RedDot(const RedDot& other) : Cloneable(other), redDotTag(other.redDotTag) {}

    void Awake() override;
    // Registers the badge when its tag has none yet, then shows the predicate's answer.
    void OnEnable() override;
    // The registered badge hands its predicates back to the registry.
    void OnDestroy() override;

    // Runs the predicates and shows their last answer; nothing without predicates.
    void UpdateStatus();

  private:
    void SetAlpha(float alpha);
};
