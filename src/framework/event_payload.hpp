#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/log.hpp"

// The data of an event of one key: a struct that names that key as `kKey`.
template <class T>
concept KeyedEvent = requires {
    { T::kKey } -> std::convertible_to<std::uint32_t>;
};

// The payload of an event: null for a key without data, else one keyed event struct. A receiver
// reads it as the struct of the key it handles; a null payload or one of another struct is logged
// and read as nothing. Copies share the struct, which no one changes.
class EventPayload {
  public:
    EventPayload() = default;  // null
    template <KeyedEvent Event>
    explicit EventPayload(Event event)
        : held_(std::make_shared<const Held<Event>>(std::move(event))) {}

    // The struct as an Event; null (with a log line) when there is none or it is another one.
    template <KeyedEvent Event>
    const Event* As() const {
        if (!held_) {
            Log::Error("EventPayload: no data for event " + std::to_string(Event::kKey));
            return nullptr;
        }
        if (const auto* held = dynamic_cast<const Held<Event>*>(held_.get())) return &held->event;
        Log::Error("EventPayload: the data of event " + std::to_string(held_->Key()) +
                   " is read as that of event " + std::to_string(Event::kKey));
        return nullptr;
    }

  private:
    struct Base {
        virtual ~Base() = default;
        virtual std::uint32_t Key() const = 0;
    };
    template <class Event>
    struct Held final : Base {
        explicit Held(Event e) : event(std::move(e)) {}
        std::uint32_t Key() const override { return Event::kKey; }
        Event event;
    };

    std::shared_ptr<const Base> held_;
};
