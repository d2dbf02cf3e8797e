#pragma once

// The interface of the bridge between the SDK facade (MyTorvikSDK) and the publisher SDK: 47
// virtual operations in slot order, the non-virtual convenience overloads the facade calls, and
// the static parsers of the callback proxies. Every answer is delivered on the engine's main
// thread. A callback is always (ret, msg[, data]); ret 1 means success.
//
// An implementation that overrides an operation with convenience overloads hides those
// overloads in its own scope: it brings them back with PUB_SDK_BASE_OVERLOADS.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/bridge/pub_data.hpp"
#include "sdk/bridge/pub_options.hpp"
#include "sdk/bridge/pub_string_map.hpp"

template <class T>
using PubAction = std::function<void(int ret, const std::string& msg, const T& data)>;
using PubActionNoData = std::function<void(int ret, const std::string& msg)>;

// The answers' data, by operation. Nothing where the answer's record could not be read.
using PubInitAction = PubAction<std::optional<PubInitData>>;
using PubLoginAction = PubAction<std::optional<PubLoginData>>;
using PubChargeAction = PubAction<std::optional<PubChargeData>>;
using PubDictionaryAction = PubAction<PubStringMap>;
using PubStringAction = PubAction<std::string>;
using PubIntAction = PubAction<int>;
using PubLongAction = PubAction<std::int64_t>;
using PubChargeProductsAction = PubAction<std::optional<std::vector<PubChargeProductData>>>;
using PubLbQueryAction = PubAction<std::vector<PubLbQueryData>>;

// Told the placement of every rewarded (type 1) or interstitial (type 2) ad before its answer
// can arrive.
using PubAdPlacementListener = std::function<void(int adType, const std::string& pname)>;

class PubSDKBase {
  public:
    static constexpr int kRewardedAd = 1;
    static constexpr int kInterstitialAd = 2;

    virtual ~PubSDKBase() = default;

    // ---- virtual operations, in slot order ----
    virtual std::string GetPlatform() = 0;                                             // 1
    virtual void Init(const PubInitOptions& option, PubInitAction action) = 0;         // 2
    virtual void AbtestConfig(int ts, bool once, PubDictionaryAction action) = 0;      // 3
    virtual void AbtestConfigStop() = 0;                                               // 4
    virtual void PushEvent(const std::string& event, const PubStringMap& data) = 0;    // 5
    virtual std::string GetPrivacyURL() = 0;                                           // 6
    virtual std::string GetUserURL() = 0;                                              // 7
    virtual void Login(PubLoginAction loginAction, PubChargeAction chargeAction) = 0;  // 8
    virtual void CustomLoginToken(PubLoginAction loginAction,
                                  PubChargeAction chargeAction) = 0;  // 9
    virtual void CustomLogin(const std::string& type, PubLoginAction loginAction,
                             PubChargeAction chargeAction) = 0;              // 10
    virtual void Logout(bool deleteAccount, PubActionNoData action) = 0;     // 11
    virtual void BindEmail(PubActionNoData action) = 0;                      // 12
    virtual void Link(const std::string& type, PubActionNoData action) = 0;  // 13
    // Nothing where the plugin's answer is not a list.
    virtual std::optional<std::vector<std::string>> GetLinkedList() = 0;  // 14
    virtual PubGetUserData GetUser() = 0;                                 // 15
    virtual void PushRoleInfo(const std::string& roleId, const std::string& roleName,
                              const std::string& serverId) = 0;                          // 16
    virtual void RewardAdPreload(PubStringAction action) = 0;                            // 17
    virtual void RewardAdShow(const std::string& pname, PubStringAction action) = 0;     // 18
    virtual void FullVideoAdPreload(PubStringAction action) = 0;                         // 19
    virtual void FullVideoAdShow(const std::string& pname, PubStringAction action) = 0;  // 20
    virtual void BannerAdInit() = 0;                                                     // 21
    virtual void BannerAdShow(const std::string& pname, bool atBottom) = 0;              // 22
    virtual void BannerAdHide() = 0;                                                     // 23
    virtual void AppOpenAdLoad(PubStringAction action) = 0;                              // 24
    virtual void AppOpenAdStart(const std::string& pname, PubStringAction action) = 0;   // 25
    virtual void AppOpenAdStop() = 0;                                                    // 26
    virtual void ChargeSetCallback(PubChargeAction chargeAction) = 0;                    // 27
    virtual void Charge(const PubChargeOptions& option) = 0;                             // 28
    virtual void ChargeRecovery() = 0;                                                   // 29
    virtual void ChargeProducts(const std::vector<std::string>& productIds,
                                PubChargeProductsAction action) = 0;                 // 30
    virtual void ChargeFinish(const std::string& orderSn) = 0;                       // 31
    virtual void ManageSubscriptions(const std::string& productId) = 0;              // 32
    virtual void RequestReview() = 0;                                                // 33
    virtual void SocialInvite(const std::string& type, PubActionNoData action) = 0;  // 34
    virtual void SocialInviteCount(PubIntAction action) = 0;                         // 35
    virtual void SocialFrom(PubIntAction action) = 0;                                // 36
    virtual void SocialInviteReward(PubActionNoData action) = 0;                     // 37
    virtual void LbScore(int score) = 0;                                             // 38
    virtual void LbQueryInit(const PubLbQueryOptions& options) = 0;                  // 39
    virtual void LbGlobalQuery(bool up, PubLbQueryAction action) = 0;                // 40
    virtual void lbUserUpdate(const PubLbUserUpdateOptions& options,
                              PubActionNoData action) = 0;                           // 41
    virtual void TransferSave(const std::string& data, PubActionNoData action) = 0;  // 42
    virtual void TransferLoad(PubStringAction action) = 0;                           // 43
    virtual void LocalSetString(const std::string& k, const std::string& v) = 0;     // 44
    virtual std::string LocalGetString(const std::string& k) = 0;                    // 45
    virtual void GetTime1(PubLongAction action) = 0;                                 // 46
    virtual void OnBackPressed() = 0;                                                // 47

    // ---- convenience overloads ----
    // Init with new options whose Appv is `appv` (HideSdkPrivacy false).
    void Init(const std::string& appv, PubInitAction action);
    void AbtestConfig(PubDictionaryAction action) { AbtestConfig(0, true, std::move(action)); }
    void Login(PubLoginAction loginAction) { Login(std::move(loginAction), nullptr); }
    void CustomLoginToekn(PubLoginAction loginAction) {
        CustomLoginToken(std::move(loginAction), nullptr);
    }
    void CustomLogin(const std::string& type, PubLoginAction loginAction) {
        CustomLogin(type, std::move(loginAction), nullptr);
    }
    void Logout(PubActionNoData action) { Logout(false, std::move(action)); }
    // The ad-unit ids given to these overloads are not passed on.
    void RewardAdPreload() { RewardAdPreload(PubStringAction()); }
    void RewardAdPreload(const std::string& /*unionId*/) { RewardAdPreload(PubStringAction()); }
    void RewardAdPreload(const std::string& /*unionId*/, PubStringAction action) {
        RewardAdPreload(std::move(action));
    }
    void RewardAdShow(const std::string& /*unionId*/, const std::string& pname,
                      PubStringAction action) {
        RewardAdShow(pname, std::move(action));
    }
    void FullVideoAdPreload() { FullVideoAdPreload(PubStringAction()); }
    void FullVideoAdPreload(const std::string& /*unionId*/) {
        FullVideoAdPreload(PubStringAction());
    }
    void FullVideoAdShow(const std::string& /*unionId*/, const std::string& pname,
                         PubStringAction action) {
        FullVideoAdShow(pname, std::move(action));
    }
    void FullVideoAdShow(const std::string& /*unionId*/, const std::string& pname,
                         bool /*skipLoading*/, PubStringAction action) {
        FullVideoAdShow(pname, std::move(action));
    }
    void BannerAdShow(const std::string& pname) { BannerAdShow(pname, true); }
    void AppOpenAdLoad() { AppOpenAdLoad(PubStringAction()); }
    void AppOpenAdStart(PubStringAction action) { AppOpenAdStart("start", std::move(action)); }
    // Charge with new options (productId, consumeExt, the rest absent).
    void Charge(const std::string& productId, std::optional<std::string> consumeExt);
    // RequestReview(), then at once action(1, "success").
    void RequestReview(PubActionNoData action);
    void LbGlobalQuery(PubLbQueryAction action) { LbGlobalQuery(false, std::move(action)); }

    // ---- the placement of full-screen ads ----
    // The listener is told each rewarded and interstitial ad's placement on the main thread,
    // before that ad's answer can run, so that the answer's handling (analytics) names the ad's
    // own placement even where the answer comes inside the show call.
    void SetAdPlacementListener(PubAdPlacementListener listener);

    // ---- the proxies' parsers ----
    // Key → member value as text, in the object's order; an absent or empty text gives an empty
    // map; a failure logs "ParseDictionary exception - " + reason and keeps the pairs before it.
    static PubStringMap ParseDictionary(std::string_view s);
    // s, or "" when absent.
    static std::string ParseString(std::string_view s);
    // 0 for an absent or empty text, else the decimal integer; nothing (logged) when it is not
    // one.
    static std::optional<int> ParseInt(std::string_view s);
    static std::optional<std::int64_t> ParseLong(std::string_view s);

  protected:
    // Tells the placement listener; call on the main thread.
    void NoteAdPlacement(int adType, const std::string& pname);

  private:
    PubAdPlacementListener placementListener_;
};

// The using-declarations that bring PubSDKBase's convenience overloads back into the scope of a
// class that overrides the operations they share a name with.
#define PUB_SDK_BASE_OVERLOADS            \
    using PubSDKBase::Init;               \
    using PubSDKBase::AbtestConfig;       \
    using PubSDKBase::Login;              \
    using PubSDKBase::CustomLogin;        \
    using PubSDKBase::Logout;             \
    using PubSDKBase::RewardAdPreload;    \
    using PubSDKBase::RewardAdShow;       \
    using PubSDKBase::FullVideoAdPreload; \
    using PubSDKBase::FullVideoAdShow;    \
    using PubSDKBase::BannerAdShow;       \
    using PubSDKBase::AppOpenAdLoad;      \
    using PubSDKBase::AppOpenAdStart;     \
    using PubSDKBase::Charge;             \
    using PubSDKBase::RequestReview;      \
    using PubSDKBase::LbGlobalQuery
