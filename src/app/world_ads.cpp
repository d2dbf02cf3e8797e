/*
 * Decides how a reward request is paid for and which offer follows it. PlayAd tries the no-ads
 * right first, then an ad ticket, and last a rewarded video, whose follow-up steps are gathered in
 * one callback chain that it hands to AdsManager. Progress is kept in the preferences: the two
 * reward marks, the gift-pack counts and the number of rewarded ads.
 * ShowShopNoadsAndManagerProduct later reads the second mark to choose a shop offer.
 */
#include "app/world_ads.hpp"

#include <array>
#include <string_view>

#include "app/game_manager.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/preference_store.hpp"
#include "engine/transform.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/saturating.hpp"
#include "framework/stored_number.hpp"
#include "game/panel_haviour_handler.hpp"
#include "game/shop_state.hpp"
#include "game/toast_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "sdk/ads_manager.hpp"
#include "sdk/game_ga_event.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "shop/shop_panel.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"

namespace {

// Reported in the analytics event in place of an id when there is no current batch mission.
constexpr int kNoBatchId = 99999999;

// The offers whose reward may be followed by the once-per-process shop offer.
constexpr std::array<std::string_view, 8> kShopOfferPlacements = {
    "Ads_Double",          "Ads_Money",        "Ads_Diamonds",    "Ads_VIP",
    "scene_;Ads_Diamonds", "scene_;Ads_Money", "scene_;Ads_Coin", "Ads_Coin"};

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// The text of a toast key in the current language; the key itself before the texts are loaded.
std::string ToastText(const std::string& key) {
    return LanguageManager::instance ? LanguageManager::instance->GetNewLanguage(key) : key;
}

void ShowToast(const std::string& key) {
    ToastManager::Show(ToastText(key), 1, ResourcesType::None);
}

// Null just means no gift-pack offer; PlayAd goes on and may still choose the shop offer.
const AdsConfig* CurrentAdsConfig() {
    const DataCenter& data = DataCenter::Instance();
    if (!data.gd) {
        Log::Warn("WorldAds::PlayAd: no configuration loaded, no gift-pack offer");
        return nullptr;
    }
    return &data.gd->adsConfig;
}

bool IsShopOfferPlacement(const std::string& placement) {
    // The whole text must match, so a placement with a scene prefix needs its own entry in the
    // table.
    for (std::string_view offer : kShopOfferPlacements)
        if (placement == offer) return true;
    return false;
}

// The first-reward and second-reward marks: 0 before, 1 once given.
int RewardMark(const char* key) {
    return StoredNumber::ReadInt(key, 0, 0, 1);
}

void Press(const engine::Ref<engine::Button>& button, const char* name) {
    // Invoking onClick runs the same listeners as a tap by the player.
    if (button)
        button->onClick.Invoke();
    else
        Log::Warn(std::string("WorldAds: the HUD has no ") + name + " button");
}

}  // namespace

void WorldAds::PlayAd(const std::string& placement, CallBack<> action) {
    // The chain runs after the video, when the controller, and with it this owner, may be gone.
    engine::Ref<GameManager> self(game_);
    engine::PreferenceStore& prefs = Prefs();

    if (RewardMark(PrefKeys::RewardFirst) == 0 && !ShopState::IsNoAds()) {
        // The mark is written when the reward runs, not when it is asked for, so a refused request
        // leaves it at 0.
        action += CallBack<>([self] {
            Prefs().SetInt(PrefKeys::RewardFirst, 1);
            if (GameManager* game = self.get(); game && game->playUI)
                game->playUI->OpenExperienceTicketsButton();
        });
    }
    // The first mark is still 0 during the first request, because the callback above has not run
    // yet. A later request finds it at 1, sets the second mark at once and shows the gift-bag
    // button.
    if (RewardMark(PrefKeys::RewardFirst) == 1 && RewardMark(PrefKeys::RewardSecond) == 0) {
        prefs.SetInt(PrefKeys::RewardSecond, 1);
        if (PlayUI* playUI = game_.playUI.get()) playUI->SetNewGiftBagButton(true);
    }

    // No-ads is read from the preferences, so it holds in a scene without the shop.
    if (ShopState::IsNoAds()) {
        action();
        GameGAEvent::Event("Shop:ExemptAd:NoAds:" + placement);
        return;
    }
    // Tested after no-ads so that a player with that right spends no ticket. Both early exits run
    // the reward right away and skip the video's chain, including the ad count.
    if (IsUseAdTickes(placement)) {
        action();
        GameGAEvent::Event("Shop:ExemptAd:TimeMachine:" + placement);
        return;
    }

    AdsManager& gate = AdsManager::Instance();
    // Setting a new success callback below would replace the one of the waiting video, so a second
    // request is refused and its action never runs.
    if (gate.IsRewardedVideoPending()) {
        Log::Warn("WorldAds::PlayAd: a rewarded video is still pending, refused: " + placement);
        ShowToast(DataCenter::Instance().Ltext.uIToastData.Toast_Wait_Server);
        return;
    }

    CallBack<> chain = std::move(action);
    // The reward stands first in the chain, and the shop, analytics and count steps are appended
    // behind it.
    chain += CallBack<>([] {
        if (ShopPanel* shop = ShopPanel::Instance()) shop->PlayAdAfterUpdate();
    });
    chain += CallBack<>([self, placement] {
        const BatchMission* batch = MissionMgr::Instance().GetBatchMission();
        // World 0 is reported if the controller is gone by the time the video ends.
        const int world = self ? self->context().worldId : 0;
        GameGAEvent::Event("AD_Task:World_" + std::to_string(world) + ":" + placement + ":" +
                           std::to_string(batch ? batch->id : kNoBatchId));
    });
    chain += CallBack<>([self] {
        if (self) self->ads().RewardAdCountLog();
    });

    const AdsConfig* config = CurrentAdsConfig();
    // Both stored counts must be below their limits. With a daily limit of 2, counts of 0 and 1
    // allow the offer and 2 does not, whatever the login count is.
    if (config && !ShopState::IsMonetizatioin() &&
        StoredNumber::ReadCount(PrefKeys::AdLoginGiftpackCount) < config->loginAdsPackPanel &&
        StoredNumber::ReadCount(PrefKeys::AdTodayGiftpackCount) < config->dayAdsPackPanel) {
        chain += CallBack<>([self] {
            if (self) self->ads().QueueGiftPackAfterAd();
        });
    } else if (ProcessState::Current().isShowShop &&
               prefs.GetInt(PrefKeys::ProcessLoginCounted) > 1 && IsShopOfferPlacement(placement) &&
               !ShopState::IsMonetizatioin()) {
        // The flag is cleared as soon as this offer is chosen, before the video starts, so a later
        // request in the same process can't choose it again.
        ProcessState::Current().isShowShop = false;
        PanelStatus::SetIsPopUpShow(false);
        chain += CallBack<>([] {
            if (ShopPanel* shop = ShopPanel::Instance())
                shop->ShowShopPanel(ShopProductType::ManagerBundle, true);
        });
    }
    chain += CallBack<>([] { AdsManager::Instance().InterstitialAdTime = 0; });

    // The callback must be in place before ShowRewardedVideo is called; the success toast is
    // appended last, after the reward and the offers.
    gate.successCallback = std::move(chain);
    gate.successCallback += CallBack<>(
        [] { ShowToast(DataCenter::Instance().Ltext.uIToastData.Toast_ADS_REWARD_SUCCESSCE); });
    gate.ShowRewardedVideo(placement);
}

void WorldAds::QueueGiftPackAfterAd() {
    PlayUI* playUI = game_.playUI.get();
    engine::Transform* bundle = playUI ? playUI->transform().Find("Manager_Bundle") : nullptr;
    PanelHaviourHandler* panel =
        bundle ? bundle->gameObject().GetComponent<PanelHaviourHandler>() : nullptr;
    if (!panel) {
        Log::Warn("WorldAds: the HUD has no panel \"Manager_Bundle\", no gift-pack offer");
        return;
    }
    // The counts are raised in the callback given to the queue, so a missing panel, which returns
    // above, uses up no offer.
    PanelStatus::ShowPanelQueue(*panel, [] {
        Log::Debug("广告结束后弹出礼包！");
        for (const char* key : {PrefKeys::AdLoginGiftpackCount, PrefKeys::AdTodayGiftpackCount})
            Prefs().SetInt(key, SaturatingIncrement(StoredNumber::ReadCount(key)));
    });
}

bool WorldAds::IsUseAdTickes(const std::string& channel) {
    ShopPanel* shop = ShopPanel::Instance();
    // The order matters: the wallet is asked to spend a ticket just after the shop exists and
    // reports that there are some. True means the ticket pays for this request.
    return shop && shop->HaveTickes() && game_.wallet().UseTickts(channel);
}

void WorldAds::RewardAdCountLog() {
    const int n = SaturatingIncrement(StoredNumber::ReadCount(PrefKeys::AdRewardCount));
    Prefs().SetInt(PrefKeys::AdRewardCount, n);
    // Reports get rarer as the count grows: each ad up to 30, then each tenth up to 100, then each
    // hundredth up to 2000. So 35 is silent, 40 is reported, 150 is silent, 200 is reported, and
    // nothing is sent after 2000.
    if (n <= 30 || (n <= 100 && n % 10 == 0) || (n <= 2000 && n % 100 == 0))
        GameGAEvent::Event("watch_rewarded:" + std::to_string(n));
}

void WorldAds::TryShowInsertAd(const std::string& placement, InterstitialType interstitialType) {
    // Either the switch or the no-ads right is enough to suppress the interstitial.
    if (!openInsertAd || ShopState::IsNoAds()) return;
    AdsManager::Instance().ShowInterstitialVideo(placement, interstitialType);
}

void WorldAds::ShowShopNoadsAndManagerProduct() {
    PlayUI* playUI = game_.playUI.get();
    if (!playUI) {
        Log::Warn("WorldAds::ShowShopNoadsAndManagerProduct: no HUD");
        return;
    }
    engine::PreferenceStore& prefs = Prefs();
    const int launches = prefs.GetInt(PrefKeys::LoginCount);
    // At most one of the two offers opens per call. On launch 2 only the manager bundle is
    // possible; from launch 3 the new gift bag can follow, once the bundle's conditions fail, if
    // the second reward was given and no-ads is active.
    if (playUI->isShowmanagerBundle && launches >= 2 &&
        !ShopState::IsBoughtNoadsOrOfflineDirector()) {
        playUI->isShowmanagerBundle = false;
        // The HUD may be destroyed during the delay, so the callback holds a Ref and checks it
        // before pressing.
        engine::Ref<PlayUI> hud = playUI;
        game_.DelayAction(0.2f, [hud] {
            if (hud) Press(hud->managerBundle, "manager-bundle");
        });
    } else if (launches >= 3 && RewardMark(PrefKeys::RewardSecond) == 1 && ShopState::IsNoAds() &&
               prefs.GetInt(PrefKeys::ProductNewGiftbag) == 1) {
        Press(playUI->newGiftBag, "new-gift-bag");
    }
}

void WorldAds::StopBanner() {
    // The banner is stopped even without a HUD; just the layout change depends on one.
    MyTorvikSDK::Instance().StopBannerAd();
    if (PlayUI* playUI = game_.playUI.get()) playUI->BannerStopUIChange();
}
