#pragma once

#include <functional>
#include <vector>

#include "engine/component.hpp"
#include "engine/ui/pointer_events.hpp"

// Hands the pointer events its object receives (click, press, drag and release) to the actions
// code registered for them. Each entry names one kind of event; an event runs every entry of its
// kind in the order they were added, and each entry's actions in order.
class PointerEventRelay : public engine::Cloneable<PointerEventRelay>,
                          public engine::IPointerClickHandler,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {
  public:
    enum class EventType { PointerClick, PointerDown, Drag, PointerUp };
    using Action = std::function<void(engine::PointerEventData&)>;
    struct Entry {
        EventType eventID = EventType::PointerClick;
        std::vector<Action> callback;
    };
    // Registered by code; a copy of the object starts with none.
    std::vector<Entry> triggers;

    PointerEventRelay() = default;
    PointerEventRelay(const PointerEventRelay& other) : Cloneable(other) {}

    static void RegisterType();

    void OnPointerClick(engine::PointerEventData& data) override {
        Relay(EventType::PointerClick, data);
    }
    void OnPointerDown(engine::PointerEventData& data) override {
        Relay(EventType::PointerDown, data);
    }
    void OnDrag(engine::PointerEventData& data) override { Relay(EventType::Drag, data); }
    void OnPointerUp(engine::PointerEventData& data) override { Relay(EventType::PointerUp, data); }

  private:
    void Relay(EventType type, engine::PointerEventData& data);
};
