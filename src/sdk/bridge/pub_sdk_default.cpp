#include "sdk/bridge/pub_sdk_default.hpp"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

#include "engine/clock.hpp"
#include "sdk/bridge/pub_sdk.hpp"
#include "sdk/bridge/pub_sdk_behaviour.hpp"
#include "sdk/bridge/shipped_check_tables.hpp"

const std::array<std::int32_t, 32> PubSDKDefault::AdEncryptKey4 = shipped_check::kK4;

namespace {

constexpr std::size_t kRequestsKept = 1000;
constexpr const char* kSuccess = "success";

struct Desk {
    std::mutex mutex;
    PubSDKDefault::RewardedEnd rewardedEnd = PubSDKDefault::RewardedEnd::Watched;
    std::deque<PubSDKDefault::Request> requests;
    std::deque<PubStringAction> held;
};

Desk& TheDesk() {
    static Desk desk;
    return desk;
}

void Note(const char* operation, std::string text = "") {
    Desk& desk = TheDesk();
    std::lock_guard lock(desk.mutex);
    if (desk.requests.size() >= kRequestsKept) desk.requests.pop_front();
    desk.requests.push_back({operation, std::move(text)});
}

PubSDKDefault::RewardedEnd CurrentRewardedEnd() {
    Desk& desk = TheDesk();
    std::lock_guard lock(desk.mutex);
    return desk.rewardedEnd;
}

// Answers a callback without data, when there is one.
void Answer(PubActionNoData action, int ret, const char* msg) {
    if (!action) return;
    PubSDKDefault::DoAction([action = std::move(action), ret, msg] { action(ret, msg); });
}

// Answers a callback with data made when the answer runs, when there is one.
template <class T, class Make>
void Answer(PubAction<T> action, int ret, const char* msg, Make make) {
    if (!action) return;
    PubSDKDefault::DoAction([action = std::move(action), ret, msg, make = std::move(make)] {
        action(ret, msg, make());
    });
}

PubLoginData GuestLogin() {
    PubLoginData data;
    data.Uid = "qwertyuiop";
    data.RegTime = "1663555613000";
    data.Country = "CN";
    data.Region = "sg";
    return data;
}

}  // namespace

void PubSDKDefault::DoAction(std::function<void()> action) {
    if (PubSDKBehaviour::IsMainThread())
        action();
    else
        PubSDKBehaviour::QueueOnMainThread(std::move(action));
}

// ---- the operations, in slot order ----

std::string PubSDKDefault::GetPlatform() {
    Note("GetPlatform");
    return "";
}

void PubSDKDefault::Init(const PubInitOptions& option, PubInitAction action) {
    Note("Init", option.Appv);
    Answer<std::optional<PubInitData>>(std::move(action), 1, kSuccess, [appv = option.Appv] {
        PubInitData data;
        data.Os = "android";
        data.Did = "1234567890";
        data.Appv = appv;
        data.Pkgv = "1.0.0";
        data.Sdkv = PubSDK::_version;
        data.LoginTypes = "guest";
        data.Debug = true;
        data.Screen = false;
        data.Cki = false;
        return std::optional<PubInitData>(data);
    });
}

void PubSDKDefault::AbtestConfig(int /*ts*/, bool /*once*/, PubDictionaryAction action) {
    Note("AbtestConfig");
    Answer<PubStringMap>(std::move(action), 1, kSuccess, [] { return PubStringMap(); });
}

void PubSDKDefault::AbtestConfigStop() {
    Note("AbtestConfigStop");
}

void PubSDKDefault::PushEvent(const std::string& event, const PubStringMap& /*data*/) {
    Note("PushEvent", event);
}

std::string PubSDKDefault::GetPrivacyURL() {
    Note("GetPrivacyURL");
    return kPlaceholderUrl;
}

std::string PubSDKDefault::GetUserURL() {
    Note("GetUserURL");
    return kPlaceholderUrl;
}

void PubSDKDefault::StoreChargeAction(PubChargeAction chargeAction) {
    if (!chargeAction) return;
    std::lock_guard lock(chargeMutex_);
    chargeAction_ = std::move(chargeAction);
}

void PubSDKDefault::AnswerLogin(PubLoginAction loginAction) {
    Answer<std::optional<PubLoginData>>(std::move(loginAction), 1, kSuccess,
                                        [] { return std::optional<PubLoginData>(GuestLogin()); });
}

void PubSDKDefault::Login(PubLoginAction loginAction, PubChargeAction chargeAction) {
    Note("Login");
    StoreChargeAction(std::move(chargeAction));
    AnswerLogin(std::move(loginAction));
}

void PubSDKDefault::CustomLoginToken(PubLoginAction loginAction, PubChargeAction chargeAction) {
    Note("CustomLoginToken");
    StoreChargeAction(std::move(chargeAction));
    AnswerLogin(std::move(loginAction));
}

void PubSDKDefault::CustomLogin(const std::string& type, PubLoginAction loginAction,
                                PubChargeAction chargeAction) {
    Note("CustomLogin", type);
    StoreChargeAction(std::move(chargeAction));
    AnswerLogin(std::move(loginAction));
}

void PubSDKDefault::Logout(bool /*deleteAccount*/, PubActionNoData action) {
    Note("Logout");
    Answer(std::move(action), 1, kSuccess);
}

void PubSDKDefault::BindEmail(PubActionNoData action) {
    Note("BindEmail");
    Answer(std::move(action), 1, kSuccess);
}

void PubSDKDefault::Link(const std::string& type, PubActionNoData action) {
    Note("Link", type);
    Answer(std::move(action), 1, kSuccess);
}

std::optional<std::vector<std::string>> PubSDKDefault::GetLinkedList() {
    Note("GetLinkedList");
    return std::vector<std::string>{"fb"};
}

PubGetUserData PubSDKDefault::GetUser() {
    Note("GetUser");
    PubGetUserData user;
    user.Uid = std::nullopt;
    return user;
}

void PubSDKDefault::PushRoleInfo(const std::string& roleId, const std::string& /*roleName*/,
                                 const std::string& /*serverId*/) {
    Note("PushRoleInfo", roleId);
}

void PubSDKDefault::RewardAdPreload(PubStringAction action) {
    Note("RewardAdPreload");
    Answer<std::string>(std::move(action), 1, kSuccess, [] { return std::string(); });
}

void PubSDKDefault::RewardAdShow(const std::string& pname, PubStringAction action) {
    Note("RewardAdShow", pname);
    const RewardedEnd end = CurrentRewardedEnd();
    // The placement is told first, so the answer's handling names this ad's placement.
    DoAction([this, pname, end, action = std::move(action)]() mutable {
        NoteAdPlacement(kRewardedAd, pname);
        switch (end) {
            case RewardedEnd::Watched:
                if (action) action(1, kSuccess, "");
                break;
            case RewardedEnd::NotWatched:
                if (action) action(0, "error", "");
                break;
            case RewardedEnd::Held: {
                Desk& desk = TheDesk();
                std::lock_guard lock(desk.mutex);
                desk.held.push_back(std::move(action));
                break;
            }
        }
    });
}

void PubSDKDefault::FullVideoAdPreload(PubStringAction action) {
    Note("FullVideoAdPreload");
    Answer<std::string>(std::move(action), 1, kSuccess,
                        [] { return std::string("unionId-123456"); });
}

void PubSDKDefault::FullVideoAdShow(const std::string& pname, PubStringAction action) {
    Note("FullVideoAdShow", pname);
    DoAction([this, pname, action = std::move(action)] {
        NoteAdPlacement(kInterstitialAd, pname);
        if (action) action(1, kSuccess, "");
    });
}

void PubSDKDefault::BannerAdInit() {
    Note("BannerAdInit");
}

void PubSDKDefault::BannerAdShow(const std::string& pname, bool /*atBottom*/) {
    Note("BannerAdShow", pname);
}

void PubSDKDefault::BannerAdHide() {
    Note("BannerAdHide");
}

void PubSDKDefault::AppOpenAdLoad(PubStringAction action) {
    Note("AppOpenAdLoad");
    Answer<std::string>(std::move(action), 1, kSuccess,
                        [] { return std::string("unionId-123456"); });
}

void PubSDKDefault::AppOpenAdStart(const std::string& pname, PubStringAction action) {
    Note("AppOpenAdStart", pname);
    Answer<std::string>(std::move(action), 1, kSuccess,
                        [] { return std::string("unionId-123456"); });
}

void PubSDKDefault::AppOpenAdStop() {
    Note("AppOpenAdStop");
}

void PubSDKDefault::ChargeSetCallback(PubChargeAction chargeAction) {
    Note("ChargeSetCallback");
    StoreChargeAction(std::move(chargeAction));
}

void PubSDKDefault::Charge(const PubChargeOptions& option) {
    Note("Charge", option.productId.value_or(""));
    // The purchase callback is read when the answer runs, so one registered meanwhile gets it.
    DoAction([this, option] {
        PubChargeAction stored;
        {
            std::lock_guard lock(chargeMutex_);
            stored = chargeAction_;
        }
        if (!stored) return;
        PubChargeData data;
        // A store names every order it confirms, and the shop grants once per name: a name made
        // of the moment and a running count is new in every run.
        data.OrderSn = "desktop-" + std::to_string(engine::Clock::Current().UtcMilliseconds()) +
                       "-" + std::to_string(++chargeCount_);
        data.ConsumeExt = option.consume_ext.value_or("");
        data.ProductId = option.productId.value_or("");
        data.ProductType = 1;
        stored(1, kSuccess, std::optional<PubChargeData>(data));
    });
}

void PubSDKDefault::ChargeRecovery() {
    Note("ChargeRecovery");
}

void PubSDKDefault::ChargeProducts(const std::vector<std::string>& /*productIds*/,
                                   PubChargeProductsAction action) {
    Note("ChargeProducts");
    Answer<std::optional<std::vector<PubChargeProductData>>>(
        std::move(action), 0, "default平台不支持",
        [] { return std::optional<std::vector<PubChargeProductData>>(); });
}

void PubSDKDefault::ChargeFinish(const std::string& orderSn) {
    Note("ChargeFinish", orderSn);
}

void PubSDKDefault::ManageSubscriptions(const std::string& productId) {
    Note("ManageSubscriptions", productId);
}

void PubSDKDefault::RequestReview() {
    Note("RequestReview");
}

void PubSDKDefault::SocialInvite(const std::string& type, PubActionNoData action) {
    Note("SocialInvite", type);
    Answer(std::move(action), 1, kSuccess);
}

void PubSDKDefault::SocialInviteCount(PubIntAction action) {
    Note("SocialInviteCount");
    Answer<int>(std::move(action), 1, kSuccess, [] { return 0; });
}

void PubSDKDefault::SocialFrom(PubIntAction action) {
    Note("SocialFrom");
    Answer<int>(std::move(action), 1, kSuccess, [] { return 0; });
}

void PubSDKDefault::SocialInviteReward(PubActionNoData action) {
    Note("SocialInviteReward");
    Answer(std::move(action), 1, kSuccess);
}

void PubSDKDefault::LbScore(int score) {
    Note("LbScore", std::to_string(score));
}

void PubSDKDefault::LbQueryInit(const PubLbQueryOptions& /*options*/) {
    Note("LbQueryInit");
}

void PubSDKDefault::LbGlobalQuery(bool /*up*/, PubLbQueryAction action) {
    Note("LbGlobalQuery");
    Answer<std::vector<PubLbQueryData>>(std::move(action), 1, kSuccess,
                                        [] { return std::vector<PubLbQueryData>(); });
}

void PubSDKDefault::lbUserUpdate(const PubLbUserUpdateOptions& /*options*/,
                                 PubActionNoData action) {
    Note("lbUserUpdate");
    Answer(std::move(action), 1, kSuccess);
}

void PubSDKDefault::TransferSave(const std::string& /*data*/, PubActionNoData action) {
    Note("TransferSave");
    Answer(std::move(action), 1, kSuccess);
}

void PubSDKDefault::TransferLoad(PubStringAction action) {
    Note("TransferLoad");
    Answer<std::string>(std::move(action), 0, "not support", [] { return std::string(); });
}

void PubSDKDefault::LocalSetString(const std::string& k, const std::string& /*v*/) {
    Note("LocalSetString", k);
}

std::string PubSDKDefault::LocalGetString(const std::string& k) {
    Note("LocalGetString", k);
    return "";
}

void PubSDKDefault::GetTime1(PubLongAction action) {
    Note("GetTime1");
    Answer<std::int64_t>(std::move(action), 0, "not support", [] { return std::int64_t{0}; });
}

void PubSDKDefault::OnBackPressed() {
    Note("OnBackPressed");
}

// ---- the desk ----

void PubSDKDefault::SetRewardedEnd(RewardedEnd end) {
    Desk& desk = TheDesk();
    std::lock_guard lock(desk.mutex);
    desk.rewardedEnd = end;
}

bool PubSDKDefault::AnswerHeldRewarded(bool watched) {
    PubStringAction action;
    {
        Desk& desk = TheDesk();
        std::lock_guard lock(desk.mutex);
        if (desk.held.empty()) return false;
        action = std::move(desk.held.front());
        desk.held.pop_front();
    }
    if (action)
        DoAction([action = std::move(action), watched] {
            if (watched)
                action(1, kSuccess, "");
            else
                action(0, "error", "");
        });
    return true;
}

std::size_t PubSDKDefault::HeldRewardedCount() {
    Desk& desk = TheDesk();
    std::lock_guard lock(desk.mutex);
    return desk.held.size();
}

std::vector<PubSDKDefault::Request> PubSDKDefault::Requests() {
    Desk& desk = TheDesk();
    std::lock_guard lock(desk.mutex);
    return {desk.requests.begin(), desk.requests.end()};
}

std::size_t PubSDKDefault::CountRequests(const std::string& operation) {
    Desk& desk = TheDesk();
    std::lock_guard lock(desk.mutex);
    return static_cast<std::size_t>(
        std::count_if(desk.requests.begin(), desk.requests.end(),
                      [&](const Request& r) { return r.operation == operation; }));
}

void PubSDKDefault::ResetDesk() {
    std::deque<PubStringAction> dropped;
    Desk& desk = TheDesk();
    std::lock_guard lock(desk.mutex);
    desk.rewardedEnd = RewardedEnd::Watched;
    desk.requests.clear();
    dropped.swap(desk.held);
}
