#pragma once

#include "engine/component.hpp"
#include "engine/content_values.hpp"

namespace engine {

// Settings for its object and everything below: the opacity, whether controls respond, and
// whether the graphics take part in hit tests. Groups above count too unless ignoreParentGroups.
class CanvasGroup : public Cloneable<CanvasGroup> {
  public:
    float alpha() const { return alpha_; }
    void set_alpha(float value) { alpha_ = mathf::Clamp01(value); }
    bool interactable = true;
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool value);
    bool ignoreParentGroups = false;

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha_);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts_);
        v("ignoreParentGroups", ignoreParentGroups);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
};

// Limits hit tests of everything below its object to its object's rect.
class RectMask : public Cloneable<RectMask> {
  public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
