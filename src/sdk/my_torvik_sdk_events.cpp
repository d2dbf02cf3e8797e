// The facade's dispatcher: one event text in, its effect on the game out.

#include <array>
#include <climits>
#include <optional>
#include <utility>

#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "data/shop_records.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/loading_screen.hpp"
#include "game/shop_opener.hpp"
#include "game/toast_manager.hpp"
#include "game/world_context.hpp"
#include "sdk/ads_manager.hpp"
#include "sdk/game_ga_event.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "sdk/sdk_manager.hpp"
#include "sdk/torvik_event_text.hpp"
#include "sdk/torvik_records.hpp"

namespace {

// A price text of the store that the buy buttons can show: a short text without markup.
bool IsPriceText(const std::string& money) {
    // The length is counted in bytes, not characters: a euro sign in UTF-8 uses three of the 32. A
    // text of exactly 32 bytes still passes.
    constexpr std::size_t kLongest = 32;
    return !money.empty() && money.size() <= kLongest &&
           money.find_first_of("<>\n") == std::string::npos;
}

using Json = engine::json::Json;

std::string WorldText() {
    return std::to_string(WorldContext::CurrentWorld());
}

// The player level as the game controller reads it.
std::string LevelText() {
    return std::to_string(StoredNumber::ReadInt(PrefKeys::Level, 1, 1, INT_MAX));
}

void ShowRewardFailToast() {
    // Without a language manager the key itself is shown, so the player still gets a toast.
    const std::string& key = DataCenter::Instance().Ltext.uIToastData.Toast_ADS_REWARD_FAIL;
    ToastManager::Show(
        LanguageManager::instance ? LanguageManager::instance->GetNewLanguage(key) : key, 1,
        ResourcesType::None);
}

// The interstitial switches of an A/B answer, each a decimal text, checked before any is set.
std::optional<std::array<std::pair<InterstitialType, int>, 6>> InterstitialSwitches(
    const TorvikAbtestConfigContent& content, std::string& error) {
    // Points into `content`, which therefore has to outlive the loop below. These five fill slots
    // 0 to 4 in this order.
    const std::pair<InterstitialType, const std::string*> texts[] = {
        {InterstitialType::inter_tip, &content.inter_tip},
        {InterstitialType::inter_task, &content.inter_task},
        {InterstitialType::inter_taskgroup, &content.inter_taskgroup},
        {InterstitialType::inter_star, &content.inter_star},
        {InterstitialType::inter_upgradebuilding, &content.inter_upgradebuilding},
    };
    std::array<std::pair<InterstitialType, int>, 6> switches;
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        // The first text that is no number ends the whole reading: "on" for inter_star returns
        // nothing, even though three switches before it were fine.
        const std::optional<int> value = torvik::ParseDecimal(*texts[i].second);
        if (!value) {
            error = "an interstitial switch is no number: \"" + *texts[i].second + "\"";
            return std::nullopt;
        }
        switches[i] = {texts[i].first, *value};
    }
    // The sixth switch is already a number in `values`, so it needs no parsing. at() throws for an
    // absent key, so `values` must hold this one.
    switches[5] = {InterstitialType::inter_openupgradeui,
                   content.values.at(AbData::inter_openlevelup)};
    return switches;
}

}  // namespace

void MyTorvikSDK::torvikSDKCallback(const std::string& text) {
    Log::Debug("Torvik::" + text);
    std::string error;
    const std::optional<torvik::ParsedEvent> parsed = torvik::ParseEventText(text, error);
    // Dispatch runs only on a parsed text, which is what makes the dereference valid. Both steps
    // report failure by returning false and filling `error`, so they share this log line.
    if (!parsed || !Dispatch(parsed->event, parsed->data, error))
        Log::Error("Torvik::传输字符串有问题：" + text + "::error:" + error);
}

// Returns false only when a record cannot be read or holds unusable values. An answer that reports
// a failed request was still read, and counts as handled.
bool MyTorvikSDK::Dispatch(int event, const Json& data, std::string& error) {
    // Each event reads its whole record before it changes anything.
    switch (static_cast<TorvikSDKEvent>(event)) {
        case TorvikSDKEvent::Init: {
            const auto read = torvik::ReadRecord<TorvikInitData>(data, error);
            if (read) OnInit(*read);
            return read.has_value();
        }
        case TorvikSDKEvent::Login: {
            const auto read = torvik::ReadRecord<TorvikLoginData>(data, error);
            if (read) OnLogin(read->ret);
            return read.has_value();
        }
        case TorvikSDKEvent::RewardAd: {
            const auto read = torvik::ReadRecord<TorvikRewardadData>(data, error);
            if (read) OnRewardAd(read->ret);
            return read.has_value();
        }
        case TorvikSDKEvent::FullVideoAd: {
            const auto read = torvik::ReadRecord<TorvikRewardadData>(data, error);
            if (read) OnInterstitial(read->ret);
            return read.has_value();
        }
        case TorvikSDKEvent::Charge:
            // Passed on unread, because this event comes in two record shapes that OnCharge tells
            // apart.
            return OnCharge(data, error);
        case TorvikSDKEvent::RequestReview: {
            const auto read = torvik::ReadRecord<TorvikRewardadData>(data, error);
            // A review answer has no effect on the game beyond this log line.
            if (read) Log::Debug("Torvik::收到评价回调 ret:" + std::to_string(read->ret));
            return read.has_value();
        }
        case TorvikSDKEvent::AbtestConfig:
            return OnAbtestConfig(data, error);
        case TorvikSDKEvent::ChargeProducts: {
            const auto read = torvik::ReadRecord<TorvikChargeProducts>(data, error);
            if (read) OnChargeProducts(*read);
            return read.has_value();
        }
        case TorvikSDKEvent::AppOpenAd: {
            const auto read = torvik::ReadRecord<TorvikOpenAd>(data, error);
            if (read) OnOpenAd(read->ret);
            return read.has_value();
        }
        default:
            // An event number without a case is ignored, not reported as a broken text.
            return true;
    }
}

void MyTorvikSDK::OnLogin(int ret) {
    if (ret == 1) {
        Log::Debug("Torvik::进入游戏");
        // A player who has a group is not let in here; for them the world waits for the A/B answer
        // or the start-up time-out.
        if (!AbTest::IsAbTest()) AllowWorldLoad();
        rewardAdPreload();
        InsertAdPreload();
        ReloadBanner();
    }
    // From the fourth login request on, even a failed answer lets a player without a group in, so
    // repeated failures do not hold up the loading screen.
    if (loginCount > 3 && !AbTest::IsAbTest()) AllowWorldLoad();
}

void MyTorvikSDK::OnRewardAd(int ret) {
    if (ret == 1) {
        Log::Debug("Torvik::观看激励广告给予奖励");
        GameGAEvent::GALogRewardAd(WorldText(), rewardPlacement);
        // The ads manager is told about both outcomes, with true only for a watched ad, so the
        // waiting reward is settled either way.
        AdsManager::Instance().RewardedVideoEnded(true);
        SDKManager::GALogRewardAdRewardReceived(LevelText(), "Reward_RewardReceived");
    } else {
        AdsManager::Instance().RewardedVideoEnded(false);
        ShowRewardFailToast();
    }
    // The next ad is requested after success and failure alike; otherwise one failed showing would
    // leave nothing preloaded.
    rewardAdPreload();
}

void MyTorvikSDK::OnInterstitial(int ret) {
    // Only a successful showing is logged as an interstitial, while the next one is preloaded in
    // either case.
    if (ret == 1) GameGAEvent::GALogInterstitial(WorldText(), insertPlacement);
    Log::Debug("Md:插屏点击关闭回调");
    InsertAdPreload();
}

bool MyTorvikSDK::OnCharge(const Json& data, std::string& error) {
    // One event number carries a single order or a recovery list. The single shape is tried first,
    // and an empty productId means the text is a recovery, so the same data is read again as a
    // list.
    const auto order = torvik::ReadRecord<TorvikChargeData>(data, error);
    if (!order) return false;
    if (!order->productId.empty()) {
        // A named product with a ret other than 1 was read correctly but grants nothing, so it
        // still returns true.
        if (order->ret == 1) StartCoroutine(RewardIE(order->productId, order->orderSn, false));
        return true;
    }
    const auto recovery = torvik::ReadRecord<TorvikRecoveryData>(data, error);
    if (!recovery) return false;
    if (recovery->ret != 1) return true;
    // Each order gets its own routine: a list of two orders starts two grants, and a refused one
    // does not stop the other.
    for (const TorvikProductListData& entry : recovery->list)
        StartCoroutine(RewardIE(entry.productId, entry.orderSn, true));
    return true;
}

bool MyTorvikSDK::OnAbtestConfig(const Json& data, std::string& error) {
    const auto answer = torvik::ReadRecord<TorvikAbtestConfig>(data, error);
    if (!answer) return false;
    // A failed answer changes nothing and leaves AbtestConfigOver false, so the time-outs still
    // fall back to the defaults.
    if (answer->ret != 1) return true;
    const TorvikAbtestConfigContent& content = answer->content;
    // Switches and cold time are both parsed before the first setter runs, so one bad text leaves
    // the gate and the table untouched.
    const auto switches = InterstitialSwitches(content, error);
    const std::optional<int> coldTime = torvik::ParseDecimal(content.inter_cold_time);
    if (!switches) return false;
    if (!coldTime) {
        error = "the cold time is no number: \"" + content.inter_cold_time + "\"";
        return false;
    }

    AdsManager& gate = AdsManager::Instance();
    for (const auto& [type, value] : *switches)
        gate.SetInterstitialSwitch(type, value);
    gate.InitInterstitialTime(static_cast<float>(*coldTime));
    const AbData table;  // every key of the table at 0
    // Only keys present in the answer are overwritten; this loop leaves other entries alone.
    for (const auto& [key, value] : content.values)
        AbData::abDataDic[key] = value;
    AbTest::Init(&table);
    // Without a loading screen there is no wait to end, and worldLoadAllowed_ keeps its value.
    if (LoadingScreen* screen = LoadingScreen::Current()) {
        screen->EarlyEndLoading();
        AllowWorldLoad();
    }
    // Set last, so the time-outs skip their defaults only once the whole answer has taken effect.
    AbtestConfigOver = true;
    return true;
}

void MyTorvikSDK::OnChargeProducts(const TorvikChargeProducts& prices) {
    if (prices.ret != 1) return;
    for (auto& [id, product] : ShopData::products) {
        ::ChargeProducts& charge = product->Charge();
        if (!charge.isLocalization) continue;
        for (const ::ChargeProducts& entry : prices.data) {
            // The first entry with the product's id decides, and both outcomes below leave the
            // loop, so a later duplicate is not looked at.
            if (entry.productId != id) continue;
            if (!IsPriceText(entry.money)) {
                Log::Error("Torvik::ChargeProducts: the price text \"" + entry.money + "\" of \"" +
                           id + "\" is not shown; the price stays \"" + charge.money + "\"");
                break;
            }
            // The three fields change together: `money` is the text that is shown, while RewardIE
            // reports the sale from `num` and `currency`.
            charge.money = entry.money;
            charge.num = entry.num;
            charge.currency = entry.currency;
            break;
        }
    }
    // A shop that is already set up has its prices refreshed, since its buttons were filled before
    // this answer.
    if (ShopOpener* shop = ShopOpener::Current(); shop && shop->IsSetUp()) shop->ChargeCost();
}

void MyTorvikSDK::OnOpenAd(int ret) {
    if (ret == 1) {
        OpenAdFail();
        return;
    }
    // Failures 1 to 3 each ask again after a short pause, and the fourth gives up and starts the
    // fill. The count covers the object's whole life, not one ad.
    if (++OpenAdCount >= kOpenAdAttempts) {
        OpenAdFail();
        return;
    }
    Log::Debug("失败重新播放开屏");
    StartCoroutine(AfterSeconds(kOpenAdRetrySeconds, &MyTorvikSDK::ShowOpenAd));
}
