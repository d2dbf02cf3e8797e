/*
 * Carries out the requests of the ad offers by passing them to the HUD, the panel queue, the red
 * dots and the venues. The objects of the scene are fetched from the game controller at each call
 * and may be absent, so the methods fall back to a simpler effect, a neutral value or nothing.
 * Spawner and Road are the shared lookups behind the customer and VIP methods. For a VIP visit,
 * SendVipCar comes first, and VipPosition, VipGetOffCar and VipLeave then act through the road.
 */
#include "app/world_ad_offers.hpp"

#include "app/game_manager.hpp"
#include "engine/game_object.hpp"
#include "game/game_scene_manager.hpp"
#include "game/speed_manager.hpp"
#include "progression/red_dot_mgr.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/scene_registry.hpp"
#include "venues/visitor_charge.hpp"

Factory* WorldAdOffers::Spawner() const {
    // The controller's own spawner takes precedence; the scene registry is asked just when that
    // reference is empty.
    if (Factory* spawner = game_.factory.get()) return spawner;
    GameSceneManager* registry = game_.gameSceneManager.get();
    return registry ? registry->factory.get() : nullptr;
}

void WorldAdOffers::SetPopUpShow(bool shown) {
    PanelStatus::SetIsPopUpShow(shown);
}

bool WorldAdOffers::PopUpShown() const {
    return PanelStatus::IsPopUpShow();
}

void WorldAdOffers::PanelClosed(PanelHaviourHandler& panel) {
    PanelStatus::HidePanelInform(panel, true);
}

void WorldAdOffers::OpenAdPanel(engine::Transform& panel, engine::Button& watch,
                                engine::Button& decline) {
    // The HUD opens the panel together with its two buttons; without a HUD the panel is simply
    // switched on, so the offer still appears.
    if (PlayUI* hud = game_.playUI.get())
        hud->ADSUIaniTrue(panel, watch, decline);
    else
        panel.gameObject().SetActive(true);
}

void WorldAdOffers::CloseAdPanel(engine::Transform& panel) {
    if (PlayUI* hud = game_.playUI.get())
        hud->ADSUIaniFalse(panel);
    else
        panel.gameObject().SetActive(false);
}

void WorldAdOffers::PressButton(engine::Transform& button) {
    if (PlayUI* hud = game_.playUI.get()) hud->BTNPerform(button, 1);
}

void WorldAdOffers::FlyCoins(int amount, int count, engine::Vector3 startPos,
                             const std::string& type, const std::string& channel, bool canDouble) {
    // Goes through the controller, not the HUD, so it needs no null check.
    game_.FlyCoins(amount, count, startPos, type, channel, canDouble);
}

void WorldAdOffers::AnalyticsEvent(const std::string& placement) {
    GameGAEvent::Event(placement);
}

void WorldAdOffers::AddDoubleRewardTips(const ResultCallBack<bool>& claimable) {
    // Uses the same tag as UpdateDoubleRewardTips; if the two differed, the update would not reach
    // this callback.
    RedDotMgr::Instance().AddRedDotCallBack(RedDotTag::DoubleRewardTips, claimable);
}

void WorldAdOffers::UpdateDoubleRewardTips() {
    RedDotMgr::Instance().UpdateRedDot(RedDotTag::DoubleRewardTips);
}

std::string WorldAdOffers::AdsBtnOffSprite() const {
    const PlayUI* hud = game_.playUI.get();
    // Without a HUD the name is empty, so a caller has to expect that.
    return hud ? hud->AdsBtnOFF.name : std::string();
}

void WorldAdOffers::WalkingBoost(bool on) {
    Factory* spawner = Spawner();
    if (spawner && on) spawner->AllActorSpeedUp();
    if (spawner && !on) spawner->EndSpeedUp();
    // With no spawner to end the boost, the shared coefficient is put back to 1 directly so that a
    // boost can't outlast it. Switching on without a spawner does nothing.
    if (!spawner && !on) SpeedManager::SpeedCoefficient = 1;
}

void WorldAdOffers::StaffWorkHard(bool on) {
    if (on)
        game_.NpcWorkHard();
    else
        game_.NpcWorkNormal();
}

void WorldAdOffers::SetServiceSpeed(float speed) {
    // With a registry the speed is applied through the scene's venues; otherwise just the shared
    // value is stored.
    if (GameSceneManager* registry = game_.gameSceneManager.get())
        SceneRegistry::SetServiceSpeed(*registry, speed);
    else
        SpeedManager::serviceSpeed = speed;
}

void WorldAdOffers::BusEvents(bool on) {
    if (Factory* spawner = Spawner()) spawner->IsSpecialEvents = on;
}

void WorldAdOffers::CustomerBurst() {
    if (Factory* spawner = Spawner()) spawner->AdsCreatCustomer();
}

int WorldAdOffers::BurstSize() const {
    const Factory* spawner = Spawner();
    // A burst size of 0 means that there is no spawner or that its own count is 0.
    return spawner ? spawner->SpecialEvenCarCount : 0;
}

HighWay* WorldAdOffers::Road() const {
    GameSceneManager* registry = game_.gameSceneManager.get();
    return registry ? registry->highWay.get() : nullptr;
}

int WorldAdOffers::VipGravesUsed() const {
    const GameSceneManager* registry = game_.gameSceneManager.get();
    // Two steps may fail here, the registry or its cemetery; either one gives 0 graves, as in
    // VipGraveCount.
    const Cemetery* cemetery = registry ? registry->cemetery.get() : nullptr;
    return cemetery ? cemetery->GetVipUsedCount() : 0;
}

int WorldAdOffers::VipGraveCount() const {
    const GameSceneManager* registry = game_.gameSceneManager.get();
    const Cemetery* cemetery = registry ? registry->cemetery.get() : nullptr;
    return cemetery ? cemetery->GetVipSeatCount() : 0;
}

int WorldAdOffers::VipNumber() const {
    // A static value, so it can be read even when the scene has no cemetery.
    return Cemetery::VIPnumber;
}

int WorldAdOffers::OneVipVisitorCharge() const {
    const GameSceneManager* registry = game_.gameSceneManager.get();
    return registry ? GetOneVisitorCharge(*registry, true) : 0;
}

bool WorldAdOffers::SendVipCar() {
    Factory* spawner = Spawner();
    if (!spawner) return false;
    spawner->VipVisitorCrossTheThreshold();
    // Success is judged by the result: true is returned just when the road holds a VIP after the
    // call. A spawner alone is not enough, since without a registry there is no road to ask.
    return VipPosition().has_value();
}

std::optional<engine::Vector3> WorldAdOffers::VipPosition() const {
    const HighWay* road = Road();
    const Actor* vip = road ? road->vipActor.get() : nullptr;
    // An empty result tells "no VIP" apart from a VIP who stands at the origin.
    if (!vip) return std::nullopt;
    return vip->transform().position();
}

void WorldAdOffers::VipGetOffCar() {
    if (HighWay* road = Road()) road->VipGetOffCar();
}

void WorldAdOffers::VipLeave() {
    if (HighWay* road = Road()) road->VipLeave();
}

engine::Transform* WorldAdOffers::AdsRoot() {
    // Looks for a child named "Ads" under the registry's own transform, so renaming that object in
    // the scene would break the lookup.
    GameSceneManager* registry = game_.gameSceneManager.get();
    return registry ? registry->transform().Find("Ads") : nullptr;
}
