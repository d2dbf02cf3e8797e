#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/world_records.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "framework/callback.hpp"
#include "framework/logic_interfaces.hpp"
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

// The phase of a world scene's controller; only Play feeds touches to the input adapter.
enum class GamePhase { Prepare = 0, Start = 1, Play = 2, GameOver = 3, DoNothing = 4 };

// The controller of one world scene: the world number, the game phase, the currency balances,
// the one-second tick and the hub that venues and panels talk to. One per world scene, reached
// through `Instance()`, living and dying with its scene.
class GameManager : public SingleInstance<GameManager>,
                    public WorldController,
                    public IEventListener {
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

    // ---- controller core: one-second tick, daily refresh, events and hooks ----
    int WorldID() const { return m_iWorldID; }
    // "World_" + the world number, the world label of analytics texts.
    std::string WorldLog() const;

    // Marks a new day; the next one-second tick carries out the daily reset.
    static void DailyRefresh() { isDailyRefresh = true; }
    // One-second handler: the daily reset, once per marked new day.
    void DailyRefreshData();

    // Camera focus on a venue (105) and world switch requests (112); reports true for every key.
    bool HandleEvent(std::uint32_t key, const EventPayload& paramList) override;
    int GetListenerPriority(std::uint32_t /*key*/) override { return 0; }

    // The hard-working and the normal display of the staff of reception, morgue and cemetery.
    void NpcWorkHard();
    void NpcWorkNormal();

    // Screen and level hooks for scene controls.
    void ShowEvaluate();
    void GameOver() { gp = GamePhase::GameOver; }
    void GameStartClick();
    const LevelData& CurrentLevelData() const { return curLevelData; }
    void AddLevel();
    void ReloadLevel();
    void NextLevel();
    void ShowSettings();
    void GoToShopScene();
    void ShowResult();

    // Loads the named scene.
    void LoadScene(const std::string& name);

    void Awake() override;
    void Start() override;
    // The one-second tick: the one-second list runs on every 51st fixed step, the first time on
    // the third after the controller was created.
    void FixedUpdate() override;
    // Feeds the input adapter while playing, runs the press handlers on a press of the primary
    // button, and, behind the developer switch, handles the developer keys.
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine Delayed(float time, std::function<void()> action);

    void FocusCameraOnVenue(const EventPayload& paramList);
    void ChangeWorld(const EventPayload& paramList);
    void HandleDeveloperKeys();
    CameraManager& Camera();
};
