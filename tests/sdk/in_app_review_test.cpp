// The in-app review's answers: success only once the sheet was shown, a failure for anything else,
// an answer that cannot be read included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/in_app_review.hpp"

namespace {

TEST(InAppReviewAnswers, SuccessOnlyOnceShownAndAnUnreadableAnswerIsAFailure) {
    InAppReview::Reset();
    std::vector<std::string> heard;
    const auto request = [&heard] {
        InAppReview::Request([&heard](int ret, const std::string& msg) {
            heard.push_back(std::to_string(ret) + " " + msg.substr(0, 24));
        });
    };
    request();
    EXPECT_TRUE(heard.empty()) << "nothing is reported before the sheet shows";
    const char* answers[] = {R"({"ret":1,"msg":"shown"})", R"({"ret":0,"msg":"quota"})", "not json",
                             R"({"ret":"1"})"};
    for (const char* answer : answers) {
        if (InAppReview::Waiting() == 0) request();
        EXPECT_TRUE(InAppReview::Answer(answer)) << answer;
    }
    EXPECT_FALSE(InAppReview::Answer(R"({"ret":1})")) << "no request waits";
    EXPECT_EQ(heard, (std::vector<std::string>{"1 shown", "0 quota", "-1 unreadable review answer",
                                               "-1 unreadable review answer"}));
}

}  // namespace
