#pragma once

#include <functional>
#include <string>

#include "data/world_records.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "framework/callback.hpp"
#include "framework/single_instance.hpp"
#include "framework/world_controller.hpp"

class CameraManager;
class Factory;
class GameSceneManager;
class PlayUI;
class ResultUI;
class SettingsUI;
class UpgradeCtrl;
class UserInput;
enum class InterstitialType;

// The phase of a world scene's controller; only Play feeds touches to the input adapter.
enum class GamePhase { Prepare = 0, Start = 1, Play = 2, GameOver = 3, DoNothing = 4 };

// The controller of one world scene: the world number, the game phase, the currency balances,
// the one-second tick and the hub that venues and panels talk to. One per world scene, reached
// through `Instance()`, living and dying with its scene.
class GameManager : public SingleInstance<GameManager>, public WorldController {
  public:
    // ---- scene data and state ----
    int m_iWorldID = 1;
    engine::Ref<SettingsUI> settingsUI;
    engine::Ref<PlayUI> playUI;
    engine::Ref<ResultUI> resultUI;
    engine::Ref<engine::GameObject> flyMoneyPrefab, flyDiamondPrefab, flyStarPrefab, flyCoinPrefab,
        flyTicketPrefab, flyTimePrefab, flyMunicipalPrefab, MunicipalPrefab;
    GamePhase gp = GamePhase::Prepare;
    engine::Ref<UserInput> userInput;
    LevelData curLevelData;  // row of the level table for curLevel
    int curLevel = 1;
    int curMoney = 0, curDiamonds = 0, curTickets = 0, curCoin = 0, curTime = 0;
    int Money_Day = 0, Money_Total = 0;
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<GameSceneManager> gameSceneManager;
    engine::Vector2 mouseOriginalPoint, mouseLastPoint;
    engine::Ref<UpgradeCtrl> m_upgradeCtrl;
    engine::Ref<Factory> factory;
    bool m_bIsNewbieGuide = true;
    bool m_bIsLockMouse = false;
    bool m_bIsUnFollow = false;
    bool m_BGLockMouseMove = false;
    bool onClick = false;
    float SumOfAllUnits = 0;
    int fixedUpdataCount = 48;
    engine::Ref<engine::GameObject> canvasObj;
    CallBack<> ClickCallBack;
    CallBack<> ClickEndNotBuildingCallback;
    bool canShowEvaluate = false;
    bool openInsertAd = false;

    // ---- shared by the world scenes of the process ----
    static CallBack<> dailyRefreshDataAction;
    static CallBack<> perSecondUpdataAction;
    static bool isDailyRefresh;
    static bool isShowShop;
    static bool login;

    // Runs `action` once after `time` seconds of scaled game time; lost when the scene ends.
    void DelayAction(float time, std::function<void()> action) override;

    // ---- rewarded ads and interstitials ----
    // The one entry for a reward earned by watching a rewarded video at `placement`. With the
    // no-ads product owned, or an ad ticket spent for it, `action` runs at once; otherwise a video
    // is asked for and `action`, with the bookkeeping of a watched ad, runs in a frame after the
    // video was watched. While a video is pending a further request is refused with a toast.
    void PlayAd(const std::string& placement, CallBack<> action);
    // Spends an ad ticket on `channel` when the player holds one.
    bool IsUseAdTickes(const std::string& channel);
    // Counts a paid rewarded ad and reports the milestone counts.
    void RewardAdCountLog();
    // Asks the ad gate for an interstitial once the HUD has opened them and no-ads is not owned.
    void TryShowInsertAd(const std::string& placement, InterstitialType interstitialType);
    // The HUD offers that follow the offline-earnings panel.
    void ShowShopNoadsAndManagerProduct();
    // Hides the banner and gives the HUD its full height back (after the no-ads purchase).
    void StopBanner();

    // ---- ad tickets: placeholders until the currency operations are in ----
    bool HaveTickts();
    bool UseTickts(const std::string& channel);

  private:
    engine::Routine Delayed(float time, std::function<void()> action);
    // Queues the HUD's gift-pack panel; its showing counts against the per-launch and daily caps.
    void QueueGiftPackAfterAd();
};
