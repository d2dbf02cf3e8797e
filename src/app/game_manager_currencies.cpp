/*
 * Carries a change of the player's balances on to what depends on it: the HUD figures, mission
 * progress, the upgrade and roulette views and the resource events. The handlers read balances
 * back from wallet() instead of applying the change themselves, so the wallet must already hold
 * the new value when one is called. Handlers for added or used amounts report a resource event
 * under the caller's channel, while those for a balance set or reloaded redraw without reporting.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/game_manager.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "game/ads_ctrl.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "rewards/director_panel.hpp"
#include "rewards/roulette_manager.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

void RefreshRoulette() {
    if (RouletteManager* roulette = RouletteManager::Instance()) roulette->UpdatePlane();
}

// A floating "+" text at the HUD's profit anchor `slot` (0 money, 1 diamonds) in its colour.
void ShowGain(PlayUI* hud, std::size_t slot, int gain) {
    // A zero or negative gain shows nothing, so MoneyAdded can pass a payment through without a
    // "+" appearing.
    if (!hud || gain <= 0) return;
    // If the HUD lists fewer anchors or colours than the slot needs, the text is still requested,
    // with a null anchor or in white.
    engine::Transform* anchor =
        slot < hud->profitTextTrans.size() ? hud->profitTextTrans[slot].get() : nullptr;
    engine::Color colour =
        slot < hud->profitTextColor.size() ? hud->profitTextColor[slot] : engine::Color::White();
    hud->showFloatnumber(anchor, colour, gain, G::ADD);
}

}  // namespace

void GameManager::UpdateHudBalances() {
    if (PlayUI* hud = playUI.get()) hud->UpdateUI(curLevel, wallet().money(), wallet().diamonds());
}

// Does nothing while m_upgradeCtrl is empty, as it can be until Start makes it. The building
// status is refreshed either way; withView adds the view update, which the money and diamond
// spending handlers leave out.
void GameManager::RefreshWalletViews(bool withView) {
    UpgradeCtrl* upgrades = m_upgradeCtrl.get();
    if (!upgrades) return;
    upgrades->UpdateBuildingStatus();
    if (withView) upgrades->UpdateView();
}

// Without a HUD or its ads controller the answer is false, so income counts as not doubled.
bool GameManager::IncomeDoubled() const {
    const PlayUI* hud = playUI.get();
    return hud && hud->adsCtrl && hud->adsCtrl->IsADSDouble;
}

bool GameManager::CostReduced() const {
    const AdsCtrl* ads = playUI ? playUI->adsCtrl.get() : nullptr;
    return ads && ads->IsADSReduceCosts;
}

// The sign of credit chooses between earning and paying, while the amounts come from change. With
// both at 50, a +50 floats up and 50 is reported as added; with both at -50, no text appears and
// 50 is reported as deleted. Mission progress receives change with its sign in either case.
void GameManager::MoneyAdded(int change, long long credit, const std::string& channel) {
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::EarnMoney, change);
    if (credit > 0) {
        ShowGain(playUI.get(), 0, change);
        GameGAEvent::AddResourcesEvent(G::MONEY, static_cast<float>(change), channel);
    } else if (credit < 0) {  // a payment of 0 (a free carry) is neither earned nor spent
        GameGAEvent::DeleteResourcesEvent(G::MONEY, static_cast<float>(-change), channel);
    }
    UpdateHudBalances();
    RefreshWalletViews(true);
    RefreshRoulette();
}

// spent is a positive amount here, unlike a payment reaching MoneyAdded, and counts towards the
// UseMoney missions.
void GameManager::MoneyUsed(int spent, const std::string& channel) {
    UpdateHudBalances();
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UseMoney, spent);
    RefreshWalletViews(false);
    RefreshRoulette();
    GameGAEvent::DeleteResourcesEvent(G::MONEY, static_cast<float>(spent), channel);
}

void GameManager::DiamondsAdded(int change, const std::string& channel) {
    RefreshWalletViews(true);
    RefreshRoulette();
    UpdateHudBalances();
    ShowGain(playUI.get(), 1, change);
    GameGAEvent::AddResourcesEvent(G::DIAMONDS, static_cast<float>(change), channel);
}

void GameManager::DiamondsUsed(int spent, const std::string& channel) {
    UpdateHudBalances();
    RefreshWalletViews(false);
    RefreshRoulette();
    GameGAEvent::DeleteResourcesEvent(G::DIAMONDS, static_cast<float>(spent), channel);
}

// Tickets have their own HUD call, because UpdateHudBalances covers just level, money and
// diamonds.
void GameManager::TicketsAdded(int change, const std::string& channel) {
    if (PlayUI* hud = playUI.get()) hud->UpdateTickets(wallet().tickets());
    RefreshWalletViews(true);
    RefreshRoulette();
    GameGAEvent::AddResourcesEvent("Ticket", static_cast<float>(change), channel);
}

void GameManager::TicketsUsed(int spent, const std::string& channel) {
    if (PlayUI* hud = playUI.get()) hud->UpdateTickets(wallet().tickets());
    RefreshRoulette();
    GameGAEvent::DeleteResourcesEvent("Ticket", static_cast<float>(spent), channel);
}

void GameManager::TicketsSet() {
    if (PlayUI* hud = playUI.get()) hud->UpdateTickets(wallet().tickets());
}

// Besides the HUD, the director panel gets its red node if one is in the scene. The roulette is
// not refreshed for coins.
void GameManager::CoinsAdded(int change, const std::string& channel) {
    if (PlayUI* hud = playUI.get()) hud->UpdateCoin(wallet().coins());
    if (DirectorPanel* panel = engine::FindObjectOfType<DirectorPanel>()) panel->ShowRedNode();
    RefreshWalletViews(true);
    GameGAEvent::AddResourcesEvent(G::COIN, static_cast<float>(change), channel);
}

void GameManager::CoinsUsed(int spent, const std::string& channel) {
    if (PlayUI* hud = playUI.get()) hud->UpdateCoin(wallet().coins());
    GameGAEvent::DeleteResourcesEvent(G::COIN, static_cast<float>(spent), channel);
}

void GameManager::OfflineTimeAdded(int change, const std::string& channel) {
    GameGAEvent::AddResourcesEvent(G::OFFLINETIME, static_cast<float>(change), channel);
}

void GameManager::MoneySet() {
    UpdateHudBalances();
}

// The points go straight to the HUD; neither the wallet nor an event is involved here.
void GameManager::PointsAdded(int points) {
    if (PlayUI* hud = playUI.get()) hud->MissionCompletUpdataUI(-1, points);
}

// Redraws all four balances after they were replaced as a whole. No gain text, mission progress or
// resource event follows, so a reload is not counted as income.
void GameManager::Reloaded() {
    UpdateHudBalances();
    if (PlayUI* hud = playUI.get()) {
        hud->UpdateTickets(wallet().tickets());
        hud->UpdateCoin(wallet().coins());
    }
    RefreshWalletViews(true);
}
