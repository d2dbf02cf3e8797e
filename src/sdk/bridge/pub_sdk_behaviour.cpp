#include "sdk/bridge/pub_sdk_behaviour.hpp"

#include <mutex>
#include <utility>

#include "engine/engine.hpp"
#include "engine/engine_thread.hpp"
#include "engine/log.hpp"
#include "engine/main_thread_queue.hpp"
#include "sdk/bridge/main_thread_gate.hpp"
#include "sdk/bridge/plugin_holder.hpp"
#include "sdk/bridge/pub_data.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "sdk/bridge/shipped_check_tables.hpp"

const std::array<std::int32_t, 32> PubSDKBehaviour::AdEncryptKey1 = shipped_check::kK1;

namespace {

std::atomic<PubSDKBehaviour*> g_current = nullptr;
std::atomic<bool> g_initialized = false;
// The engine whose shutdown the bridge has seen (its number in EnginesMade), or kNoEngine. Until
// another engine is made, nothing is queued and no behaviour is made: it could only run, or be
// destroyed, in an engine that is going.
constexpr unsigned long long kNoEngine = ~0ull;
std::atomic<unsigned long long> g_shutDownEngine = kNoEngine;

bool EngineGoing() {
    return g_shutDownEngine.load() == engine::EnginesMade();
}

std::mutex g_tablesMutex;
std::optional<AdCheckTables> g_testTables;  // guarded by g_tablesMutex

// What the bridge leaves behind in an engine: when the engine goes, so do the behaviour, the
// actions waiting for its queue and the ads waiting for answers that could only reach its
// objects; calls made while its objects are destroyed are dropped, and the next engine makes a
// behaviour of its own.
class PubSDKEngineLink final : public engine::EngineSubsystem {
  public:
    explicit PubSDKEngineLink(engine::Engine&) {}
    void OnEngineShutdown() override {
        MainThreadGate::Instance().Reset();
        PubSDKBehaviour::Ads().Clear();
        g_current = nullptr;
        g_initialized = false;
        g_shutDownEngine = engine::EnginesMade();
    }
};

}  // namespace

bool PubSDKBehaviour::IsMainThread() {
    Current();
    return MainThreadGate::Instance().OnMainThread();
}

PubSDKBehaviour* PubSDKBehaviour::Current() {
    Initialize();
    return g_current.load();
}

void PubSDKBehaviour::Initialize() {
    if (g_initialized.load() || !engine::OnEngineThread() || EngineGoing()) return;
    g_initialized = true;
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject& object = engine.CreateGameObject(kObjectName);
    object.AddComponent<PubSDKBehaviour>();
    engine.scenes().DontDestroyOnLoad(object);
}

void PubSDKBehaviour::QueueOnMainThread(std::function<void()> action) {
    Current();
    if (EngineGoing()) {
        engine::LogWarning(
            "PubSDKBehaviour: the engine is shutting down, a queued call is dropped");
        return;
    }
    MainThreadGate::Instance().Post(std::move(action));
}

AdCallbackRegistry& PubSDKBehaviour::Ads() {
    static AdCallbackRegistry registry;
    return registry;
}

void PubSDKBehaviour::SetCheckTables(std::optional<AdCheckTables> tables) {
    std::lock_guard lock(g_tablesMutex);
    g_testTables = std::move(tables);
}

AdCheckTables PubSDKBehaviour::CheckTables() {
    {
        std::lock_guard lock(g_tablesMutex);
        if (g_testTables) return *g_testTables;
    }
    return AdCheckTables{AdEncryptKey1, PubLoginData::AdEncryptKey2, PubChargeData::AdEncryptKey3,
                         PubSDKDefault::AdEncryptKey4, shipped_check::kSwitchIndex};
}

void PubSDKBehaviour::ResetForTests() {
    MainThreadGate::Instance().Reset();
    Ads().Clear();
    SetCheckTables(std::nullopt);
    g_current = nullptr;
    g_initialized = false;
    g_shutDownEngine = kNoEngine;
}

void PubSDKBehaviour::ShowAd(int type, const std::string& unionId, const std::string& pname,
                             AdResultCallback callback) {
    std::string index = Ads().Register(std::move(callback));
    auto show = [type, unionId, pname, index = std::move(index)] {
        CurrentPlugin()->AdShow(type, unionId, pname, index);
    };
    if (IsMainThread())
        show();
    else
        QueueOnMainThread(std::move(show));
}

void PubSDKBehaviour::OnAdCallback(const std::string& data) {
    Ads().Deliver(data, CheckTables());
}

void PubSDKBehaviour::Awake() {
    engine::Engine::Current().Subsystem<PubSDKEngineLink>();
    g_current = this;
    MainThreadGate::Instance().Connect(engine::MainThreadQueue::Current().actions());
}

void PubSDKBehaviour::Start() {
    MainThreadGate::Instance().MarkMainThread();
}

void PubSDKBehaviour::Update() {
    Ads().Sweep(engine::Engine::Current().time().realtimeSinceStartup);
}

void PubSDKBehaviour::OnDisable() {
    if (g_current.load() != this) return;
    g_current = nullptr;
    MainThreadGate::Instance().Close();
}

void PubSDKBehaviour::OnDestroy() {
    OnDisable();
}
