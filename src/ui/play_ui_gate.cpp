// The HUD's feature gate: the features that open as their missions are claimed or as the world's
// progress sum reaches their values, and their replay at world start.
#include <string>

#include "data/data_center.hpp"
#include "data/progress_records.hpp"
#include "engine/preference_store.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/issuing_region.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/ads_ctrl.hpp"
#include "game/scene_item_random_manager.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "progression/bp_mgr.hpp"
#include "progression/director_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "rewards/roulette_manager.hpp"
#include "ui/hud_parts.hpp"
#include "ui/packs/t3_ad_manager_shop_btn.hpp"
#include "ui/play_ui.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/hand_book.hpp"

namespace {

// One row of the gate: the mission that opens the feature and the progress value that opens it
// (below 0: not by progress).
struct GateRow {
    // Pointers to members let a single loop read a row's two values from whichever configuration
    // is loaded, so the table itself holds no ids or thresholds.
    int MissionUnlockSetting::*mission;
    int SumValueUnlockSetting::*sum;
};

using M = MissionUnlockSetting;
using S = SumValueUnlockSetting;
// The position of a row is its identity: it indexes featureOpened and selects the case in
// OpenFeature, where the shop is entry 5 and the battle pass entry 12. Append new rows at the end
// together with a new case; inserting one in the middle would make the later rows open their
// neighbours' features.
constexpr GateRow kGateRows[] = {
    {&M::showX2ButtonProgressMissionId, &S::showX2ButtonProgressSumValue},
    {&M::vipButtonProgressMissionId, &S::vipButtonProgressSumValue},
    {&M::resetTimeMissonId, &S::resetTimeSumValue},
    {&M::upgradeNoMoneyMissonId, &S::upgradeNoMoneySumValue},
    {&M::directorMissonId, &S::directorSumValue},
    {&M::shopMissonId, &S::shopSumValue},
    {&M::CollectionMissonId, &S::CollectionSumValue},
    {&M::municipalUnlockMissionId, &S::municipalUnlockSumValue},
    {&M::insertAdId, &S::insertAdSumValue},
    {&M::RouletteId, &S::RouletteAdSumValue},
    {&M::MoveSpeedAdId, &S::MoveSpeedAdSumValue},
    {&M::SpecialEvenAdId, &S::SpecialEvenAdSumValue},
    {&M::battlePassId, &S::battlePassSumValue},
    {&M::SpecialEven2AdId, &S::SpecialEven2AdSumValue},
};

// The offers the rows of the walking speed, the bus event and the extra customers unlock.
constexpr int kMoveSpeedOffer = 9, kSpecialEventOffer = 10, kSpecialEvent2Offer = 11;

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

}  // namespace

// Tests each row against one claimed mission and one progress sum, and opens those that match. It
// can be called again with the same values, because OpenFeature ignores a row that is already
// open.
void PlayUI::MissionCompletUpdataUI(int id, int sum) {
    const GameData* data = G::dc.gd.get();
    if (!data) {
        Log::Warn("PlayUI::MissionCompletUpdataUI-> no configuration; no feature opens");
        return;
    }
    // Catches a row added without raising kFeatureRows, which also bounds the loops here and in
    // OpenAllUI. It checks the count, not the order.
    static_assert(std::size(kGateRows) == kFeatureRows);
    for (std::size_t row = 0; row < kFeatureRows; ++row) {
        const int mission = data->missionUnlockSetting.*kGateRows[row].mission;
        const int value = data->sumValueUnlockSetting.*kGateRows[row].sum;
        // Either condition is enough. A row with value 200 opens at a sum of 250 whatever the id;
        // one with value -1 opens by its mission alone. A sum of -1 reaches no threshold, since
        // those below 0 are ruled out first.
        if (id == mission || (value >= 0 && sum >= value)) OpenFeature(row);
    }
}

// Rebuilds the gate at world start in two passes: first the missions whose rewards were claimed,
// then the progress sum. A feature that both passes reach is opened by the first and skipped by
// the second.
void PlayUI::InitMissonCompletUpdataUI() {
    const GameData* data = G::dc.gd.get();
    if (!data) {
        Log::Warn("PlayUI::InitMissonCompletUpdataUI-> no configuration; no feature opens");
        return;
    }
    for (const GateRow& row : kGateRows) {
        const int id = data->missionUnlockSetting.*row.mission;
        // An id that names no mission of the world is logged by the lookup and skipped.
        const auto mission = MissionMgr::Instance().GetMission(id);
        // A mission that is finished but not yet claimed does not count. The -1 keeps progress out
        // of this pass, so the row's mission alone decides.
        if (mission && mission->m_missionState == MissionState::HasGotRewards)
            MissionCompletUpdataUI(id, -1);
    }
    const World* world = World::Current();
    // Without a world the sum is 0, which still opens the rows whose value is 0.
    MissionCompletUpdataUI(-1, world ? static_cast<int>(world->wallet().points()) : 0);
}

void PlayUI::OpenFeature(std::size_t row) {
    if (featureOpened[row]) return;
    // Set before the feature is opened, so the row counts as open even if a button or manager it
    // needs is absent, and a later call does not try again.
    featureOpened[row] = true;
    AdsCtrl* ads = adsCtrl.get();
    switch (row) {
        case 0:
            if (engine::Transform* button = FindPart("Ads_Btn/doubleButton"))
                button->gameObject().SetActive(true);
            if (ads) ads->X2BtnProgressComplete = true;
            break;
        case 1:
            if (ads) ads->vipBtnProgressComplete = true;
            SceneItemRandomManager::Instance().isStartGrowAdsItems = true;
            break;
        case 2:
            if (SceneCanvas* canvas = engine::FindObjectOfType<SceneCanvas>())
                canvas->isMissionComplet = true;
            break;
        case 3:
            LogicNodeMgr::Instance().SendEvent(GameEventKey::NoMoneyShowAdButton);
            break;
        case 4:
            DirectorManager::Instance().openUI = true;
            hud_parts::SetShown(managerButton, true);
            hud_parts::SetShown(hud_parts::BarOf(coinText), true);
            // Only a guide with no stored step is set to 0. The row is replayed at world starts,
            // and writing 0 each time would throw away the step already reached.
            if (Prefs().GetInt(PrefKeys::GuideOpenManager, -1) == -1)
                Prefs().SetInt(PrefKeys::GuideOpenManager, 0);
            break;
        case kShopRow:
            OpenShopFeature();
            break;
        case 6:
            OpenCollectionFeature();
            break;
        case 7:
            OpenMunicipalFeature();
            break;
        case 8:
            if (World* world = World::Current()) world->ads().OpenInsertAd();
            break;
        case 9:
            if (RouletteManager* roulette = RouletteManager::Instance()) roulette->UnlockThisUI();
            break;
        case 10:
            if (ads) ads->UnlockAds(kMoveSpeedOffer);
            break;
        case 11:
            if (ads) ads->UnlockAds(kSpecialEventOffer);
            break;
        case kBattlePassRow:
            BPMgr::Instance().OpenBattlePass();
            break;
        case 13:
            if (ads) ads->UnlockAds(kSpecialEvent2Offer);
            break;
        default:
            break;
    }
}

// Opens the rows regardless of missions and progress, except the battle pass, which is passed over
// and keeps its flag.
void PlayUI::OpenAllUI() {
    for (std::size_t row = 0; row < kFeatureRows; ++row) {
        if (row == kBattlePassRow) continue;
        if (row == kShopRow) {
            // The shop is opened directly because OpenFeature has no way to pass the developer
            // argument. Setting the flag by hand keeps the gate from opening it a second time in
            // the ordinary way.
            featureOpened[row] = true;
            OpenShopFeature(true);
            continue;
        }
        featureOpened[row] = false;  // opened again, whatever the gate did before
        OpenFeature(row);
    }
}

void PlayUI::OpenShopFeature(bool developer) {
    using hud_parts::SetShown;
    SetShown(shopButton, true);
    SetShown(diamondShopBtn, true);
    SetShown(moneyShopBtn, true);
    // This one answer splits the rest of the method: the ticket bar and the manager bundle need it
    // false, the t3AdManagerShopBtn button needs it true, so the two offers never appear from the
    // same call.
    const bool noPurchases = ShopState::IsMonetizatioin();
    if (!noPurchases && IssuingRegion::issuingRegion == IssuingRegionType::OVERSEAS)
        SetShown(hud_parts::BarOf(ticketsText), true);
    if (engine::GameObject* coinBar = hud_parts::BarOf(coinText)) {
        if (engine::Transform* shop = coinBar->transform().Find("ShopBtn"))
            shop->gameObject().SetActive(true);
        else
            Log::Warn("PlayUI: no \"ShopBtn\" in the coin bar");
    }
    if (!noPurchases && !ShopState::IsBoughtNoadsOrOfflineDirector()) {
        SetShown(managerBundle, true);
        // A developer opening shows the bundle's button but leaves this flag as it was.
        if (!developer) isShowmanagerBundle = true;
    }
    // The button is shown before its window component is refreshed; a developer opening skips
    // both.
    if (noPurchases && !developer) {
        SetShown(t3AdManagerShopBtn, true);
        if (engine::Button* button = t3AdManagerShopBtn.get())
            if (auto* window = button->gameObject().GetComponent<T3AdManagerShopBtn>())
                window->UpdateWindow();
    }
}

void PlayUI::OpenCollectionFeature() {
    hud_parts::SetShown(CollectionBtn, true);
    // The key is built from the current world, so the unlock is recorded for each world
    // separately.
    Prefs().SetInt(PrefKeys::Collction(WorldContext::CurrentWorld()), 1);
    if (HandBook* book = HandBook::Current()) book->AddNewVisitorModel(nullptr);
}

void PlayUI::OpenMunicipalFeature() {
    hud_parts::SetShown(municipalShowBtn, true);
    // The button is shown on every call, the guide only until the stored value is 1. That value is
    // written at the end even when the guide object was not found, so the guide gets one chance.
    if (Prefs().GetInt(PrefKeys::FirstMunicipalBtn) == 1) return;
    if (engine::Transform* button = municipalShowBtn.get()) {
        if (engine::Transform* guide = button->Find("FirstGuide"))
            guide->gameObject().SetActive(true);
        else
            Log::Warn("PlayUI: no \"FirstGuide\" on the municipal button");
    }
    Prefs().SetInt(PrefKeys::FirstMunicipalBtn, 1);
}
