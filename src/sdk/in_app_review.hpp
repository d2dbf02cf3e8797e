#pragma once

// Our stand-in for the publisher SDK's in-app store review, whose review sheet needs the phone's
// store app: each request waits for the platform's answer, a JSON text {"ret": n, "msg": text}.
// A request reports success (ret 1) only once the sheet was shown; any other answer, and one
// that cannot be read, reports a failure with its reason instead of being dropped.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class InAppReview {
  public:
    using Answered = std::function<void(int ret, const std::string& msg)>;

    static void Request(Answered answered);
    // The platform's answer to the oldest waiting request; false when none waits.
    static bool Answer(std::string_view text);
    static std::size_t Waiting();
    static void Reset();  // forgets every waiting request

    static constexpr int kUnreadable = -1;  // the ret reported for an answer that cannot be read
};
