#pragma once

#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/ui/event_binding.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {

// A control the pointer works. It responds while interactable and every canvas group above it
// (up to one that ignores its parents) is interactable.
class Selectable : public Component {
  public:
    bool interactable = true;
    bool IsInteractable() const;

  protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
};

// Runs onClick on a click while it is interactable.
class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
  public:
    UIEvent<> onClick;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("onClick", onClick);
    }

    void OnPointerClick(PointerEventData& data) override;
};

class Graphic;

// A switch flipped by clicks; `graphic` (the check mark) is enabled exactly while it is on.
class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
  public:
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void set_isOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("isOn", isOn_);
        v("graphic", graphic);
        v("onValueChanged", onValueChanged);
    }

    void Start() override;
    void OnPointerClick(PointerEventData& data) override;

  private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace engine
