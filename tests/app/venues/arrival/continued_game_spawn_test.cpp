// A continued game of world 1: the customers it brings at once (the spawn loop's first and the
// ones parked when the game was left) come with their character model and family.
#include <gtest/gtest.h>

#include <string>

#include "actors/actor.hpp"
#include "app/continued_world.hpp"
#include "engine/game_object.hpp"
#include "framework/pref_keys.hpp"

namespace {

class ContinuedGameSpawn : public ContinuedWorld {};

TEST_F(ContinuedGameSpawn, TheFirstCustomersComeWithTheirModelAndFamily) {
    ASSERT_TRUE(Continue(1, {{PrefKeys::ParkingCarCount(1), 2}}));  // two left parked
    RunFixedSteps(50 * 7);  // the parked customers come back one every 6 s

    int visitors = 0;
    for (const Actor* actor : engine::FindObjectsOfType<Actor>()) {
        const std::string name = actor->gameObject().name();
        if (name.rfind("Visitor_", 0) != 0 || name.find("_family_") != std::string::npos) continue;
        ++visitors;
        EXPECT_TRUE(actor->actorModel.characterModel) << name << " has no character model";
        EXPECT_EQ(actor->actorModel.familys.size(), 2u) << name << "'s family";
    }
    EXPECT_GE(visitors, 3) << "the loop's first customer and the two parked ones";
}

}  // namespace
