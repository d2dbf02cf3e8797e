#pragma once

// Where the analytics and the review prompt reach the publisher SDK: the SDK facade's forward of
// named events (`MyTorvikSDK::TorvikEvent`) and its in-app review (`MyTorvikSDK::RequestReview`).
// Until the facade offers both, a named event is recorded in the local event log as the
// publisher would receive it (with the data {"day": today's day index + 1}), and a review is
// asked of the in-app review stand-in (`InAppReview`).

#include <string>

namespace TorvikSeam {

// A named publisher event; an empty name sends nothing.
void TorvikEvent(const std::string& event);
// The publisher's in-app store review; its answer is only logged.
void RequestReview();

}  // namespace TorvikSeam
