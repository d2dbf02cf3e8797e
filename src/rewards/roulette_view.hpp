#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

class RouletteManager;
class Timer;

// The roulette panel's scene parts and how they show the wheel: one slice per slot with its
// prize and won mark, the spin and reset buttons with their prices, the renewal time, the
// turning wheel and the prize pop-up. A part the scene lacks is skipped; without the wheel the
// animations end at once.
struct RouletteView {
    engine::Ref<engine::GameObject> plane;  // the panel
    engine::Ref<engine::Button> spinButton, closeButton, resetButton, rewardCloseButton;
    engine::Ref<engine::GameObject> btnFree, btnCost, btnAds, btnAdsTick, btnAdsNormal;
    engine::Ref<engine::GameObject> resetFree, resetCost, resetAds;
    engine::Ref<engine::Text> spinsText, needText, resetNeedText, refreshText;
    engine::Ref<engine::Image> needImage, resetNeedImage;
    engine::Ref<engine::Transform> wheel;          // turns; the slot template's parent
    engine::Ref<engine::GameObject> slotTemplate;  // children ICON, NumberText, Rote, Unlock
    engine::Ref<engine::GameObject> rewardBg, rewardDirector, rewardThing, newMark;
    engine::Ref<engine::Image> rewardIcon, rewardCard;
    engine::Ref<engine::Text> rewardNumber, nameText, lvText, expText;
    engine::Ref<engine::Image> expSlider;
    engine::Ref<engine::GameObject> guideFinger, resetTx, getRewardTx;

    std::vector<engine::Ref<engine::GameObject>> slots;  // the slot objects, by wheel index
    std::shared_ptr<Timer> animation;

    template <class V>
    void Fields(V& v) {
        v("plane", plane);
        v("spinButton", spinButton);
        v("closeButton", closeButton);
        v("resetButton", resetButton);
        v("rewardCloseButton", rewardCloseButton);
        v("btnFree", btnFree);
        v("btnCost", btnCost);
        v("btnAds", btnAds);
        v("btnAdsTick", btnAdsTick);
        v("btnAdsNormal", btnAdsNormal);
        v("resetFree", resetFree);
        v("resetCost", resetCost);
        v("resetAds", resetAds);
        v("spinsText", spinsText);
        v("needText", needText);
        v("resetNeedText", resetNeedText);
        v("refreshText", refreshText);
        v("needImage", needImage);
        v("resetNeedImage", resetNeedImage);
        v("wheel", wheel);
        v("slotTemplate", slotTemplate);
        v("rewardBg", rewardBg);
        v("rewardDirector", rewardDirector);
        v("rewardThing", rewardThing);
        v("newMark", newMark);
        v("rewardIcon", rewardIcon);
        v("rewardCard", rewardCard);
        v("rewardNumber", rewardNumber);
        v("nameText", nameText);
        v("lvText", lvText);
        v("expText", expText);
        v("expSlider", expSlider);
        v("guideFinger", guideFinger);
        v("resetTx", resetTx);
        v("getRewardTx", getRewardTx);
    }

    void Bind(RouletteManager& roulette);
    void SetHudButton(bool shown);
    void ShowGuideFinger(bool shown);
    void DrawSlots(const RouletteManager& roulette, int visitorCharge);
    void DrawButtons(const RouletteManager& roulette);
    void DrawCountdown(const RouletteManager& roulette, long long seconds);
    void DrawRenewal(int seconds);
    void MarkTaken(const RouletteManager& roulette, int position);
    // Turns the wheel for 5 s to slot `position`, then `done` 1 s after it stopped.
    void AnimateSpin(const RouletteManager& roulette, int position, std::function<void()> done);
    // Five quick turns in 1 s, then `done`.
    void AnimateReset(const RouletteManager& roulette, std::function<void()> done);
    void ShowPrize(RouletteManager& roulette, const std::string& type, int number, int managerId);
    void HidePrize(RouletteManager& roulette);
    void OpenPlane(RouletteManager& roulette);
    void ClosePlane(RouletteManager& roulette);

    static constexpr float kSpinSeconds = 5, kResultDelay = 1, kResetSeconds = 1;
};
