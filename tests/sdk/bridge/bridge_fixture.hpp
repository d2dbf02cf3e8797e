#pragma once

#include <memory>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "sdk/bridge/plugin_holder.hpp"
#include "sdk/bridge/pub_sdk_behaviour.hpp"
#include "sdk/bridge/recording_plugin.hpp"

// A fresh engine with the bridge's behaviour made and started, the recording plugin in place and
// the log console empty; everything the bridge keeps per process is forgotten before and after.
struct BridgeScene {
    BridgeScene() {
        engine::Logger::ClearConsole();
        SetCurrentPlugin(plugin);
    }
    ~BridgeScene() {
        PubSDKBehaviour::ResetForTests();
        SetCurrentPlugin(nullptr);
    }
    // Makes the behaviour and runs one frame, so that it has started.
    void Start() {
        PubSDKBehaviour::Initialize();
        Frame();
    }
    void Frame(float seconds = 0.02f) { engine.StepFrame(seconds); }

    struct Reset {
        Reset() { PubSDKBehaviour::ResetForTests(); }
    } reset;
    engine::Engine engine;
    std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>();
};
