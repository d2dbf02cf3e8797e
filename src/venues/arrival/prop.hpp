#pragma once

#include <cstddef>
#include <string>

#include "engine/component.hpp"
#include "engine/content_values.hpp"

enum class PropType { PianoNote = 0, Jewel = 1 };
// Content names the type by its number.
inline void ReadValue(const engine::json::Json& j, PropType& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}

// The tappable collider of a venue pickup. A tap hands the pickup to its owner: a piano note (the
// collider's grandparent) to the scene's pianist, a relic (the collider's parent) to the scene's
// relic drops, with the room number read from the digit at position 11 of the name of the
// collider's great-grandparent.
class Prop : public engine::Cloneable<Prop> {
  public:
    static constexpr std::size_t kRoomDigit = 11;

    PropType propType = PropType::PianoNote;

    template <class V>
    void Fields(V& v) {
        v("propType", propType);
    }

    void TriggerEffect();

    static void RegisterType();
};
