// The developer panel's buttons that open or drive the game's features directly: chests, the
// municipal track, missions, the pass, the roulette, the managers, the daily login, the stars, the
// HUD's feature buttons, the one-off purchases, the issuing region, the guide, the upgrade
// panel's hide delay and the language.
#include <string>

#include "app/game_manager.hpp"
#include "app/gm_panel.hpp"
#include "buildings/building_base.hpp"
#include "buildings/cost_status.hpp"
#include "data/data_center.hpp"
#include "data/enums.hpp"
#include "data/language_manager.hpp"
#include "data/progress_records.hpp"
#include "engine/preference_store.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/issuing_region.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "progression/bp_mgr.hpp"
#include "progression/director_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "rewards/chest_ctrl.hpp"
#include "rewards/director_panel.hpp"
#include "rewards/roulette_manager.hpp"
#include "shop/shop_panel.hpp"
#include "ui/animations/btn_ani.hpp"
#include "ui/play_ui.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

constexpr int kFirstDeskData = 11011;          // the hall's first reception desk
constexpr int kFirstDressingRoomData = 13011;  // the morgue's first dressing room
// One amount serves both chests with a tip: the rare one takes 100 of Money, the epic one 100 of
// Diamond.
constexpr int kChestTipPrice = 100;

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

GameManager* Game() {
    return engine::FindObjectOfType<GameManager>();
}

// Null without a game and also while the game's playUI reference is empty; the HUD steps below are
// then skipped.
PlayUI* Hud() {
    GameManager* game = Game();
    return game ? game->playUI.get() : nullptr;
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* live = label.get()) live->set_text(text);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* live = button.get()) live->gameObject().SetActive(on);
}

// What the purchase reset shows (true) or hides (false) under the shop, from its "ShopBg".
struct ShopPart {
    // Looked up from the object ShopRoot returns, so each path starts with "ShopBg" itself.
    const char* path;
    bool shown;
};
// Text and HiredText under one button are a pair of captions: the table turns the first on and the
// second off, so that just one of them shows. An offer with both captions needs both rows.
constexpr ShopPart kPurchaseParts[] = {
    {"ShopBg/ProductPanel/TicketsBuy", false},
    {"ShopBg/ProductPanel/Tickets", true},
    {"ShopBg/ProductPanel/NoAds", true},
    {"ShopBg/ProductPanel/NoAds/NoAds/Image", true},
    {"ShopBg/ProductPanel/NoAds/NoAds/ProductBg/RewardDiamond", true},
    {"ShopBg/ProductPanel/NoAds/NoAds/ProductBg/RewardCoin", true},
    {"ShopBg/ProductPanel/NoAds/NoAds/ProductBg/NoAdsButton/Text", true},
    {"ShopBg/ProductPanel/NoAds/NoAds/ProductBg/NoAdsButton/HiredText", false},
    {"ShopBg/ProductPanel/GiftBag", true},
    {"ShopBg/ProductPanel/Offline/NoAds/ProductBg/BuyButton/Text", true},
    {"ShopBg/ProductPanel/Offline/NoAds/ProductBg/BuyButton/HiredText", false},
    {"ShopBg/ProductPanel/NoAdsAndOfflineDirector", true},
};
constexpr const char* kNoAdsButton = "ShopBg/ProductPanel/NoAds/NoAds/ProductBg/NoAdsButton";

// The object holding "ShopBg": the shop's root or its window.
engine::Transform* ShopRoot(ShopPanel& shop) {
    // The root is tried first; "Panel" counts only if it holds "ShopBg" itself. On a null result
    // ResetShopParts leaves the whole shop untouched.
    if (shop.transform().Find("ShopBg")) return &shop.transform();
    if (engine::Transform* window = shop.transform().Find("Panel"))
        if (window->Find("ShopBg")) return window;
    return nullptr;
}

void ResetShopParts() {
    ShopPanel* shop = engine::FindObjectOfType<ShopPanel>(true);
    engine::Transform* root = shop ? ShopRoot(*shop) : nullptr;
    if (!root) {
        Log::Warn("GM: no shop in the scene, its offers are left as they are");
        return;
    }
    // A path that is not found is logged and passed over, so the remaining offers are still reset.
    for (const ShopPart& part : kPurchaseParts) {
        if (engine::Transform* found = root->Find(part.path))
            found->gameObject().SetActive(part.shown);
        else
            Log::Warn(std::string("GM: the shop has no \"") + part.path + "\"");
    }
    if (engine::Transform* button = root->Find(kNoAdsButton))
        if (BtnAni* pulse = button->gameObject().GetComponent<BtnAni>()) pulse->set_enabled(true);
}

}  // namespace

void GMPanel::OpenFreeChest() {
    HidePanel();
    ChestCtrl::instance().OpenChest(ChestType::Free, {});
}

void GMPanel::OpenRareChest() {
    HidePanel();
    ChestCtrl::instance().OpenChestHasTip(ChestType::Rare,
                                          ResourcesUsed(ResourcesType::Money, kChestTipPrice), {});
}

void GMPanel::OpenEpicChest() {
    HidePanel();
    ChestCtrl::instance().OpenChestHasTip(
        ChestType::Epic, ResourcesUsed(ResourcesType::Diamond, kChestTipPrice), {});
}

void GMPanel::OpenSpecialChest() {
    HidePanel();
    ChestCtrl::instance().OpenChest(ChestType::Special, {});
}

void GMPanel::ShowMunicipalPanel() {
    HidePanel();
    LogicNodeMgr::Instance().SendEvent(GameEventKey::ShowMunicipalPanel);
}

void GMPanel::AddMunicipalProgress() {
    // The progress goes in as 5 of the mission condition CompletedBury; without a mission manager
    // the press does nothing.
    if (MissionMgr::IsInitialized())
        MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::CompletedBury, 5);
}

void GMPanel::AddMunicipal50Progress() {
    if (MissionMgr::IsInitialized())
        MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::CompletedBury, 50);
}

void GMPanel::CompleteMission() {
    if (MissionMgr::IsInitialized()) MissionMgr::Instance().MissionGM();
}

void GMPanel::AddPassEx3() {
    if (BPMgr::IsInitialized()) BPMgr::Instance().AddPassEx(3);
}

void GMPanel::AddPassEx30() {
    if (BPMgr::IsInitialized()) BPMgr::Instance().AddPassEx(30);
}

void GMPanel::RouletteRefresh() {
    if (RouletteManager* roulette = RouletteManager::Instance()) roulette->ResetRoulette(true);
}

void GMPanel::ManagerFullLevel() {
    if (DirectorManager* managers = DirectorManager::Existing()) managers->GM_DIrectorFullLevel();
}

void GMPanel::ShowAllManagers() {
    // Needs both the managers' data and their panel: with either missing no state changes, and the
    // developer panel is hidden all the same.
    DirectorManager* managers = DirectorManager::Existing();
    DirectorPanel* view = engine::FindObjectOfType<DirectorPanel>(true);
    if (managers && view) {
        view->Init();
        // The entry is taken by reference, so the new state lands in directorDict itself. Only a
        // director in state Lock moves to HoldButLock; one in another state keeps it, yet its view
        // is updated too.
        for (auto& [id, director] : managers->directorDict) {
            if (director.directorState == DirectorState::Lock)
                director.directorState = DirectorState::HoldButLock;
            view->UpdataDirectorUI(director);
        }
    }
    HidePanel();
}

void GMPanel::ShowDailyLogin() {
    if (PlayUI* hud = Hud()) hud->ShowDailyLoginUI();
}

void GMPanel::AddStar() {
    if (PlayUI* hud = Hud()) hud->UpgradeStar();
}

void GMPanel::StarAniShow() {
    if (PlayUI* hud = Hud()) hud->StarEffectTest();
}

void GMPanel::FullFire() {
    PlayUI* hud = Hud();
    if (!hud) return;
    // The two offer buttons are turned on only while IsMonetizatioin is false; OpenAllUI runs in
    // both cases.
    if (!ShopPanel::IsMonetizatioin()) {
        ShowButton(hud->experienceTicketsButton, true);
        ShowButton(hud->newGiftBag, true);
    }
    hud->OpenAllUI();
}

void GMPanel::ResetPurchase() {
    // The stored purchase flags are cleared before the shop and the HUD are touched, so anything
    // that reads them from here on finds 0.
    Prefs().SetInt(PrefKeys::ProductNewGiftbag, 0);
    Prefs().SetInt(PrefKeys::ProductNoAds, 0);
    Prefs().SetInt(PrefKeys::ProductOfflineDirector, 0);
    // This returns by itself when there is no shop, so a scene without one still gets the
    // remaining steps.
    ResetShopParts();
    Prefs().SetInt(PrefKeys::RewardFirst, 0);
    if (ShopPanel::IsMonetizatioin()) return;
    if (PlayUI* hud = Hud()) {
        ShowButton(hud->managerBundle, true);
        hud->OpenExperienceTicketsButton();
        hud->SetNewGiftBagButton(true);
    }
}

void GMPanel::IssuingRegionSwitch() {
    // The old region is read once before it is overwritten, since both the new value and the label
    // depend on it. From OVERSEAS the region becomes CHINA and the label reads "domestic"; the
    // next press brings back OVERSEAS and "abroad". The label thus names the region now in force.
    const bool overseas = IssuingRegion::issuingRegion == IssuingRegionType::OVERSEAS;
    IssuingRegion::issuingRegion =
        overseas ? IssuingRegionType::CHINA : IssuingRegionType::OVERSEAS;
    SetText(issuingRegionText, overseas ? "国内" : "国外");
    // The reload comes after the switch, so the level starts again under the new region; without a
    // game only the region and the label change.
    if (GameManager* game = Game()) game->ReloadLevel();
}

void GMPanel::CancelGuide() {
    GameManager* game = Game();
    // Without a game the guide flag of world 1 is the one written.
    const int world = game ? game->context().worldId : 1;
    Prefs().SetInt(PrefKeys::NewbieGuide(world), 1);
    // Both upgrades are made with BuyFree and before the reload; a model that is missing is passed
    // over without stopping the other.
    if (UpgradeCtrl* models = UpgradeCtrl::Current()) {
        if (BuildingBase* hall = models->Model(GameDataID::Hall))
            hall->UpgardeUnit(kFirstDeskData, CostStatus::BuyFree);
        if (BuildingBase* morgue = models->Model(GameDataID::Embalming))
            morgue->UpgardeUnit(kFirstDressingRoomData, CostStatus::BuyFree);
    }
    if (game) game->ReloadLevel();
}

void GMPanel::UpgradeUIHideTime() {
    // Any delay other than 0 counts as on: 3 becomes 0, and 0 becomes 3. Unlike the region's
    // label, this one offers what the next press does: after a switch to 0 it reads "delay 3
    // seconds", after a switch to 3 "cancel delay".
    const bool delayed = G::UPGRADE_UI_HIDE_OFFSET_TIME != 0;
    G::UPGRADE_UI_HIDE_OFFSET_TIME = delayed ? 0 : 3;
    SetText(upgradeDelayText, delayed ? "延迟3秒" : "取消延迟");
}

void GMPanel::ChangeLanguage() {
    LanguageManager& language = LanguageManager::Instance();
    // The press swaps English and Traditional Chinese. A language outside this pair is applied
    // again unchanged, so the button does not lead out of it.
    switch (language.NowLanguageType) {
        case SystemLanguage::English:
            language.ChangeText(SystemLanguage::ChineseTraditional);
            break;
        case SystemLanguage::ChineseTraditional:
            language.ChangeText(SystemLanguage::English);
            break;
        default:
            language.ChangeText(language.NowLanguageType);
            break;
    }
}
