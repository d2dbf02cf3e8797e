#pragma once

// The bridge over the publisher's platform plugin: each operation calls a static method of the
// plugin class by name (through the call rule, or the attach rule for the getters), with callback
// proxies that hand every answer to the main thread. Rewarded and interstitial ads go through the
// native library and the ad-result message instead (PubSDKBehaviour::ShowAd).
//
// Call rule: on the main thread the plugin is called at once; elsewhere the call is queued for
// the main thread's next frame step, in the order of queueing.
// Attach rule: the native library is asked to attach the calling thread; on 0 the plugin is not
// called (a getter answers its empty value, PushEvent and LocalSetString fall back to the call
// rule); on 1 or 2 the plugin is called at once on the calling thread, then on 2 the thread is
// released.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/bridge/plugin_transport.hpp"
#include "sdk/bridge/pub_sdk_base.hpp"

class PubSDKAndroid : public PubSDKBase {
  public:
    // The plugin's static class and its callback interface. Settings.
    static constexpr const char* kPluginClassName = "game.publisher.sdk.PluginBridge";
    static constexpr const char* kCallbackInterfaceName = "game.publisher.sdk.PluginCallback";

    // A callback proxy: turns the answer's data text into T with `parser` and runs `action` with
    // (ret, msg, value) on the main thread. An absent action drops the answer, and so does a
    // parser that gives nothing.
    template <class T>
    class AndroidCallback final : public PluginCallback {
      public:
        using Parser = std::function<std::optional<T>(std::string_view)>;
        AndroidCallback(PubAction<T> action, Parser parser)
            : action(std::move(action)), parser(std::move(parser)) {}

        void onFinish(int ret, const std::string& msg, const std::string& callbackData) override;

        const PubAction<T> action;
        const Parser parser;
    };
    // A proxy for answers without data; the data text is ignored.
    class AndroidCallbackNoData final : public PluginCallback {
      public:
        explicit AndroidCallbackNoData(PubActionNoData action) : action(std::move(action)) {}
        void onFinish(int ret, const std::string& msg, const std::string& callbackData) override;
        const PubActionNoData action;
    };

    // The plugin. Until one is set, a recording stand-in that answers nothing.
    static std::shared_ptr<PluginTransport> PluginClass();
    // Sets the plugin (a platform build's, or a test's stand-in); nullptr goes back to a fresh
    // stand-in. Set it while no other thread uses the bridge.
    static void SetPluginClass(std::shared_ptr<PluginTransport> plugin);

    PUB_SDK_BASE_OVERLOADS;

    std::string GetPlatform() override;
    void Init(const PubInitOptions& option, PubInitAction action) override;
    void AbtestConfig(int ts, bool once, PubDictionaryAction action) override;
    void AbtestConfigStop() override;
    void PushEvent(const std::string& event, const PubStringMap& data) override;
    std::string GetPrivacyURL() override;
    std::string GetUserURL() override;
    void Login(PubLoginAction loginAction, PubChargeAction chargeAction) override;
    void CustomLoginToken(PubLoginAction loginAction, PubChargeAction chargeAction) override;
    void CustomLogin(const std::string& type, PubLoginAction loginAction,
                     PubChargeAction chargeAction) override;
    void Logout(bool deleteAccount, PubActionNoData action) override;
    void BindEmail(PubActionNoData action) override;
    void Link(const std::string& type, PubActionNoData action) override;
    std::optional<std::vector<std::string>> GetLinkedList() override;
    PubGetUserData GetUser() override;
    void PushRoleInfo(const std::string& roleId, const std::string& roleName,
                      const std::string& serverId) override;
    void RewardAdPreload(PubStringAction action) override;
    void RewardAdShow(const std::string& pname, PubStringAction action) override;
    void FullVideoAdPreload(PubStringAction action) override;
    void FullVideoAdShow(const std::string& pname, PubStringAction action) override;
    void BannerAdInit() override;
    void BannerAdShow(const std::string& pname, bool atBottom) override;
    void BannerAdHide() override;
    void AppOpenAdLoad(PubStringAction action) override;
    void AppOpenAdStart(const std::string& pname, PubStringAction action) override;
    void AppOpenAdStop() override;
    void ChargeSetCallback(PubChargeAction chargeAction) override;
    void Charge(const PubChargeOptions& option) override;
    void ChargeRecovery() override;
    void ChargeProducts(const std::vector<std::string>& productIds,
                        PubChargeProductsAction action) override;
    void ChargeFinish(const std::string& orderSn) override;
    void ManageSubscriptions(const std::string& productId) override;
    void RequestReview() override;
    void SocialInvite(const std::string& type, PubActionNoData action) override;
    void SocialInviteCount(PubIntAction action) override;
    void SocialFrom(PubIntAction action) override;
    void SocialInviteReward(PubActionNoData action) override;
    void LbScore(int score) override;
    void LbQueryInit(const PubLbQueryOptions& options) override;
    void LbGlobalQuery(bool up, PubLbQueryAction action) override;
    void lbUserUpdate(const PubLbUserUpdateOptions& options, PubActionNoData action) override;
    void TransferSave(const std::string& data, PubActionNoData action) override;
    void TransferLoad(PubStringAction action) override;
    void LocalSetString(const std::string& k, const std::string& v) override;
    std::string LocalGetString(const std::string& k) override;
    void GetTime1(PubLongAction action) override;
    void OnBackPressed() override;

  protected:
    // The call rule.
    static void CallStatic(const std::string& method, std::vector<PluginArg> args);
    // The attach rule: the plugin's answer, or nothing when attach gave 0 (the plugin was not
    // called).
    static std::optional<PluginValue> CallAttached(const std::string& method,
                                                   std::vector<PluginArg> args);
    // The attach rule for a call without an answer, handed to the call rule on attach result 0.
    static void CallAttachedOrQueued(const std::string& method, std::vector<PluginArg> args);
    // A text getter under the attach rule: "" when unreachable or answered with no text.
    static std::string GetAttachedString(const std::string& method, std::vector<PluginArg> args);
};

// Runs `run` on the main thread: at once when called there, else through the main-thread queue.
void PubRunOnMainThread(std::function<void()> run);

template <class T>
void PubSDKAndroid::AndroidCallback<T>::onFinish(int ret, const std::string& msg,
                                                 const std::string& callbackData) {
    if (!action) return;
    std::optional<T> value = parser ? parser(callbackData) : std::nullopt;
    if (!value) return;
    PubRunOnMainThread(
        [action = action, ret, msg, value = std::move(*value)] { action(ret, msg, value); });
}
