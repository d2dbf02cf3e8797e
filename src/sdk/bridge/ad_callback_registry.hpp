#pragma once

// The rewarded and interstitial ads waiting for their ad-result messages, keyed by their callback
// indexes. An index is Base64(MD5(n + "@" + r)) for the request's sequence number n (from 1) and a
// random r from 10000 to 9999999.
//
// An answer runs its ad's callback once: (1, "success", "") when the result is "1", else
// (0, "error", ""); a check that does not match also ends the ad as a failure
// (0, "encrypt invalid", ""), so a forged or damaged answer never grants a reward and the caller
// is never left waiting. A malformed message, or one for an index not waiting (never issued, or
// answered already), is logged and changes nothing. An ad not answered within the answer time
// (counted on the main thread's clock from the first sweep that sees it) is dropped and ended as
// (0, "timeout", "").
//
// Needs no scene: the fuzz target and the tests drive it directly. Registering is safe from any
// thread; Deliver and Sweep run on one thread (the main thread in the game), and the callbacks
// run on it, outside the registry's lock.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>

#include "sdk/bridge/ad_check.hpp"

using AdResultCallback =
    std::function<void(int ret, const std::string& msg, const std::string& data)>;

class AdCallbackRegistry {
  public:
    static constexpr double kDefaultAnswerSeconds = 300;

    enum class Outcome { Invalid, NotFound, CheckFailed, Succeeded, Failed };

    // The index of request n with the random draw r.
    static std::string MakeIndex(std::int64_t n, int r);

    // Registers `callback` under the next fresh index and returns the index.
    std::string Register(AdResultCallback callback);
    // Registers under a given index, replacing a callback waiting under it.
    void RegisterIndex(const std::string& index, AdResultCallback callback);

    // Handles one ad-result message with the given tables.
    Outcome Deliver(std::string_view data, const AdCheckTables& tables);

    // Ends the ads that have waited `answerSeconds` or more at `now` (seconds on a clock that
    // only goes forwards); returns how many.
    std::size_t Sweep(double now);
    void SetAnswerSeconds(double seconds);

    std::size_t Waiting() const;
    bool IsWaiting(const std::string& index) const;
    std::int64_t RequestCount() const { return counter_.load(); }
    // Drops every waiting ad without running it, and starts the count again.
    void Clear();

  private:
    struct Entry {
        AdResultCallback callback;
        std::optional<double> firstSeen;
    };
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Entry> waiting_;  // guarded by mutex_
    std::mt19937 random_{std::random_device{}()};     // guarded by mutex_
    double answerSeconds_ = kDefaultAnswerSeconds;    // guarded by mutex_
    std::atomic<std::int64_t> counter_{0};
};
