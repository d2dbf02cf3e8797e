/*
 * Journals each plugin call under one mutex: static calls, object calls and the native entry
 * points all go through Record, which appends the call and then picks its return value. The
 * inspection methods hand out copies made under the lock, so a test can read them while other
 * threads go on recording. Answer closes the loop by running a callback proxy kept in the journal.
 */
#include "sdk/bridge/recording_plugin.hpp"

#include <utility>

std::string RecordingPlugin::Call::Text(std::size_t i) const {
    if (i < args.size())
        if (const auto* text = std::get_if<std::string>(&args[i])) return *text;
    return "";
}

int RecordingPlugin::Call::Int(std::size_t i) const {
    if (i < args.size())
        if (const auto* value = std::get_if<int>(&args[i])) return *value;
    return 0;
}

// True just for an argument that was passed as monostate; an index past the end gives false.
bool RecordingPlugin::Call::IsAbsent(std::size_t i) const {
    return i < args.size() && std::holds_alternative<std::monostate>(args[i]);
}

std::shared_ptr<PluginCallback> RecordingPlugin::Call::Proxy(std::size_t i) const {
    for (const PluginArg& arg : args)
        if (const auto* proxy = std::get_if<std::shared_ptr<PluginCallback>>(&arg)) {
            // Counts proxies, not positions: with {text, proxy A, int, proxy B}, i = 1 passes A,
            // drops to 0 and returns B.
            if (i == 0) return *proxy;
            --i;
        }
    return nullptr;
}

PluginValue RecordingPlugin::Record(std::string target, const std::string& method,
                                    std::vector<PluginArg> args) {
    std::lock_guard lock(mutex_);
    calls_.push_back({std::move(target), method, std::move(args), std::this_thread::get_id()});
    // A value from SetReturn wins over the built-in "getInstance" answer, so a test can also make
    // the plugin give no object.
    if (auto it = returns_.find(method); it != returns_.end()) return it->second;
    // `target` has been moved from by now, so the name is read back from the journal entry.
    if (method == "getInstance") return PluginObject{calls_.back().target};
    return std::monostate();
}

PluginValue RecordingPlugin::CallStatic(const std::string& className, const std::string& method,
                                        std::vector<PluginArg> args) {
    return Record(className, method, std::move(args));
}

PluginValue RecordingPlugin::CallObject(const PluginObject& object, const std::string& method,
                                        std::vector<PluginArg> args) {
    return Record(object.name, method, std::move(args));
}

int RecordingPlugin::EnvAttach() {
    // Record takes the non-recursive mutex itself, so it has to return before the lock below is
    // taken.
    Record(kNativeLibrary, kAttach, {});
    std::lock_guard lock(mutex_);
    return attachResult_;
}

void RecordingPlugin::EnvDetach() {
    Record(kNativeLibrary, kDetach, {});
}

void RecordingPlugin::AdShow(int type, const std::string& unionId, const std::string& pname,
                             const std::string& index) {
    Record(kNativeLibrary, kAdShow, {type, unionId, pname, index});
}

void RecordingPlugin::SetAttachResult(int result) {
    std::lock_guard lock(mutex_);
    attachResult_ = result;
}

void RecordingPlugin::SetReturn(const std::string& method, PluginValue value) {
    std::lock_guard lock(mutex_);
    returns_[method] = std::move(value);
}

std::vector<RecordingPlugin::Call> RecordingPlugin::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<RecordingPlugin::Call> RecordingPlugin::CallsOf(const std::string& method) const {
    std::lock_guard lock(mutex_);
    std::vector<Call> found;
    for (const Call& call : calls_)
        if (call.method == method) found.push_back(call);
    return found;
}

std::size_t RecordingPlugin::CountOf(const std::string& method) const {
    return CallsOf(method).size();
}

std::shared_ptr<PluginCallback> RecordingPlugin::LastProxy(const std::string& method,
                                                           std::size_t i) const {
    std::lock_guard lock(mutex_);
    // Stops at the newest call of `method` even if that one has no such proxy; older calls are not
    // tried.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->method == method) return it->Proxy(i);
    return nullptr;
}

bool RecordingPlugin::Answer(const std::string& method, int ret, const std::string& msg,
                             const std::string& data, std::size_t proxy) const {
    // LastProxy has released the lock before onFinish runs, so the callback may call the plugin
    // again. The shared_ptr copy keeps the proxy alive even if Clear runs meanwhile.
    std::shared_ptr<PluginCallback> callback = LastProxy(method, proxy);
    if (!callback) return false;
    callback->onFinish(ret, msg, data);
    return true;
}

void RecordingPlugin::Clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    returns_.clear();
    attachResult_ = 1;
}
