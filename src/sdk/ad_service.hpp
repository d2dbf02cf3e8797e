#pragma once

// Stand-in for the platform's ad service until the SDK bridge exists. So far only the full-screen
// ads and the banner: every request is kept in an inspectable log, and tests switch how a
// rewarded video ends — watched (with a reward), not watched (without one), or held until the
// test answers it.

#include <deque>
#include <functional>
#include <string>
#include <vector>

class AdService {
  public:
    enum class Kind { Rewarded, Interstitial, HideBanner };
    enum class Answer { Reward, NoReward, Later };
    struct Request {
        Kind kind;
        std::string placement;  // empty for the banner
    };
    // Told once whether the video was watched to the end.
    using RewardedResult = std::function<void(bool rewarded)>;

    static void ShowRewarded(const std::string& placement, RewardedResult onResult);
    static void ShowInterstitial(const std::string& placement);
    static void HideBanner();

    // ---- switches and inspection ----
    static void SetAnswer(Answer answer);  // Reward until switched
    // Ends the oldest video held by Answer::Later; false when none is held.
    static bool AnswerHeld(bool rewarded);
    static const std::vector<Request>& Requests();  // the last 1000, oldest first
    static void Reset();                            // log, held videos and the answer
};
