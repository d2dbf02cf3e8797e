/*
 * Shared state names, so that callers do not spell the strings themselves; Bus, for example, plays
 * Sit for its riders and Idle or Walk for a carriage. The text must match the state in the
 * animation controller.
 */
#pragma once

// Names of the animation states that staff and customers play.
namespace AnimationName {
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Work = "Work";
inline constexpr const char* Walk = "Walk";
inline constexpr const char* MakeUp = "MakeUp";
inline constexpr const char* Sit = "Sit";
inline constexpr const char* CrySit = "CrySit";
inline constexpr const char* CryStand = "CryStand";
inline constexpr const char* PromoteCar = "PromoteCar";
inline constexpr const char* Embrace = "Embrace";
inline constexpr const char* Digging = "Digging";
inline constexpr const char* LiftCoffinLeft = "LiftCoffinLeft";
inline constexpr const char* LiftCoffinRight = "LiftCoffinRight";
inline constexpr const char* LiftCoffinWalkLeft = "LiftCoffinWalkLeft";
inline constexpr const char* LiftCoffinWalkRight = "LiftCoffinWalkRight";
// The one constant whose text differs from its name; the controller's state is "Fire".
inline constexpr const char* CremationFire = "Fire";
inline constexpr const char* Stroll = "Stroll";
}  // namespace AnimationName
