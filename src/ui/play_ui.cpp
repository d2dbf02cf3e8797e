/*
 * Sets up the world HUD and serves its touch mask, head badges and icon targets. Awake makes the
 * pools, binds the shop tabs and looks up neighbouring objects; InitStartProgress builds on those
 * results to prepare the star bar, close the feature buttons and then reopen what the stored
 * progress allows. FixedUpdate times the touch mask. Both badge calls share TakeBadge, which
 * places a pooled object before its animation starts. Missing parts are mostly skipped, some with
 * a warning, so an incomplete scene still runs.
 */
#include "ui/play_ui.hpp"

#include "data/data_center.hpp"
#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/issuing_region.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_star.hpp"
#include "game/ads_ctrl.hpp"
#include "game/panel_haviour_handler.hpp"
#include "game/shop_opener.hpp"
#include "game/world.hpp"
#include "ui/animations/x2_head_ani.hpp"
#include "ui/build_unlock_panel.hpp"
#include "ui/hud_parts.hpp"
#include "ui/new_feeds_ctrl.hpp"
#include "ui/panel_status.hpp"
#include "ui/scene_canvas.hpp"

void PlayUI::RegisterType() {
    engine::ComponentRegistry::Register<PlayUI>("PlayUI");
}

namespace {

// A button that opens the shop on `tab`, not forced; nothing while the scene has no shop.
void BindShopTab(engine::Button* button, ShopProductType tab) {
    if (!button) return;
    // The shop is looked up at click time, so the listener holds no pointer that could outlive it.
    button->onClick.AddListener([tab] {
        if (ShopOpener* shop = ShopOpener::Current()) shop->ShowShopPanel(tab, false);
    });
}

// The button named "ShopBtn" beside a balance text, in the text's bar.
engine::Button* ShopButtonBeside(const engine::Ref<engine::Text>& text) {
    // The climb is text, then bar, then "ShopBtn". A null text or a text without a parent gives
    // null silently; only a bar lacking the button is logged.
    engine::Transform* bar = text ? text->transform().parent() : nullptr;
    engine::Transform* found = bar ? bar->Find("ShopBtn") : nullptr;
    if (bar && !found)
        Log::Warn("PlayUI: no \"ShopBtn\" beside \"" + text->gameObject().name() + "\"");
    return found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void PlayUI::Awake() {
    // Without a template no pool is made here; TakeBadge tries again for the badges.
    if (Perfabprofitani) addCoinTextPool = std::make_unique<GameObjectPool>(Perfabprofitani.get());
    if (x2ani) addX2Pool = std::make_unique<GameObjectPool>(x2ani.get());
    BindShopTab(diamondShopBtn.get(), ShopProductType::Diamonds);
    BindShopTab(shopButton.get(), ShopProductType::Chest);
    BindShopTab(ShopButtonBeside(ticketsText), ShopProductType::Tickets);
    BindShopTab(ShopButtonBeside(coinText), ShopProductType::Coin);
    BindShopTab(newGiftBag.get(), ShopProductType::NewGiftBag);
    if (engine::Transform* panel = FindPart("DailyLogin"))
        dailyLogin = panel->gameObject().GetComponent<DailyLogin>();
    // A manager panel set by the content wins over the lookup by name.
    if (!directorPanel) directorPanel = FindNeighbour("DirectorPlane");
    handGuide = FindNeighbour("Additional/HandGuide");
    if (engine::GameObject* bar = hud_parts::BarOf(moneyText))
        if (engine::Transform* row = bar->transform().parent())
            currencyParnet = row->gameObject().GetComponent<engine::RectTransform>();
}

engine::Transform* PlayUI::FindPart(std::string_view path) const {
    engine::Transform* found = transform().Find(path);
    if (!found) Log::Warn("PlayUI: no object \"" + std::string(path) + "\"");
    return found;
}

engine::Transform* PlayUI::FindNeighbour(std::string_view path) const {
    const engine::Transform* parent = transform().parent();
    engine::Transform* found = parent ? parent->Find(path) : transform().Find(path);
    if (!found) Log::Warn("PlayUI: no neighbour \"" + std::string(path) + "\"");
    return found;
}

void PlayUI::InitStartProgress() {
    const int world = WorldContext::CurrentWorld();
    // Without a row for this world, Kstar keeps its current value.
    if (const GameData* data = G::dc.gd.get())
        if (auto row = data->worldMessageDic.find(world); row != data->worldMessageDic.end())
            Kstar = row->second.Kstar;
    // This local copy is not refreshed when AllMapProgress wins a star, and the world tip test
    // below still uses it. A stored level of 3 therefore shows no tip in this run, even if a
    // fourth star is won here.
    const int level = StoredStar(world);
    FindStarBar();
    loadStarData(level);
    // The stars stored light first, so that a star the progress wins now lights over them.
    StarUILoad(level);
    AllMapProgress(world);
    UpdateStarFillamount();

    // Closed until the gate opens them; the settings, map and star buttons and the diamond bar
    // come back with the ad offers once the newbie guide is over.
    using hud_parts::SetShown;
    SetShown(settingButton, false);
    SetShown(mapButton, false);
    SetShown(CollectionBtn, false);
    SetShown(municipalShowBtn, false);
    SetShown(diamondShopBtn, false);
    SetShown(starProgressButton, false);
    SetShown(hud_parts::BarOf(moneyText), true);
    SetShown(hud_parts::BarOf(diamondsText), false);
    // The row comes from Awake; if it was not found, the tickets bar is left as it is.
    if (IssuingRegion::issuingRegion == IssuingRegionType::CHINA && currencyParnet)
        if (engine::Transform* tickets = currencyParnet->transform().Find("Tickets"))
            tickets->gameObject().SetActive(false);

    // Listeners are added, not replaced, so running this twice would make one click run its
    // handlers twice.
    BindStartButtons();
    if (AdsCtrl* ads = adsCtrl.get()) ads->InIt();
    // The gate must run after the closing above, or the buttons it opens would be hidden again.
    InitMissonCompletUpdataUI();
    if (level > 3 && engine::PreferenceStore::Current().GetInt(PrefKeys::Word2TipisShow) == 0)
        hud_parts::SetShown(WordTip, true);
    RestoreOffers();
}

void PlayUI::BindStartButtons() {
    BindShopTab(moneyShopBtn.get(), ShopProductType::Money);
    if (engine::Button* button = starBtn.get())
        button->onClick.AddListener(
            [] { LogicNodeMgr::Instance().SendEventNow(GameEventKey::ShowStarRewardPanel); });
    // The manager bundle opens through its own panel (the manager panel's button is bound in
    // content).
    if (engine::Button* button = managerBundle.get())
        button->onClick.AddListener([self = engine::Ref<PlayUI>(this)] {
            // The reference is tested at click time because the HUD may have been destroyed by
            // then. The panel is found through its base type, so whichever PanelHaviourHandler
            // sits on the object is queued.
            engine::Transform* bundle = self ? self->transform().Find("Manager_Bundle") : nullptr;
            if (auto* panel =
                    bundle ? bundle->gameObject().GetComponent<PanelHaviourHandler>() : nullptr)
                PanelStatus::ShowPanelQueue(*panel, nullptr);
        });
}

void PlayUI::FixedUpdate() {
    engine::GameObject* mask = mouseMask.get();
    if (!mask || !mask->activeSelf()) {
        benMouseMaskTime = 0;  // each showing is timed from its start
        return;
    }
    // The guide pauses the count without clearing it: 3 s counted before the guide leave a little
    // over 2 s to run after it.
    if (WorldContext::GuideRunning()) return;
    benMouseMaskTime += engine::Time::fixedDeltaTime();
    // The comparison lets exactly 5 s pass; the mask goes on the first step beyond.
    if (benMouseMaskTime <= kMouseMaskSeconds) return;
    mask->SetActive(false);
    benMouseMaskTime = 0;
}

// Returns a badge turned to the camera at `pos`, or null when there is no pool, no object from it
// or no X2HeadAni on it. Both callers then show nothing.
X2HeadAni* PlayUI::TakeBadge(engine::Vector3 pos) {
    if (!addX2Pool && x2ani) addX2Pool = std::make_unique<GameObjectPool>(x2ani.get());
    if (!addX2Pool) return nullptr;
    // The parent is kept once found; until then each call searches again, and the badge is taken
    // from the pool without a parent.
    if (!x2Parent)
        if (SceneCanvas* canvas = engine::FindObjectOfType<SceneCanvas>())
            x2Parent = canvas->transform().Find("X2");
    engine::GameObject* badge =
        x2Parent ? addX2Pool->GetGameObject(*x2Parent) : addX2Pool->GetGameObject();
    if (!badge) return nullptr;
    if (engine::Camera* eye = engine::Camera::main())
        badge->transform().set_rotation(eye->transform().rotation());
    // Scale and position are set on every use, since a reused badge may still carry values from
    // its last showing.
    badge->transform().set_localScale(engine::Vector3::One());
    badge->transform().set_position(pos);
    return badge->GetComponent<X2HeadAni>();
}

void PlayUI::ShowX2Ani(engine::Vector3 pos) {
    if (X2HeadAni* badge = TakeBadge(pos)) badge->Anishowimg();
}

void PlayUI::ShowVipHeadAni(engine::Vector3 pos, float number) {
    if (X2HeadAni* badge = TakeBadge(pos)) badge->Anishowtext(number);
}

namespace {
engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& target) {
    // An unset target gives the world origin, which callers cannot tell from a real position
    // there.
    return target ? target->position() : engine::Vector3::Zero();
}
}  // namespace

engine::Vector3 PlayUI::CollectMoneyPosition() const {
    return PositionOf(moneyIcon);
}

engine::Vector3 PlayUI::CollectDiamondsPosition() const {
    return diamondsText ? diamondsText->transform().position() : engine::Vector3::Zero();
}

engine::Vector3 PlayUI::CollectStarMovePosition() const {
    return PositionOf(move);
}

void PlayUI::ResetAdsNumber() {
    if (AdsCtrl* ads = adsCtrl.get()) ads->ResetAdsNumber();
}

void PlayUI::WorldTipFalse() {
    if (engine::GameObject* tip = WordTip.get()) tip->SetActive(false);
    // The mark is stored even when the tip object is missing. InitStartProgress shows the tip only
    // while this value is 0.
    engine::PreferenceStore::Current().SetInt(PrefKeys::Word2TipisShow, 1);
}
