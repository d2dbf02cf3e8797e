#include "sdk/bridge/plugin_holder.hpp"

#include <mutex>
#include <utility>

#include "sdk/bridge/recording_plugin.hpp"

namespace {
std::mutex g_pluginMutex;
std::shared_ptr<PluginTransport> g_plugin;  // guarded by g_pluginMutex
}  // namespace

std::shared_ptr<PluginTransport> CurrentPlugin() {
    std::lock_guard lock(g_pluginMutex);
    if (!g_plugin) g_plugin = std::make_shared<RecordingPlugin>();
    // The returned copy keeps the plugin alive for its caller even if another is set meanwhile.
    return g_plugin;
}

void SetCurrentPlugin(std::shared_ptr<PluginTransport> plugin) {
    std::lock_guard lock(g_pluginMutex);
    g_plugin = std::move(plugin);
}
