#include "sdk/ad_service.hpp"

#include <cstddef>
#include <utility>

namespace {

constexpr std::size_t kMaxKept = 1000;  // oldest requests dropped beyond this

struct ServiceState {
    AdService::Answer answer = AdService::Answer::Reward;
    std::vector<AdService::Request> requests;
    std::deque<AdService::RewardedResult> held;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

void Record(AdService::Kind kind, const std::string& placement) {
    std::vector<AdService::Request>& requests = State().requests;
    if (requests.size() >= kMaxKept) requests.erase(requests.begin());
    requests.push_back({kind, placement});
}

}  // namespace

void AdService::ShowRewarded(const std::string& placement, RewardedResult onResult) {
    ServiceState& state = State();
    Record(Kind::Rewarded, placement);
    switch (state.answer) {
        case Answer::Reward:
            if (onResult) onResult(true);
            break;
        case Answer::NoReward:
            if (onResult) onResult(false);
            break;
        case Answer::Later:
            state.held.push_back(std::move(onResult));
            break;
    }
}

void AdService::ShowInterstitial(const std::string& placement) {
    Record(Kind::Interstitial, placement);
}

void AdService::HideBanner() {
    Record(Kind::HideBanner, "");
}

void AdService::SetAnswer(Answer answer) {
    State().answer = answer;
}

bool AdService::AnswerHeld(bool rewarded) {
    ServiceState& state = State();
    if (state.held.empty()) return false;
    RewardedResult onResult = std::move(state.held.front());
    state.held.pop_front();
    if (onResult) onResult(rewarded);
    return true;
}

const std::vector<AdService::Request>& AdService::Requests() {
    return State().requests;
}

void AdService::Reset() {
    State() = ServiceState{};
}
