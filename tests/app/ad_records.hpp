#pragma once

#include "data/ab_test.hpp"
#include "game/process_state.hpp"
#include "game/toast_manager.hpp"
#include "sdk/bridge/pub_sdk.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/panel_status.hpp"

// Forgets what the ad flows leave behind them across tests: the desktop SDK's desk (its requests,
// held ads and how a rewarded ad ends) and the analytics' records, the toasts, the panel queue and
// pop-up flag, the A/B values, and the shop shown.
inline void ResetAdRecords() {
    PubSDKDefault::ResetDesk();
    PubSDK::ResetForTests();
    GameGAEvent::Clear();
    ToastManager::Clear();
    PanelStatus::Clean();
    PanelStatus::SetIsPopUpShow(false);
    AbTest::ResetForTests();
    ProcessState::Current().isShowShop = true;
}
