#pragma once

#include "app/game_manager.hpp"

// The balance model's greedy player in the running game, buying through the calls the game's own
// dialogs make: every building level the stars and coins allow (short coins exchanged for
// diamonds in the exchange dialog), then again and again the cheapest money purchase (a unit's
// item or level through the upgrade events, the area's countdown through its unlock dialog, a
// repair through the repair dialog) while the money covers it; first it claims the missions of
// the active batch that are done, and the batch once they all are, as the task panel does. A unit
// a manager holds back is left, as the panel leaves it. It taps the HUD's new-customer button
// whenever it shows and collects the tip vault whenever it holds tips, as a player would.
class GreedyPlayer {
  public:
    // One round of purchases; the number made.
    int Shop(GameManager& game);

  private:
    static void ClaimMissions();
    static void PressNewCustomer();
    static void CollectTips(GameManager& game);
    bool BuyBuildingLevel(GameManager& game);
    bool BuyCheapest(GameManager& game);
};
