#pragma once

#include <string>

#include "engine/content_values.hpp"

// Bubble kinds shown above actors and staff.
enum class EmojiType {
    Time = 0,
    Seat = 1,
    Bus = 2,
    Parking = 3,
    Doctor = 4,
    Gravedigger = 5,
    Lifter = 6,
    Cemetery = 7,
    AngryLevel = 8,
    Angry = 9,
    Work = 10,
    Idle = 11,
};

// What an actor is doing: it decides the speed factor, whether the car follows and whether a tap
// boosts.
enum class ActorState { Drive = 0, Wait = 1, Walk = 2, Sit = 3 };

// Set and read by the venues.
enum class ActorBehavior { Nothing = 0, Flower = 1, Angry = 2, SendAshes = 3 };

enum class ActorType { Visitor = 0, Faimly = 1, VipVisitor = 2 };
// Content names the kind by its number.
inline void ReadValue(const engine::json::Json& j, ActorType& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}

// The farewell a customer asks for.
enum class AcotrDemand { Burial = 0, SubsidiaryBurial = 1, Cremation = 2, Port = 3 };
