#pragma once

// The bridge for a platform without the publisher's plugin (the desktop game and the tests):
// every operation does nothing or answers its callback with fixed data, on the main thread (at
// once inside the call when made there, else through the main-thread queue). Init, login, the
// A/B answer, ads and purchases succeed; price queries, cloud loads and the server time fail.
//
// Tests choose how a rewarded ad ends (watched, not watched, or held until the test answers it)
// and read the requests the game made, through the static desk below.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/bridge/pub_sdk_base.hpp"

class PubSDKDefault : public PubSDKBase {
  public:
    // Table K4 of the ad-result check (32 entries); not used by this class's own operations.
    static const std::array<std::int32_t, 32> AdEncryptKey4;
    // The fixed address answered for the privacy and user-terms pages.
    static constexpr const char* kPlaceholderUrl = "https://example.invalid/sdk-placeholder";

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

    // Runs `action` at once on the main thread, else queues it for the main thread.
    static void DoAction(std::function<void()> action);

    // ---- the desk: how ads end, and what was asked ----
    enum class RewardedEnd {
        Watched,     // answered (1, "success", "") inside the call (the default)
        NotWatched,  // answered (0, "error", "")
        Held,        // kept until AnswerHeldRewarded
    };
    struct Request {
        std::string operation;  // the operation's name, e.g. "RewardAdShow", "BannerAdHide"
        std::string text;       // its placement, event name, product id…; "" where it has none
    };
    static void SetRewardedEnd(RewardedEnd end);
    // Answers the oldest held rewarded ad as watched or not; false when none is held.
    static bool AnswerHeldRewarded(bool watched);
    static std::size_t HeldRewardedCount();
    // The last 1000 requests, oldest first; read on the main thread.
    static std::vector<Request> Requests();
    static std::size_t CountRequests(const std::string& operation);
    // Forgets the requests and held ads and goes back to Watched.
    static void ResetDesk();

  private:
    // Stores a given purchase callback; an absent one keeps the stored one.
    void StoreChargeAction(PubChargeAction chargeAction);
    void AnswerLogin(PubLoginAction loginAction);

    std::mutex chargeMutex_;
    PubChargeAction chargeAction_;     // guarded by chargeMutex_
    std::atomic<int> chargeCount_{0};  // the purchases answered, for their order names
};
