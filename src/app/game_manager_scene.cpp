/*
 * Runs the life of a game scene, from waking through play to saving and teardown. Awake loads the
 * world's configuration and settles whether this is a new player; Start then loads level and
 * balances, sets up the spawner and missions, and opens the game to input. Both depend on
 * worldScene: outside the world's own scene, Awake just resets the one-second list and Start skips
 * the world's data, stars and start events. Progress that must outlast the scene goes through the
 * current preference store.
 */
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/game_manager.hpp"
#include "app/gm_panel.hpp"
#include "app/prepare_loading.hpp"
#include "app/switchmaploading.hpp"
#include "app/world_progress.hpp"
#include "buildings/building_base.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/cost_status.hpp"
#include "buildings/lock/lock_ui.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "data/progress_records.hpp"
#include "engine/low_memory.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "engine/time.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_load_manager.hpp"
#include "framework/saturating.hpp"
#include "framework/scenes.hpp"
#include "framework/stored_number.hpp"
#include "game/game_scene_manager.hpp"
#include "game/shop_state.hpp"
#include "progression/director_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "rewards/director_scene_link.hpp"
#include "rewards/roulette_manager.hpp"
#include "sdk/game_ga_event.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "ui/hand_book/hand_book_ctrl.hpp"
#include "ui/newbie_guide.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/scene_registry.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kFirstDeskData = 11011;
constexpr int kFirstDressingRoomData = 13011;
// The events the game controller listens to while its scene runs.
constexpr std::uint32_t kListenedKeys[] = {GameEventKey::UpdateCamera, GameEventKey::ChangeWorld};

// Looked up on every call instead of being kept, because the current store is set and cleared by
// the session that owns it.
engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

}  // namespace

bool GameManager::InItsWorldScene() const {
    return engine::Engine::Current().scenes().GetActiveScene().name() ==
           Scenes::GetSceneName(context().worldId);
}

// The steps build on each other: the configuration is loaded before StartsAsNewPlayer and the
// starting diamonds, and a new player's old data is cleared before unit levels are set up. Start
// relies on all of it.
void GameManager::Awake() {
    worldScene = InItsWorldScene();
    if (!worldScene) {
        ProcessState::Current().perSecondUpdataAction =
            ProcessState::Current().dailyRefreshDataAction;
        return;
    }
    const int world = context().worldId;
    engine::PreferenceStore& prefs = Store();
    prefs.SetInt(PrefKeys::World, world);
    LanguageManager::Instance().ClearReloadActions();
    ResourcesLoadManager::Instance().InitWorldMode(world);
    if (!ProcessState::Current().login) Login();
    if (auto* switchScreen = engine::FindObjectOfType<Switchmaploading>())
        if (engine::GameObject* panel = switchScreen->loading.get()) panel->SetActive(false);
    // Each world scene starts its one-second list afresh from the new-day checks.
    ProcessState::Current().perSecondUpdataAction = ProcessState::Current().dailyRefreshDataAction;
    Log::Debug("读取WorldData");
    // A failed load is logged and Awake carries on, which is why later users of G::dc.gd check it
    // for null.
    if (!G::dc.Load(world))
        Log::Error("GameManager::Awake-> the configuration of world " + std::to_string(world) +
                   " did not load");
    // The manager root reads the manager table and rebuilds the effect table when it is made.
    DirectorManager::Instance();
    if (PlayUI* hud = playUI.get()) canvasObj = &hud->transform().root().gameObject();
    engine::Time::set_targetFrameRate(kTargetFrameRate);
    // Kept in the context, because Start and Pressed read it after Awake has ended.
    context().newbieGuide = StartsAsNewPlayer(world);
    App::Instance().AppStart();
    if (context().newbieGuide) {
        const GameData* data = G::dc.gd.get();
        // Diamonds belong to the player, not to a world: only a player who never held any gets
        // the starting diamonds.
        if (data && data->originBuildData.origindiamond > 0 && world == 1 &&
            !prefs.HasKey(PrefKeys::Diamond))
            prefs.SetInt(PrefKeys::Diamond, data->originBuildData.origindiamond);
        NewbieGuideStart();
    }
    // Must follow NewbieGuideStart, which clears this world's level data for a new player; the
    // other way round, levels would be set up from data about to be dropped.
    BuildingLevelData::InitUnitLevel(world);
    engine::LowMemoryNotice::Current().Subscribe(&GameManager::OnLowMemory, this);
    App::Instance().OnGameScene();
    // The banner needs both the test group with value 1 and a player without the no-ads state. The
    // HUD is told so that it can adapt to the banner.
    if (AbData::Get(AbData::banner) == 1 && !ShopState::IsNoAds()) {
        MyTorvikSDK::Instance().ShowBannerAd();
        if (PlayUI* hud = playUI.get()) hud->BannerUIChange();
    }
    if (Prepareloading* loadingScreen = Prepareloading::Instance()) loadingScreen->CloseLoading();
}

void GameManager::OnLowMemory() {
    engine::Resources::UnloadUnusedAssets();
}

// Runs once per process, not once per scene: Awake calls it while the login flag is unset, and the
// flag outlives a scene switch. The login count saturates, so it stays at its maximum instead of
// wrapping, and the gift pack count starts again from 0.
void GameManager::Login() {
    ProcessState::Current().login = true;
    engine::PreferenceStore& prefs = Store();
    prefs.SetInt(PrefKeys::ProcessLoginCounted,
                 SaturatingIncrement(StoredNumber::ReadCount(PrefKeys::ProcessLoginCounted)));
    prefs.SetInt(PrefKeys::AdLoginGiftpackCount, 0);
}

// Gives a new player a clean world by removing its money, unit levels and missions. Keys of other
// worlds and the diamonds stay. It has to run before Start loads balances and missions, or the old
// values would be read back.
void GameManager::NewbieGuideStart() {
    Store().DeleteKey(PrefKeys::Money(context().worldId));
    BuildingLevelData::ClearLevelData(context().worldId);
    MissionMgr::Instance().ClearMission(context().worldId);
}

// The registry and factory links are filled first, since InitGameData uses both. Input, the Play
// phase and the upgrade controller are set up in any scene; the steps behind worldScene need the
// data loaded in Awake.
void GameManager::Start() {
    if (!gameSceneManager) gameSceneManager = &GameSceneManager::Instance();
    if (GameSceneManager* registry = gameSceneManager.get())
        if (!factory) factory = registry->factory;
    if (worldScene) {
        InitGameData();
        if (PlayUI* hud = playUI.get()) AddGMPanel(hud->transform());
        if (PlayUI* hud = playUI.get()) {
            hud->UpdateUI(curLevel, wallet().money(), wallet().diamonds());
            hud->UpdateTickets(wallet().tickets());
            hud->UpdateCoin(wallet().coins());
            hud->GameStartUI();
        }
    }
    // The callbacks capture this, which holds as long as the controller owns userInput. They hand
    // the four touch stages to taps().
    userInput =
        std::make_unique<UserInput>([this](engine::Vector2 pos) { taps().ControlStart(pos); },
                                    [this](engine::Vector2 pos) { taps().ControlMove(pos); },
                                    [this](engine::Vector2 pos) { taps().ControlStationary(pos); },
                                    [this](engine::Vector2 pos) { taps().ControlEnd(pos); });
    // Set after InitGameData, so whoever waits for the Play phase, as the session's recorder does,
    // finds the balances loaded.
    gp = GamePhase::Play;
    if (!m_upgradeCtrl) {
        m_upgradeCtrl = std::make_unique<UpgradeCtrl>();
        m_upgradeCtrl->InitValue(context().worldId);
    }
    // Needs the upgrade controller made just above; without it the unit sum would count as 0.
    if (worldScene) initStar();
    AttachListenerToKeys(*this, kListenedKeys);
    if (worldScene) SendStartEvents();
    // The list belongs to the process, not to this object. Awake has just reset it, so scene
    // changes do not pile up bindings to earlier controllers.
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&GameManager::DailyRefreshData>(*this);
    if (!worldScene) return;
    App::Instance().SendLoadStartMessage();
    if (RouletteManager* roulette = RouletteManager::Instance()) roulette->Init();
    PanelStatus::Clean();
    if (context().newbieGuide && !GuidePrompt::playerFollows) SkipUnfollowedGuide();
}

// A stored mark per key makes each event go out once per saved game. An empty store entering world
// 2 sends 0 and 2, and the next start sends neither. World 1 is left out here; for a skipped guide
// its event is sent in SkipUnfollowedGuide.
void GameManager::SendStartEvents() {
    engine::PreferenceStore& prefs = Store();
    if (prefs.GetInt(PrefKeys::Start(0)) == 0) {
        GameGAEvent::GALogStart(0);
        prefs.SetInt(PrefKeys::Start(0), 1);
    }
    if (context().worldId != 1 && prefs.GetInt(PrefKeys::Start(context().worldId)) == 0) {
        GameGAEvent::GALogStart(context().worldId);
        prefs.SetInt(PrefKeys::Start(context().worldId), 1);
    }
}

void GameManager::SkipUnfollowedGuide() {
    // Nobody follows the guide in a headless run: a new player skips it at once, as the guide's
    // skip button does: in world 1 the first reception desk and the first dressing room are
    // granted, then the guide ends as it ends for every world and the customers start coming.
    engine::PreferenceStore& prefs = Store();
    if (NewbieGuide* guide = NewbieGuide::Of(playUI.get())) {
        guide->m_bIsFinish = true;
        guide->CancelNewbeiGuide();
    }
    // The two grants use BuyFree and go through the upgrade controller, so Start must have made
    // that controller before calling this.
    if (context().worldId == 1 && m_upgradeCtrl) {
        if (BuildingBase* hall = m_upgradeCtrl->Model(GameDataID::Hall))
            hall->UpgardeUnit(kFirstDeskData, CostStatus::BuyFree);
        if (BuildingBase* morgue = m_upgradeCtrl->Model(GameDataID::Embalming))
            morgue->UpgardeUnit(kFirstDressingRoomData, CostStatus::BuyFree);
    }
    context().newbieGuide = false;
    taps().m_bIsLockMouse = false;
    CloseBuildCollider(0);
    prefs.SetInt(PrefKeys::NewbieGuide(context().worldId), 1);
    LockUI::NewbieGuideAfter();
    LogicNodeMgr::Instance().SendEvent(GameEventKey::NewbieGuideFinish);
    // The world 1 start event that SendStartEvents leaves out, again guarded by its stored mark.
    if (context().worldId == 1 && prefs.GetInt(PrefKeys::Start(1)) == 0) {
        GameGAEvent::GALogStart(1);
        prefs.SetInt(PrefKeys::Start(1), 1);
    }
    if (Factory* spawner = factory.get()) {
        spawner->StartSpawn();
        if (engine::Button* button = spawner->addCarBtn.get()) button->gameObject().SetActive(true);
    }
    LogicNodeMgr::Instance().Send(GameEvents::TaskPanelShowOpenBtn{true});
}

// Fills the scene from configuration and store in a fixed order: level row, balances, collection
// book, directors, spawner, missions. Moving the spawner forward would let it draw customers
// before their models and extras are known.
void GameManager::InitGameData() {
    const int world = context().worldId;
    curLevel = StoredNumber::ReadInt(PrefKeys::Level, 1, 1, INT_MAX);
    curLevelData = LevelData{};
    // A level with its own row uses it; beyond that the rows repeat. With 10 rows and level 23,
    // (22 % 10 + 10) % 10 gives index 2, the third row. Adding rows before the second remainder
    // keeps the index from going negative. With no configuration or no rows, the default LevelData
    // stays.
    if (const GameData* data = G::dc.gd.get()) {
        if (auto row = data->levelDict.find(curLevel); row != data->levelDict.end())
            curLevelData = row->second;
        else if (!data->levels.empty()) {
            const int rows = static_cast<int>(data->levels.size());
            curLevelData =
                data->levels[static_cast<std::size_t>(((curLevel - 1) % rows + rows) % rows)];
        }
    }
    wallet().LoadBalances();
    // The collection book before the spawner: it hands over the customer models, which the
    // customers a continued game spawns at once need.
    if (PlayUI* hud = playUI.get())
        if (HandBookCtrl* book = hud->handBookCtrl.get()) book->Init();
    // The managers before the spawner, whose first draw reads their extra customers.
    DirectorManager::Instance().Init(std::make_unique<DirectorSceneLink>());
    if (Factory* spawner = factory.get()) spawner->InitFactory();
    MissionMgr::Instance().InitMissions(world);
    if (PlayUI* hud = playUI.get()) hud->InitStartProgress();
    if (SceneCanvas* canvas = engine::FindObjectOfType<SceneCanvas>()) canvas->Init();
    if (GameSceneManager* registry = gameSceneManager.get()) {
        SceneRegistry::InitCrematoriumBuild(*registry, true);
        SceneRegistry::InitPortBuild(*registry, true);
    }
    InitObjectPool();
}

// Works in two parts. The first derives the star from the unit sum once per saved game, guarded by
// a single stored flag. The second runs on every world start and stores the top star if all units
// are at their maximum, overriding the first.
void GameManager::initStar() {
    Log::Debug("1.0.49");
    engine::PreferenceStore& prefs = Store();
    const int world = context().worldId;
    if (prefs.GetInt(PrefKeys::LegacyVersion) == 0) {
        prefs.SetInt(PrefKeys::LegacyVersion, 1);
        const GameData* data = G::dc.gd.get();
        const float points = m_upgradeCtrl ? m_upgradeCtrl->GetSum() : 0;
        const int star = data ? StarReached(points, data->starLevelRelationConfig) : 0;
        // A result of 0 is not written, so a star already stored is kept.
        if (star > 0) prefs.SetInt(PrefKeys::SceneStar(world), star);
        wallet().SetSumOfAllUnits(points);
        if (PlayUI* hud = playUI.get()) hud->AllMapProgress(world);
    }
    if (m_upgradeCtrl && m_upgradeCtrl->GetAllLevelMax()) {
        Log::Debug("满级");
        prefs.SetInt(PrefKeys::SceneStar(world), PrefKeys::SceneStarTop);
        if (PlayUI* hud = playUI.get()) hud->AllMapProgress(world);
    }
}

// Searches from the highest star down and returns the first one whose range the sum reaches. With
// ranges 100, 300 and 600 and a sum of 350, 350/600 is below 1 and 350/300 is not, so the result
// is 2. A sum below every range gives 0. The search is limited by both SceneStarTop and the number
// of rows.
int GameManager::StarReached(float sum, const std::vector<StarLevelRelationConfig>& thresholds) {
    for (int star = std::min<int>(PrefKeys::SceneStarTop, static_cast<int>(thresholds.size()));
         star >= 1; --star) {
        const int range = thresholds[static_cast<std::size_t>(star - 1)].LevelUpgradeRange;
        // A range of 0 would make any positive sum divide to infinity and grant the star, so such
        // a row is passed over.
        if (range <= 0) {
            Log::Warn("GameManager::initStar-> starLevelRelationConfig[" +
                      std::to_string(star - 1) + "] has no positive LevelUpgradeRange; skipped");
            continue;
        }
        if (sum / static_cast<float>(range) >= 1) return star;
    }
    return 0;
}

// The parking lot records its car count before Save, so that the count is part of what is written.
void GameManager::SaveGameState() {
    if (GameSceneManager* registry = gameSceneManager.get())
        if (ParkingLot* lot = registry->parkingLot.get()) lot->SaveParkingLotCarCount();
    Store().Save();
}

// Acts on gaining focus alone; losing it returns at once, and saving is left to pause and quit.
void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayBgm();
    if (PlayUI* hud = playUI.get()) hud->CalculateExperienceTicketsSurplusTime();
}

// Saves both on pausing and on resuming, since the argument is ignored.
void GameManager::OnApplicationPause(bool /*paused*/) {
    SaveGameState();
}

void GameManager::OnApplicationQuit() {
    SaveGameState();
}

// Removes the same keys that Start attached, so that no event reaches a destroyed controller.
void GameManager::OnDestroy() {
    if (m_upgradeCtrl) m_upgradeCtrl->Detach();
    DetachListenerFromKeys(*this, kListenedKeys);
}
