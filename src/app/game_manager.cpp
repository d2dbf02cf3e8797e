/*
 * Connects one world scene's controller to the rest of the game. The constructor registers locator
 * functions through which other code finds the live world, HUD, shop and ad offers, then makes the
 * controller the listener and tap target of its own world. From then on FixedUpdate drives the
 * per-second handlers, Update passes on input, and HandleEvent moves the camera or switches
 * worlds. World switches, level reloads and the shop all leave through LoadScene, so whatever the
 * next scene reads must be stored before that call.
 */
#include "app/game_manager.hpp"

#include "app/app.hpp"
#include "app/switchmaploading.hpp"
#include "app/world_lock.hpp"
#include "buildings/scene_build_base.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "devtools/gm.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/saturating.hpp"
#include "framework/scenes.hpp"
#include "game/camera_manager.hpp"
#include "game/follow_up_offers.hpp"
#include "game/game_scene_manager.hpp"
#include "game/time_manager.hpp"
#include "game/world_hud.hpp"
#include "shop/shop_panel.hpp"
#include "ui/hand_book/hand_book_ctrl.hpp"
#include "ui/newbie_guide.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/result_ui.hpp"
#include "ui/review_ui.hpp"
#include "ui/settings_ui.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/scene_registry.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

constexpr float kCameraMoveSeconds = 0.6f;
constexpr int kTickCount = 50;

}  // namespace

// The action is moved into the routine, which owns it until it has run, so whatever it captures
// must stay valid for the whole delay.
void GameManager::DelayAction(float time, std::function<void()> action) {
    StartCoroutine(Delayed(time, std::move(action)));
}

engine::Routine GameManager::Delayed(float time, std::function<void()> action) {
    co_await engine::WaitForSeconds{time};
    // Calling an empty std::function throws, so an empty action is simply skipped.
    if (action) action();
}

namespace {

// The owners of the live controller's world, for code of the folders below this one.
World* LiveWorld() {
    // The controller is looked up on each call, so callers get null while none exists and must
    // check for it.
    GameManager* game = GameManager::Existing();
    return game ? &game->world() : nullptr;
}

UpgradeCtrl* LiveBuildingModels() {
    GameManager* game = GameManager::Existing();
    return game ? game->m_upgradeCtrl.get() : nullptr;
}

PlayUI* LiveHud() {
    GameManager* game = GameManager::Existing();
    return game ? game->playUI.get() : nullptr;
}

// The shop is found through ShopPanel itself, so this locator does not depend on a live
// controller.
ShopOpener* LiveShop() {
    return ShopPanel::Instance();
}

// A wrapper is needed because a function returning PlayUI* does not convert to one returning
// WorldHud*, although the returned pointer does. Null stays null.
WorldHud* LiveWorldHud() {
    return LiveHud();
}

HandBook* LiveHandBook() {
    PlayUI* hud = LiveHud();
    return hud ? hud->handBookCtrl.get() : nullptr;
}

GuidePrompt* LiveGuide() {
    return NewbieGuide::Of(LiveHud());
}

AdOfferHooks* LiveAdOffers() {
    GameManager* game = GameManager::Existing();
    return game ? &game->adOffers() : nullptr;
}

}  // namespace

// The registered functions hold no pointer to this controller, so a later controller can register
// the same ones again and nothing has to be cleared when this one goes. The calls that do pass
// `this` come in the body, after world_ and ads_ have been built.
GameManager::GameManager() {
    PlayUI::SetLocator(&LiveHud);
    WorldHud::SetLocator(&LiveWorldHud);
    World::SetLocator(&LiveWorld);
    UpgradeCtrl::SetLocator(&LiveBuildingModels);
    ShopOpener::SetLocator(&LiveShop);
    AdOfferHooks::SetLocator(&LiveAdOffers);
    PanelQueue::SetLocator([]() -> PanelQueue* { return &PanelStatus::AsQueue(); });
    GuidePrompt::SetLocator(&LiveGuide);
    FollowUpOffers::SetRunner([] {
        if (GameManager* game = GameManager::Existing())
            game->ads().ShowShopNoadsAndManagerProduct();
    });
    HandBook::SetLocator(&LiveHandBook);
    GameSceneManager::prepareVenues = &SceneRegistry::PrepareVenues;
    // WalletListener and TapTargets are private bases, so these conversions of `this` compile only
    // inside the class.
    wallet().SetListener(this);
    taps().SetTargets(this);
    world_.Wire(*this, ads_, *this);
}

void GameManager::RegisterType() {
    engine::ComponentRegistry::Register<GameManager>("GameManager");
}
// Defined here because m_upgradeCtrl is a unique_ptr to a type the header only forward-declares;
// destroying it needs the full UpgradeCtrl definition included above.
GameManager::~GameManager() = default;

// The counter starts at 48: two steps raise it to 49 and 50, and the third finds 50, resets it to
// 0 and runs the handlers. After that 50 steps return early and the 51st runs them again.
void GameManager::FixedUpdate() {
    const int count = fixedUpdataCount;
    fixedUpdataCount = count + 1;
    if (count < kTickCount) return;
    fixedUpdataCount = 0;
    if (ProcessState::Current().perSecondUpdataAction)
        ProcessState::Current().perSecondUpdataAction();
}

void GameManager::Update() {
    if (gp == GamePhase::Play)
        if (userInput) userInput->UserControl();
    // The phase check above covers userInput alone; a press callback runs in every phase.
    if (taps().ClickCallBack && engine::Input::GetMouseButtonDown(0)) taps().ClickCallBack();
    if (GM::developerKeys) HandleDeveloperKeys();
}

void GameManager::HandleDeveloperKeys() {
    using engine::Input;
    using engine::KeyCode;
    // The scale also speeds up DelayAction and the coin flights, which run on scaled game time.
    if (Input::GetKeyDown(KeyCode::Alpha1)) engine::Time::set_timeScale(1);
    if (Input::GetKeyDown(KeyCode::Alpha2)) engine::Time::set_timeScale(5);
    if (Input::GetKeyDown(KeyCode::Alpha3)) engine::Time::set_timeScale(10);
    if (Input::GetKeyDown(KeyCode::Alpha4)) engine::Time::set_timeScale(20);
    if (Input::GetKeyDown(KeyCode::Alpha5)) NpcWorkHard();
    if (Input::GetKeyDown(KeyCode::Alpha6)) NpcWorkNormal();
}

void GameManager::DailyRefreshData() {
    // The mark is cleared before the resets below, so later ticks return here until a new day is
    // marked.
    if (!ProcessState::Current().isDailyRefresh) return;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(PrefKeys::GameLoginDay, TimeManager::GetTodayIndex());
    ProcessState::Current().isDailyRefresh = false;
    ShopPanel::ShopDailyRefresh();
    // Each of the worlds 1 to 3 has a roulette key of its own, so all three are reset whichever
    // world is loaded.
    for (int world = 1; world <= 3; ++world)
        prefs.SetInt(PrefKeys::RouletteDailyResetWord(world), 0);
    if (PlayUI* hud = playUI.get()) hud->ResetAdsNumber();
    App::Instance().m_startDayTime = 0;
    prefs.SetString(PrefKeys::SumDayTime, "");
    // These counters live in the scene's venues, and a world may lack either one. The stored
    // counters are reset separately at the end.
    if (GameSceneManager* registry = gameSceneManager.get()) {
        if (Reception* hall = registry->reception.get()) {
            hall->receptionActorCount_Day = 0;
            hall->angryCount_Customer_Day = 0;
        }
        if (HighWay* road = registry->highWay.get()) road->angryCount_Car_Day = 0;
    }
    wallet().StartNewDay();
    for (const char* key :
         {PrefKeys::AddCustomerCountDay, PrefKeys::DeletCustomerCarDay,
          PrefKeys::DeletCustomerCustomerDay, PrefKeys::MoneyDay, PrefKeys::AdTodayGiftpackCount})
        prefs.SetInt(key, 0);
}

bool GameManager::HandleEvent(std::uint32_t key, const EventPayload& paramList) {
    if (key == GameEventKey::UpdateCamera) FocusCameraOnVenue(paramList);
    if (key == GameEventKey::ChangeWorld) ChangeWorld(paramList);
    return true;
}

void GameManager::FocusCameraOnVenue(const EventPayload& paramList) {
    // Set before the payload is checked, so it holds even when no camera move follows.
    taps().m_bIsUnFollow = true;
    const auto* msg = paramList.As<GameEvents::UpdateCamera>();
    if (!msg) return;
    CallBack<> finish = msg->arrived;
    CameraManager& camera = Camera();
    // View 0 adds a second step on arrival: it sets IsUpdateCamera once the move is over. The
    // camera is held by Ref and checked again, as it may be gone by then.
    if (msg->view == 0) {
        engine::Ref<CameraManager> ref(&camera);
        finish += CallBack<>([ref] {
            if (CameraManager* live = ref.get()) live->IsUpdateCamera = true;
        });
    }
    GameSceneManager* registry = gameSceneManager.get();
    SceneBuildBase* venue =
        registry ? SceneRegistry::VenueByBuildingId(*registry, msg->buildingId) : nullptr;
    if (!venue) return;
    engine::Vector3 target{0, 0, 0};
    float size = 0;
    // The venue fills in `target` and `size`; if it reports failure, neither move starts.
    if (!venue->TryGetCameraPosition(msg->unitKey, msg->view, target, size, finish)) return;
    // Position and size take the same 0.6 s, so both end together. `finish` goes with the position
    // move alone; passing it to both would run it twice.
    camera.MoveToLookatPointByTime(target, kCameraMoveSeconds, finish);
    camera.MoveSizeByTime(size, kCameraMoveSeconds, nullptr, msg->view == -1);
}

// A switch passes three checks before anything is stored: the world must differ from the current
// one, no switch may be running, and the world table must allow it. A refused request therefore
// leaves the stored world number untouched.
void GameManager::ChangeWorld(const EventPayload& paramList) {
    const auto* request = paramList.As<GameEvents::ChangeWorld>();
    if (!request || request->world == context().worldId) return;
    const int world = request->world;
    if (const Switchmaploading* screen = engine::FindObjectOfType<Switchmaploading>();
        screen && screen->Switching()) {
        Log::Warn("GameManager::ChangeWorld: a world switch runs; world " + std::to_string(world) +
                  " is ignored");
        return;
    }
    // The world map offers only open worlds, but a switch is refused here all the same.
    const GameData* data = G::dc.gd.get();
    // An empty string means the switch is allowed; a missing table counts as a refusal.
    const std::string refusal =
        data ? WorldSwitchRefusal(data->worldConfigs, world) : "no world table is loaded";
    if (!refusal.empty()) {
        Log::Warn("GameManager::ChangeWorld: " + refusal + "; the switch is refused");
        return;
    }
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    // Stored before LoadScene, which plays the music of the stored world; in the other order a
    // switch from world 1 to 2 would play the music of world 1.
    prefs.SetInt(PrefKeys::World, world);
    prefs.Save();
    LogicNodeMgr::Instance().SendNow(GameEvents::SceneLoadTip{world});
    if (PlayUI* hud = playUI.get()) hud->WorldTipFalse();
    LoadScene(Scenes::GetSceneName(world));
}

CameraManager& GameManager::Camera() {
    // Bound by reference so that the camera found by the fallback is kept in world_ and used by
    // later calls.
    engine::Ref<CameraManager>& camera = world_.cameraManager();
    if (!camera) camera = &CameraManager::Instance();
    return *camera;
}

// Each venue is checked by itself, so a world without a morgue or cemetery still changes the staff
// it has. NpcWorkNormal is the counterpart and must cover the same venues.
void GameManager::NpcWorkHard() {
    GameSceneManager* registry = gameSceneManager.get();
    if (!registry) return;
    if (Reception* hall = registry->reception.get()) hall->NpcWorkHard();
    if (Morgue* morgue = registry->morgue.get()) morgue->NpcWorkHard();
    if (Cemetery* cemetery = registry->cemetery.get()) cemetery->NpcWorkHard();
}

void GameManager::NpcWorkNormal() {
    GameSceneManager* registry = gameSceneManager.get();
    if (!registry) return;
    if (Reception* hall = registry->reception.get()) hall->NpcWorkNormal();
    if (Morgue* morgue = registry->morgue.get()) morgue->NpcWorkNormal();
    if (Cemetery* cemetery = registry->cemetery.get()) cemetery->NpcWorkNormal();
}

void GameManager::ShowEvaluate() {
    PlayUI* hud = playUI.get();
    ReviewUI::ShowEvaluate(context(), hud ? &hud->transform() : nullptr);
}

void GameManager::GameStartClick() {
    if (PlayUI* hud = playUI.get()) hud->GameStartClick();
}

void GameManager::AddLevel() {
    // Only the stored level changes; curLevel keeps its value. With curLevel at 4, two calls both
    // store 5.
    engine::PreferenceStore::Current().SetInt(PrefKeys::Level, SaturatingIncrement(curLevel));
}

void GameManager::ReloadLevel() {
    LoadScene(engine::Engine::Current().scenes().GetActiveScene().name());
}

// The level is stored first, so the new number is in place before the reload begins.
void GameManager::NextLevel() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Tap();
    AddLevel();
    ReloadLevel();
}

void GameManager::ShowSettings() {
    if (SettingsUI* settings = settingsUI.get()) settings->Show();
}

void GameManager::GoToShopScene() {
    // Unlike ChangeWorld, this leaves the stored world number alone.
    LoadScene(Scenes::SHOP_SCENE);
}

void GameManager::ShowResult() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Tap();
    // Without a result screen the tap sound still plays and nothing is shown.
    if (ResultUI* result = resultUI.get()) result->ShowResult();
}
