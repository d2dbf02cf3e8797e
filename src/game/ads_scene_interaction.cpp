/*
 * Runs one interaction from cool-down to reward. AdsUpdate counts the cool-down, queues the
 * interaction and stops its own clock; later BtnShow starts the reading ring. From there PanelShow
 * works out the rewards and opens the panel, and StartAds pays through PlayAd once the ad's
 * callback comes, while a closed panel or an expired ring goes through DontLookAds instead.
 * IsEnable is the switch of the clock, which the departing plane or StartEnable turns on again.
 * Init must come first, as it sets the storage key and restores the cool-down.
 */
#include "game/ads_scene_interaction.hpp"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdio>

#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/audio_manager.hpp"
#include "framework/callback.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "framework/stored_star.hpp"
#include "game/ad_offer_hooks.hpp"
#include "game/ads_ctrl.hpp"
#include "game/ads_plane.hpp"
#include "game/process_state.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"

namespace {

constexpr engine::Vector2 kMultiplierAlone{180, 0};  // the VIP panel without its diamonds
constexpr engine::Vector2 kFirstBesideAlone{300, 0};
constexpr int kMoneyPerIcon = 10;

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// Init adds and OnDestroy removes the callback built here, so that both name the same method and
// object.
CallBack<> PerSecond(AdsSceneInteraction& offer) {
    return CallBack<>::Bind<&AdsSceneInteraction::UpdatePlayerPrefs>(offer);
}

const ADSRatioMsg& Ratios() {
    static const ADSRatioMsg none;
    const GameData* data = DataCenter::Instance().gd.get();
    return data ? data->Adsratiomsg : none;
}

std::string Text(const std::string& key) {
    return LanguageManager::Instance().GetNewLanguage(key);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

// A reward as a whole number: nothing below 0, nothing beyond what a balance holds.
int Whole(float value) {
    // The negated test also turns NaN into 0, since a comparison with NaN is false. Further down,
    // INT_MAX as a float rounds up to 2147483648, so the >= also catches that value, whose cast to
    // int would be undefined. 12.9 gives 12.
    if (!(value > 0)) return 0;
    return value >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

// The diamonds and coins of the world's star level; zeros (logged) without a row.
StarLevelRelationConfig StarRow() {
    const int star = StoredStar(WorldContext::CurrentWorld());
    if (const GameData* gd = DataCenter::Instance().gd.get()) {
        const auto row = gd->starLevelRelationConfigDict.find(star);
        if (row != gd->starLevelRelationConfigDict.end()) return row->second;
    }
    Log::Warn("AdsSceneInteraction: no StarLevelRelationConfig for star level " +
              std::to_string(star));
    return {};
}

void Place(engine::Transform* at, engine::Vector2 position) {
    if (!at) return;
    if (auto* rect = at->gameObject().GetComponent<engine::RectTransform>())
        rect->set_anchoredPosition(position);
}

}  // namespace

void AdsSceneInteraction::RegisterType() {
    engine::ComponentRegistry::Register<AdsSceneInteraction>("AdsSceneInteraction");
}

std::string AdsSceneInteraction::VipOnceKey() {
    return std::to_string(WorldContext::CurrentWorld()) + "reward_" + VipOnce;
}

void AdsSceneInteraction::Init() {
    AdsItems::Init();
    // Set before LoadData, because the restored cool-down's length depends on the count stored
    // under this key.
    AdsNumberString = WatchedCountKey("SceneInteraction");
    IsEnable = false;
    LoadData(DataId);
    LoadMathParameter();
    // A repeated Init reloads the values but must not join a second time, or the progress would be
    // handled twice a second.
    if (!joinedPerSecond_) {
        ProcessState::Current().perSecondUpdataAction += PerSecond(*this);
        joinedPerSecond_ = true;
    }
}

void AdsSceneInteraction::LoadData(int dataId) {
    AdsItems::LoadData(dataId);
    const bool vipInBusiness =
        Ads_tag == ADSTag::Ads_VIP &&
        Prefs().GetInt(PrefKeys::VipGoin(WorldContext::CurrentWorld()), 0) != 0;
    IsEnable = !vipInBusiness;
    RestoreCoolDown();
}

void AdsSceneInteraction::LoadMathParameter() {
    const ADSRatioMsg& ratios = Ratios();
    KmoneyA = ratios.KMoney_A;
    KmoneyB = ratios.KMoney_B;
    KmoneyC = ratios.KMoney_C;
    VipDiamonds = ratios.VIPDiamonds;
}

void AdsSceneInteraction::UpdatePlayerPrefs() {
    StoreCoolDown();
}

void AdsSceneInteraction::AdsUpdate() {
    if (unlockSwitch) return;
    if (restime > 0 && IsEnable) {
        timer += engine::Time::deltaTime();
        if (timer >= restime) {
            timer = 0;
            if (AdsCtrl* owner = ctrl.get()) owner->GoInLine(*this);
            IsEnable = false;
            // The next length is fixed now, from the ads watched so far; the one this round may
            // bring isn't in it. The clock itself stands at 0 until IsEnable is set again.
            restime = NextResurrectionTime(WatchedCount());
        }
    }
    // Checked even while the clock is off, as it is while a queued interaction shows its button. A
    // ring that runs out counts as declining, and clearing the flag makes that happen once.
    if (IsBtnShow && ProgressFillAmount()) {
        DontLookAds();
        IsBtnShow = false;
    }
}

void AdsSceneInteraction::BtnShow() {
    AdsItems::BtnShow();
    IsBtnShow = true;
}

void AdsSceneInteraction::RefreshAdsNumber() {
    // The reset can come before Init has set the key; an empty key would not reach the stored
    // count.
    if (AdsNumberString.empty()) AdsNumberString = WatchedCountKey("SceneInteraction");
    Prefs().SetInt(AdsNumberString, 0);
}

void AdsSceneInteraction::OnDestroy() {
    ProcessState::Current().perSecondUpdataAction -= PerSecond(*this);
    joinedPerSecond_ = false;
}

void AdsSceneInteraction::LoadUI() {
    const int world = WorldContext::CurrentWorld();
    const int star = StoredStar(world);
    const ADSRatioMsg& ratios = Ratios();
    const GameData* data = DataCenter::Instance().gd.get();
    const float moneyRatio = data ? data->profitData.money : 1;
    const World* live = World::Current();
    const float points = live ? live->wallet().points() : 0;
    // The cap comes after the ratio. With C 100, A 2, B 50, 30 points, star level 3 and ratio 1.5:
    // (100 + 60 + 150) * 1.5 = 465, which a cap of 400 lowers to 400. PlayAd pays this stored
    // result, so LoadUI must have run before it.
    AdsMoneyResult =
        std::min(ratios.KMoney_Max,
                 (KmoneyC + points * KmoneyA + KmoneyB * static_cast<float>(star)) * moneyRatio);
    const std::vector<float>& multipliers = ratios.multipleVIPmoney;
    const AdOfferHooks* hooks = AdOfferHooks::Current();
    if (multipliers.empty()) {
        Log::Warn("AdsSceneInteraction: no multipleVIPmoney in the ad ratios");
        KVipmoney = 1;
    } else {
        // The VIP number picks the multiplier and is held within the list: with three entries,
        // number 5 takes the last and a negative one the first.
        const int last = static_cast<int>(multipliers.size()) - 1;
        KVipmoney = multipliers[static_cast<std::size_t>(
            std::clamp(hooks ? hooks->VipNumber() : 0, 0, last))];
    }
    AdsVIPMoneyResult = KVipmoney * static_cast<float>(hooks ? hooks->OneVipVisitorCharge() : 0);

    const UITextData& texts = DataCenter::Instance().Ltext.uITextData;
    std::string title, explain, reward;
    switch (Ads_tag) {
        case ADSTag::Ads_ASumOfMoney:
            title = Text(texts.Ads_MoneyTitle);
            explain = Text(texts.Ads_Moneyexplain);
            reward = G::FormatNum(Whole(AdsMoneyResult));
            break;
        case ADSTag::Ads_VIP: {
            title = Text(texts.Ads_VIPTitle);
            explain = Text(texts.Ads_VIPexplain);
            reward = "+" + G::FormatNum(Whole(AdsVIPMoneyResult));
            SetText(UI_VIPDiamonds, G::FormatNum(Whole(VipDiamonds)));
            char multiple[32];
            std::snprintf(multiple, sizeof multiple, "x%g", static_cast<double>(KVipmoney));
            SetText(UI_MoneyMultiple, multiple);
            break;
        }
        case ADSTag::Ads_ASumOfDiamonds:
            title = Text(texts.Ads_DiamondsTitle);
            explain = Text(texts.Ads_Diamondsexplain);
            KDiamonds = static_cast<float>(StarRow().OneSumDiamonds);
            reward = G::FormatNum(Whole(KDiamonds));
            break;
        case ADSTag::Ads_ASumOfCoin:
            title = Text(texts.Ads_CoinsTitle);
            explain = Text(texts.Ads_Coinsexplain);
            KCoin = static_cast<float>(StarRow().OneSumCoins);
            reward = G::FormatNum(Whole(KCoin));
            break;
        default:
            break;
    }
    SetText(UI_AdsTitle, title);
    SetText(UI_AdsExplain, explain);
    SetText(UI_AdsReward, reward);
    // With this test value the VIP panel shows no diamonds: the parent of their text is hidden,
    // and the multiplier's group and the row's first child move to the positions set for that
    // layout.
    if (Ads_tag != ADSTag::Ads_VIP || AbData::Get(AbData::vip_nod) != 1) return;
    if (engine::Text* diamonds = UI_VIPDiamonds.get(); diamonds && diamonds->transform().parent())
        diamonds->transform().parent()->gameObject().SetActive(false);
    engine::Text* multiple = UI_MoneyMultiple.get();
    engine::Transform* group = multiple ? multiple->transform().parent() : nullptr;
    if (!group) return;
    Place(group, kMultiplierAlone);
    if (engine::Transform* row = group->parent(); row && row->childCount() > 0)
        Place(row->GetChild(0), kFirstBesideAlone);
}

// On false, out is left untouched, and PanelShow opens the panel without moving the camera.
bool AdsSceneInteraction::ScenePoint(engine::Vector3& out) const {
    if (Ads_tag == ADSTag::Ads_VIP) {
        const AdOfferHooks* hooks = AdOfferHooks::Current();
        const std::optional<engine::Vector3> vip = hooks ? hooks->VipPosition() : std::nullopt;
        if (vip) out = *vip;
        return vip.has_value();
    }
    if (const ::adsplane* plane = adsplane.get()) {
        out = plane->transform().position();
        return true;
    }
    return false;
}

bool AdsSceneInteraction::VipRunOn() const {
    const AdsCtrl* owner = ctrl.get();
    return owner && owner->ADS_state == ADSState::ON && owner->IsVIPEndOfProcess &&
           !owner->AdsIsEnable.empty() && owner->AdsIsEnable.front().get() == this;
}

void AdsSceneInteraction::PanelShow() {
    // A VIP tapped on its way out, or after it was let in, must not be let in (and paid for)
    // again: that would also hold every later interaction back for good.
    if (Ads_tag == ADSTag::Ads_VIP && !VipRunOn()) {
        Log::Debug("AdsSceneInteraction: no VIP run waits for the VIP offer");
        return;
    }
    LoadUI();
    AdsItems::PanelShow();
    // The hand points only until the first VIP of this world has been let in, when PlayAd stores
    // 1.
    if (Ads_tag == ADSTag::Ads_VIP)
        if (engine::GameObject* hand = HandAni.get())
            hand->SetActive(Prefs().GetInt(VipOnceKey(), 0) == 0);
    engine::Vector3 point;
    if (ScenePoint(point))
        CameraMove(point);
    else
        OpenPanel();
    if (World* world = World::Current()) world->taps().m_bIsUnFollow = false;
}

void AdsSceneInteraction::PanelClose() {
    AdsItems::PanelClose();
    DontLookAds();
}

void AdsSceneInteraction::DontLookAds() {
    if (Ads_tag == ADSTag::Ads_VIP) {
        if (AdOfferHooks* hooks = AdOfferHooks::Current()) hooks->VipLeave();
        return;
    }
    // A plane that is already leaving ignores this call, so a second close changes nothing.
    if (::adsplane* plane = adsplane.get()) plane->EndFly(false);
}

void AdsSceneInteraction::StartAds() {
    World* world = World::Current();
    if (!world) return;
    // The ad ends later, when the offer may be gone; the reference lets the callback see that and
    // pay nothing. The watch is counted only when the callback runs.
    engine::Ref<AdsSceneInteraction> self(this);
    world->ads().PlayAd(AdsManageStr(), CallBack<>([self] {
                            AdsSceneInteraction* offer = self.get();
                            if (!offer) return;
                            offer->PlayAd();
                            offer->CountWatched();
                        }));
}

void AdsSceneInteraction::PlayAd() {
    AdOfferHooks* hooks = AdOfferHooks::Current();
    const engine::Vector3 from = transform().position();
    const auto fly = [hooks, from](int amount, int icons, const char* type, const char* channel) {
        if (hooks) hooks->FlyCoins(amount, icons, from, type, channel, false);
    };
    AudioManager* audio = AudioManager::instance.get();
    ::adsplane* plane = adsplane.get();
    switch (Ads_tag) {
        case ADSTag::Ads_ASumOfMoney: {
            const int money = Whole(AdsMoneyResult);
            // One icon stands for 10 of money, so 250 flies as 25 icons; diamonds and coins fly
            // one icon each.
            fly(money, money / kMoneyPerIcon, "Money", "vip_plane");
            break;
        }
        case ADSTag::Ads_ASumOfDiamonds:
            // Read again, so a star level gained since the panel opened counts here, unlike the
            // money above, which pays the figure shown.
            KDiamonds = static_cast<float>(StarRow().OneSumDiamonds);
            fly(Whole(KDiamonds), Whole(KDiamonds), "Diamond", "vip_plane");
            break;
        case ADSTag::Ads_ASumOfCoin:
            KCoin = static_cast<float>(StarRow().OneSumCoins);
            fly(Whole(KCoin), Whole(KCoin), "Coin", "vip_plane");
            break;
        case ADSTag::Ads_VIP:
            Prefs().SetInt(VipOnceKey(), 1);
            if (engine::GameObject* hand = HandAni.get()) hand->SetActive(false);
            // Cleared before the VIP gets out, so that VipRunOn refuses a further tap in this run
            // and the diamonds aren't paid twice.
            if (AdsCtrl* owner = ctrl.get()) owner->IsVIPEndOfProcess = false;
            if (hooks) hooks->VipGetOffCar();
            fly(Whole(VipDiamonds), Whole(VipDiamonds), "Diamond", "vip_car");
            // The base method is called by name because the override would go on to DontLookAds
            // and send away the VIP just let in.
            AdsItems::PanelClose();
            return;
        default:
            AdsItems::PanelClose();
            return;
    }
    if (audio) audio->Money();
    // EndFly obeys only its first call, so the rewarded end is claimed before the panel closes.
    if (plane) plane->EndFly(true);
    AdsItems::PanelClose();
}
