#pragma once

// The build's stand-in for the publisher's platform plugin and native library (the build has no
// platform code): it records every call in one journal — static and object calls by method name
// and arguments, the native entry points by their names — keeps the callback proxies it was
// given, answers attach with a settable result (1 by default), and returns settable values. Tests
// answer a held proxy with onFinish(ret, msg, data), from whichever thread they choose. All of it
// is safe from any thread.

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/bridge/plugin_transport.hpp"

class RecordingPlugin final : public PluginTransport {
  public:
    static constexpr const char* kNativeLibrary = "VantroSDK";
    static constexpr const char* kAttach = "Vantro_env_attach";
    static constexpr const char* kDetach = "Vantro_env_detach";
    static constexpr const char* kAdShow = "Vantro_ad_show";

    struct Call {
        std::string target;  // the class, the object, or kNativeLibrary
        std::string method;
        std::vector<PluginArg> args;
        std::thread::id thread;

        // Argument i as a text or an int; "" or 0 where it is something else.
        std::string Text(std::size_t i) const;
        int Int(std::size_t i) const;
        bool IsAbsent(std::size_t i) const;
        // The i-th callback proxy among the arguments, or nullptr.
        std::shared_ptr<PluginCallback> Proxy(std::size_t i = 0) const;
    };

    PluginValue CallStatic(const std::string& className, const std::string& method,
                           std::vector<PluginArg> args) override;
    PluginValue CallObject(const PluginObject& object, const std::string& method,
                           std::vector<PluginArg> args) override;
    int EnvAttach() override;
    void EnvDetach() override;
    void AdShow(int type, const std::string& unionId, const std::string& pname,
                const std::string& index) override;

    // ---- answers ----
    void SetAttachResult(int result);
    // What calls of `method` return from now on (nothing until set; "getInstance" returns an
    // object named after its class).
    void SetReturn(const std::string& method, PluginValue value);

    // ---- inspection ----
    std::vector<Call> Calls() const;
    std::vector<Call> CallsOf(const std::string& method) const;
    std::size_t CountOf(const std::string& method) const;
    // The i-th proxy of the last call of `method`, or nullptr.
    std::shared_ptr<PluginCallback> LastProxy(const std::string& method, std::size_t i = 0) const;
    // Calls onFinish on that proxy on the calling thread; false when there is none.
    bool Answer(const std::string& method, int ret, const std::string& msg, const std::string& data,
                std::size_t proxy = 0) const;
    void Clear();

  private:
    PluginValue Record(std::string target, const std::string& method, std::vector<PluginArg> args);

    mutable std::mutex mutex_;
    std::vector<Call> calls_;                     // guarded by mutex_
    std::map<std::string, PluginValue> returns_;  // guarded by mutex_
    int attachResult_ = 1;                        // guarded by mutex_
};
