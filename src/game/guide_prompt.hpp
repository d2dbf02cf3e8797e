#pragma once

#include "engine/math.hpp"
#include "framework/process_static.hpp"

// The newbie guide as the venues below the HUD reach it: the tap prompt that the morgue shows
// over the coffin of the guided procession. The HUD's guide implements it; the world scene's
// controller sets how the live one is found. Without one the prompt is skipped.
class GuidePrompt {
  public:
    virtual ~GuidePrompt() = default;

    // Shows the prompt at the screen point of `worldPoint` and marks the guide as waiting for
    // the speed-up tap.
    virtual void ShowAddSpeedPrompt(engine::Vector3 worldPoint) = 0;
    // The prompt still shows (the player has not tapped yet).
    virtual bool AddSpeedPromptShown() const = 0;
    // Hides the prompt and ends the wait for the tap.
    virtual void EndAddSpeedPrompt() = 0;

    // Whether a person plays and follows the guide: true in the window; a headless run has no
    // one, so a new player skips the guide there, and the daily login and the star-reward
    // pop-up close themselves (x1).
    static inline ProcessStatic<bool> playerFollows = false;

    // The guide of the live world scene; null outside one.
    static GuidePrompt* Current() { return locator_ ? locator_() : nullptr; }
    static void SetLocator(GuidePrompt* (*locator)()) { locator_ = locator; }

  private:
    static inline GuidePrompt* (*locator_)() = nullptr;
};
