#pragma once

#include <optional>
#include <string>

#include "engine/math.hpp"
#include "framework/callback.hpp"

class PanelHaviourHandler;
namespace engine {
class Button;
class Transform;
}  // namespace engine

// What the ad offers do to the HUD, the panel queue and the venues, all of which lie above this
// folder: the world scene's controller implements it and sets how the live one is found. Without
// one (outside a world scene) the offers skip these calls.
class AdOfferHooks {
  public:
    virtual ~AdOfferHooks() = default;

    // ---- the panel queue and the HUD ----
    virtual void SetPopUpShow(bool shown) = 0;
    // A main panel or pop-up that blocks the scene is open, or an ad window is growing in.
    virtual bool PopUpShown() const = 0;
    // `panel` has closed as a main panel.
    virtual void PanelClosed(PanelHaviourHandler& panel) = 0;
    // The offer window `panel` grows in and joins the panel queue; then its buttons pop in.
    virtual void OpenAdPanel(engine::Transform& panel, engine::Button& watch,
                             engine::Button& decline) = 0;
    virtual void CloseAdPanel(engine::Transform& panel) = 0;
    // The HUD's press feedback on an offer button.
    virtual void PressButton(engine::Transform& button) = 0;

    // ---- rewards ----
    // Flies up to 15 icons of `type` ("Money", "Diamond", "Coin") from the world point
    // `startPos` to the HUD and credits `amount` on arrival, doubled while the double-income
    // boost runs when `canDouble`.
    virtual void FlyCoins(int amount, int count, engine::Vector3 startPos, const std::string& type,
                          const std::string& channel, bool canDouble) = 0;
    // A design event of the analytics, named by `placement`.
    virtual void AnalyticsEvent(const std::string& placement) = 0;

    // ---- double income ----
    // `claimable` becomes the check of the double-income bonus badge (`DoubleRewardTips`).
    virtual void AddDoubleRewardTips(const ResultCallBack<bool>& claimable) = 0;
    // That badge shows its check's answer anew.
    virtual void UpdateDoubleRewardTips() = 0;
    // The HUD's ad-off sprite (`PlayUI::AdsBtnOFF`), the look of a watch button that is off.
    virtual std::string AdsBtnOffSprite() const = 0;

    // ---- the boosts' effects on the venues ----
    // Customers and staff walk faster, or at their normal speed again.
    virtual void WalkingBoost(bool on) = 0;
    // The staff's work-hard display, or the normal one again.
    virtual void StaffWorkHard(bool on) = 0;
    virtual void SetServiceSpeed(float speed) = 0;
    // Every spawn is a bus party while on.
    virtual void BusEvents(bool on) = 0;
    // A burst of extra customers: one now, the rest one by one.
    virtual void CustomerBurst() = 0;
    // Customers of one burst.
    virtual int BurstSize() const = 0;

    // ---- scene interactions ----
    // VIP graves of the world's cemetery: in use, and in all.
    virtual int VipGravesUsed() const = 0;
    virtual int VipGraveCount() const = 0;
    // The cemetery's VIP number, which picks the VIP money multiplier.
    virtual int VipNumber() const = 0;
    // The price of one VIP visitor's visit.
    virtual int OneVipVisitorCharge() const = 0;
    // The spawner sends a VIP car with its hearse; false when none is on the road.
    virtual bool SendVipCar() = 0;
    // Where the VIP on the arrival road is; nothing without one.
    virtual std::optional<engine::Vector3> VipPosition() const = 0;
    // The VIP on the road gets out and goes in, or the VIP car leaves angry.
    virtual void VipGetOffCar() = 0;
    virtual void VipLeave() = 0;
    // The scene's "Ads" object (the planes and their points); null without one.
    virtual engine::Transform* AdsRoot() = 0;

    // The hooks of the live world scene; null outside one.
    static AdOfferHooks* Current() { return locator_ ? locator_() : nullptr; }
    static void SetLocator(AdOfferHooks* (*locator)()) { locator_ = locator; }

  private:
    static inline AdOfferHooks* (*locator_)() = nullptr;
};
