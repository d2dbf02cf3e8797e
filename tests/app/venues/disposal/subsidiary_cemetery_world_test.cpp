// World 3 as shipped with the second cemetery open: the building model builds its rows on its
// slots, and a body the disposal choice sends there is buried in one of them for its charge.
#include <gtest/gtest.h>

#include <string>

#include "actors/actor.hpp"
#include "app/game_manager.hpp"
#include "app/venues/shipped_world.hpp"
#include "data/data_test_support.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/choose_bury.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

class SecondCemeteryWorld : public ShippedWorld {
  protected:
    // Totals the whole event record, so a caller takes the difference of two readings.
    float EarnedThrough(const std::string& channel) const {
        float sum = 0;
        for (const GameGAEvent::Sent& e : GameGAEvent::SentEvents())
            if (e.kind == "Earn" && e.itemId == channel) sum += e.amount;
        return sum;
    }
};

TEST_F(SecondCemeteryWorld, ABodySentToTheSecondCemeteryIsBuriedInItsRowForItsCharge) {
    // A fatal check inside a helper ends only the helper; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(StartShippedWorld(3, {{PrefKeys::SubsidiaryCemeteryUnlock}}));
    GameSceneManager& registry = *engine::FindObjectOfType<GameSceneManager>();
    ASSERT_TRUE(registry.subsidiaryCemetery && registry.cemetery);
    SubsidiaryCemetery& second = *registry.subsidiaryCemetery;
    Cemetery& cemetery = *registry.cemetery;
    ASSERT_EQ(second.state, UnlockState::Unlock);
    ASSERT_EQ(second.cemeteryLists.size(), 2u) << data_test::ConsoleText();
    for (const auto& row : second.cemeteryLists) {
        EXPECT_GT(row->unitId, Cemetery::kLastMainSlot);
        EXPECT_EQ(row->OpenCount(), 3);
    }
    second.CemetertChargeUpgrade(777);  // apart from every main-cemetery charge

    engine::GameObject& leaderObject = engine::GameObject::Create("Leader");
    const std::vector<engine::Vector3> gate = second.GetActorPath(1);
    ASSERT_FALSE(gate.empty());
    leaderObject.transform().set_position(gate.front());
    Actor& leader = leaderObject.AddComponent<Actor>();
    engine::GameObject& body = engine::GameObject::Create("Body");
    body.transform().set_position(gate.front() + engine::Vector3{0, 0, 1});
    engine::GameObject& coffinModel = engine::GameObject::Create("Coffin", &body.transform());
    Actor& coffin = body.AddComponent<Actor>();
    coffin.actorModel.coffin = &coffinModel.transform();
    coffin.relatedPerson = &leader;
    leader.relatedPerson = &coffin;
    // SetBury writes the leader's demand, and the demand sends the body to the second cemetery
    // although it enters through the main one's GetIntoCemetery.
    ChooseBury::Instance().SetBury(leader);
    ASSERT_EQ(leader.actorDemand, AcotrDemand::SubsidiaryBurial);

    const float before = EarnedThrough("cemetery");
    cemetery.GetIntoCemetery(leader);
    // Gives the first occupied row or null. The return type is spelled out because row.get() and
    // nullptr would deduce different types.
    const auto taken = [&]() -> const CemeteryList* {
        for (const auto& row : second.cemeteryLists)
            if (row->state == CemeteryListState::Occupy) return row.get();
        return nullptr;
    };
    // One count for both waits, at 50 steps a second: up to 60 s for a row to be taken, then until
    // 180 s in total for the payment.
    int frames = 0;
    for (; frames < 60 * 50 && !taken(); ++frames)
        RunFixedSteps(1);
    const CemeteryList* row = taken();
    ASSERT_TRUE(row) << data_test::ConsoleText();
    EXPECT_EQ(second.capacityUse, 1) << "the label shows the row taken";
    for (; frames < 180 * 50 && EarnedThrough("cemetery") == before; ++frames)
        RunFixedSteps(1);
    // The main cemetery's CemeteryCharge turns the base 777 into the amount paid, so the
    // difference shows which charge was used without repeating that formula.
    EXPECT_EQ(EarnedThrough("cemetery") - before, cemetery.CemeteryCharge(777))
        << data_test::ConsoleText();
    EXPECT_TRUE(row->used[0]);
    // A few steps, 0.1 s, for the row to be released and the label recounted after the payment.
    RunFixedSteps(5);
    EXPECT_EQ(second.capacityUse, 0) << "the row is free again after the burial";
    // The burial above filled grave 0 of an empty row, so grave 0 is where a main row would show a
    // body.
    for (const auto& row : cemetery.cemeteryLists)
        EXPECT_FALSE(row->used[0]) << "no main row took the body";
}

}  // namespace
