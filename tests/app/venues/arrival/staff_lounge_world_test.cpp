// The staff lounge of world 1 as shipped: its sofas, out-paths and paths home carry a team to a
// body and back onto a sofa.
#include <gtest/gtest.h>

#include <string>

#include "actors/actor.hpp"
#include "app/game_manager.hpp"
#include "app/venues/shipped_world.hpp"
#include "venues/arrival/staff_lounge.hpp"

namespace {

// A failed check in SetUp leaves lounge null, and gtest then skips the test body, so tests may use
// lounge without a check of their own.
class LoungeWorld : public ShippedWorld {
  protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadShippedWorld(1));
        Add<GameManager>("GameManager").context().worldId = 1;
        engine::GameObject* object = engine::GameObject::Find("StaffLounge");
        ASSERT_TRUE(object);
        lounge = object->GetComponent<StaffLounge>();
        ASSERT_TRUE(lounge);
        // The world number is set before this step, so whatever reads it on starting sees 1.
        RunFixedSteps(1);  // everything starts
    }
    // Runs until every man of the team has stood still for ten frames.
    void WalkUntilStill(const ActorModel::Lifters& team) {
        // Any movement puts the count back to 0, so a pause shorter than ten frames between two
        // paths does not end the wait. Null entries count as still. Reaching 6000 frames is not
        // reported, so callers must check the outcome themselves.
        for (int frame = 0, still = 0; frame < 6000 && still < 10; ++frame) {
            RunFixedSteps(1);
            bool moving = false;
            for (const auto& man : team)
                moving = moving || (man && !man->PathZero());
            still = moving ? 0 : still + 1;
        }
    }

    // A body beside the end of out-path 0, shifted by `offset`.
    Actor& MakeBody(engine::Vector3 offset) {
        const engine::Transform& out = *lounge->blackMenOutPath[0];
        engine::GameObject& made = *engine::InstantiatePrefab("Prefabs/Actors/Corpse");
        made.transform().set_position(out.GetChild(out.childCount() - 1)->position() + offset);
        made.SetActive(true);
        Actor& body = *made.GetComponent<Actor>();
        body.actorModel.coffin = made.transform().GetChild(0);
        return body;
    }

    StaffLounge* lounge = nullptr;
};

}  // namespace

TEST_F(LoungeWorld, ATeamRunsOutToABodyAndComesHomeToItsSofa) {
    // Each build id stands for two sofas. Asking for one team more than that leaves exactly one
    // team without a seat, which the test needs as the standing team.
    const int sofas = 2 * static_cast<int>(lounge->buildIds.size());
    ASSERT_GE(sofas, 2);
    lounge->InitStaffLounge(sofas + 1);
    lounge->SetBlackMenIdleTime(100);
    lounge->SetBlackMenWalkSpeed(3);
    ASSERT_EQ(lounge->blackMenNotSeat.size(), 1u);
    // The handle is kept because the sofa's own member changes hands once this team runs out and
    // the standing team sits down.
    const auto team = lounge->Sofa(0)->blackMen;
    const auto standing = lounge->blackMenNotSeat.front();
    ASSERT_TRUE(team);
    ASSERT_EQ(team->size(), 4u);

    Actor& body = MakeBody({0, 0, 6});
    ASSERT_TRUE(lounge->GetBlackMen(body));
    WalkUntilStill(*team);
    WalkUntilStill(*standing);
    ASSERT_TRUE(body.actorModel.HasLifters()) << "the team reached the pick-up point";
    EXPECT_EQ(lounge->Sofa(0)->blackMenState, BlackMenState::Rested)
        << "the standing team took the sofa and is ready at once";

    // This list has to be a different one from team: it is expected to be empty after the walk
    // home, while team is still indexed for its four men at the end.
    const auto carried = body.actorModel.lifters;
    lounge->BlackMenGoHomeFromCemetery(carried);
    engine::Destroy(&body.gameObject());  // buried
    RunFixedSteps(2);
    EXPECT_TRUE(carried->empty());
    ASSERT_TRUE(lounge->GetBlackMen(MakeBody({0, 0, -6})));  // sofa 0 is free again
    // WalkUntilStill returns after ten still frames, so a team that had not yet set off would pass
    // for one already home. These steps give it time to get moving.
    RunFixedSteps(60);
    WalkUntilStill(*team);
    ASSERT_TRUE(lounge->Sofa(0)->blackMen);
    EXPECT_EQ(*lounge->Sofa(0)->blackMen, *team) << "home on the sofa it left";
    EXPECT_EQ(lounge->Sofa(0)->blackMenState, BlackMenState::Idle);
    // Man i is measured against seat i, so the order of the men within the team matters as well as
    // their number.
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 gap =
            (*team)[i]->transform().position() - lounge->Sofa(0)->seat[i]->position();
        EXPECT_LT(gap.Magnitude(), 1e-3f) << "pallbearer " << i << " sits on his seat";
    }
}
