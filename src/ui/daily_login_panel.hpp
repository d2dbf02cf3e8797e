#pragma once

#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "game/panel_haviour_handler.hpp"
#include "progression/daily_login.hpp"

namespace engine {
class Image;
class Transform;
}  // namespace engine

// The daily-login panel under the HUD, one main panel of the panel queue: a week of seven slots
// with today's slot to claim once (x1), doubled after a rewarded ad or a ticket (x2), or at x1 by
// closing. It decides one fixed step after it starts; closing it, or having nothing to show,
// sends event 111 for the offline-revenue check.
class DailyLogin : public engine::Cloneable<DailyLogin, PanelHaviourHandler> {
  public:
    engine::Ref<engine::GameObject> panel;  // the child "Panel"
    // Slot backgrounds (sprite names): claimed, still ahead, claimable, claimable on day 6.
    std::string rewardBgClaimed, rewardBgStayClaim, rewardBgCanClaim, rewardBgCanClaim7;
    // Slot icons: income, diamond, ticket, free chest, rare chest, epic chest, coin.
    std::vector<std::string> rewardIcons;
    std::vector<DailyLoginItemUI> dailyLoginStatuses;  // the week shown
    engine::Ref<engine::Button> closeButton, claimButton, doubleButton;
    bool isShowPanel = true;  // the panel is shown or may be shown

    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kClaimCloseDelay = 0.1f;

    template <class V>
    void Fields(V& v) {
        v("rewardBgClaimed", rewardBgClaimed);
        v("rewardBgStayClaim", rewardBgStayClaim);
        v("rewardBgCanClaim", rewardBgCanClaim);
        v("rewardBgCanClaim7", rewardBgCanClaim7);
        v("rewardIcons", rewardIcons);
    }
    static void RegisterType();

    void Awake() override;
    // Binds the close button, writes the texts and decides after one fixed step.
    void Start() override;

    // The start-up decision: the week is shown, or event 111 goes out at once.
    void IsShowDailyLogin();
    // Builds the week shown and wires the claim, double and close buttons.
    void InitDailyLogin();
    // Asks the panel queue for its turn; the queue's call then shows it.
    void ShowPanel() override;
    // The back key: claims today's slot at x1, as the close button does.
    void HidePanel() override;
    // Claims the slot of the week at `slot` once; the panel then closes. False when nothing was
    // paid (claimed before, or the reward could not be paid).
    bool ReceiveReward(int slot, bool doubleReward);
    // Plays the close and ends it 0.5 s later; nothing while a close is pending.
    void HidePanelUIAnimation();
    void ReloadLanguage();

  private:
    DailyLoginWeek week_;
    int today_ = 0;
    bool closing_ = false;

    engine::Transform* SlotView(int slot) const;
    void Wire();
    void ShowSlot(int slot);
    void ShowDoubleLook();
    void ReceivedUIUpdata(int slot);
    void SetIcon(const DailyLoginItemUI& slot, engine::Image* icon) const;
    void EndClose();
    // Nobody plays (a headless run): closes the panel as its close button does, claiming
    // today's slot at x1, so the run goes on.
    void CloseUnattended();
    void SendOnlineFocus(const std::string& from);
};
