#pragma once

enum class HapticIntensity { Light = 0, Medium = 1, Heavy = 2 };

// Vibration feedback of three strengths, while the player's "Haptics" setting (default on) is on.
class Haptics {
  public:
    // Below 0.33 light, below 0.66 medium, else heavy; the sign is ignored.
    static void Feedback(float intensity);
    static HapticIntensity LevelOf(float intensity);
    // The success pulse, under the same setting.
    static void Success();
    // Forgets the vibrator set-up of this process (tests; a new process starts this way).
    static void ResetForTests();
};
