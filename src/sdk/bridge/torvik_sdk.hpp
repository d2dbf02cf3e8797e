#pragma once

// The older interface to the publisher's plugin, kept beside the bridge of PubSDKBase: it calls
// the methods of one plugin object, passes no callbacks (Init names a scene object instead),
// carries its options as ready-made texts, and covers native ads, page banners, remote data, user
// info and the cut-out height. Nothing in the game uses it.

#include <string>

class TorvikSDK {
  public:
    virtual ~TorvikSDK() = default;

    virtual void Init(const std::string& objName, const std::string& appv,
                      const std::string& options) = 0;
    virtual void Login() = 0;
    virtual void CustomLoginToken() = 0;
    virtual void CustomLogin(const std::string& type) = 0;
    // Not implemented through the interface: logs and gives "" (TorvikSDKAndroid::
    // GetLinkedListText reaches the plugin).
    virtual std::string GetLinkedList() = 0;
    virtual void Link(const std::string& type, bool sw) = 0;
    virtual void Logout() = 0;
    virtual void PushEvent(const std::string& _event, const std::string& data, bool media) = 0;
    virtual void RewardAdPreload(const std::string& unionId) = 0;
    virtual void RewardAdShow(const std::string& unionId, const std::string& pname,
                              const std::string& options) = 0;
    virtual void FullVideoAdPreload(const std::string& unionId) = 0;
    virtual void FullVideoAdShow(const std::string& unionId, const std::string& pname,
                                 const std::string& options) = 0;
    virtual void NativeAdPreload(const std::string& unionId, int width, int height) = 0;
    virtual void NativeAdShow(const std::string& unionId, const std::string& pname, int width,
                              int height, int x, int y) = 0;
    virtual void NativeAdClose(const std::string& unionId, const std::string& pname) = 0;
    virtual void PageBannerAdShow(const std::string& data) = 0;
    virtual void ChargeCurrency() = 0;
    virtual void ChargeRecovery() = 0;
    virtual void Charge(const std::string& data) = 0;
    virtual void ChargeFinish(const std::string& orderSn) = 0;
    virtual void ShowPrivate() = 0;
    virtual void ShowUser() = 0;
    virtual void RemoteDataSave(const std::string& roleid, const std::string& data) = 0;
    virtual void RemoteDataRead(const std::string& roleid) = 0;
    virtual void RequestReview() = 0;
    virtual void AbtestConfig() = 0;
    // Not implemented through the interface: logs and gives 0.
    virtual int GetCutoutHeight(int defaultPercent) = 0;
    // Not implemented through the interface: logs and gives "".
    virtual std::string GetUserInfo() = 0;
    virtual void UpdateUserInfo(const std::string& data) = 0;
    // Not implemented: logs.
    virtual void SocialInvite(const std::string& type, const std::string& name,
                              const std::string& ext) = 0;
    virtual void SocialInviteCount(const std::string& name) = 0;
    virtual void SocialInviteFrom() = 0;
    virtual void SocialInviteReward() = 0;
    virtual void LeaderboardScore(int score) = 0;
    virtual void LeaderboardQueryInit(const std::string& type, int size,
                                      const std::string& options) = 0;
    virtual void LeaderboardQuery(const std::string& type, bool up) = 0;
    virtual void GetTime() = 0;
    virtual void ChargeProducts(const std::string& productIds) = 0;
    // Not implemented: logs.
    virtual void DeleteAccount() = 0;
    virtual void AppOpenAdLoad() = 0;
    virtual void AppOpenAdStart() = 0;
    virtual void AppOpenAdStop() = 0;
};
