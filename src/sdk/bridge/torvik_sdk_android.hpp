#pragma once

// The older interface over the plugin: each operation calls the method of the same role on the
// plugin's legacy bridge object, at once on the calling thread, with the arguments in order
// (booleans as 0 and 1). The object is asked of the legacy bridge class ("getInstance") on first
// use; while the plugin gives none, calls are logged and skipped.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/bridge/plugin_transport.hpp"
#include "sdk/bridge/torvik_sdk.hpp"

class TorvikSDKAndroid final : public TorvikSDK {
  public:
    // The plugin's legacy bridge class. A setting.
    static constexpr const char* kLegacyClassName = "game.publisher.sdk.LegacyBridge";

    static TorvikSDKAndroid& Instance();

    // The plugin's bridge object, asked for on first use; nothing while the plugin gives none.
    std::optional<PluginObject> JavaObj();

    void Init(const std::string& objName, const std::string& appv,
              const std::string& options) override;
    void Login() override;
    void CustomLoginToken() override;
    void CustomLogin(const std::string& type) override;
    std::string GetLinkedList() override;
    void Link(const std::string& type, bool sw) override;
    void Logout() override;
    void PushEvent(const std::string& _event, const std::string& data, bool media) override;
    void RewardAdPreload(const std::string& unionId) override;
    void RewardAdShow(const std::string& unionId, const std::string& pname,
                      const std::string& options) override;
    void FullVideoAdPreload(const std::string& unionId) override;
    void FullVideoAdShow(const std::string& unionId, const std::string& pname,
                         const std::string& options) override;
    void NativeAdPreload(const std::string& unionId, int width, int height) override;
    void NativeAdShow(const std::string& unionId, const std::string& pname, int width, int height,
                      int x, int y) override;
    void NativeAdClose(const std::string& unionId, const std::string& pname) override;
    void PageBannerAdShow(const std::string& data) override;
    void ChargeCurrency() override;
    void ChargeRecovery() override;
    void Charge(const std::string& data) override;
    void ChargeFinish(const std::string& orderSn) override;
    void ShowPrivate() override;
    void ShowUser() override;
    void RemoteDataSave(const std::string& roleid, const std::string& data) override;
    void RemoteDataRead(const std::string& roleid) override;
    void RequestReview() override;
    void AbtestConfig() override;
    int GetCutoutHeight(int defaultPercent) override;
    std::string GetUserInfo() override;
    void UpdateUserInfo(const std::string& data) override;
    void SocialInvite(const std::string& type, const std::string& name,
                      const std::string& ext) override;
    void SocialInviteCount(const std::string& name) override;
    void SocialInviteFrom() override;
    void SocialInviteReward() override;
    void LeaderboardScore(int score) override;
    void LeaderboardQueryInit(const std::string& type, int size,
                              const std::string& options) override;
    void LeaderboardQuery(const std::string& type, bool up) override;
    void GetTime() override;
    void ChargeProducts(const std::string& productIds) override;
    void DeleteAccount() override;
    void AppOpenAdLoad() override;
    void AppOpenAdStart() override;
    void AppOpenAdStop() override;

    // ---- the class's own operations, which reach the plugin ----
    std::string GetLinkedListText();
    int GetCutoutHeightValue(int defaultPercent);
    std::string GetUserInfoText();
    void SocialInvite(const std::string& type);
    int SocialFromType();
    void AppOpenAdShow();

    // Forgets the plugin object, so the next call asks for it again; for tests.
    void ResetForTests();

  private:
    PluginValue Call(const std::string& method, std::vector<PluginArg> args);
    static void NotImplemented(const char* operation);

    std::mutex mutex_;
    std::optional<PluginObject> javaObj_;  // guarded by mutex_
};
