// The municipal strip's position and the bar's fill, as the panel computes them from the track.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/municipal/municipal_panel.hpp"

namespace {

std::vector<std::shared_ptr<Mission>> Track(const std::vector<int>& targets) {
    std::vector<std::shared_ptr<Mission>> missions;
    for (int target : targets) {
        auto mission = std::make_shared<Mission>();
        mission->conditionValue = target;
        missions.push_back(mission);
    }
    return missions;
}

TEST(MunicipalTrack, StripPositionFollowsTheClaims) {
    struct Case {
        int count, claimed;
        float position;
    };
    const Case cases[] = {
        {10, 0, 0},   {10, 1, 0}, {10, 2, 0.1f}, {10, 5, 0.1f + 3.0f / 8},
        {10, 10, 1},  // past the end the strip stays at its end
        {2, 2, 0.5f}, {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MunicipalPanel::StripPosition(c.count, c.claimed), c.position)
            << c.claimed << " of " << c.count;
}

TEST(MunicipalTrack, BarFillsEachStepBetweenItsTargets) {
    const auto track = Track({10, 25, 50, 80});
    struct Case {
        int reached, burials;
        float fill;
    };
    const Case cases[] = {
        {0, 0, 0},
        {0, 5, 0.125f},
        {1, 10, 0.25f},
        {1, 40, 0.5f},  // burials past the next target fill no more than its step
        {2, 30, 0.5f + 0.25f * 5 / 25},
        {4, 80, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MunicipalPanel::BarFill(track, c.reached, c.burials), c.fill)
            << c.reached << " reached, " << c.burials << " burials";
}

// Two equal targets in a row: the step between them has no span and is full once reached,
// instead of a division by zero.
TEST(MunicipalTrack, EqualTargetsInARowNeverDivideByZero) {
    const auto track = Track({10, 10, 20});
    EXPECT_FLOAT_EQ(MunicipalPanel::BarFill(track, 1, 10), 2.0f / 3);
    EXPECT_FLOAT_EQ(MunicipalPanel::BarFill(track, 1, 9), 1.0f / 3);
    EXPECT_FLOAT_EQ(MunicipalPanel::BarFill(Track({0, 5}), 0, 0), 0.5f);
    EXPECT_FLOAT_EQ(MunicipalPanel::BarFill({}, 0, 0), 0);
}

}  // namespace
