#pragma once

#include "game/panel_haviour_handler.hpp"

// The money a time-machine row sells: one customer's charge times the row's multiple, scaled by
// the profit ratios `timemachine` / `income` and truncated. Taken in 64 bits and kept within 0
// and the largest balance; nothing for ratios that give no finite sum.
int TimeMachineCharge(int oneCharge, int multiple, float income, float timemachine);

// A confirmation window of a diamond exchange, beside the shop's panel ("TimeMachinePlane",
// "CoinPlane"): a pop-up of the panel queue that scales away when it closes.
class ExchangeWindow : public PanelHaviourHandler {
  public:
    static constexpr float kCloseSeconds = 0.2f;

    // Grows in at full scale with its background and joins the pop-up list.
    void Open();
    void ShowPanel() override {}
    void HidePanel() override;
};
