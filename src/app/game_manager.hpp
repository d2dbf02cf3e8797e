#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/world_ad_offers.hpp"
#include "app/world_ads.hpp"
#include "data/enums.hpp"
#include "data/world_records.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "framework/callback.hpp"
#include "framework/logic_interfaces.hpp"
#include "framework/single_instance.hpp"
#include "framework/world_controller.hpp"
#include "game/process_state.hpp"
#include "game/user_input.hpp"
#include "game/world.hpp"
#include "game/write_counted_flag.hpp"

class CameraManager;
class Factory;
class GameSceneManager;
class PlayUI;
class ResultUI;
class SettingsUI;
class UpgradeCtrl;

// The phase of a world scene's controller; only Play feeds touches to the input adapter.
enum class GamePhase { Prepare = 0, Start = 1, Play = 2, GameOver = 3, DoNothing = 4 };

// The controller of one world scene: it holds the world's state owners (`World`: the context, the
// wallet, the tap router) and the world's ads (`WorldAds`), and serves the owners as their
// listener and tap targets; it runs the game phase and the one-second tick. One per world scene,
// reached through `Instance()`, living and dying with its scene; code that needs only the world's
// state or its ads reaches them through `World::Current()` instead.
class GameManager : public SingleInstance<GameManager>,
                    public WorldController,
                    public IEventListener,
                    public RewardGate,
                    private WalletListener,
                    private TapTargets {
  public:
    // The owners of the world scene's state.
    World& world() { return world_; }
    const World& world() const { return world_; }
    Wallet& wallet() { return world_.wallet(); }
    const Wallet& wallet() const { return world_.wallet(); }
    TapRouter& taps() { return world_.taps(); }
    const TapRouter& taps() const { return world_.taps(); }
    WorldContext& context() { return world_.context(); }
    const WorldContext& context() const { return world_.context(); }
    WorldAds& ads() { return ads_; }
    const WorldAds& ads() const { return ads_; }
    WorldAdOffers& adOffers() { return adOffers_; }

    // ---- scene data and state ----
    engine::Ref<SettingsUI> settingsUI;
    engine::Ref<PlayUI> playUI;
    engine::Ref<ResultUI> resultUI;
    engine::Ref<engine::GameObject> flyMoneyPrefab, flyDiamondPrefab, flyStarPrefab, flyCoinPrefab,
        flyTicketPrefab, flyTimePrefab, flyMunicipalPrefab, MunicipalPrefab;
    GamePhase gp = GamePhase::Prepare;
    std::unique_ptr<UserInput> userInput;  // made when the scene starts
    LevelData curLevelData;                // row of the level table for curLevel
    int curLevel = 1;
    engine::Ref<GameSceneManager> gameSceneManager;
    std::unique_ptr<UpgradeCtrl> m_upgradeCtrl;  // the building models, made at Start
    engine::Ref<Factory> factory;
    int fixedUpdataCount = 48;
    engine::Ref<engine::GameObject> canvasObj;

    // Runs `action` once after `time` seconds of scaled game time; lost when the scene ends.
    void DelayAction(float time, std::function<void()> action) override;

    // ---- controller core: one-second tick, daily refresh, events and hooks ----
    int WorldID() const { return world_.context().worldId; }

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
    void ReloadLevel() override;
    void NextLevel();
    void ShowSettings();
    void GoToShopScene();
    void ShowResult();

    // Leaves the world for the named scene: saves the world's state, returns the shop's panel
    // under the shop, plays the music of the stored world, then switches through the scene's
    // map-switch screen, or loads the scene at once where it has none.
    void LoadScene(const std::string& name);

    GameManager();
    ~GameManager() override;

    // The controller of a world scene is content: its world number and the scene objects it is
    // wired to.
    static void RegisterType();
    template <class V>
    void Fields(V& v) {
        v("m_iWorldID", world_.context().worldId);
        v("gameSceneManager", gameSceneManager);
        v("cameraManager", world_.cameraManager());
        v("factory", factory);
        v("playUI", playUI);
        v("settingsUI", settingsUI);
        v("flyMoneyPrefab", flyMoneyPrefab);
        v("flyDiamondPrefab", flyDiamondPrefab);
        v("flyStarPrefab", flyStarPrefab);
        v("flyCoinPrefab", flyCoinPrefab);
        v("flyTicketPrefab", flyTicketPrefab);
        v("flyTimePrefab", flyTimePrefab);
        v("flyMunicipalPrefab", flyMunicipalPrefab);
        v("MunicipalPrefab", MunicipalPrefab);
    }

    // In its own world scene the creation pass does the world's global set-up: the world number,
    // the process ProcessState::Current().login, the configuration, the new-player set-up and the
    // saved levels, before any venue starts. Elsewhere it only resets the one-second list.
    void Awake() override;
    // Plays, joins the one-second list and the event bus, and builds the world's building models
    // unless the controller was given its own. In its own world scene it first loads the balances
    // and starts the world's subsystems, then migrates the star level and sends the start events.
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    // Pausing, resuming and quitting save the world's state.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // The one-second tick: the one-second list runs on every 51st fixed step, the first time on
    // the third after the controller was created.
    void FixedUpdate() override;
    // Feeds the input adapter while playing, runs the press handlers on a press of the primary
    // button, and, behind the developer switch, handles the developer keys.
    void Update() override;
    void OnDestroy() override;

    // ---- scene start-up and shut-down ----
    // The first world scene of the process counts a ProcessState::Current().login.
    void Login();
    // A new player's world: no money, no saved levels, no saved missions.
    void NewbieGuideStart();
    // The level, the balances and the world's subsystems, in the order the venues rely on.
    void InitGameData();
    // Derives the star level from the saved levels once, and gives a fully built world 5 stars.
    void initStar();
    // Stores what is not stored when it changes (the parking lot's occupied spaces) and commits
    // the store, so that a process ended after it keeps the world.
    void SaveGameState();
    // The engine is short of memory: the assets nothing uses any more are unloaded.
    static void OnLowMemory();
    // The highest star (up to 5) whose progress threshold `sum` reaches; 0 for none. A threshold
    // that is not positive is skipped with a log line.
    static int StarReached(float sum, const std::vector<StarLevelRelationConfig>& thresholds);

    // ---- tap and drag routing ----
    // Only the building collider group `index` - 1 stays tappable; 0 makes all tappable.
    void CloseBuildCollider(int index);

    // ---- currencies and rewards ----
    // The shared reward: currencies fly from the screen centre and are credited on arrival,
    // chests open, manager cards go to the manager whose id is `params1`.
    void GetReward(ResourcesType rewardType, int rewardValue, const std::string& channel,
                   std::optional<int> params1 = std::nullopt) override;
    // Flies up to 15 icons of `type` from `startPos` to the HUD (one while a flight of that type
    // has just started) and credits `amount` about 0.6 s of game time later.
    void FlyCoins(int amount, int count, engine::Vector3 startPos, const std::string& type,
                  const std::string& channel, bool CanDouble);
    // The pools of flying icons under a new "UIFlyParent" below the HUD canvas.
    void InitObjectPool();

  private:
    // ---- scene start-up and shut-down ----
    bool worldScene = false;  // woke in its own world scene
    bool InItsWorldScene() const;
    void SendStartEvents();
    // A new player of a run that nobody follows (headless) skips the guide as its skip does.
    void SkipUnfollowedGuide();

    // ---- tap and drag routing ----
    // The first hit of the ray from the main camera through `pos` on the layers of `layerMask`.
    engine::GameObject* TapHit(engine::Vector2 pos, int layerMask) const;
    void Pressed(engine::Vector2 pos) override;
    bool TapOnThings(engine::Vector2 pos) override;
    void TapOnBuildings(engine::Vector2 pos) override;
    bool HitsBuilding(engine::Vector2 pos) const override;
    void ShowInputMask(bool shown) override;
    void TapOnActor(engine::GameObject& tapped);
    void TapOnUnit(engine::GameObject& tapped);
    void QueueSelectBuilding(int buildingId, int tagId);

    engine::Routine Delayed(float time, std::function<void()> action);

    void FocusCameraOnVenue(const EventPayload& paramList);
    void ChangeWorld(const EventPayload& paramList);
    void HandleDeveloperKeys();
    CameraManager& Camera() override;

    // ---- currencies and rewards ----
    World world_;
    void RefreshWalletViews(bool withView);
    void UpdateHudBalances();
    bool IncomeDoubled() const override;
    bool CostReduced() const override;
    void MoneyAdded(int change, long long credit, const std::string& channel) override;
    void MoneyUsed(int spent, const std::string& channel) override;
    void DiamondsAdded(int change, const std::string& channel) override;
    void DiamondsUsed(int spent, const std::string& channel) override;
    void TicketsAdded(int change, const std::string& channel) override;
    void TicketsUsed(int spent, const std::string& channel) override;
    void TicketsSet() override;
    void CoinsAdded(int change, const std::string& channel) override;
    void CoinsUsed(int spent, const std::string& channel) override;
    void OfflineTimeAdded(int change, const std::string& channel) override;
    void MoneySet() override;
    void PointsAdded(int points) override;
    void Reloaded() override;
    engine::Routine FlyIcons(int amount, int iconCount, engine::Vector3 startPos, std::string type,
                             std::string channel, bool CanDouble);
    engine::Routine ReturnIcon(engine::Ref<engine::GameObject> icon, std::string pool, float delay);
    engine::Routine StarMoveFx();
    void CreditFlight(const std::string& type, int amount, const std::string& channel,
                      bool CanDouble);

    // ---- rewarded ads and interstitials ----
    WorldAds ads_{*this};
    WorldAdOffers adOffers_{*this};
};
