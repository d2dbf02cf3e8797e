#pragma once

// Where the analytics and the review prompt reach the publisher SDK. A named event goes to the
// SDK facade (`MyTorvikSDK::TorvikEvent`) where one runs, and is recorded in the local event log as
// the publisher receives it (with the data {"day": today's day index + 1}). A review is asked of
// the facade's in-app review (`MyTorvikSDK::RequestReview`), which claims no success of its own.

#include <string>

namespace TorvikSeam {

// A named publisher event; an empty name sends nothing.
void TorvikEvent(const std::string& event);
// The publisher's in-app store review.
void RequestReview();

}  // namespace TorvikSeam
