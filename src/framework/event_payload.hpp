#pragma once

#include <any>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/log.hpp"

// The payload of an event: null, or an ordered array of values of any type. Receivers read an
// element by position as the type the event's key carries there; a missing element or one of
// another type is logged and read as nothing.
class EventPayload {
  public:
    EventPayload() = default;  // null
    EventPayload(std::initializer_list<std::any> values) : values_(values) {}
    explicit EventPayload(std::vector<std::any> values) : values_(std::move(values)) {}
    static EventPayload Empty() { return EventPayload(std::vector<std::any>{}); }

    bool IsNull() const { return !values_.has_value(); }
    std::size_t size() const { return values_ ? values_->size() : 0; }
    bool Has(std::size_t index) const { return index < size(); }

    // The element at `index` as a T; false (with a log line) when there is none or it is no T.
    template <class T>
    bool TryGet(std::size_t index, T& out) const {
        if (!Has(index)) {
            Log::Error("EventPayload: no element " + std::to_string(index) + " of " +
                       std::to_string(size()));
            return false;
        }
        const std::any& value = (*values_)[index];
        if (const T* typed = std::any_cast<T>(&value)) {
            out = *typed;
            return true;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            if (const char* const* text = std::any_cast<const char*>(&value)) {
                out = *text;
                return true;
            }
        }
        Log::Error("EventPayload: element " + std::to_string(index) + " is not of the type asked");
        return false;
    }

    // Whether the element at `index` exists and is a T; never logs.
    template <class T>
    bool Holds(std::size_t index) const {
        return Has(index) && std::any_cast<T>(&(*values_)[index]) != nullptr;
    }

    template <class T>
    T Get(std::size_t index, T fallback = T()) const {
        TryGet(index, fallback);
        return fallback;
    }

  private:
    std::optional<std::vector<std::any>> values_;
};
