#pragma once

// The states of a bird's animation controller.
namespace BirdAnimationName {
inline constexpr const char* Idle = "idle";
inline constexpr const char* Idle2 = "idle_2";
inline constexpr const char* TakeOff = "take off";
inline constexpr const char* Fly = "fly_1";
inline constexpr const char* Landing = "landing";
}  // namespace BirdAnimationName
