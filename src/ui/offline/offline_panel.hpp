#pragma once

#include <string>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/offline_revenue.hpp"
#include "game/panel_haviour_handler.hpp"

class OfllineCtrl;

// The offline-revenue pop-up: the time away, the burials and tips it counted and the money to
// claim once, at x1, x2 after a rewarded ad or x3 for diamonds; or the offline-manager offer, which
// pays x1 and opens the shop. Every claim credits the absence's burials to the missions, the
// battle pass and the municipal label first.
class OfflinePanel : public engine::Cloneable<OfflinePanel, PanelHaviourHandler> {
  public:
    engine::Ref<engine::Button> gainBtn, adGainBtn, TripleBtn, ManagerBtn;
    engine::Ref<engine::Text> timeText, bonusText, maxtineText, DiamondsText;
    engine::Ref<engine::Text> NumberOfBurialsText, NumberOfVaultText;
    engine::Ref<engine::GameObject> panel, Mask;
    std::string Triple_ON, Triple_OFF;  // sprites of the x3 button, affordable or not
    bool isActive = false;              // an offer is shown
    int offlineBonus = 0;
    int startlevel = 0;
    int NumberOfBurials = 0, NumberOfVault = 0;

    static constexpr float kManagerShopDelay = 0.77f;

    template <class V>
    void Fields(V& v) {
        v("Triple_ON", Triple_ON);
        v("Triple_OFF", Triple_OFF);
    }
    static void RegisterType();

    // Finds the parts; the pop-up starts hidden.
    void Awake() override;
    // Binds the four buttons and writes the texts, again after a language change.
    void Start() override;

    // Opens the offer of `offlinetime` counted seconds; `seconds` and `ActualOfflineTime` (whole
    // minutes) are the whole absence shown, `maxOfflineTime` the cap in seconds. An offer of no
    // money shows nothing and lets the controller stamp again.
    void ShowOfflineBonus(int offlinetime, int seconds, int ActualOfflineTime, int maxOfflineTime);
    void ShowTime(int minutes, int seconds);
    void ShowReward(int bonus);
    void GainBtnOnClick();
    void AdGainBtnOnClick();
    void LookAdsOver();
    void TripleGainBtnOnClick();
    void ManagerBtnOnClick();
    // The first step of every claim: the burials credited, stamping resumed, the pop-up closed.
    void CloseAni();
    void TextShow();

    // The queue's calls: the pop-up shows itself; the back key claims x1.
    void ShowPanel() override {}
    void HidePanel() override { GainBtnOnClick(); }

    // "hh:mm:ss" of an absence of `minutes` and `seconds`, hours not wrapped.
    static std::string TimeText(int minutes, int seconds);
    // Icons flown for `amount` of money.
    static int MoneyIcons(int amount);

  private:
    void Open();
    void Claim(int times, const engine::Ref<engine::Button>& from, const char* channel);
    OfllineCtrl* Ctrl() const;
};
