#include "ui/widgets/pointer_event_relay.hpp"

#include "engine/scene_loader.hpp"

void PointerEventRelay::RegisterType() {
    engine::ComponentRegistry::Register<PointerEventRelay>("PointerEventRelay");
}

void PointerEventRelay::Relay(EventType type, engine::PointerEventData& data) {
    // A copy: an action may add entries, or destroy this object, while the event runs.
    const std::vector<Entry> entries = triggers;
    for (const Entry& entry : entries) {
        if (entry.eventID != type) continue;
        for (const Action& action : entry.callback)
            if (action) action(data);
    }
}
