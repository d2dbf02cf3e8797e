#include "sdk/bridge/ad_callback_registry.hpp"

#include <utility>
#include <vector>

#include "engine/log.hpp"
#include "sdk/bridge/ad_result_message.hpp"
#include "sdk/bridge/base64.hpp"
#include "sdk/bridge/md5.hpp"

std::string AdCallbackRegistry::MakeIndex(std::int64_t n, int r) {
    return Base64(Md5(std::to_string(n) + "@" + std::to_string(r)));
}

std::string AdCallbackRegistry::Register(AdResultCallback callback) {
    const std::int64_t n = ++counter_;
    std::lock_guard lock(mutex_);
    const int r = std::uniform_int_distribution<int>(10000, 9999999)(random_);
    std::string index = MakeIndex(n, r);
    waiting_[index] = Entry{std::move(callback), std::nullopt};
    return index;
}

void AdCallbackRegistry::RegisterIndex(const std::string& index, AdResultCallback callback) {
    std::lock_guard lock(mutex_);
    waiting_[index] = Entry{std::move(callback), std::nullopt};
}

AdCallbackRegistry::Outcome AdCallbackRegistry::Deliver(std::string_view data,
                                                        const AdCheckTables& tables) {
    const std::optional<AdResultMessage> message = ParseAdResultMessage(data);
    if (!message) {
        engine::LogError("OnAdCallback data invalid - " + std::string(data));
        return Outcome::Invalid;
    }
    AdResultCallback callback;
    {
        std::lock_guard lock(mutex_);
        auto it = waiting_.find(message->index);
        if (it == waiting_.end()) {
            engine::LogError("OnAdCallback action not found - " + std::string(data));
            return Outcome::NotFound;
        }
        callback = std::move(it->second.callback);
        waiting_.erase(it);
    }
    if (message->check != ComputeAdCheck(message->index, tables)) {
        engine::LogError("OnAdCallback encrypt valid - " + std::string(data));
        if (callback) callback(0, "encrypt invalid", "");
        return Outcome::CheckFailed;
    }
    const bool succeeded = message->succeeded();
    if (callback) {
        if (succeeded)
            callback(1, "success", "");
        else
            callback(0, "error", "");
    }
    return succeeded ? Outcome::Succeeded : Outcome::Failed;
}

std::size_t AdCallbackRegistry::Sweep(double now) {
    std::vector<AdResultCallback> expired;
    {
        std::lock_guard lock(mutex_);
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            Entry& entry = it->second;
            if (!entry.firstSeen) entry.firstSeen = now;
            if (now - *entry.firstSeen >= answerSeconds_) {
                expired.push_back(std::move(entry.callback));
                it = waiting_.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (!expired.empty())
        engine::LogWarning("OnAdCallback no answer in time - " + std::to_string(expired.size()) +
                           " ad(s) ended as failed");
    for (AdResultCallback& callback : expired)
        if (callback) callback(0, "timeout", "");
    return expired.size();
}

void AdCallbackRegistry::SetAnswerSeconds(double seconds) {
    std::lock_guard lock(mutex_);
    answerSeconds_ = seconds;
}

std::size_t AdCallbackRegistry::Waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

bool AdCallbackRegistry::IsWaiting(const std::string& index) const {
    std::lock_guard lock(mutex_);
    return waiting_.count(index) != 0;
}

void AdCallbackRegistry::Clear() {
    std::unordered_map<std::string, Entry> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(waiting_);
        answerSeconds_ = kDefaultAnswerSeconds;
    }
    counter_ = 0;
}
