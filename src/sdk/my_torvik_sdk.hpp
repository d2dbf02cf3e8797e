#pragma once

#include <string>

#include "engine/json.hpp"
#include "engine/routine.hpp"
#include "framework/process_static.hpp"
#include "framework/single_instance.hpp"

class PubSDKBase;
struct TorvikChargeProducts;
struct TorvikInitData;

// The game's one door to the publisher SDK, on the start scene's audio object and kept for the
// run. It starts the SDK, logs in, fetches the A/B table, shows ads, starts purchases and asks for
// prices, reviews and events, all through the bridge (`PubSDK`). Every answer comes back as one
// event text, `{"event":N,"data":D}`, handed to the dispatcher `torvikSDKCallback`, which applies
// it to the game on the main thread.
//
// Start-up: the loading bar starts filling when the facade starts, or, for a player whose stored
// A/B value "startappad" is 1 and who has not bought no-ads, right after the init answer asks for
// the app-open ad. The world waits until a successful login or the A/B time-out (a player without
// an A/B group) or a successful A/B answer (every player) lets it load. Should the SDK not answer
// at all, the start-up's own time-out lets the game play on after kStartUpTimeoutSeconds.
class MyTorvikSDK : public SingleInstance<MyTorvikSDK> {
  public:
    // A player without an A/B group gets the default group when no A/B answer came within this.
    static constexpr float kAbTimeoutSeconds = 10.0f;
    // However the SDK answers, or whether it does, the loading wait ends after this long from the
    // start of the init flow: the fill starts, a player without a group gets the default one, and
    // the world may load. Without an A/B answer by then the interstitials start on their defaults.
    static constexpr float kStartUpTimeoutSeconds = 12.0f;
    static constexpr float kBannerLoadingDelaySeconds = 2.0f;
    static constexpr float kOpenAdRetrySeconds = 0.1f;
    static constexpr int kOpenAdAttempts = 4;

    std::string rewardPlacement;  // of the last rewarded ad asked for
    std::string insertPlacement;  // of the last interstitial asked for
    int loginCount = 0;           // login requests made
    int OpenAdCount = 0;          // failed app-open answers
    // The publisher account's ad units; the bridge keeps them to itself.
    std::string rewardId = "3f8a1c92d04b7e65";
    std::string insertId = "a94e07b3c51d28f6";
    std::string bannerId = "5c2d9e84f1a3b076";
    bool AbtestConfigOver = false;  // an A/B answer has been applied

    // The bridge the facade talks to instead of `PubSDK`'s, while a test sets one.
    static inline ProcessStatic<PubSDKBase*> bridgeForTests{nullptr};

    static void RegisterType();
    void Awake() override;
    void Start() override;

    // ---- start-up ----
    void InitFlow();
    void Login();
    void AbtestConfig();
    void OverTimeAbtestConfig();
    void ChargeCallback();
    void OpenAdPreload();
    void ShowOpenAd();
    void OpenAdCallBack(int ret, const std::string& msg, const std::string& unionId);
    // Starts the loading fill, when there is a loading screen.
    void OpenAdFail();
    void StopOpenAd();
    void CustomLogin();

    // ---- ads ----
    void rewardAdPreload();
    void InsertAdPreload();
    void showReardAd(const std::string& placement);
    void ShowInsertAd(const std::string& placement);
    void ReloadBanner();
    void ShowBannerAd();
    void StopBannerAd();

    // ---- purchases ----
    // Starts a purchase; the result comes back as event 6.
    void Charge(const std::string& productId, const std::string& productName, float money);
    // Asks the SDK to deliver again every purchase that was never finished.
    void ChargeRecovery();
    // Asks the store for the local prices of the catalogue's localised products (event 19).
    void ChargeProducts();

    // ---- other requests ----
    // Asks for the SDK's in-app review.
    void RequestReview();
    // A named publisher event with the data {"day": today's index + 1}.
    void TorvikEvent(const std::string& event, bool media);
    // Logs the event with its value, then sends what the two-argument form sends.
    void TorvikEvent(const std::string& event, const std::string& value, bool media);
    // Feeds a fixed sample A/B answer to the dispatcher (a debugging entry).
    void TestAbCallBack();

    // The dispatcher: parses one event text and applies it. Never throws; a text that cannot be
    // read is one error log line and changes nothing.
    void torvikSDKCallback(const std::string& text);

    // The purchase-grant routine: waits for a shop, grants the product, then finishes the order
    // with the SDK and reports the sale. A product the catalogue does not hold is neither granted
    // nor finished.
    engine::Routine RewardIE(std::string productId, std::string orderSn, bool isRecovery);

  private:
    PubSDKBase& Bridge();
    void OnInit(const TorvikInitData& data);
    void OnLogin(int ret);
    void OnRewardAd(int ret);
    void OnInterstitial(int ret);
    bool OnCharge(const engine::json::Json& data, std::string& error);
    bool OnAbtestConfig(const engine::json::Json& data, std::string& error);
    void OnChargeProducts(const TorvikChargeProducts& prices);
    void OnOpenAd(int ret);
    bool Dispatch(int event, const engine::json::Json& data, std::string& error);

    // Clears the loading screen's wait flag; the start-up's time-out sees that it was cleared.
    void AllowWorldLoad();
    engine::Routine AfterSeconds(float seconds, void (MyTorvikSDK::*step)());
    engine::Routine StartUpTimeout();

    bool worldLoadAllowed_ = false;
};
