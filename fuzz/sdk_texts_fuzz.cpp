// libFuzzer target: arbitrary bytes as the texts that reach the game from the publisher SDK. Each
// input is
//  - an event text for the SDK facade's dispatcher, played one long frame so that what it starts
//    (timed calls, purchase grants) runs out;
//  - an ad-result message for the bridge, delivered to an ad waiting under a known index, and once
//    more with its index and check made right, so that the check itself runs on the bytes;
//  - split at its first NUL into a key and a value that the facade's A/B writer must escape: the
//    event text it writes must read back with that pair.
// No input may crash or trip a sanitizer; an ad's callback runs at most once per answer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/ab_test.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "game/shop_opener.hpp"
#include "game/toast_manager.hpp"
#include "sdk/bridge/ad_callback_registry.hpp"
#include "sdk/bridge/pub_sdk_behaviour.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "sdk/game_ga_event.hpp"
#include "sdk/l_json.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "sdk/torvik_event_text.hpp"

namespace {

// A shop that takes every grant; the empty catalogue makes each purchase end at once.
struct FuzzShop : ShopOpener {
    void ShowShopPanel(ShopProductType, bool) override {}
    engine::GameObject* PanelRoot() const override { return nullptr; }
    OrderGrant RewardOrder(const std::string&, const std::string&) override {
        return OrderGrant::Granted;
    }
    std::string GetProductTypeName(const std::string& id) const override { return id; }
    bool IsSetUp() const override { return true; }
    void ChargeCost() override {}
    void PurchaseProduct(const std::string&, const std::string&) override {}
    const std::vector<T3DirectorData>* T3DirectorDatas() const override { return nullptr; }
};

struct World {
    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    engine::Engine engine;
    PubSDKDefault bridge;
    FuzzShop shop;
    MyTorvikSDK* facade = nullptr;
};

World* g_world = nullptr;

ShopOpener* LiveShop() {
    return &g_world->shop;
}

// The text as a JSON text reads it back: invalid UTF-8 is written with replacement characters.
std::string AsWritten(const std::string& text) {
    torvik::Json j;
    std::string error;
    if (!engine::json::Parse(torvik::Dump(engine::json::OrderedJson(text)), j, error) ||
        !j.is_string())
        __builtin_trap();
    return j.get<std::string>();
}

void FeedDispatcher(const std::string& text) {
    g_world->facade->torvikSDKCallback(text);
    g_world->engine.StepFrame(30);
}

void FeedAdAnswer(const std::string& text) {
    AdCallbackRegistry ads;
    const AdCheckTables tables = PubSDKBehaviour::CheckTables();
    const std::string index = AdCallbackRegistry::MakeIndex(1, 12345);
    int runs = 0;
    ads.RegisterIndex(index, [&runs](int, const std::string&, const std::string&) { ++runs; });
    ads.Deliver(text, tables);
    if (runs > 1) __builtin_trap();
    // The same result and extra field, now for the waiting index with its right check.
    const std::size_t first = text.find(',');
    const std::string result = text.substr(0, first);
    std::string extra;
    if (first != std::string::npos) {
        const std::size_t second = text.find(',', first + 1);
        extra = text.substr(first + 1, second == std::string::npos ? second : second - first - 1);
    }
    runs = 0;
    ads.RegisterIndex(index, [&runs](int, const std::string&, const std::string&) { ++runs; });
    ads.Deliver(result + "," + extra + "," + index + "," + ComputeAdCheck(index, tables), tables);
    if (runs != 1) __builtin_trap();
    ComputeAdCheck(text, tables);
}

void RoundTripAbPair(const std::string& input) {
    const std::size_t nul = input.find('\0');
    const std::string key = input.substr(0, nul);
    const std::string value = nul == std::string::npos ? "" : input.substr(nul + 1);
    LJson content;
    content.Set(key, value);
    LJson root;
    root.Set("ret", "1");
    root.AddLjson("content", std::move(content));
    std::string error;
    const auto parsed = torvik::ParseEventText(root.AddEventToString(13), error);
    if (!parsed || parsed->event != 13) __builtin_trap();
    const torvik::Json& read = parsed->data["content"];
    auto it = read.find(AsWritten(key));
    if (it == read.end() || !it->is_string() || it->get<std::string>() != AsWritten(value))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Failures are expected on every input; keep them off stderr.
    engine::Logger::SetStderrLevel(static_cast<engine::LogLevel>(99));
    engine::Logger::SetConsoleCapacity(16);
    g_world = new World;
    engine::PreferenceStore::SetCurrent(g_world->prefs.get());
    ShopOpener::SetLocator(&LiveShop);
    MyTorvikSDK::bridgeForTests = &g_world->bridge;
    g_world->facade = &engine::GameObject::Create("AudioManager").AddComponent<MyTorvikSDK>();
    g_world->engine.StepFrame(0.1f);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    FeedDispatcher(text);
    FeedAdAnswer(text);
    RoundTripAbPair(text);
    // What one input leaves behind goes with it, so memory stays flat from input to input.
    PubSDKDefault::ResetDesk();
    ToastManager::Clear();
    GameGAEvent::Clear();
    engine::Logger::ClearConsole();
    return 0;
}
