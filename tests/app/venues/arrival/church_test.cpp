/*
 * Tests the church against a small scene written as JSON: who gets a pew, when the shared full
 * flag changes, what a leaving family pays, the paths it walks, the camera views and the change of
 * level models. ChurchScene loads the scene and sets up global state that outlives a single test,
 * then clears part of it at the end. A typical test opens pews with SetChurchSeat, seats a family
 * with ApplyIntoChurch and frees the pew through LeaveChurch or UpdataChurchSeat. ChurchLevels
 * adds the level models and the pianist on top.
 */
#include "venues/arrival/church.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "actors/actor_path.hpp"
#include "app/start_up.hpp"
#include "app/venues/arrival/camera_view_probe.hpp"
#include "app/venues/arrival/scene_json.hpp"
#include "app/wallet_fixture.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/seat_show_with_level.hpp"
#include "data/data_center.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "engine/temp_resources.hpp"
#include "framework/logic_interfaces.hpp"
#include "game/game_scene_manager.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/pianoplayer.hpp"

namespace {

using engine::Vector3;

// Slot k sits at local x −2 for even k and +2 for odd k, one row further back for each k.
Vector3 SlotPosition(int k) {
    // Slot 0 is at (-2, 0, 2), slot 1 at (2, 0, 3) and slot 2 at (-2, 0, 4).
    return {k % 2 == 0 ? -2.0f : 2.0f, 0, 2.0f + static_cast<float>(k)};
}

// The church as scene content: `slots` pew slots, three level holders, an in-path, two
// out-paths and the camera point; a spawner ticks the actors and the game controller is in the
// scene, outside the newbie guide.
struct ChurchScene : WalletScene {
    static constexpr float kFrame = 0.02f;
    // Ends of the walking paths in the scene text below. The tests compare path nodes with them,
    // so scene and expectations change together.
    static inline const Vector3 kInEnd{0, 0, -4};
    static inline const Vector3 kOutStart{6, 0, -4};
    static inline const Vector3 kOutEnd{6, 0, -12};

    // As a member initialiser this runs before the constructor body, so the factory exists when
    // the church is loaded.
    Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
    Church* church = nullptr;

    explicit ChurchScene(int slots) {
        StartUpGame();
        // With the guide on, the church prefers one fixed pew, which would upset the tests of the
        // free draw.
        game.context().newbieGuide = false;
        SpeedManager::ActorSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        DirecotEffectData::Init({});
        Church::full = true;  // a church resets it when it is created

        // Both lists are written in the same slot order, so the church's builds[k] is the slot at
        // SlotPosition(k); Slot() relies on this.
        std::string pews, builds;
        for (int k = 0; k < slots; ++k) {
            const std::string name = "Pew" + std::to_string(k);
            // The comma goes in front of every entry but the first, which keeps the JSON valid for
            // one slot as well as many.
            pews += std::string(k ? "," : "") + R"({"name": ")" + name + R"(", "position": )" +
                    Point(SlotPosition(k)) + R"(, "components": [{"type": "SeatShowWithLevel"}]})";
            builds += std::string(k ? "," : "") + R"({"build": "Church/Pews/)" + name +
                      R"(", "unitId": 1201})";
        }
        // The three level holders start empty; the level models are placed below them when the
        // scene is upgraded. Of the two out-paths, the leaving test expects the first, OutPath.
        const std::string scene =
            R"({"objects": [{"name": "Church", "components": [{"type": "Church",
                "scenes": ["Church/Level1", "Church/Level2", "Church/Level3"],
                "scenesName": ["Church_1", "Church_2", "Church_3"],
                "builds": [)" +
            builds + R"(],
                "actorInPath": ["InPath"], "actorOutPath": ["OutPath", "BurialPath"],
                "camerOffsetPoint": "CameraPoint"}],
              "children": [{"name": "Pews", "children": [)" +
            pews + R"(]}, {"name": "Level1"}, {"name": "Level2"}, {"name": "Level3"}]},
              )" +
            Path("InPath", {{0, 0, -10}, kInEnd}) + "," + Path("OutPath", {kOutStart, kOutEnd}) +
            "," + Path("BurialPath", {{9, 0, 9}}) + R"(,
              {"name": "CameraPoint", "position": {"x": 1, "y": 0, "z": 1}}]})";
        EXPECT_TRUE(engine::LoadSceneContent(scene, "church scene"));
        church = engine::FindObjectOfType<Church>();
    }
    // These are globals: bonuses or game data left behind would change the income in the next
    // test.
    ~ChurchScene() {
        DirecotEffectData::directorEffect.clear();
        DataCenter::Instance().gd.reset();
        Church::full = false;
    }

    engine::GameObject& Slot(int k) { return church->builds[k].build->gameObject(); }

    Actor& MakeLeader(int family = 0, bool vip = false) {
        Actor& leader = MakeActor("Leader");
        if (vip) leader.actorType = ActorType::VipVisitor;
        // Each member is an actor of its own; the leader's family list is what ties it to the
        // leader.
        for (int i = 0; i < family; ++i)
            leader.actorModel.familys.emplace_back(&MakeActor("Member"));
        return leader;
    }
    static Actor& MakeActor(const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        // Behind the start of the in-path at z -10, so a newcomer does not already stand on a
        // point of its walk.
        object.transform().set_position({0, 0, -12});
        return object.AddComponent<Actor>();
    }
    // The pew the leader sits on; -1 when none.
    int PewOf(const Actor& leader) const {
        for (std::size_t i = 0; i < church->seatActors.size(); ++i)
            if (church->seatActors[i].actor == &leader) return static_cast<int>(i);
        return -1;
    }
    void WalkUntilStill(const std::vector<Actor*>& actors) {
        // Ends on the first frame where none of the listed actors has a path left. The cap of 2000
        // frames, 40 s, keeps a walk that does not finish from hanging the test. Actors outside
        // the list are not waited for.
        for (int frame = 0; frame < 2000; ++frame) {
            engine.StepFrame(kFrame);
            bool moving = false;
            for (const Actor* a : actors)
                moving = moving || !a->PathZero();
            if (!moving) break;
        }
        for (int frame = 0; frame < 30; ++frame)  // the arrival callbacks and the turn
            engine.StepFrame(kFrame);
    }
};

// Compares each axis on its own, so a failure shows which coordinate is off.
void ExpectNear(const Vector3& got, const Vector3& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

TEST(Church, FullRisesWhenNoOpenPewIsFreeAndFallsWhenOneLeavesOrPewsOpen) {
    ChurchScene s(4);
    EXPECT_FALSE(Church::full) << "a new church resets the flag";
    Church& church = *s.church;
    // The refused request is what raises the flag: it was false just before, with no pew open.
    EXPECT_FALSE(church.ApplyIntoChurch(s.MakeLeader())) << "no pew opened yet";
    EXPECT_TRUE(Church::full);

    church.SetChurchSeat(2, 10);
    EXPECT_FALSE(Church::full) << "opening pews";
    Actor& first = s.MakeLeader();
    EXPECT_TRUE(church.ApplyIntoChurch(first));
    // Takes the second and last open pew, so the next request has to fail and raise the flag
    // again.
    EXPECT_TRUE(church.ApplyIntoChurch(s.MakeLeader()));
    EXPECT_FALSE(church.ApplyIntoChurch(s.MakeLeader()));
    EXPECT_TRUE(Church::full);

    church.LeaveChurch(first, false);
    EXPECT_FALSE(Church::full) << "a family left";
    Actor& next = s.MakeLeader();
    EXPECT_TRUE(church.ApplyIntoChurch(next));
    EXPECT_FALSE(church.ApplyIntoChurch(s.MakeLeader()));
    EXPECT_TRUE(Church::full);

    // The same count as before opens nothing, so it must not clear the flag while both pews are
    // taken.
    church.SetChurchSeat(2, 10);
    EXPECT_TRUE(Church::full) << "no pew opened: the flag stays";
    // Raises the count from 2 to 4. The two new pews take exactly two more families, which gives a
    // used ratio of 4 / 4.
    church.SetChurchSeat(4, 10);
    EXPECT_FALSE(Church::full);
    EXPECT_TRUE(church.ApplyIntoChurch(s.MakeLeader()));
    EXPECT_TRUE(church.ApplyIntoChurch(s.MakeLeader()));
    EXPECT_FLOAT_EQ(church.GetChurchSeatUsedRatio(), 1.0f);

    // This family is removed without LeaveChurch. Its pew must count as free once the actor is
    // gone, or it would stay blocked for good.
    engine::Destroy(&next.gameObject());
    s.engine.StepFrame(ChurchScene::kFrame);
    EXPECT_TRUE(church.ApplyIntoChurch(s.MakeLeader())) << "the pew of a removed family is free";
}

TEST(Church, TheUsedRatioCountsBusyPewsAndIsZeroWithoutPews) {
    ChurchScene s(4);
    // No pew is open yet, so the ratio has to avoid dividing by zero.
    EXPECT_EQ(s.church->GetChurchSeatUsedRatio(), 0.0f);
    s.church->SetChurchSeat(4, 10);
    s.church->ApplyIntoChurch(s.MakeLeader());
    EXPECT_FLOAT_EQ(s.church->GetChurchSeatUsedRatio(), 0.25f);
}

TEST(Church, AFamilyTakesAShuffledFreePewDrawnFromTheEngineSource) {
    ChurchScene s(6);
    s.church->SetChurchSeat(6, 10);
    Actor& busy = s.MakeLeader();
    // Written straight into the seat, past ApplyIntoChurch, so that the busy pew is known to be
    // pew 2 whatever the draw gives.
    s.church->seatActors[2].actor = &busy;
    Actor& leader = s.MakeLeader();
    std::set<int> taken;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        s.engine.random().Seed(seed);
        ASSERT_TRUE(s.church->ApplyIntoChurch(leader));
        const int pew = s.PewOf(leader);
        EXPECT_NE(pew, 2) << "seed " << seed << " took the busy pew";
        EXPECT_EQ(s.church->seatActors[2].actor, &busy);
        taken.insert(pew);
        // Frees the pew again, so the second draw starts from the same five free pews. With a
        // different set, the same seed could give another pew.
        ASSERT_TRUE(s.church->UpdataChurchSeat(leader, false));

        s.engine.random().Seed(seed);
        ASSERT_TRUE(s.church->ApplyIntoChurch(leader));
        EXPECT_EQ(s.PewOf(leader), pew) << "seed " << seed << " draws the same pew again";
        ASSERT_TRUE(s.church->UpdataChurchSeat(leader, false));
    }
    // Gathered over 40 seeds: a draw that favours the first free pew would leave this set too
    // small.
    EXPECT_EQ(taken, (std::set<int>{0, 1, 3, 4, 5})) << "every free pew is drawn for some seed";
}

TEST(Church, TheFamilySitsSideBySideAlongThePewAndFacesItsAngles) {
    ChurchScene s(1);
    // Turns the pew so that its right no longer lies along the world's x axis; seats placed along
    // x would miss the expected points.
    s.Slot(0).transform().set_eulerAngles({0, 90, 0});
    s.church->SetChurchSeat(1, 10);
    engine::Random::Current().Seed(3);
    Actor& leader = s.MakeLeader(3);
    ASSERT_TRUE(s.church->ApplyIntoChurch(leader));

    const engine::Transform& pew = s.Slot(0).transform();
    const Vector3 at = pew.position();  // local x −2: the family sits along the pew's right
    const Vector3 right = pew.right();
    ASSERT_GE(leader.GetPathCount(), 4);
    ExpectNear(leader.pathNode.front(), {0, 0, -10}, "the walk starts on the in-path");
    // The in-path has two points, at indices 0 and 1, so index 2 is the first node the church adds
    // for this pew.
    ExpectNear(leader.pathNode[2],
               ActorPath::ProjectOnPlane(ChurchScene::kInEnd, at - Vector3{0, 0, 1}, right),
               "the aisle point");
    // Seats are 1.1 apart along the pew's right. Measured from the slot, the leader sits at -1.1
    // and the three members at 0, 1.1 and 2.2.
    ExpectNear(leader.pathNode.back(), at - right * 1.1f, "the leader");
    for (int k = 0; k < 3; ++k) {
        const Actor& member = *leader.actorModel.familys[k];
        const Vector3 seat = at + right * (1.1f * static_cast<float>(k));
        ExpectNear(member.pathNode.back(), seat, "member " + std::to_string(k));
        // The node before the seat lies one unit back along the world's z axis, whatever way the
        // pew is turned.
        ExpectNear(member.pathNode[member.pathNode.size() - 2], seat - Vector3{0, 0, 1},
                   "member " + std::to_string(k) + " steps in from the aisle");
    }

    std::vector<Actor*> everyone{&leader};
    for (const auto& m : leader.actorModel.familys)
        everyone.push_back(m.get());
    // Waits for the whole family, because sitting down and turning come after each actor's own
    // arrival.
    s.WalkUntilStill(everyone);
    for (const Actor* a : everyone) {
        EXPECT_EQ(a->actorState, ActorState::Sit);
        EXPECT_NEAR(a->transform().eulerAngles().y, 90, 0.5f);
    }
}

TEST(Church, TheLeavingFamilyWalksOutAndThePewPaysTimesTheVipRatio) {
    // Bonuses are added together before they are applied: 50 * (1 + 0.2 + 0.1) = 65, where
    // multiplying them one after the other would give 66. The VIP ratio of 2 then doubles the sum
    // to 130.
    const struct {
        const char* label;
        bool vip;
        float churchIncome, allModule;
        int paid;
        const char* channel;
    } cases[] = {
        {"no bonus", false, 0, 0, 50, "church"},
        {"church and all-venue bonuses", false, 0.2f, 0.1f, 65, "church"},
        {"a VIP pays the VIP ratio", true, 0.2f, 0.1f, 130, "vip_church"},
    };
    for (const auto& c : cases) {
        ChurchScene s(2);
        // The VIP ratio is read from the game data, so it must be in place before the family pays.
        DataCenter::Instance().gd = std::make_unique<GameData>();
        DataCenter::Instance().gd->Adsratiomsg.multipleVIPmoney = {2};
        DirecotEffectData::directorEffect[DirecotEffectData::churchIncome] = c.churchIncome;
        DirecotEffectData::directorEffect[DirecotEffectData::allModuleIncome] = c.allModule;
        s.church->SetChurchSeat(2, 50);
        Actor& leader = s.MakeLeader(2, c.vip);
        ASSERT_TRUE(s.church->ApplyIntoChurch(leader));
        s.WalkUntilStill({&leader});
        // Pew and position are noted while the leader still sits, since leaving clears the seat
        // and starts the walk.
        const int pew = s.PewOf(leader);
        const Vector3 at = leader.transform().position();

        s.church->LeaveChurch(leader, c.vip);
        EXPECT_EQ(s.game.wallet().money(), c.paid) << c.label;
        ASSERT_FALSE(GameGAEvent::SentEvents().empty());
        EXPECT_EQ(GameGAEvent::SentEvents().back().itemId, c.channel) << c.label;
        EXPECT_FALSE(s.church->seatActors[pew].actor) << c.label;
        // The pew no longer holds this leader, so a second payout finds nothing to charge and the
        // money stays the same.
        EXPECT_FALSE(s.church->UpdataChurchSeat(leader, c.vip)) << "paid once: " << c.label;
        EXPECT_EQ(s.game.wallet().money(), c.paid) << c.label;

        EXPECT_EQ(leader.actorState, ActorState::Walk);
        // Of the five nodes, the first two and the last are checked: the pew, the step off it and
        // the end of OutPath.
        ASSERT_EQ(leader.GetPathCount(), 5) << c.label;
        ExpectNear(leader.pathNode[0], at, "from the pew");
        ExpectNear(leader.pathNode[1], at - Vector3{0, 0, 1.1f}, "a step off the pew");
        ExpectNear(leader.pathNode.back(), ChurchScene::kOutEnd, "to the morgue");
        for (const auto& m : leader.actorModel.familys) {
            ASSERT_EQ(m->GetPathCount(), 5);
            ExpectNear(m->pathNode.front(), at, "the family leaves from the leader's place");
        }
    }
}

TEST(Church, TheGuideSeatsOnTheEighthPewOnlyWhileItIsThereAndFree) {
    {
        // The inner block ends this scene before the next one is built. Otherwise its destructor
        // would reset the shared state while the second scene is still in use.
        ChurchScene s(8);
        s.game.context().newbieGuide = true;
        s.church->SetChurchSeat(8, 10);
        Actor& first = s.MakeLeader();
        Actor& second = s.MakeLeader();
        ASSERT_TRUE(s.church->ApplyIntoChurch(first));
        // Pews count from 0, so index 7 is the eighth.
        EXPECT_EQ(s.PewOf(first), 7);
        ASSERT_TRUE(s.church->ApplyIntoChurch(second));
        EXPECT_NE(s.PewOf(second), 7) << "the guide pew is busy";
        EXPECT_EQ(s.PewOf(first), 7);
        EXPECT_TRUE(s.church->UpdataChurchSeat(first, false)) << "the earlier family is paid";
        EXPECT_TRUE(s.church->UpdataChurchSeat(second, false));
        // Two families at 10 each. Had the second one pushed the first off the guide pew, one of
        // the payments would be missing.
        EXPECT_EQ(s.game.wallet().money(), 20);
    }
    ChurchScene few(3);
    few.game.context().newbieGuide = true;
    few.church->SetChurchSeat(3, 10);
    // With three pews there is no index 7, so the guide has to fall back to the ordinary draw
    // instead of reaching past the end.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(few.church->ApplyIntoChurch(few.MakeLeader())) << "fewer than eight pews";
    EXPECT_FALSE(few.church->ApplyIntoChurch(few.MakeLeader()));
}

TEST(Church, CameraViewsFollowTheTableOfKeysAndWorlds) {
    // Comes to (-18.72, 20, 20.156). Rows with other numbers use fixed points that do not depend
    // on the camera point.
    const Vector3 overview{1 - 19.72f, 20, 1 + 19.156f};  // the camera point is at (1, 0, 1)
    // The same key can give another view by world and dataid: key 12 with -1 uses the overview in
    // world 1 and a fixed point in world 2. In this table the rows with dataid 1 are the ones
    // whose finish step sends events.
    const struct {
        int world, unitKey, dataid;
        Vector3 target;
        float size;
        std::vector<std::string> sent;
    } cases[] = {
        {1, 12, 5, overview, 23, {}},
        {1, 12, -2, overview, 23, {}},
        {2, 1103, 0, overview, 23, {}},
        {1, 12, -1, overview, 20, {}},
        {2, 12, -1, {15.8f, 20, 6.8f}, 20, {}},
        {2, 12, 0, {15.8f, 20, 6.8f}, 25, {}},
        {3, 12, 1, {-14.7f, 20, -30}, 25, {"look 1,1", "select 12,12"}},
        {2, 1201, 0, overview, 22, {}},
        {2, 1202, 1, overview + Vector3{8, 0, -8}, 24, {"look 1,1", "select 12,12021"}},
    };
    for (const auto& c : cases) {
        ChurchScene s(1);
        s.game.context().worldId = c.world;
        // Attached before the finish step runs, so that nothing it sends is missed.
        EventProbe probe;
        probe.Listen();
        s.engine.StepFrame(ChurchScene::kFrame);
        Vector3 target;
        float size = 0;
        CallBack<> finish;
        const std::string label = std::to_string(c.world) + " " + std::to_string(c.unitKey) + " " +
                                  std::to_string(c.dataid);
        ASSERT_TRUE(s.church->TryGetCameraPosition(c.unitKey, c.dataid, target, size, finish));
        ExpectNear(target, c.target, label);
        EXPECT_EQ(size, c.size) << label;
        // Running the finish step is left to the caller. The "look 1,1" it sends is the camera
        // point (1, 0, 1), given by its x and z.
        finish();
        EXPECT_EQ(probe.seen, c.sent) << label;
    }
}

// Level 1 keeps its seats under the model's first child, level 2 directly under the model, level
// 3 has none.
struct ChurchLevels : ChurchScene {
    TempResources resources;
    GameSceneManager& registry =
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    Pianoplayer& pianist = engine::GameObject::Create("Pianist").AddComponent<Pianoplayer>();
    engine::GameObject& pianistFigure = engine::GameObject::Create("PianistFigure");

    ChurchLevels() : ChurchScene(3) {
        registry.pianoplayer = &pianist;
        pianist.Player = &pianistFigure;
        // Hidden at first, so that its showing up later can be put down to the church's upgrade.
        pianistFigure.SetActive(false);
        DataCenter::Instance().gd = std::make_unique<GameData>();
        const std::string seats = R"({"name": "Seat", "children": [{"name": "S0"}, {"name": "S1"},
            {"name": "S2"}]})";
        resources.Write(
            "Model/World1_Scenes/Church_1",
            R"({"name": "Church_1", "children": [{"name": "Body", "children": [)" + seats + "]}]}");
        resources.Write("Model/World1_Scenes/Church_2",
                        R"({"name": "Church_2", "children": [{"name": "Roof"}, )" + seats + "]}");
        resources.Write("Model/World1_Scenes/Church_3", R"({"name": "Church_3"})");
        // The church's level by its building id, 12. The tests raise it themselves before an
        // upgrade, since the pianist depends on it.
        BuildingLevelData::idLevelDict[12] = 1;
    }
    // Runs before the base class destructor; the dictionary is shared, and a level left in it
    // would reach other tests.
    ~ChurchLevels() { BuildingLevelData::idLevelDict.clear(); }

    // The live seat of slot k as "<parent of its seat root>/<seat>", with "+" when it shows.
    std::string SeatOf(int k) {
        // Skips seats that are gone or about to be destroyed, because the list may still hold
        // those of the previous level model. The result is empty when no live seat is left.
        for (const auto& seat : Slot(k).GetComponent<SeatShowWithLevel>()->seatsList)
            if (seat && !seat->IsDestroying())
                return seat->transform().parent()->parent()->gameObject().name() + "/" +
                       seat->name() + (seat->activeSelf() ? "+" : "-");
        return "";
    }
};

TEST(Church, PewsOpenOnTheirSlotsAndTakeTheSeatsOfEachLevelModel) {
    ChurchLevels s;
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(s.Slot(k).activeSelf()) << "slot " << k << " starts hidden";

    // Opens slots 0 and 1 before any level model is in place; the model loaded next has to respect
    // what is already open.
    s.church->SetChurchSeat(2, 10);
    EXPECT_TRUE(s.Slot(1).activeSelf());
    EXPECT_FALSE(s.Slot(2).activeSelf());
    s.church->UpgradeScene(1, true);
    s.engine.StepFrame(ChurchScene::kFrame);
    EXPECT_EQ(s.SeatOf(0), "Body/S0+");
    EXPECT_EQ(s.SeatOf(1), "Body/S1+");
    EXPECT_EQ(s.SeatOf(2), "Body/S2-") << "a closed slot's seat hides";
    EXPECT_FALSE(s.pianistFigure.activeSelf()) << "church level 1 has no pianist";

    Vector3 tip;
    // Two of three slots are open, so the tip points at the seat of slot 2, even though that seat
    // is hidden.
    ASSERT_TRUE(s.church->GetNextUpgradeTipPostion(tip));
    ExpectNear(tip, s.church->scenes[0]->transform().Find("Church_1/Body/Seat/S2")->position(),
               "the next slot's seat");

    // Set before the upgrade, which decides by this level whether the pianist shows.
    BuildingLevelData::idLevelDict[12] = 2;
    s.church->UpgradeScene(2, true);
    s.engine.StepFrame(ChurchScene::kFrame);
    EXPECT_EQ(s.SeatOf(0), "Church_2/S0+");
    EXPECT_EQ(s.SeatOf(2), "Church_2/S2-");
    EXPECT_TRUE(s.pianistFigure.activeSelf()) << "the pianist shows from church level 2";

    // Asks for five pews with three slots: the pews stop at 3 while curSeatCount keeps the 5 asked
    // for. The new charge applies to the pew opened now, so pew 0 stays at 10 and pew 2 gets 20.
    s.church->SetChurchSeat(5, 20);
    EXPECT_EQ(s.church->seatActors.size(), 3u) << "no more pews than slots";
    EXPECT_EQ(s.church->curSeatCount, 5);
    EXPECT_EQ(s.SeatOf(2), "Church_2/S2+") << "the opened slot shows its seat";
    EXPECT_EQ(s.church->seatActors[0].charge, 10) << "earlier pews keep their charge";
    EXPECT_EQ(s.church->seatActors[2].charge, 20);
    EXPECT_EQ(s.church->GetChurchCharge(), 20);
    EXPECT_FALSE(s.church->GetNextUpgradeTipPostion(tip)) << "every slot is open";

    // Clears the console, so that the message found below must come from this upgrade. The level 3
    // model has no seats, which is what the church reports.
    engine::Logger::ClearConsole();
    s.church->UpgradeScene(3, true);
    EXPECT_TRUE(engine::Logger::ConsoleContains("教堂位置为空"));
}

}  // namespace
