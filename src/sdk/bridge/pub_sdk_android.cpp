/*
 * Turns each bridge operation into a static plugin call looked up by name, with flags sent as
 * ints, options and lists as text, and callbacks as proxy objects. Operations that answer through
 * a callback go through CallStatic, while the getters go through CallAttached and return the
 * answer to the calling thread. The two full-screen ad shows note their placement and then use
 * PubSDKBehaviour::ShowAd. An answer comes back through a proxy's onFinish, which parses the text
 * on the thread that delivers it and then runs the action through PubRunOnMainThread.
 */
#include "sdk/bridge/pub_sdk_android.hpp"

#include "engine/log.hpp"
#include "sdk/bridge/plugin_holder.hpp"
#include "sdk/bridge/pub_json_reader.hpp"
#include "sdk/bridge/pub_sdk_behaviour.hpp"

using engine::json::OrderedJson;

// On the main thread `run` finishes before this returns, so an answer delivered there can reach
// the game's callback inside the very call that asked for it.
void PubRunOnMainThread(std::function<void()> run) {
    if (PubSDKBehaviour::IsMainThread())
        run();
    else
        PubSDKBehaviour::QueueOnMainThread(std::move(run));
}

void PubSDKAndroid::AndroidCallbackNoData::onFinish(int ret, const std::string& msg,
                                                    const std::string& /*callbackData*/) {
    if (!action) return;
    // The captures are copies because a queued run happens after onFinish has returned, when `msg`
    // and the proxy itself may be gone.
    PubRunOnMainThread([action = action, ret, msg] { action(ret, msg); });
}

namespace {

using Arg = PluginArg;

// Flags cross to the plugin as ints: BannerAdShow("shop", true) sends {"shop", 1}.
int AsInt(bool value) {
    return value ? 1 : 0;
}

// Callers name T themselves, and the parser type follows from it. The proxy is handed over as its
// PluginCallback base, the interface that carries onFinish. An absent action still yields a proxy,
// whose onFinish then returns at once.
template <class T>
Arg Proxy(PubAction<T> action, typename PubSDKAndroid::AndroidCallback<T>::Parser parser) {
    return std::shared_ptr<PluginCallback>(
        std::make_shared<PubSDKAndroid::AndroidCallback<T>>(std::move(action), std::move(parser)));
}

Arg NoDataProxy(PubActionNoData action) {
    return std::shared_ptr<PluginCallback>(
        std::make_shared<PubSDKAndroid::AndroidCallbackNoData>(std::move(action)));
}

// The parsers of the proxies: an engaged value passes the answer on, nothing drops it.
std::optional<std::optional<PubInitData>> ParseInit(std::string_view s) {
    // What Parse gives becomes the inner optional, so the outer one is engaged even for an
    // unreadable record. The action then runs with an empty record, where an empty outer optional
    // would make the proxy drop the answer.
    return PubInitData::Parse(s);
}
std::optional<std::optional<PubLoginData>> ParseLogin(std::string_view s) {
    return PubLoginData::Parse(s);
}
std::optional<std::optional<PubChargeData>> ParseCharge(std::string_view s) {
    return PubChargeData::Parse(s);
}
std::optional<PubStringMap> ParseMap(std::string_view s) {
    // ParseDictionary returns a map even on failure, so the action still runs, with an empty or
    // partial map.
    return PubSDKBase::ParseDictionary(s);
}
std::optional<std::string> ParseText(std::string_view s) {
    return PubSDKBase::ParseString(s);
}
std::optional<std::optional<std::vector<PubChargeProductData>>> ParseProducts(std::string_view s) {
    // The inner optional is built explicitly first, so the outer one is engaged whatever Parse
    // gives.
    return std::optional<std::vector<PubChargeProductData>>(PubChargeProductData::Parse(s));
}
std::optional<std::vector<PubLbQueryData>> ParseLbRows(std::string_view s) {
    return PubLbQueryData::Parse(s);
}

Arg LoginProxy(PubLoginAction action) {
    return Proxy<std::optional<PubLoginData>>(std::move(action), ParseLogin);
}
// Nothing in the argument's place when no purchase callback is given.
Arg ChargeProxyOrNothing(PubChargeAction action) {
    // LoginProxy wraps even an absent action; here the argument keeps its position but carries no
    // object, so the plugin receives two arguments with the second one empty.
    if (!action) return std::monostate();
    return Proxy<std::optional<PubChargeData>>(std::move(action), ParseCharge);
}
Arg StringProxy(PubStringAction action) {
    return Proxy<std::string>(std::move(action), ParseText);
}

}  // namespace

std::shared_ptr<PluginTransport> PubSDKAndroid::PluginClass() {
    return CurrentPlugin();
}

void PubSDKAndroid::SetPluginClass(std::shared_ptr<PluginTransport> plugin) {
    SetCurrentPlugin(std::move(plugin));
}

// ---- the call and attach rules ----

void PubSDKAndroid::CallStatic(const std::string& method, std::vector<PluginArg> args) {
    // The lambda owns the method name and arguments because it may run on a later frame. It looks
    // the plugin up when it runs, so a queued call goes to the plugin set at that moment. The
    // plugin's return value is discarded, which is why getters use CallAttached.
    auto call = [method, args = std::move(args)] {
        CurrentPlugin()->CallStatic(kPluginClassName, method, args);
    };
    if (PubSDKBehaviour::IsMainThread())
        call();
    else
        PubSDKBehaviour::QueueOnMainThread(std::move(call));
}

std::optional<PluginValue> PubSDKAndroid::CallAttached(const std::string& method,
                                                       std::vector<PluginArg> args) {
    // Holding one pointer keeps attach, call and detach on the same plugin, even if another is set
    // meanwhile.
    const std::shared_ptr<PluginTransport> plugin = CurrentPlugin();
    const int attach = plugin->EnvAttach();
    // Any result other than 1 or 2 counts as not attached, and the plugin method is not called.
    if (attach != 1 && attach != 2) return std::nullopt;
    PluginValue value = plugin->CallStatic(kPluginClassName, method, std::move(args));
    // The answer is already in `value`, so the thread can be released. After result 1 the detach
    // is skipped, and the thread stays attached as it was left by EnvAttach.
    if (attach == 2) plugin->EnvDetach();
    return value;
}

void PubSDKAndroid::CallAttachedOrQueued(const std::string& method, std::vector<PluginArg> args) {
    // The copy is taken first because CallAttached consumes `args`. Only an empty optional
    // triggers the fallback, so a call that reached the plugin but answered nothing is not sent
    // twice.
    std::vector<PluginArg> forQueue = args;
    if (!CallAttached(method, std::move(args))) CallStatic(method, std::move(forQueue));
}

std::string PubSDKAndroid::GetAttachedString(const std::string& method,
                                             std::vector<PluginArg> args) {
    // Callers cannot tell an unattached thread, a non-text answer and a truly empty text apart:
    // all three give "".
    const std::optional<PluginValue> value = CallAttached(method, std::move(args));
    if (value)
        if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    return "";
}

// ---- the operations, in slot order ----

std::string PubSDKAndroid::GetPlatform() {
    return GetAttachedString("getPlatform", {});
}

void PubSDKAndroid::Init(const PubInitOptions& option, PubInitAction action) {
    // The options are turned into text here, so the caller may change or destroy `option` while
    // the call is still queued.
    CallStatic("init", {option.ToString(),
                        Proxy<std::optional<PubInitData>>(std::move(action), ParseInit)});
}

void PubSDKAndroid::AbtestConfig(int ts, bool once, PubDictionaryAction action) {
    // The base overload that takes only an action arrives with ts 0 and once true, so the plugin
    // gets {0, 1, proxy}.
    CallStatic("abtestConfig", {ts, AsInt(once), Proxy<PubStringMap>(std::move(action), ParseMap)});
}

void PubSDKAndroid::AbtestConfigStop() {
    CallStatic("abtestConfigStop", {});
}

void PubSDKAndroid::PushEvent(const std::string& event, const PubStringMap& data) {
    // An unnamed event is dropped before the plugin is contacted.
    if (event.empty()) return;
    // Starting from an explicit object makes empty data go out as {} instead of null.
    OrderedJson object = OrderedJson::object();
    for (const auto& [key, value] : data)
        object[key] = value;
    // A worker thread that attaches sends its event at once, so the event can overtake calls that
    // the same thread queued earlier through CallStatic.
    CallAttachedOrQueued("pushEvent", {event, object.dump()});
}

std::string PubSDKAndroid::GetPrivacyURL() {
    return GetAttachedString("getPrivacyURL", {});
}

std::string PubSDKAndroid::GetUserURL() {
    return GetAttachedString("getUserURL", {});
}

void PubSDKAndroid::Login(PubLoginAction loginAction, PubChargeAction chargeAction) {
    // The order is fixed: login proxy first, purchase callback second. The base's one-argument
    // Login passes nullptr, which leaves the second argument empty.
    CallStatic("login",
               {LoginProxy(std::move(loginAction)), ChargeProxyOrNothing(std::move(chargeAction))});
}

void PubSDKAndroid::CustomLoginToken(PubLoginAction loginAction, PubChargeAction chargeAction) {
    CallStatic("customLoginToken",
               {LoginProxy(std::move(loginAction)), ChargeProxyOrNothing(std::move(chargeAction))});
}

void PubSDKAndroid::CustomLogin(const std::string& type, PubLoginAction loginAction,
                                PubChargeAction chargeAction) {
    CallStatic("customLogin", {type, LoginProxy(std::move(loginAction)),
                               ChargeProxyOrNothing(std::move(chargeAction))});
}

void PubSDKAndroid::Logout(bool deleteAccount, PubActionNoData action) {
    CallStatic("logout", {AsInt(deleteAccount), NoDataProxy(std::move(action))});
}

void PubSDKAndroid::BindEmail(PubActionNoData action) {
    CallStatic("bindEmail", {NoDataProxy(std::move(action))});
}

void PubSDKAndroid::Link(const std::string& type, PubActionNoData action) {
    CallStatic("link", {type, NoDataProxy(std::move(action))});
}

// An empty list means there was nothing to read: no attachment, no text or an empty text. An empty
// optional means a text came but was not a usable list. For example, ["a","b"] gives two entries,
// while {"a":"b"} gives an empty optional.
std::optional<std::vector<std::string>> PubSDKAndroid::GetLinkedList() {
    const std::optional<PluginValue> value = CallAttached("getLinkedList", {});
    std::vector<std::string> list;
    if (!value) return list;
    const auto* text = std::get_if<std::string>(&*value);
    if (!text || text->empty()) return list;
    OrderedJson j;
    std::string error;
    if (!pub_json::ParseText(*text, j, error)) {
        engine::LogError("getLinkedList exception - " + error);
        return std::nullopt;
    }
    if (!j.is_array()) return std::nullopt;
    // One element that cannot be read as text discards the entire list, including the items
    // already collected.
    for (const OrderedJson& element : j) {
        std::string item;
        if (!pub_json::ValueAsText(element, item)) {
            engine::LogError("getLinkedList exception - an element is " +
                             pub_json::KindOf(element) + ", not a text");
            return std::nullopt;
        }
        list.push_back(std::move(item));
    }
    return list;
}

PubGetUserData PubSDKAndroid::GetUser() {
    const std::optional<PluginValue> value = CallAttached("getUser", {});
    // An unattached thread gives a default record; a non-text answer is instead parsed as an empty
    // text.
    if (!value) return PubGetUserData();
    const auto* text = std::get_if<std::string>(&*value);
    return PubGetUserData::Parse(text ? *text : std::string());
}

void PubSDKAndroid::PushRoleInfo(const std::string& roleId, const std::string& roleName,
                                 const std::string& serverId) {
    CallStatic("pushRoleInfo", {roleId, roleName, serverId});
}

void PubSDKAndroid::RewardAdPreload(PubStringAction action) {
    // The plugin method is found by this text, whose capital L differs from the C++ name.
    CallStatic("rewardAdPreLoad", {StringProxy(std::move(action))});
}

void PubSDKAndroid::RewardAdShow(const std::string& pname, PubStringAction action) {
    // This must come before ShowAd. On the main thread the listener has run before the ad is
    // requested; elsewhere the note is queued ahead of anything ShowAd queues. The lambda copies
    // `pname` but holds `this` as a plain pointer, so the bridge object has to outlive the queued
    // step.
    PubRunOnMainThread([this, pname] { NoteAdPlacement(kRewardedAd, pname); });
    PubSDKBehaviour::ShowAd(kRewardedAd, "", pname, std::move(action));
}

void PubSDKAndroid::FullVideoAdPreload(PubStringAction action) {
    CallStatic("fullVideoAdPreload", {StringProxy(std::move(action))});
}

void PubSDKAndroid::FullVideoAdShow(const std::string& pname, PubStringAction action) {
    // Same order as in RewardAdShow; the type passed is 2 instead of 1, which lets one listener
    // tell the two ad kinds apart.
    PubRunOnMainThread([this, pname] { NoteAdPlacement(kInterstitialAd, pname); });
    PubSDKBehaviour::ShowAd(kInterstitialAd, "", pname, std::move(action));
}

void PubSDKAndroid::BannerAdInit() {
    CallStatic("bannerAdInit", {});
}

void PubSDKAndroid::BannerAdShow(const std::string& pname, bool atBottom) {
    CallStatic("bannerAdShow", {pname, AsInt(atBottom)});
}

void PubSDKAndroid::BannerAdHide() {
    CallStatic("bannerAdHide", {});
}

void PubSDKAndroid::AppOpenAdLoad(PubStringAction action) {
    CallStatic("appOpenAdLoad", {StringProxy(std::move(action))});
}

void PubSDKAndroid::AppOpenAdStart(const std::string& pname, PubStringAction action) {
    // App-open ads go through the plugin call and do not notify the placement listener.
    CallStatic("appOpenAdStart", {pname, StringProxy(std::move(action))});
}

void PubSDKAndroid::AppOpenAdStop() {
    CallStatic("appOpenAdStop", {});
}

void PubSDKAndroid::ChargeSetCallback(PubChargeAction chargeAction) {
    // Unlike Login, an absent action here still sends a proxy, which ignores the answers it
    // receives.
    CallStatic("chargeSetCallback",
               {Proxy<std::optional<PubChargeData>>(std::move(chargeAction), ParseCharge)});
}

void PubSDKAndroid::Charge(const PubChargeOptions& option) {
    CallStatic("charge", {option.ToString()});
}

void PubSDKAndroid::ChargeRecovery() {
    CallStatic("chargeRecovery", {});
}

void PubSDKAndroid::ChargeProducts(const std::vector<std::string>& productIds,
                                   PubChargeProductsAction action) {
    // The explicit array makes an empty id list go out as [] instead of null; two ids go out as
    // ["a","b"].
    OrderedJson ids = OrderedJson::array();
    for (const std::string& id : productIds)
        ids.push_back(id);
    CallStatic("chargeProducts",
               {ids.dump(), Proxy<std::optional<std::vector<PubChargeProductData>>>(
                                std::move(action), ParseProducts)});
}

void PubSDKAndroid::ChargeFinish(const std::string& orderSn) {
    CallStatic("chargeFinish", {orderSn});
}

void PubSDKAndroid::ManageSubscriptions(const std::string& productId) {
    CallStatic("manageSubscriptions", {productId});
}

void PubSDKAndroid::RequestReview() {
    CallStatic("requestReview", {});
}

void PubSDKAndroid::SocialInvite(const std::string& type, PubActionNoData action) {
    CallStatic("socialInvite", {type, NoDataProxy(std::move(action))});
}

void PubSDKAndroid::SocialInviteCount(PubIntAction action) {
    // ParseInt already has the parser's shape. An empty answer text delivers 0, while a malformed
    // one such as "3x" gives nothing, so the action does not run.
    CallStatic("socialInviteCount", {Proxy<int>(std::move(action), PubSDKBase::ParseInt)});
}

void PubSDKAndroid::SocialFrom(PubIntAction action) {
    CallStatic("socialFrom", {Proxy<int>(std::move(action), PubSDKBase::ParseInt)});
}

void PubSDKAndroid::SocialInviteReward(PubActionNoData action) {
    CallStatic("socialInviteReward", {NoDataProxy(std::move(action))});
}

void PubSDKAndroid::LbScore(int score) {
    CallStatic("lbScore", {score});
}

void PubSDKAndroid::LbQueryInit(const PubLbQueryOptions& options) {
    CallStatic("lbQueryInit", {options.ToString()});
}

void PubSDKAndroid::LbGlobalQuery(bool up, PubLbQueryAction action) {
    CallStatic("lbGlobalQuery",
               {AsInt(up), Proxy<std::vector<PubLbQueryData>>(std::move(action), ParseLbRows)});
}

void PubSDKAndroid::lbUserUpdate(const PubLbUserUpdateOptions& options, PubActionNoData action) {
    CallStatic("lbUserUpdate", {options.ToString(), NoDataProxy(std::move(action))});
}

void PubSDKAndroid::TransferSave(const std::string& data, PubActionNoData action) {
    CallStatic("transferSave", {data, NoDataProxy(std::move(action))});
}

void PubSDKAndroid::TransferLoad(PubStringAction action) {
    CallStatic("transferLoad", {StringProxy(std::move(action))});
}

void PubSDKAndroid::LocalSetString(const std::string& k, const std::string& v) {
    // If a worker thread cannot attach, the write waits in the main-thread queue, and a
    // LocalGetString made right after it may reach the plugin first.
    CallAttachedOrQueued("localSetString", {k, v});
}

std::string PubSDKAndroid::LocalGetString(const std::string& k) {
    return GetAttachedString("localGetString", {k});
}

void PubSDKAndroid::GetTime1(PubLongAction action) {
    // Parsed as 64-bit, so values above 2147483647 arrive intact.
    CallStatic("getTime1", {Proxy<std::int64_t>(std::move(action), PubSDKBase::ParseLong)});
}

void PubSDKAndroid::OnBackPressed() {
    CallStatic("onBackPressed", {});
}
