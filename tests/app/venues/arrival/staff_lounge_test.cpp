/*
 * Builds a small staff lounge scene from JSON text and checks the lounge's public behaviour in it:
 * seating, resting, sending teams out and home, the coffin lift, fees, camera views, speeds and
 * level models. String helpers nest objects into one scene text, and the fixture loads it and
 * steps one frame so that the lounge has started before a test body runs. Tests then either call
 * the lounge's step methods directly, where exact counts matter, or advance frames of 0.02 s,
 * where walking and timers matter. Several game values are statics, so the fixture sets them on
 * entry and clears the tables and the absence time on exit.
 */
#include "venues/arrival/staff_lounge.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "app/start_up.hpp"
#include "app/wallet_fixture.hpp"
#include "buildings/seat_show_with_level.hpp"
#include "buildings/time_text.hpp"
#include "data/data_center.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "engine/temp_resources.hpp"
#include "engine/ui/text.hpp"
#include "framework/pref_keys.hpp"
#include "game/offline_revenue.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "ui/capacity_text.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/arrival/factory.hpp"

namespace {

using engine::Vector3;

std::string Point(const Vector3& p) {
    return R"({"x": )" + std::to_string(p.x) + R"(, "y": )" + std::to_string(p.y) + R"(, "z": )" +
           std::to_string(p.z) + "}";
}

// Nests one scene object. `children` and `components` are pasted as they stand into JSON arrays,
// so each must be empty or a comma-separated run of complete objects; empty gives []. The name is
// not escaped, so it must hold no quotes or backslashes.
std::string Object(const std::string& name, const Vector3& at, const std::string& children = "",
                   const std::string& components = "") {
    return R"({"name": ")" + name + R"(", "position": )" + Point(at) + R"(, "components": [)" +
           components + R"(], "children": [)" + children + "]}";
}

// Waypoints are full objects from Object(), in walking order, under a holder at zero, so the
// points read the same relative to the holder as to its parent.
std::string Path(const std::string& name, const std::vector<Vector3>& points) {
    std::string children;
    for (std::size_t i = 0; i < points.size(); ++i)
        children += std::string(i ? "," : "") + Object("P" + std::to_string(i), points[i]);
    return Object(name, {}, children);
}

// Calls `item` with 0 to count - 1 and puts a comma before all but the first result, since a JSON
// array takes no trailing comma. A count of 0 gives an empty string, which Object() accepts.
std::string Joined(int count, const std::function<std::string(int)>& item) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string(i ? "," : "") + item(i);
    return out;
}

// A lounge at the origin facing +z with three rooms of two sofas of four seats, its lock masks,
// four out-paths to the pick-up point, two paths home, the standing point, the coffin lift and
// three empty level holders; the game controller, a spawner with the pallbearer template and the
// world-space canvas are in the scene.
struct LoungeScene : WalletScene {
    // Seconds per step: 50 frames make one second, so the 60 frames used below for a one-second
    // tick leave 0.2 s to spare.
    static constexpr float kFrame = 0.02f;
    static constexpr int kRooms = 3;
    // Out-path i ends 0.5 * i to the right of this point, so the four men of a team finish side by
    // side at x = 0, 0.5, 1 and 1.5.
    static inline const Vector3 kPickup{0, 0, -12};
    static inline const Vector3 kStandingPoint{10, 0, 0};
    // Both paths home end here, whichever side they start from.
    static inline const Vector3 kHomeDoor{0, 0, -4};

    // These two member initialisers run before the constructor body, so both components exist by
    // the time StartUpGame() is called and the lounge is loaded.
    Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
    SceneCanvas& canvas = engine::GameObject::Create("SceneCanvas").AddComponent<SceneCanvas>();
    StaffLounge* lounge = nullptr;

    LoungeScene() {
        // The values set below are shared by the whole process. Fixing them here keeps a test's
        // speeds, bonuses and absence time independent of the tests that ran before it.
        StartUpGame();
        game.context().newbieGuide = false;
        SpeedManager::ActorSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        DirecotEffectData::Init({});
        OfflineRevenue::lastQuitTime = 0;
        // The template is kept inactive so that it does not act as a man in the scene itself. A
        // constructor cannot use the ASSERT macros, which return from the function, so a failed
        // load is reported by EXPECT and the null check guards the next call.
        engine::GameObject* lifter = engine::InstantiatePrefab("Prefabs/Actors/CoffinLifter");
        EXPECT_TRUE(lifter);
        if (lifter) lifter->SetActive(false);
        factory.coffinLifter = lifter;

        // Three levels of nesting give 24 seats. Taken as offsets from the parent, they add up:
        // the first seat of Room_1's Sofa_0 is at x = -6 - 1.5 - 0.75 = -8.25 and its last at
        // -6.75, so no two seats share a place and a man on the wrong seat shows up in a position
        // check.
        const std::string rooms = Joined(kRooms, [](int r) {
            const std::string sofas = Joined(2, [](int s) {
                const std::string seats = Joined(4, [](int i) {
                    return Object("Seat_" + std::to_string(i), {-0.75f + 0.5f * i, 0, 0});
                });
                return Object("Sofa_" + std::to_string(s), {-1.5f + 3.0f * s, 0, 0}, seats,
                              R"({"type": "SeatShowWithLevel"})");
            });
            return Object("Room_" + std::to_string(r + 1), {-6.0f + 6.0f * r, 0, 0}, sofas);
        });
        // Empty level holders: UpgradeScene loads each level's model into its holder.
        const std::string levels =
            Joined(3, [](int l) { return Object("Level" + std::to_string(l + 1), {}); });
        // One mask for each sofa, in sofa order: the tests expect child k of this holder to be
        // visible exactly while sofa k is closed.
        const std::string masks =
            Joined(2 * kRooms, [](int k) { return Object("Mask_" + std::to_string(k), {}); });
        // One path for each man of a team. Path 3, for example, runs from (1.5, 0, -6) to (1.5, 0,
        // -12).
        const std::string outPaths = Joined(4, [](int i) {
            return Path("Path_" + std::to_string(i),
                        {{0.5f * i, 0, -6}, kPickup + Vector3{0.5f * i, 0, 0}});
        });
        // The number in the name is the lounge level, counted from 1; the lift test finds the
        // model of Coffin_2 when the level is 2.
        const std::string coffins = Joined(3, [](int l) {
            return R"({"name": "Coffin_)" + std::to_string(l + 1) + R"(", "active": false})";
        });
        // The component refers to other objects by their path from the scene root, so each path
        // here must match the names and nesting assembled in `children` below. Renaming an object
        // in one place only leaves a reference that finds nothing.
        const std::string component =
            R"({"type": "StaffLounge",
                "scenes": ["StaffLounge/Level1", "StaffLounge/Level2", "StaffLounge/Level3"],
                "scenesName": ["StaffLounge_1", "StaffLounge_2", "StaffLounge_3"],
                "actorPath": ["StaffLounge/Path/Path_0", "StaffLounge/Path/Path_1"],
                "buildIds": [)" +
            Joined(kRooms,
                   [](int r) {
                       // Room names count from 1 while the index counts from 0. The unit id 1501
                       // is the one the camera test asks for.
                       return R"({"build": "StaffLounge/Rooms/Room_)" + std::to_string(r + 1) +
                              R"(", "unitId": 1501})";
                   }) +
            R"(], "blackMenOutPath": [)" +
            Joined(4,
                   [](int i) {
                       return "\"StaffLounge/BlackMenOutPath/Path_" + std::to_string(i) + "\"";
                   }) +
            R"(], "coffins": ["StaffLounge/Coffins/Coffin_1", "StaffLounge/Coffins/Coffin_2",
                              "StaffLounge/Coffins/Coffin_3"],
                "surplusBlackMenPrent": "StaffLounge/SurplusBlackMen",
                "coffinAnimator": "StaffLounge/CoffinLift", "masks": "StaffLounge/Masks",
                "cameraOffsetPoint": "StaffLounge/CameraPoint"})";
        // The holders sit directly under the lounge, as the paths above expect. The lift has its
        // own Animator and the platform Coffin/90_coffin_2 below it, which the lift test looks up
        // to follow the coffin's height.
        const std::string children =
            levels + "," + Object("Rooms", {}, rooms) + "," + Object("Masks", {}, masks) + "," +
            Object("BlackMenOutPath", {}, outPaths) + "," +
            Object("Path", {},
                   Path("Path_0", {{8, 0, -8}, kHomeDoor}) + "," +
                       Path("Path_1", {{-8, 0, -8}, kHomeDoor})) +
            "," + Object("Coffins", {}, coffins) + "," + Object("SurplusBlackMen", kStandingPoint) +
            "," +
            Object("CoffinLift", {0, 0, 8}, Object("Coffin", {}, Object("90_coffin_2", {0, 2, 0})),
                   R"({"type": "Animator", "controller": "Animators/CoffinLift"})") +
            "," + Object("CameraPoint", {1, 0, 1});
        const std::string scene =
            R"({"objects": [)" + Object("StaffLounge", {}, children, component) + "]}";
        // The pointer can be looked up only once the scene content has been loaded, and the frame
        // after it must come before a test uses the lounge.
        EXPECT_TRUE(engine::LoadSceneContent(scene, "lounge scene"));
        lounge = engine::FindObjectOfType<StaffLounge>();
        EXPECT_TRUE(lounge);
        engine.StepFrame(kFrame);  // the lounge starts
    }
    // The fee and speed tests put bonuses into the static effect table; without this clearing they
    // would raise the numbers of the next scene, including the next pass of a loop inside one
    // test.
    ~LoungeScene() {
        DirecotEffectData::directorEffect.clear();
        DataCenter::Instance().gd.reset();
        OfflineRevenue::lastQuitTime = 0;
    }

    // k counts from 0 to 5 across the rooms. The result is dereferenced unchecked, so it must name
    // an existing sofa.
    LoungeSeat& Sofa(int k) { return *lounge->Sofa(k); }
    // Advances n * 0.02 s of game time, so Frames(60) is 1.2 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.StepFrame(kFrame);
    }
    // Steps frames until every man of the team has stood still for ten frames, so that the
    // arrival callbacks that send him on have run.
    void WalkUntilStill(const ActorModel::Lifters& team, int limit = 3000) {
        // One moving man sets the count of still frames back to 0, so a short stop between two
        // walks does not end the wait. Empty places in the team count as still. Reaching the
        // limit, 3000 frames or 60 s by default, returns without a failure, and the expectations
        // that follow have to catch it.
        for (int frame = 0, still = 0; frame < limit && still < 10; ++frame) {
            engine.StepFrame(kFrame);
            bool moving = false;
            for (const auto& man : team)
                moving = moving || (man && !man->PathZero());
            still = moving ? 0 : still + 1;
        }
    }
    // A body away from the lounge, so that the teams walking past do not stop at it.
    static Actor& MakeCorpse(Vector3 at = {30, 0, -30}) {
        // The body is placed before it is activated. Its first child becomes the coffin that the
        // lift moves and that the lift test searches for the level's model. The engine keeps the
        // object; the caller only gets a reference.
        engine::GameObject* made = engine::InstantiatePrefab("Prefabs/Actors/Corpse");
        made->transform().set_position(at);
        made->SetActive(true);
        Actor& corpse = *made->GetComponent<Actor>();
        corpse.actorModel.coffin = made->transform().GetChild(0);
        return corpse;
    }
};

// Checks each axis on its own to within 0.001, so one failure still reports the other axes, with
// `what` naming the case.
void ExpectNear(const Vector3& got, const Vector3& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3) << what;
}

// Both conditions are needed: closed sofas have teams too, so the state alone could count a team
// that is hidden and cannot be sent.
int ReadySofas(StaffLounge& lounge) {
    int ready = 0;
    for (int k = 0; k < lounge.SofaCount(); ++k)
        if (lounge.Sofa(k)->unlock && lounge.Sofa(k)->blackMenState == BlackMenState::Rested)
            ++ready;
    return ready;
}

}  // namespace

TEST(StaffLounge, InitOpensTheFirstSofasAndLinesUpTheTeamsBeyondThem) {
    // Up to six rooms open sofas and the rest become standing teams: 5 gives 5 open and none
    // standing, while 9 gives 6 open and 3 standing.
    const struct { int roomCount, open, standing; } cases[] = {{5, 5, 0}, {7, 6, 1}, {9, 6, 3}};
    for (const auto& c : cases) {
        LoungeScene s;
        s.lounge->InitStaffLounge(c.roomCount);
        const std::string label = "InitStaffLounge(" + std::to_string(c.roomCount) + ")";
        EXPECT_EQ(s.lounge->unlockRoom, c.open) << label;
        EXPECT_EQ(ReadySofas(*s.lounge), c.open) << label;
        ASSERT_EQ(s.lounge->blackMenNotSeat.size(), static_cast<std::size_t>(c.standing)) << label;
        EXPECT_EQ(s.lounge->blackMenNewCreate.size(), static_cast<std::size_t>(c.standing));
        // A sofa gets its team even while closed, so the total is six plus the standing teams: 6
        // for a room count of 5, and 9 for 9.
        EXPECT_EQ(s.lounge->blackMen.size(), static_cast<std::size_t>(6 + c.standing)) << label;
        for (int k = 0; k < 6; ++k) {
            LoungeSeat& sofa = s.Sofa(k);
            const bool open = k < c.open;
            EXPECT_EQ(sofa.unlock, open) << label << " sofa " << k;
            // The parent of a seat is the sofa object, which is hidden while closed; its mask
            // shows the opposite.
            EXPECT_EQ(sofa.seat[0]->parent()->gameObject().activeSelf(), open) << label << k;
            EXPECT_EQ(s.lounge->masks->GetChild(k)->gameObject().activeSelf(), !open) << label;
            ASSERT_TRUE(sofa.blackMen);
            ASSERT_EQ(sofa.blackMen->size(), 4u);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ((*sofa.blackMen)[i]->transform().parent(), sofa.seat[i].get());
            ASSERT_TRUE(sofa.timeText) << label;
            EXPECT_FALSE(sofa.timeText->activeSelf());
        }
        // Team j stands 4j + 1 to 4j + 4 steps along the standing point's forward axis.
        for (int j = 0; j < c.standing; ++j) {
            // For the second team, j = 1, the men stand at z = 5 to 8, directly behind the first
            // team's 1 to 4.
            const auto& team = *s.lounge->blackMenNotSeat[static_cast<std::size_t>(j)];
            ASSERT_EQ(team.size(), 4u);
            for (int p = 0; p < 4; ++p)
                ExpectNear(team[p]->transform().position(),
                           LoungeScene::kStandingPoint +
                               Vector3{0, 0.1f, static_cast<float>(4 * j + p + 1)},
                           label + " standing team " + std::to_string(j));
        }
    }
}

TEST(StaffLounge, AnAddedSeatOpensTheNextSofaReadyAtOnceOrLinesUpAnotherTeam) {
    LoungeScene s;
    s.lounge->InitStaffLounge(5);
    // Sofa 5 already has a team from the initialisation, so opening it makes that team available
    // without a rest.
    s.lounge->AddLoungeSeat();
    EXPECT_EQ(s.lounge->unlockRoom, 6);
    EXPECT_TRUE(s.Sofa(5).unlock);
    EXPECT_TRUE(s.Sofa(5).seat[0]->parent()->gameObject().activeSelf());
    EXPECT_EQ(ReadySofas(*s.lounge), 6);
    EXPECT_TRUE(s.lounge->blackMenNotSeat.empty());

    s.lounge->AddLoungeSeat();  // every sofa is open: the next team stands in line
    EXPECT_EQ(s.lounge->unlockRoom, 6);
    ASSERT_EQ(s.lounge->blackMenNotSeat.size(), 1u);
    ExpectNear((*s.lounge->blackMenNotSeat[0])[3]->transform().position(),
               LoungeScene::kStandingPoint + Vector3{0, 0.1f, 4}, "the fourth man");
}

TEST(StaffLounge, TheFirstRestStepRestoresSavedRestOnlyAfterAShortAbsence) {
    // The saved rest is 5 s of 30. After 10 s away the first step gives 5 + 10 + 1 = 16, the last
    // second being the step itself, and the board shows 30 - 16 = 14. An absence of 40 s is longer
    // than the whole rest, so the team is simply ready and its rest time is 0.
    const struct {
        float away;
        bool restored;
    } cases[] = {{10, true}, {40, false}};
    for (const auto& c : cases) {
        LoungeScene s;
        s.lounge->InitStaffLounge(4);
        s.lounge->SetBlackMenIdleTime(30);
        WalletScene::Prefs().SetFloat(PrefKeys::BlackmenIdleTime(1, 0), 5);
        // Despite its name, this value is given the length of the absence in seconds.
        OfflineRevenue::lastQuitTime = c.away;
        const std::string stamp = PrefKeys::PlayerOfflineTime(1);

        s.lounge->BlackMenIdle();
        EXPECT_FALSE(WalletScene::Prefs().HasKey(stamp)) << "the first step writes no stamp";
        LoungeSeat& sofa = s.Sofa(0);
        if (c.restored) {
            EXPECT_EQ(sofa.blackMenState, BlackMenState::Idle);
            EXPECT_FLOAT_EQ(sofa.ildeTime, 16);
            ASSERT_TRUE(sofa.timeText->activeSelf());
            EXPECT_EQ(sofa.timeText->GetComponent<TimeText>()->text, "00:00:14");
            EXPECT_FLOAT_EQ(WalletScene::Prefs().GetFloat(PrefKeys::BlackmenIdleTime(1, 0)), 16);
            // Four sofas are open and only sofa 0 had saved rest, so the other three stay ready.
            EXPECT_EQ(ReadySofas(*s.lounge), 3);
        } else {
            EXPECT_EQ(ReadySofas(*s.lounge), 4) << "nothing restored, every team ready";
            EXPECT_FLOAT_EQ(sofa.ildeTime, 0);
        }
        s.lounge->BlackMenIdle();
        EXPECT_TRUE(WalletScene::Prefs().HasKey(stamp)) << "later steps keep the stamp fresh";
    }
}

TEST(StaffLounge, ARestOfThreeSecondsCountsDownTwoOneZeroAndEndsOnTheFourthStep) {
    LoungeScene s;
    s.lounge->InitStaffLounge(2);
    s.lounge->SetBlackMenIdleTime(3);
    // The first call handles the restoring of saved rest, so it has to be spent before the
    // countdown. No frames are stepped in this test, which leaves these direct calls as the only
    // steps and makes the count exact.
    s.lounge->BlackMenIdle();  // the first step, with nothing saved
    LoungeSeat& sofa = s.Sofa(1);
    sofa.blackMenState = BlackMenState::Idle;
    // Zero is still shown for one whole step with the team resting; only the step after it makes
    // the team ready and hides the board.
    for (const char* shown : {"00:00:02", "00:00:01", "00:00:00"}) {
        s.lounge->BlackMenIdle();
        ASSERT_EQ(sofa.blackMenState, BlackMenState::Idle) << shown;
        EXPECT_EQ(sofa.timeText->GetComponent<TimeText>()->text, shown);
    }
    s.lounge->BlackMenIdle();
    EXPECT_EQ(sofa.blackMenState, BlackMenState::Rested);
    EXPECT_FALSE(sofa.timeText->activeSelf());

    sofa.blackMenState = BlackMenState::Idle;  // paying the board ends the rest at once
    sofa.timeText->SetActive(true);
    sofa.timeText->GetComponent<TimeText>()->Complete();
    EXPECT_EQ(sofa.blackMenState, BlackMenState::Rested);
    EXPECT_FALSE(sofa.timeText->activeSelf());
}

TEST(StaffLounge, TheFirstReadyTeamRunsToThePickupAndIsAttachedToTheBody) {
    LoungeScene s;
    // The label has to be connected to the canvas before InitStaffLounge(), because the text is
    // expected to be filled in by that call. It reads busy sofas over open sofas.
    CapacityText& capacity = s.canvas.gameObject().AddComponent<CapacityText>();
    engine::Text& label = engine::GameObject::Create("Label").AddComponent<engine::Text>();
    capacity.staffText = &label;
    s.canvas.capacityText = &capacity;
    s.lounge->InitStaffLounge(2);
    EXPECT_EQ(label.text(), "00/02") << "no open sofa is busy";
    s.Sofa(0).blackMenState = BlackMenState::Idle;  // sofa 0 rests: sofa 1's team goes
    // The sofa lets go of its team when the team leaves, so the test takes its own handle first to
    // follow the men.
    const auto team = s.Sofa(1).blackMen;
    Actor& corpse = LoungeScene::MakeCorpse();

    ASSERT_TRUE(s.lounge->GetBlackMen(corpse));
    EXPECT_EQ(s.Sofa(1).blackMenState, BlackMenState::Null);
    EXPECT_FALSE(s.Sofa(1).blackMen);
    EXPECT_EQ(label.text(), "02/02") << "one sofa rests, one is away";
    for (int i = 0; i < 4; ++i) {
        const Actor& man = *(*team)[i];
        EXPECT_FLOAT_EQ(man.walkSpeed, 5);
        ASSERT_FALSE(man.PathZero());
        // Man i takes out-path i, so the last node of his path is that path's end and not one
        // shared point.
        ExpectNear(man.pathNode.back(), LoungeScene::kPickup + Vector3{0.5f * i, 0, 0},
                   "pallbearer " + std::to_string(i) + " ends on its out-path");
    }
    // Sofa 0 is resting and sofa 1 is away. The closed sofas have teams as well, but those must
    // not be sent, and a refused body is left without carriers.
    Actor& other = LoungeScene::MakeCorpse();
    EXPECT_FALSE(s.lounge->GetBlackMen(other)) << "no other team is ready";
    EXPECT_FALSE(other.actorModel.lifters);

    s.WalkUntilStill(*team);
    s.Frames(10);  // the 0.1 s before the team takes the coffin
    ASSERT_TRUE(corpse.actorModel.lifters);
    EXPECT_EQ(*corpse.actorModel.lifters, *team);
    // The separate list matters on the way home: the body's list is emptied there, and a shared
    // one would empty the team that the lounge queues again.
    EXPECT_NE(corpse.actorModel.lifters, team) << "the body holds its own list of the team";
}

TEST(StaffLounge, HomecomingTeamsTakeTheFreeSofaAndOnlyNeverSeatedTeamsAreReadyAtOnce) {
    LoungeScene s;
    s.lounge->InitStaffLounge(7);  // six sofas and one standing team
    // A rest of 100 s outlasts the walks below, so the returning team is still resting when its
    // state is checked.
    s.lounge->SetBlackMenIdleTime(100);
    // Both handles are taken before anything moves, since the queue drops the standing team and
    // sofa 0 drops the sent one.
    const auto standing = s.lounge->blackMenNotSeat.front();
    const auto sent = s.Sofa(0).blackMen;
    Actor& corpse = LoungeScene::MakeCorpse();
    ASSERT_TRUE(s.lounge->GetBlackMen(corpse));

    s.Frames(60);  // a one-second tick: the standing team takes sofa 0
    EXPECT_EQ(s.Sofa(0).blackMen, standing);
    EXPECT_EQ(s.Sofa(0).blackMenState, BlackMenState::GoSeat);
    EXPECT_TRUE(s.lounge->blackMenNotSeat.empty());
    s.WalkUntilStill(*standing);
    EXPECT_EQ(s.Sofa(0).blackMenState, BlackMenState::Rested) << "never sat: ready at once";
    // Membership in this list marks a team that has never sat. It is used up on the first seating,
    // and this is why the same men would have to rest after a later trip.
    EXPECT_TRUE(s.lounge->blackMenNewCreate.empty());
    for (int i = 0; i < 4; ++i) {
        const Actor& man = *(*standing)[i];
        EXPECT_EQ(man.transform().parent(), s.Sofa(0).seat[i].get());
        ExpectNear(man.transform().position(), s.Sofa(0).seat[i]->position(), "seated");
        EXPECT_FLOAT_EQ(man.meetWeight, -1);
    }

    // The sent team comes home from a burial: the body's list is emptied, the team queues.
    s.WalkUntilStill(*sent);
    s.Frames(10);
    ASSERT_TRUE(corpse.actorModel.HasLifters());
    // Keeps the list reachable after the body is destroyed, so that the test can see it was
    // emptied.
    auto carried = corpse.actorModel.lifters;
    s.lounge->BlackMenGoHomeFromCemetery(carried);
    engine::Destroy(&corpse.gameObject());  // buried: the team no longer touches the body
    s.Frames(2);
    EXPECT_TRUE(carried->empty());
    ASSERT_EQ(s.lounge->blackMenNotSeat.size(), 1u);
    // The men are compared, not the list pointers, as the queue may hold another list of the same
    // four.
    EXPECT_EQ(*s.lounge->blackMenNotSeat.front(), *sent);
    EXPECT_EQ((*sent)[0]->transform().parent(), &s.lounge->transform());
    ExpectNear((*sent)[0]->pathNode.back(), LoungeScene::kHomeDoor, "home by path 0");

    s.Frames(60);
    EXPECT_EQ(s.lounge->blackMenNotSeat.size(), 1u) << "no sofa is free: the team waits";
    Actor& next = LoungeScene::MakeCorpse({-30, 0, -30});
    // Sending out the team on sofa 0 frees the only place that the waiting team can take; the
    // other sofas still have their own teams.
    ASSERT_TRUE(s.lounge->GetBlackMen(next));  // sofa 0's new team goes out
    s.Frames(60);
    s.WalkUntilStill(*sent);
    EXPECT_EQ(*s.Sofa(0).blackMen, *sent);
    // This is the contrast with the standing team above, which took the same sofa and was ready at
    // once.
    EXPECT_EQ(s.Sofa(0).blackMenState, BlackMenState::Idle) << "a returning team rests first";
    ExpectNear((*sent)[2]->transform().position(), s.Sofa(0).seat[2]->position(), "seated");
}

TEST(StaffLounge, TheLiftRaisesOneCoffinAtATime) {
    LoungeScene s;
    s.lounge->InitStaffLounge(2);
    // Sets the level directly, without loading a level model, because here it only selects the
    // coffin.
    s.lounge->level = 2;
    Actor& first = LoungeScene::MakeCorpse();
    Actor& second = LoungeScene::MakeCorpse();
    s.lounge->CoffinRiseAnimation(first);
    s.lounge->CoffinRiseAnimation(second);
    s.Frames(2);
    EXPECT_EQ(first.actorState, ActorState::Wait);
    EXPECT_NE(second.actorState, ActorState::Wait) << "the second waits for the lift";
    EXPECT_TRUE(s.lounge->coffinUp);
    EXPECT_EQ(s.lounge->coffinAnimator->currentState(), "Reload");
    const engine::Transform* lift =
        s.lounge->coffinAnimator->transform().Find("Coffin/90_coffin_2");
    // The coffin hangs 1.25 below the platform, and the same offset is checked again halfway up.
    ExpectNear(first.actorModel.coffin->position(), lift->position() - Vector3{0, 1.25f, 0},
               "the coffin follows the lift");
    const engine::Transform* model = first.actorModel.coffin->Find("90_coffin_2")->GetChild(0);
    ASSERT_TRUE(model);
    // rfind with position 0 tests for a prefix, so a copy whose name carries a suffix still
    // matches.
    EXPECT_EQ(model->gameObject().name().rfind("Coffin_2", 0), 0u) << "the level's coffin";

    const float low = first.actorModel.coffin->position().y;
    s.Frames(25);
    ExpectNear(first.actorModel.coffin->position(), lift->position() - Vector3{0, 1.25f, 0},
               "the coffin still follows the lift");
    // The offset check alone would also pass if nothing moved, so the height is compared with the
    // start as well, after about half a second.
    EXPECT_GT(first.actorModel.coffin->position().y, low + 1) << "and rises with its platform";
    s.Frames(30);  // past the 1 s rise
    EXPECT_EQ(first.actorState, ActorState::Walk);
    EXPECT_NE(second.actorState, ActorState::Wait) << "the lift resets for another second";
    // The steps so far add up to 112 frames, or 2.24 s: one second of rise and one of reset for
    // the first body have passed, and the second is on the lift. The 110 frames after that cover
    // its own rise and reset, which leaves the lift free.
    s.Frames(55);
    EXPECT_EQ(second.actorState, ActorState::Wait);
    s.Frames(110);
    EXPECT_EQ(second.actorState, ActorState::Walk);
    EXPECT_FALSE(s.lounge->coffinUp);
    EXPECT_EQ(s.lounge->coffinAnimator->currentState(), "prepare");
}

TEST(StaffLounge, TheFeeAddsTheBonusesAndPaysOnTheLoungeChannelForVipsToo) {
    for (bool vip : {false, true}) {
        LoungeScene s;
        // A bonus of 0.5 is added to the base factor of 1, so the fee is 20 * 1.5 = 30, the same
        // for both values of `vip`.
        DirecotEffectData::directorEffect[DirecotEffectData::staffLoungeIncome] = 0.5f;
        s.lounge->charge = 20;
        Actor& corpse = LoungeScene::MakeCorpse();
        s.lounge->GainStaffLoungeCharge(corpse, vip);
        EXPECT_EQ(s.game.wallet().money(), 30) << "vip " << vip;
        ASSERT_FALSE(GameGAEvent::SentEvents().empty());
        EXPECT_EQ(GameGAEvent::SentEvents().back().itemId, "lounge") << "vip " << vip;
        EXPECT_EQ(s.lounge->GetStaffCharge(), 30);
    }
}

TEST(StaffLounge, CameraViewsAndTheHintFollowTheOpenSofas) {
    // The camera point plus a fixed offset, (-14.7, 20, 10.6). The world 1 rows are written
    // relative to it, so the first target is (-15.7, 20, 8.6); the rows for worlds 2 and 3 give
    // plain coordinates.
    const Vector3 base = Vector3{1, 0, 1} + Vector3{-15.7f, 20, 9.6f};
    const struct {
        int world, unlockRoom, dataid;
        Vector3 target;
        float size;
        // Whether a finish callback is handed back. Among these rows only dataid 1 does so.
        bool guide;
    } views[] = {
        {1, 4, 5, base + Vector3{-1, 0, -2}, 19, false}, {3, 12, 5, {16.5f, 20, -30.1f}, 34, false},
        {2, 9, 5, {64.5f, 20, 5.1f}, 25, false},  // at most 6 sofas count in world 2
        {1, 4, 0, base + Vector3{-4, 0, -8}, 37, false}, {2, 4, -1, {73.9f, 20, -3.1f}, 20, false},
        {1, 4, 1, base + Vector3{4, 0, -7}, 19, true},
    };
    for (const auto& c : views) {
        LoungeScene s;
        s.game.context().worldId = c.world;
        // The count is set by hand, without opening sofas, which lets rows use 9 or 12 although
        // the scene has six.
        s.lounge->unlockRoom = c.unlockRoom;
        Vector3 target;
        float size = 0;
        CallBack<> finish;
        const std::string label =
            "world " + std::to_string(c.world) + " dataid " + std::to_string(c.dataid);
        ASSERT_TRUE(s.lounge->TryGetCameraPosition(1501, c.dataid, target, size, finish));
        ExpectNear(target, c.target, label);
        EXPECT_FLOAT_EQ(size, c.size) << label;
        EXPECT_EQ(static_cast<bool>(finish), c.guide) << label;
    }

    // The hint sits at the first seat of the first closed sofa, whose index equals the number of
    // open ones: with 3 open it is sofa 3. In world 3 it moves by -1 in x with 4 open but not with
    // 3. With all six open there is no hint and the position is not checked.
    const struct {
        int world, unlockRoom;
        bool shown;
        int sofa;
        Vector3 shift;
    } hints[] = {{1, 3, true, 3, {}},
                 {3, 4, true, 4, {-1, 0, 0}},
                 {3, 3, true, 3, {}},
                 {1, 6, false, 0, {}}};
    for (const auto& c : hints) {
        LoungeScene s;
        s.game.context().worldId = c.world;
        s.lounge->InitStaffLounge(c.unlockRoom);
        Vector3 at;
        ASSERT_EQ(s.lounge->GetNextUpgradeTipPostion(at), c.shown) << c.unlockRoom;
        if (c.shown)
            ExpectNear(at, s.Sofa(c.sofa).seat[0]->position() + c.shift,
                       "hint at sofa " + std::to_string(c.sofa));
    }
}

TEST(StaffLounge, SpeedsCarryTheMoveBonusAndReachEveryPallbearer) {
    LoungeScene s;
    // Seven rooms add a standing team, so the loop at the end also covers men who have no sofa.
    s.lounge->InitStaffLounge(7);
    DirecotEffectData::directorEffect[DirecotEffectData::staffLoungeMoveSpeed] = 0.5f;
    s.lounge->SetBlackMenWalkSpeed(2);
    // The plain fields keep the values without the bonus, and the methods apply it: 2 * 1.5 = 3
    // and 5 * 1.5 = 7.5. The men receive the walking value with the bonus included.
    EXPECT_FLOAT_EQ(s.lounge->speed, 2);
    EXPECT_FLOAT_EQ(s.lounge->runSpeed, 5);
    EXPECT_FLOAT_EQ(s.lounge->Speed(), 3);
    EXPECT_FLOAT_EQ(s.lounge->RunSpeed(), 7.5f);
    for (const auto& team : s.lounge->blackMen)
        for (const auto& man : *team)
            EXPECT_FLOAT_EQ(man->walkSpeed, 3);
}

TEST(StaffLounge, EachSofaTakesItsSeatOfTheLevelModelAndTooFewSeatsAreLogged) {
    LoungeScene s;
    TempResources resources;
    // Makes a "Seat" holder with children S0 to S(count - 1); sofa k is expected to take child Sk.
    auto seats = [](int count) {
        return R"({"name": "Seat", "children": [)" +
               Joined(count, [](int k) { return R"({"name": "S)" + std::to_string(k) + "\"}"; }) +
               "]}";
    };
    // "Building" comes before "Seat" here but is absent from the second model, so the seats cannot
    // be found by a fixed child index.
    resources.Write(
        "Model/World1_Scenes/StaffLounge_1",
        R"({"name": "StaffLounge_1", "children": [{"name": "Building"}, )" + seats(6) + "]}");
    resources.Write("Model/World1_Scenes/StaffLounge_2",
                    R"({"name": "StaffLounge_2", "children": [)" + seats(3) + "]}");
    s.lounge->InitStaffLounge(4);
    // Describes the sofa's current seat as model/seat plus + when active or - when hidden. Seats
    // being destroyed are skipped, because those of the previous level can still be in the list.
    // The seat's grandparent is the model root, which tells the levels apart; an empty result
    // means no seat.
    auto seatOf = [&s](int k) {
        for (const auto& seat :
             s.Sofa(k).seat[0]->parent()->gameObject().GetComponent<SeatShowWithLevel>()->seatsList)
            if (seat && !seat->IsDestroying())
                return seat->transform().parent()->parent()->gameObject().name() + "/" +
                       seat->name() + (seat->activeSelf() ? "+" : "-");
        return std::string();
    };

    s.lounge->UpgradeScene(1, true);
    s.Frames(1);
    EXPECT_EQ(s.lounge->level, 1);
    EXPECT_EQ(seatOf(0), "StaffLounge_1/S0+");
    EXPECT_EQ(seatOf(3), "StaffLounge_1/S3+");
    EXPECT_EQ(seatOf(4), "StaffLounge_1/S4-") << "a closed sofa's seat hides";

    // Clears earlier output so that the message found below can only come from this upgrade, whose
    // model has three seats for four open sofas.
    engine::Logger::ClearConsole();
    s.lounge->UpgradeScene(2, true);
    s.Frames(1);
    EXPECT_TRUE(engine::Logger::ConsoleContains("黑衣人座位不够"));
    EXPECT_EQ(s.lounge->level, 2);
    EXPECT_EQ(seatOf(2), "StaffLounge_2/S2+");
    EXPECT_EQ(seatOf(3), "") << "no seat left for sofa 3";
}

TEST(StaffLounge, RestingMenDrawForABubbleAndSeatedMenForAGesture) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        LoungeScene s;
        s.lounge->InitStaffLounge(2);
        s.Sofa(0).blackMenState = BlackMenState::Idle;  // sofa 1 stays ready
        for (int k = 0; k < 6; ++k)
            for (const auto& man : *s.Sofa(k).blackMen)
                ASSERT_TRUE(man->animator->IsInState("Sit"));
        // The lounge's generator and `expected` start from the same seed after the setup, so draws
        // made while building the scene do not matter. No frames are stepped from here on, so the
        // call below is the only thing that draws.
        engine::Random::Current().Seed(seed);
        engine::Random expected(seed);

        s.lounge->BlackMenIdleEmoji();
        for (const auto& man : *s.Sofa(0).blackMen) {
            // A draw of 76 or more shows the bubble and 75 does not. The loop must visit the men
            // in the order in which the lounge draws for them. The pointer is tested first, as a
            // man who never showed a bubble has none.
            const bool shown = expected.Range(0, 100) >= 76;
            EXPECT_EQ(man->emoji && man->emoji->activeSelf(), shown) << "seed " << seed;
        }
        for (const auto& man : *s.Sofa(1).blackMen)
            EXPECT_FALSE(man->emoji) << "a ready team shows no bubble";
        // One gesture draw per man in "Sit" on every ready or resting sofa, the closed sofas'
        // hidden teams among them.
        for (int gesture = 0; gesture < 6 * 4; ++gesture)
            expected.Range(0, 100);
        // With 4 bubble draws and 24 gesture draws taken, both generators must give the same next
        // number; one draw too many or too few would put them out of step.
        EXPECT_EQ(engine::Random::Current().NextUInt64(), expected.NextUInt64()) << seed;
    }
}
