#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/bridge/pub_sdk_default.hpp"
#include "sdk/game_ga_event.hpp"
#include "sdk/my_torvik_sdk.hpp"

// The desktop SDK with the answers the facade's tests steer: the init answer may never come, the
// A/B answer waits until the test gives it, app-open ads are only counted, interstitials end with
// the test's ret, and finished orders are kept with the number of grants made before each (the
// shop's "Shop:Buy_Success:" events).
class HeldBridge : public PubSDKDefault {
  public:
    PUB_SDK_BASE_OVERLOADS;

    bool answerInit = true;
    PubDictionaryAction abAnswer;  // the waiting A/B request
    int abRequests = 0;
    int openAdStarts = 0;
    int interstitialRet = 1;
    struct Finished {
        std::string orderSn;
        std::size_t grantsBefore;
    };
    std::vector<Finished> finished;

    HeldBridge() { MyTorvikSDK::bridgeForTests = this; }
    ~HeldBridge() override { MyTorvikSDK::bridgeForTests = nullptr; }
    HeldBridge(const HeldBridge&) = delete;
    HeldBridge& operator=(const HeldBridge&) = delete;

    void Init(const PubInitOptions& option, PubInitAction action) override {
        if (answerInit) PubSDKDefault::Init(option, std::move(action));
    }
    void AbtestConfig(int, bool, PubDictionaryAction action) override {
        ++abRequests;
        abAnswer = std::move(action);
    }
    // Gives the waiting A/B request its answer.
    void AnswerAbtest(const PubStringMap& table) {
        PubDictionaryAction answer = std::move(abAnswer);
        abAnswer = nullptr;
        if (answer) answer(1, "success", table);
    }
    void AppOpenAdStart(const std::string&, PubStringAction) override { ++openAdStarts; }
    void FullVideoAdShow(const std::string&, PubStringAction action) override {
        if (action) action(interstitialRet, interstitialRet == 1 ? "success" : "error", "");
    }
    void ChargeFinish(const std::string& orderSn) override {
        finished.push_back({orderSn, Grants()});
    }
    static std::size_t Grants() {
        std::size_t n = 0;
        for (const GameGAEvent::Sent& e : GameGAEvent::SentEvents())
            n += e.kind == "Design" && e.text.rfind("Shop:Buy_Success:", 0) == 0;
        return n;
    }
};
