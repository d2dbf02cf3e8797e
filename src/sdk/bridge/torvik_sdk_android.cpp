/*
 * Forwards operations to the plugin as named calls: a public method builds the argument list, Call
 * gets the bridge object from JavaObj, and the current transport carries the call. Void operations
 * drop the returned PluginValue, while the class's own text and number operations read it through
 * TextOf and IntOf. Some interface operations end in NotImplemented and never reach the plugin.
 * The only state is the cached bridge object, shared by all callers of the singleton.
 */
#include "sdk/bridge/torvik_sdk_android.hpp"

#include "engine/log.hpp"
#include "sdk/bridge/plugin_holder.hpp"

namespace {
int AsInt(bool value) {
    return value ? 1 : 0;
}
// Any other alternative becomes "", including the monostate that Call returns when there is no
// bridge object, so a caller can't tell an empty text from a skipped call.
std::string TextOf(const PluginValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}
// Like TextOf, but falls back to 0.
int IntOf(const PluginValue& value) {
    const auto* number = std::get_if<int>(&value);
    return number ? *number : 0;
}
}  // namespace

TorvikSDKAndroid& TorvikSDKAndroid::Instance() {
    // Built on the first call; the language makes sure that only one thread constructs it.
    static TorvikSDKAndroid instance;
    return instance;
}

// Returns a copy, so the caller can go on using the object after the lock is released, even if
// ResetForTests empties the cache.
std::optional<PluginObject> TorvikSDKAndroid::JavaObj() {
    std::lock_guard lock(mutex_);
    if (!javaObj_) {
        // The lock is held during this call, so threads that race on first use ask the plugin
        // once. In return, the transport must not come back into this method on the same thread,
        // because the mutex is not recursive.
        PluginValue answer = CurrentPlugin()->CallStatic(kLegacyClassName, "getInstance", {});
        // Only a PluginObject is cached. After any other answer the cache stays empty and the next
        // operation asks again, so a plugin that becomes ready late is still picked up.
        if (const auto* object = std::get_if<PluginObject>(&answer)) javaObj_ = *object;
    }
    return javaObj_;
}

// The cache lives as long as the singleton; without this, an object obtained in one test would
// still be the target in the next.
void TorvikSDKAndroid::ResetForTests() {
    std::lock_guard lock(mutex_);
    javaObj_.reset();
}

PluginValue TorvikSDKAndroid::Call(const std::string& method, std::vector<PluginArg> args) {
    // JavaObj's lock is already released when CallObject runs below, so a slow plugin method does
    // not block other threads, and one that calls back into this class does not deadlock.
    const std::optional<PluginObject> object = JavaObj();
    if (!object) {
        engine::LogError("TorvikSDKAndroid::" + method + " - the plugin gave no bridge object");
        return std::monostate();
    }
    return CurrentPlugin()->CallObject(*object, method, std::move(args));
}

void TorvikSDKAndroid::NotImplemented(const char* operation) {
    engine::LogError(std::string("TorvikSDK::") + operation + " is not implemented");
}

void TorvikSDKAndroid::Init(const std::string& objName, const std::string& appv,
                            const std::string& options) {
    Call("init", {objName, appv, options});
}
void TorvikSDKAndroid::Login() {
    Call("login", {});
}
void TorvikSDKAndroid::CustomLoginToken() {
    Call("customLoginToken", {});
}
void TorvikSDKAndroid::CustomLogin(const std::string& type) {
    Call("customLogin", {type});
}
std::string TorvikSDKAndroid::GetLinkedList() {
    NotImplemented("GetLinkedList");
    return "";
}
void TorvikSDKAndroid::Link(const std::string& type, bool sw) {
    // Link("x", true) sends {"x", 1}.
    Call("link", {type, AsInt(sw)});
}
void TorvikSDKAndroid::Logout() {
    Call("logout", {});
}
void TorvikSDKAndroid::PushEvent(const std::string& _event, const std::string& data, bool media) {
    Call("pushEvent", {_event, data, AsInt(media)});
}
// No preload state is kept here: a show without an earlier preload is forwarded all the same.
void TorvikSDKAndroid::RewardAdPreload(const std::string& unionId) {
    Call("rewardAdPreload", {unionId});
}
void TorvikSDKAndroid::RewardAdShow(const std::string& unionId, const std::string& pname,
                                    const std::string& options) {
    Call("rewardAdShow", {unionId, pname, options});
}
void TorvikSDKAndroid::FullVideoAdPreload(const std::string& unionId) {
    Call("fullVideoAdPreload", {unionId});
}
void TorvikSDKAndroid::FullVideoAdShow(const std::string& unionId, const std::string& pname,
                                       const std::string& options) {
    Call("fullVideoAdShow", {unionId, pname, options});
}
void TorvikSDKAndroid::NativeAdPreload(const std::string& unionId, int width, int height) {
    Call("nativeAdPreload", {unionId, width, height});
}
void TorvikSDKAndroid::NativeAdShow(const std::string& unionId, const std::string& pname, int width,
                                    int height, int x, int y) {
    // Arguments carry no names, so their order is the contract: size comes before position, as in
    // {unionId, pname, 300, 200, 10, 20} for a 300 by 200 ad at x 10, y 20.
    Call("nativeAdShow", {unionId, pname, width, height, x, y});
}
void TorvikSDKAndroid::NativeAdClose(const std::string& unionId, const std::string& pname) {
    Call("nativeAdClose", {unionId, pname});
}
void TorvikSDKAndroid::PageBannerAdShow(const std::string& data) {
    Call("pageBannerAdShow", {data});
}
void TorvikSDKAndroid::ChargeCurrency() {
    Call("chargeCurrency", {});
}
void TorvikSDKAndroid::ChargeRecovery() {
    Call("chargeRecovery", {});
}
void TorvikSDKAndroid::Charge(const std::string& data) {
    Call("charge", {data});
}
void TorvikSDKAndroid::ChargeFinish(const std::string& orderSn) {
    Call("chargeFinish", {orderSn});
}
void TorvikSDKAndroid::ShowPrivate() {
    Call("showPrivate", {});
}
void TorvikSDKAndroid::ShowUser() {
    Call("showUser", {});
}
void TorvikSDKAndroid::RemoteDataSave(const std::string& roleid, const std::string& data) {
    Call("remoteDataSave", {roleid, data});
}
void TorvikSDKAndroid::RemoteDataRead(const std::string& roleid) {
    Call("remoteDataRead", {roleid});
}
void TorvikSDKAndroid::RequestReview() {
    Call("requestReview", {});
}
void TorvikSDKAndroid::AbtestConfig() {
    Call("abtestConfig", {});
}
// Gives 0 whatever default is passed; GetCutoutHeightValue is the variant that hands the default
// to the plugin.
int TorvikSDKAndroid::GetCutoutHeight(int /*defaultPercent*/) {
    NotImplemented("GetCutoutHeight");
    return 0;
}
std::string TorvikSDKAndroid::GetUserInfo() {
    NotImplemented("GetUserInfo");
    return "";
}
void TorvikSDKAndroid::UpdateUserInfo(const std::string& data) {
    Call("updateUserInfo", {data});
}
// This overload is the one reachable through a TorvikSDK reference. The one-argument overload,
// which does call the plugin, needs the concrete class.
void TorvikSDKAndroid::SocialInvite(const std::string& /*type*/, const std::string& /*name*/,
                                    const std::string& /*ext*/) {
    NotImplemented("SocialInvite");
}
void TorvikSDKAndroid::SocialInviteCount(const std::string& name) {
    Call("socialInviteCount", {name});
}
void TorvikSDKAndroid::SocialInviteFrom() {
    Call("socialInviteFrom", {});
}
void TorvikSDKAndroid::SocialInviteReward() {
    Call("socialInviteReward", {});
}
void TorvikSDKAndroid::LeaderboardScore(int score) {
    Call("leaderboardScore", {score});
}
void TorvikSDKAndroid::LeaderboardQueryInit(const std::string& type, int size,
                                            const std::string& options) {
    Call("leaderboardQueryInit", {type, size, options});
}
void TorvikSDKAndroid::LeaderboardQuery(const std::string& type, bool up) {
    Call("leaderboardQuery", {type, AsInt(up)});
}
void TorvikSDKAndroid::GetTime() {
    Call("getTime", {});
}
void TorvikSDKAndroid::ChargeProducts(const std::string& productIds) {
    Call("chargeProducts", {productIds});
}
void TorvikSDKAndroid::DeleteAccount() {
    NotImplemented("DeleteAccount");
}
void TorvikSDKAndroid::AppOpenAdLoad() {
    // The plugin's name for this operation differs from the C++ one; the string is what selects
    // the method, so it must not be changed to match.
    Call("appOpenAdPreload", {});
}
void TorvikSDKAndroid::AppOpenAdStart() {
    Call("appOpenAdStart", {});
}
void TorvikSDKAndroid::AppOpenAdStop() {
    Call("appOpenAdStop", {});
}

std::string TorvikSDKAndroid::GetLinkedListText() {
    return TextOf(Call("getLinkedList", {}));
}
int TorvikSDKAndroid::GetCutoutHeightValue(int defaultPercent) {
    // The default is only passed along: if no int comes back, the result is 0, not defaultPercent.
    return IntOf(Call("getCutoutHeight", {defaultPercent}));
}
std::string TorvikSDKAndroid::GetUserInfoText() {
    return TextOf(Call("getUserInfo", {}));
}
void TorvikSDKAndroid::SocialInvite(const std::string& type) {
    Call("socialInvite", {type});
}
// A result of 0 can be the plugin's own answer or the fallback for a call that gave no int.
int TorvikSDKAndroid::SocialFromType() {
    return IntOf(Call("socialFromType", {}));
}
void TorvikSDKAndroid::AppOpenAdShow() {
    Call("appOpenAdShow", {});
}
