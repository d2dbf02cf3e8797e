#pragma once

#include <optional>

#include "app/game_manager.hpp"

class TasksPanel;
class UpgradePanel;

// The balance model's greedy player in the running game, playing through the HUD's panels as a
// player's taps would, a frame at a time (a star level's reward it leaves to its pop-up, which
// claims it once by itself headless). Each round it taps the HUD's new-customer button when it
// shows and collects the tip vault when it holds tips; opens the missions panel when a mission or
// the batch waits to be claimed, claims them on their rows and closes the panel; then buys every
// building level the stars and coins allow (short coins exchanged for diamonds in the exchange
// dialog) and then again and again the cheapest money purchase while the money covers it: a unit's
// item or level on the upgrade panel (opened by the event a tap on the venue sends, the unit's tab
// tapped, then its buy or level-up button), the area's countdown through its unlock dialog, a
// repair through the repair dialog. A unit a manager holds back is left, as the panel leaves it,
// and a unit the panel offers for an ad is not bought. Once no building level is to be bought it
// hires every manager of the world whose cards allow it and upgrades those whose cards and coins
// allow it while the detail pop-up's gate shows the button, through the manager root's operations
// that the pop-up's button runs. Whatever keeps the upgrade panel from
// showing (the review prompt, a chest) the back key closes, and last it closes the upgrade panel.
class GreedyPlayer {
  public:
    // The player looks at the game again: a new round begins unless one is still going.
    void StartRound(GameManager& game);
    // Goes on with the round by what the panels show now; call once a frame.
    void Step(GameManager& game);

  private:
    enum class Phase {
        Idle,
        Missions,         // the missions panel is asked for, claimed on and closed
        MissionsClosing,  // waits for the missions panel to be gone
        Shopping,         // buys on the upgrade panel while the money covers it
        AwaitPanel,       // the venue was tapped; waits for its upgrade panel
        AwaitLevel,       // a building level was bought; waits for the panel to return
        Closing,          // the upgrade panel is closed
    };
    struct Choice;

    void Enter(Phase phase);
    void ClaimMissions(TasksPanel& panel);
    void Shop(GameManager& game);
    void AwaitPanel();
    void AwaitLevel();
    void Close();
    static void TrainManagers();
    std::optional<Choice> NextBuildingLevel(GameManager& game) const;
    std::optional<Choice> NextCheapest(GameManager& game) const;
    bool BuyUnit(UpgradePanel& panel, int dataId);
    bool BuyBuildingLevel(GameManager& game, UpgradePanel& panel, int cost);

    Phase phase_ = Phase::Idle;
    int phaseFrames_ = 0;  // frames spent in the phase
    int roundPurchases_ = 0;
    int awaitedBuilding_ = 0;
    int levelBefore_ = 0;
};
