#pragma once

// The plugin the bridge talks to, shared by the plugin bridge and PubSDKBehaviour (which reaches
// the native library's ad entry point through it).

#include <memory>

#include "sdk/bridge/plugin_transport.hpp"

// The plugin in use: until one is set, a recording stand-in that answers nothing. Any thread.
std::shared_ptr<PluginTransport> CurrentPlugin();
// nullptr goes back to a fresh stand-in. Set it while no other thread uses the bridge.
void SetCurrentPlugin(std::shared_ptr<PluginTransport> plugin);
