#pragma once

// The bridge's foothold on the engine's main thread, a component on the persistent scene object
// "VantroSDK": it tells whether the caller runs on the main thread, hands deferred actions from
// any thread to the engine's main-thread queue (run once per frame; actions queued while a batch
// runs wait for the next frame; one that throws is logged and the rest of its batch still runs),
// and carries the rewarded and interstitial ads shown through the native library and answered by
// the ad-result message (see ad_callback_registry.hpp for the check and the time-out).

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/component.hpp"
#include "sdk/bridge/ad_callback_registry.hpp"
#include "sdk/bridge/ad_check.hpp"

class PubSDKBehaviour final : public engine::Component {
  public:
    static constexpr const char* kObjectName = "VantroSDK";

    // Table K1 of the ad-result check (32 entries).
    static const std::array<std::int32_t, 32> AdEncryptKey1;

    // True on the main thread once the behaviour has started.
    static bool IsMainThread();
    // Initialize(), then the live behaviour (nullptr off the main thread before it exists, and
    // once it is gone).
    static PubSDKBehaviour* Current();
    // On the engine's thread, the first time in that engine: makes the object "VantroSDK" with
    // the behaviour and keeps it across scene loads. Elsewhere, without an engine, or while the
    // engine shuts down, nothing.
    static void Initialize();
    // Appends `action` for the main thread; callable from any thread, before the behaviour
    // exists too (such actions run in its first frame step). Dropped, with a warning, while the
    // engine shuts down.
    static void QueueOnMainThread(std::function<void()> action);

    // Registers `callback` under a fresh index and asks the native library to show the ad (at
    // once on the main thread, else queued): type 1 rewarded, 2 interstitial. Any thread, before
    // the behaviour exists too.
    static void ShowAd(int type, const std::string& unionId, const std::string& pname,
                       AdResultCallback callback);
    // The publisher's ad-result message, delivered on the main thread to the object
    // "VantroSDK". The message's handling needs no scene: Ads().Deliver(data, CheckTables()).
    void OnAdCallback(const std::string& data);

    // The ads waiting for their answers (shared by every behaviour of the process).
    static AdCallbackRegistry& Ads();

    // The tables of the ad-result check: the shipped ones (K1 to K4 of the bridge's classes),
    // unless tests set their own; std::nullopt goes back to the shipped ones.
    static void SetCheckTables(std::optional<AdCheckTables> tables);
    static AdCheckTables CheckTables();

    // Forgets the queued actions, the waiting ads and the test tables, and lets the next engine
    // make a new behaviour; for tests, with no other thread using the bridge.
    static void ResetForTests();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
};
