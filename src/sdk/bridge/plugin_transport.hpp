#pragma once

// The way into the publisher's platform plugin: its classes' static methods called by name, the
// methods of plugin objects, the callback interface through which the plugin answers, and the
// three entry points of its native library. The bridge reaches the plugin only through this
// interface; the build has no platform code of its own, so the one implementation is the
// recording stand-in (recording_plugin.hpp).

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The plugin's callback interface, with its one method. The plugin may call it from any thread.
class PluginCallback {
  public:
    virtual ~PluginCallback() = default;
    virtual void onFinish(int ret, const std::string& msg, const std::string& callbackData) = 0;
};

// A handle on an object that lives in the plugin.
struct PluginObject {
    std::string name;
    friend bool operator==(const PluginObject&, const PluginObject&) = default;
};

// One argument of a plugin call: absent (null), an int (booleans are passed as 0 and 1), a text,
// or a callback proxy.
using PluginArg = std::variant<std::monostate, int, std::string, std::shared_ptr<PluginCallback>>;
// What a plugin method returns: nothing (void or null), an int, a text, or an object.
using PluginValue = std::variant<std::monostate, int, std::string, PluginObject>;

class PluginTransport {
  public:
    virtual ~PluginTransport() = default;

    // The static method `method` of the plugin class `className`.
    virtual PluginValue CallStatic(const std::string& className, const std::string& method,
                                   std::vector<PluginArg> args) = 0;
    // The method `method` of a plugin object.
    virtual PluginValue CallObject(const PluginObject& object, const std::string& method,
                                   std::vector<PluginArg> args) = 0;

    // The native library's entry points.
    // 0: the plugin cannot be reached from the calling thread; 1: it can; 2: it can, and the
    // thread must be released with EnvDetach afterwards.
    virtual int EnvAttach() = 0;
    virtual void EnvDetach() = 0;
    // Shows an ad (type 1 rewarded, 2 interstitial); the plugin answers with the ad-result
    // message naming `index`.
    virtual void AdShow(int type, const std::string& unionId, const std::string& pname,
                        const std::string& index) = 0;
};
