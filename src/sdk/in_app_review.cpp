/*
 * Pairs review requests with platform answers, first in, first out: Request queues a callback, and
 * Answer takes the oldest one, parses the text and reports the outcome to it.
 */
#include "sdk/in_app_review.hpp"

#include <deque>
#include <utility>

#include "engine/json.hpp"
#include "framework/process_static.hpp"

namespace {

struct ReviewAnswer {
    int ret = 0;
    std::string msg;

    template <class V>
    void Fields(V& v) {
        v("ret", ret);
        v("msg", msg);
    }
};

std::deque<InAppReview::Answered>& WaitingRequests() {
    static ProcessStatic<std::deque<InAppReview::Answered>> waiting;
    return waiting;
}

}  // namespace

void InAppReview::Request(Answered answered) {
    WaitingRequests().push_back(std::move(answered));
}

bool InAppReview::Answer(std::string_view text) {
    std::deque<Answered>& waiting = WaitingRequests();
    if (waiting.empty()) return false;
    Answered answered = std::move(waiting.front());
    // Removed before the callback runs, so a callback may call Request or Reset without disturbing
    // its own entry.
    waiting.pop_front();
    ReviewAnswer answer;
    const engine::json::ReadResult read = engine::json::Read(text, answer);
    // A request without a callback still uses up its answer; invoking an empty std::function would
    // throw.
    if (!answered) return true;
    if (!read.ok())
        answered(kUnreadable, "unreadable review answer: " + read.Describe());
    else
        answered(answer.ret, answer.msg);
    return true;
}

std::size_t InAppReview::Waiting() {
    return WaitingRequests().size();
}

void InAppReview::Reset() {
    WaitingRequests().clear();
}
