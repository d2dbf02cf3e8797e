/*
 * Implements the ad offer hooks on top of one game controller, so that offer code can act on the
 * live scene without including its classes. The object keeps no state besides the reference to the
 * controller; whatever it reports is read afresh from there or from shared values.
 */
#pragma once

#include "game/ad_offer_hooks.hpp"

// A forward declaration is enough because the header just stores and passes a reference.
class GameManager;

// The ad offers' reach into the HUD, the panel queue and the venues of the live world scene,
// held by its game controller.
class WorldAdOffers : public AdOfferHooks {
  public:
    // The controller is not owned and must outlive this object.
    explicit WorldAdOffers(GameManager& game) : game_(game) {}

    void SetPopUpShow(bool shown) override;
    bool PopUpShown() const override;
    void PanelClosed(PanelHaviourHandler& panel) override;
    void OpenAdPanel(engine::Transform& panel, engine::Button& watch,
                     engine::Button& decline) override;
    void CloseAdPanel(engine::Transform& panel) override;
    void PressButton(engine::Transform& button) override;
    void FlyCoins(int amount, int count, engine::Vector3 startPos, const std::string& type,
                  const std::string& channel, bool canDouble) override;
    void AnalyticsEvent(const std::string& placement) override;
    void AddDoubleRewardTips(const ResultCallBack<bool>& claimable) override;
    void UpdateDoubleRewardTips() override;
    std::string AdsBtnOffSprite() const override;
    void WalkingBoost(bool on) override;
    void StaffWorkHard(bool on) override;
    void SetServiceSpeed(float speed) override;
    void BusEvents(bool on) override;
    void CustomerBurst() override;
    int BurstSize() const override;
    int VipGravesUsed() const override;
    int VipGraveCount() const override;
    int VipNumber() const override;
    int OneVipVisitorCharge() const override;
    bool SendVipCar() override;
    std::optional<engine::Vector3> VipPosition() const override;
    void VipGetOffCar() override;
    void VipLeave() override;
    engine::Transform* AdsRoot() override;

  private:
    // Writing "class" in the return type also declares the name, so neither type needs an include
    // or a declaration above.
    class Factory* Spawner() const;
    class HighWay* Road() const;
    GameManager& game_;
};
