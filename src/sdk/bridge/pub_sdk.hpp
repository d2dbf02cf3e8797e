#pragma once

// The one bridge object the game talks to. Which implementation it derives from is fixed when the
// game is built: the plugin bridge where FUNERAL_PUB_SDK_PLUGIN is defined (a phone build), else
// the desktop implementation.

#include <string>

#ifdef FUNERAL_PUB_SDK_PLUGIN
#include "sdk/bridge/pub_sdk_android.hpp"
using PubSDKPlatform = PubSDKAndroid;
#else
#include "sdk/bridge/pub_sdk_default.hpp"
using PubSDKPlatform = PubSDKDefault;
#endif

class PubSDK final : public PubSDKPlatform {
  public:
    static constexpr const char* _sdkName = "VantroSDK";
    static constexpr const char* _version = "1.5.0.0-74576d1e";

    // The bridge object, made on first use; it lives for the process.
    static PubSDK& Instance();
    static std::string SdkName() { return _sdkName; }
    static std::string Version() { return _version; }

    // Replaces the bridge object with a fresh one (the stored purchase callback and the
    // placement listener go), for tests. Not while another thread uses the bridge.
    static void ResetForTests();
};
