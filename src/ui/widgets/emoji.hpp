#pragma once

#include <vector>

#include "actors/actor_enums.hpp"
#include "engine/component.hpp"
#include "engine/sprite.hpp"

// The pictures of the bubbles over customers and staff, by bubble kind: one picture per kind, or
// a list to pick from at random for the angry, working and idle bubbles.
class Emoji : public engine::Cloneable<Emoji> {
  public:
    engine::Sprite time, seat, bus, parking, doctor, gravedigger, lifter, cemetery, angryLevel;
    std::vector<engine::Sprite> angry, work, idle;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("seat", seat);
        v("bus", bus);
        v("parking", parking);
        v("doctor", doctor);
        v("gravedigger", gravedigger);
        v("lifter", lifter);
        v("cemetery", cemetery);
        v("angryLevel", angryLevel);
        v("angry", angry);
        v("work", work);
        v("idle", idle);
    }
    static void RegisterType();

    // The picture of `type`; the `time` one for Time and any unknown kind. An empty list gives no
    // picture.
    engine::Sprite GetEmojiSprite(EmojiType type) const;
};
