#pragma once

#include "data/ab_test.hpp"
#include "game/process_state.hpp"
#include "game/toast_manager.hpp"
#include "sdk/ad_service.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/panel_status.hpp"

// Forgets what the ad flows leave behind them across tests: the ad service's and the analytics'
// records, the toasts, the panel queue and pop-up flag, the A/B values, and the shop shown.
inline void ResetAdRecords() {
    AdService::Reset();
    GameGAEvent::Clear();
    ToastManager::Clear();
    PanelStatus::Clean();
    PanelStatus::SetIsPopUpShow(false);
    AbTest::ResetForTests();
    ProcessState::Current().isShowShop = true;
}
