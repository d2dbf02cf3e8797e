#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "game/panel_haviour_handler.hpp"
#include "rewards/roulette_data.hpp"
#include "rewards/roulette_view.hpp"
#include "rewards/roulette_wheel.hpp"

class Timer;

// The roulette of a world scene: a wheel of MaxNumber slots, each won once, with a price for each
// spin, a few paid resets a day and a free renewal every day. Each world keeps its own wheel in
// the preference store. A won prize is stored with its slot's taken mark the moment the spin is
// paid, and granted once when its pop-up closes, or at the next start when the game ended first.
class RouletteManager : public engine::Cloneable<RouletteManager, PanelHaviourHandler> {
  public:
    enum class RoulettePay { Free = 0, Money = 1, Diamond = 2, ADS = 3, WaitToFree = 4 };

    bool OpenThisManager = false;  // the roulette is switched on (A/B value "noroulette" is 0)
    bool OpenUI = false;           // the HUD's feature gate opened it
    RoulettePay costtype = RoulettePay::Free, ucosttype = RoulettePay::Free;
    int costnumber = 0, ucostnumber = 0;
    bool resetOffered = false;  // a reset is left today
    RouletteJsonData RJD;
    RouletteWheel RouletteList;
    int NowCostNumber = 0;  // spins used on the wheel
    float Angle = 0, FillAmount = 0;
    bool InRolette = false;  // a spin or reset animation runs
    int NowResetCostNumber = 0;
    std::int64_t NextSpinTime = 0;  // when a WaitToFree spin becomes free; 0 for none
    std::int64_t NowSpinTime = 0;
    bool ResetSpinTime = false;
    bool IsUpdateSpinOnce = false;  // a countdown runs
    bool RewardStatus = false;      // the badge: a free spin is ready
    int planeUpdates = 0;           // refreshes of the buttons (inspection)
    int turningTo = -1;  // the slot the turning wheel stops at, stored won but not shown so yet

    RouletteView view;  // the panel's scene parts

    template <class V>
    void Fields(V& v) {
        view.Fields(v);
    }
    template <class M>
    static void Methods(M& m) {
        m("OpenPanel", &RouletteManager::OpenPanel);
    }
    static void RegisterType();

    // The roulette of the loaded scenes; nothing when the scene has none.
    static RouletteManager* Instance() { return engine::FindObjectOfType<RouletteManager>(); }

    // At the world scene's start: reads the table and the stored wheel, pays a prize left
    // ungranted, binds the buttons and starts the ten-frame tick.
    void Init();
    // The HUD's feature gate opened the roulette; before Init it is kept for Init.
    void UnlockThisUI();
    // The next spin's and the next reset's price, and the buttons.
    void UpdatePlane();
    // A new wheel; unless `IsInit` it counts as one of the day's resets.
    void ResetRoulette(bool IsInit);
    void SpinClick();
    void UseReset();
    // Closes the prize pop-up and grants the prize.
    void CloseRewardBg();
    // The ten-frame tick: the renewal texts, the daily renewal and the spin countdown.
    void Tick();

    // The HUD's button: the panel joins the panel queue, unless the roulette is off or world
    // taps are locked.
    void OpenPanel();
    // The panel queue's turn: the panel opens.
    void ShowPanel() override;
    void HidePanel() override;
    void OnDestroy() override;

    // The prize stored for the pop-up, if any.
    std::optional<int> PendingPrize() const;
    // Seconds since 1970 on the local clock.
    static std::int64_t NowSeconds();

  private:
    void DailyReset();
    void Spin();
    void ShowResult(int position, int prizeId);
    void GrantPending();
    void SaveRouletteString();
    void Refresh();
    int World() const;
    bool ReadTable();

    std::shared_ptr<Timer> tick_;
    bool initialised_ = false;  // Init has run
};
