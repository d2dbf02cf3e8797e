/*
 * Runs the morgue in a small loaded world and follows bodies from the doorway queue through makeup
 * and the wait for bearers to the hand-off to a disposal venue. MorgueScene builds that world and
 * resets the shared static state around it, and MorgueWithAreas adds the areas among which a
 * leader chooses. A test queues bodies, calls Tick() to let them into rooms, and steps frames with
 * RunUntil() until a state is reached or a time limit passes. The rest checks the opening of
 * rooms, the payment and the camera views. Speeds and bonuses live in statics, so a test changes
 * them after its scene is built and the scene's destructor puts them back.
 */
#include "venues/arrival/morgue.hpp"
#include "game/process_state.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "app/start_up.hpp"
#include "app/venues/arrival/camera_view_probe.hpp"
#include "app/venues/arrival/scene_json.hpp"
#include "app/wallet_fixture.hpp"
#include "data/data_center.hpp"
#include "engine/builtin_components.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/logic_interfaces.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/choose_bury.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/salute_stand.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

using engine::Vector3;

// The morgue as scene content, with `slots` dressing-room slots (unit data ids 13011, ...) along
// x, each with its doctor and the doctor's two paths, every in-, out- and base path, the waiting
// spot and the upgrade points; beside it the staff lounge, a church, a cemetery, the farewell
// rooms and a port, and a spawner that ticks the actors. Outside the newbie guide.
struct MorgueScene : WalletScene {
    // Game time advances in steps of this length, so measured durations are multiples of it and
    // the tests allow two frames (0.04 s) of slack.
    static constexpr float kFrame = 0.02f;
    // The in-path, the doctors' first path and the spot where bodies arrive all refer to this
    // point, so moving it moves them together.
    static inline const Vector3 kDoor{0, 0, 6};
    // Both the morgue's out-path 3 and the church's first out-path end here, so the coffin and the
    // family come to the same place.
    static inline const Vector3 kGathering{5, 0, 8};
    static inline const Vector3 kProcessionStart{5, 0, 12};
    // Out-path 1 of the morgue repeats these numbers as a literal for its first point; change both
    // together, or the bearers' paths no longer end where that path begins.
    static inline const Vector3 kPickup{10, 0, 4};

    // These initialisers run in the order of declaration and before the constructor's body.
    // MakeLounge() therefore cannot rely on the start-up in that body and does its own.
    Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
    StaffLounge& lounge = MakeLounge();
    Church& church = engine::GameObject::Create("Church").AddComponent<Church>();
    Cemetery& cemetery = engine::GameObject::Create("Cemetery").AddComponent<Cemetery>();
    Memorial& memorial = engine::GameObject::Create("Memorial").AddComponent<Memorial>();
    Port& port = engine::GameObject::Create("Port").AddComponent<Port>();
    Morgue* morgue = nullptr;

    // A lounge of one room with two closed sofas; its four out-paths end at the pick-up point
    // (the start of out-path 1), its way home leads off to the east.
    static StaffLounge& MakeLounge() {
        // The scene text below names its components by type, so the types have to be registered
        // before it is loaded.
        engine::RegisterEngineComponents();
        StartUpGame();
        std::string seats, outPaths;
        // Seat i stands at x = 14.5 + 0.5 i and path i starts at x = 10.5 + 0.5 i: for i = 3 that
        // is 16 and 12. Both sofas get the same seat text, so their seats share names and
        // positions.
        for (int i = 0; i < 4; ++i) {
            seats += std::string(i ? "," : "") + R"({"name": "Seat_)" + std::to_string(i) +
                     R"(", "position": )" + Point({14.5f + 0.5f * i, 0, 0}) + "}";
            outPaths += std::string(i ? "," : "") +
                        Path("Path_" + std::to_string(i), {{10.5f + 0.5f * i, 0, 2}, kPickup});
        }
        const std::string scene = R"({"objects": [{"name": "StaffLounge", "components": [
            {"type": "StaffLounge",
             "actorPath": ["StaffLounge/Path/Path_0", "StaffLounge/Path/Path_1"],
             "buildIds": [{"build": "StaffLounge/Rooms/Room_1", "unitId": 1501}],
             "blackMenOutPath": ["StaffLounge/BlackMenOutPath/Path_0",
                                 "StaffLounge/BlackMenOutPath/Path_1",
                                 "StaffLounge/BlackMenOutPath/Path_2",
                                 "StaffLounge/BlackMenOutPath/Path_3"],
             "coffins": ["StaffLounge/Coffins/Coffin_1"],
             "surplusBlackMenPrent": "StaffLounge/SurplusBlackMen",
             "coffinAnimator": "StaffLounge/CoffinLift", "masks": "StaffLounge/Masks"}],
            "children": [
              {"name": "Rooms", "children": [{"name": "Room_1", "children": [
                {"name": "Sofa_0", "children": [)" +
                                  seats + R"(]},
                {"name": "Sofa_1", "children": [)" +
                                  seats + R"(]}]}]},
              {"name": "Masks", "children": [{"name": "Mask_0"}, {"name": "Mask_1"}]},
              {"name": "BlackMenOutPath", "children": [)" +
                                  outPaths + R"(]},
              {"name": "Path", "children": [)" +
                                  Path("Path_0", {{20, 0, 4}}) + "," +
                                  Path("Path_1", {{20, 0, 6}}) + R"(]},
              {"name": "Coffins", "children": [{"name": "Coffin_1", "active": false}]},
              {"name": "SurplusBlackMen", "position": )" +
                                  Point({20, 0, -4}) + R"(},
              {"name": "CoffinLift", "position": )" +
                                  Point({10, 0, 2}) + R"(,
               "components": [{"type": "Animator", "controller": "Animators/CoffinLift"}],
               "children": [{"name": "Coffin", "children": [{"name": "90_coffin_2"}]}]}]}]})";
        EXPECT_TRUE(engine::LoadSceneContent(scene, "lounge scene"));
        return *engine::FindObjectOfType<StaffLounge>();
    }
    // One more rested team: the lounge opens its next sofa, whose team is ready at once.
    void GrantTeam() { lounge.AddLoungeSeat(); }

    // Puts the shared settings at plain values, loads the morgue from text, joins it to the lounge
    // and the other venues, and steps one frame. What the components need when they start has to
    // be in place before that frame.
    explicit MorgueScene(int slots) {
        StartUpGame();
        game.context().newbieGuide = false;
        // Emptied before the morgue is loaded, so that Tick() runs what this scene hooks up and
        // nothing left from an earlier one.
        ProcessState::Current().perSecondUpdataAction = nullptr;
        // With the speed factors at 1, a time set in a test is the time in seconds that it
        // measures.
        SpeedManager::ActorSpeed = 1;
        SpeedManager::serviceSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        DirecotEffectData::Init({});
        DressingRoomSeat::waitTime = 1;
        // A fresh table for each scene; a test that needs values in it, such as the VIP ratio,
        // fills them in after the scene is built.
        DataCenter::Instance().gd = std::make_unique<GameData>();

        std::string rooms, builds, points;
        // The three texts must agree on the id of slot k. For k = 1 the slot is Room_1 at x = 4,
        // its unit is 13012 and its upgrade point is Point_1.
        for (int k = 0; k < slots; ++k) {
            const std::string name = "Room_" + std::to_string(k);
            // Scene references are written as paths from the root, so this prefix has to match the
            // names of the nested objects below. The doctor of slot 0 refers to
            // Morgue/Rooms/Room_0/DoctorPaths/Path_0/P0.
            const std::string at = "Morgue/Rooms/" + name + "/DoctorPaths/";
            const float x = 4.0f * static_cast<float>(k);
            // The order of the children counts: the test of the slots reads the locked look as
            // child 0 and the opened look as child 1.
            rooms += std::string(k ? "," : "") + R"({"name": ")" + name + R"(", "position": )" +
                     Point({x, 0, 0}) + R"(, "children": [
                {"name": "Locked", "children": [{"name": "UnlockFx"}]},
                {"name": "Opened"},
                {"name": "Doctor", "position": {"x": 0, "y": 0, "z": 1}, "components": [
                    {"type": "NPC", "npcType": 2, "runSpeed": 5, "path": [
                        {"pathList": [")" +
                     at + R"(Path_0/P0", ")" + at + R"(Path_0/P1"]},
                        {"pathList": [")" +
                     at + R"(Path_1/P0"]}]}]},
                {"name": "DoctorPaths", "children": [)" +
                     Path("Path_0", {{x, 0, 3}, kDoor}) + "," + Path("Path_1", {{x, 0, 2}}) +
                     R"(]},
                {"name": "Bar"}]})";
            builds += std::string(k ? "," : "") + R"({"build": "Morgue/Rooms/)" + name +
                      R"(", "unitId": )" + std::to_string(13011 + k) + "}";
            points += std::string(k ? "," : "") + R"({"build": "Morgue/UpgradePoints/Point_)" +
                      std::to_string(k) + R"(", "unitId": )" + std::to_string(13011 + k) + "}";
        }
        // The list above holds references to the upgrade points; this text makes the objects
        // themselves, 3 above their slots. That height shows up in the camera targets, 20 + 3 =
        // 23.
        std::string upgradePoints;
        for (int k = 0; k < slots; ++k)
            upgradePoints += std::string(k ? "," : "") + R"({"name": "Point_)" + std::to_string(k) +
                             R"(", "position": )" + Point({4.0f * static_cast<float>(k), 3, 0}) +
                             "}";
        // The order of the out-paths carries meaning, since they are listed by position: 1 starts
        // at the pick-up point, 3 ends at the gathering place and 4 ends where the procession
        // starts.
        const std::string scene =
            R"({"objects": [{"name": "Morgue", "components": [{"type": "Morgue",
                "builds": [)" +
            builds + R"(],
                "actorInPath": ["Morgue/In_0"],
                "actorOutPath": ["Morgue/Out_0", "Morgue/Out_1", "Morgue/Out_2", "Morgue/Out_3",
                                 "Morgue/Out_4"],
                "actorPath": ["Morgue/Base_0", "Morgue/Base_1"],
                "blackHouse": "Morgue/BlackHouse",
                "upgradePointList": [)" +
            points + R"(],
                "camerOffsetPoint": "Morgue/CameraPoint"}],
              "children": [{"name": "Rooms", "children": [)" +
            rooms + R"(]}, {"name": "UpgradePoints", "children": [)" + upgradePoints + "]}," +
            Path("In_0", {kDoor}) + "," + Path("Out_0", {{10, 0, 12}}) + "," +
            Path("Out_1", {{10, 0, 4}, {5, 0, 4}}) + "," + Path("Out_2", {{-20, 0, 6}}) + "," +
            Path("Out_3", {kGathering}) + "," + Path("Out_4", {kProcessionStart}) + "," +
            Path("Base_0", {{0, 0, 14}}) + "," + Path("Base_1", {{5, 0, 16}}) + R"(,
                {"name": "BlackHouse", "position": {"x": 20, "y": 0, "z": -5}},
                {"name": "CameraPoint", "position": {"x": 1, "y": 0, "z": -12}}]}]})";
        EXPECT_TRUE(engine::LoadSceneContent(scene, "morgue scene"));
        morgue = engine::FindObjectOfType<Morgue>();
        // The lounge comes from a different scene text, so the link is set by hand, ahead of the
        // first frame.
        morgue->staffLounge = &lounge;
        engine::GameObject* lifter = engine::InstantiatePrefab("Prefabs/Actors/CoffinLifter");
        EXPECT_TRUE(lifter);
        // The expectation above reports a missing prefab but lets the constructor run on, hence
        // the test for null. The bearer is switched off so that it does not act in the scene
        // itself.
        if (lifter) lifter->SetActive(false);
        factory.coffinLifter = lifter;
        // Started with 0, the lounge has no rested team to send. The tests of waiting for bearers
        // rest on this and call GrantTeam() at the moment they want one.
        lounge.InitStaffLounge(0);
        lounge.SetBlackMenWalkSpeed(2);
        // The memorial and the church are bare components without scene text, so their paths are
        // made in code.
        memorial.actorPath = {&Waypoints("MemorialLine", {{5, 0, 18}})};
        church.actorOutPath = {&Waypoints("ChurchOut_0", {kGathering}),
                               &Waypoints("ChurchOut_1", {{9, 0, 13}})};
        engine.StepFrame(kFrame);  // everything starts
    }
    // The statics outlive the scene. Without this, bonuses, speeds or a hooked action that refers
    // to destroyed objects would carry over into the next test.
    ~MorgueScene() {
        DirecotEffectData::directorEffect.clear();
        DataCenter::Instance().gd.reset();
        DressingRoomSeat::waitTime = 0;
        ProcessState::Current().perSecondUpdataAction = nullptr;
        SpeedManager::serviceSpeed = 1;
        SpeedManager::ActorSpeed = 1;
    }

    // Makes a path as the venues take it: a parent object whose children, in the given order, are
    // the points. The parent is left at its default place.
    static engine::Transform& Waypoints(const char* name, const std::vector<Vector3>& points) {
        engine::GameObject& path = engine::GameObject::Create(name);
        for (const Vector3& p : points)
            engine::GameObject::Create("P", &path.transform()).transform().set_position(p);
        return path.transform();
    }

    // Opens slots from the first on, since the ids count up from 13011; count may not exceed the
    // slots the scene was built with. All the rooms get level 1 and the same charge.
    void OpenRooms(int count, int charge = 10) {
        for (int k = 0; k < count; ++k) {
            SeatActor sa;
            sa.unitId = 13011 + k;
            sa.level = 1;
            sa.charge = charge;
            morgue->AddMorgueRoom(sa, true);
        }
    }

    // A body at the door in its hearse, with its coffin, bearer slots and model (raw and made-up
    // looks), and its family's leader.
    Actor& MakeBody(float weight, bool vip = false, AcotrDemand demand = AcotrDemand::Burial) {
        engine::GameObject& leaderObject = engine::GameObject::Create("Leader");
        leaderObject.transform().set_position({0, 0, 20});
        Actor& leader = leaderObject.AddComponent<Actor>();
        // The flag marks the family's leader alone. The place in the queue follows the separate
        // flag given to MorgueDoorwayQueue(), so a test that wants a full VIP passes it to both.
        leader.actorType = vip ? ActorType::VipVisitor : ActorType::Visitor;
        leader.actorDemand = demand;
        engine::GameObject& object = engine::GameObject::Create("Body");
        // One unit outside the door, at (0, 0, 7).
        object.transform().set_position(kDoor + Vector3{0, 0, 1});
        engine::GameObject& coffin = engine::GameObject::Create("Coffin", &object.transform());
        coffin.SetActive(false);
        engine::GameObject::Create("90_coffin_2", &coffin.transform());
        engine::GameObject& slots = engine::GameObject::Create("LifterSlots", &object.transform());
        for (int i = 0; i < 4; ++i)
            engine::GameObject::Create("Slot", &slots.transform());
        // MadeUp() reads child 1 of this figure, so the raw look has to be created before the
        // made-up one, which starts switched off.
        engine::GameObject& figure = engine::GameObject::Create("Figure", &object.transform());
        engine::GameObject::Create("Raw", &figure.transform());
        engine::GameObject::Create("MadeUp", &figure.transform()).SetActive(false);
        figure.SetActive(false);
        engine::GameObject& hearse = engine::GameObject::Create("Hearse", &object.transform());
        Actor& body = object.AddComponent<Actor>();
        body.meetWeight = weight;
        body.actorModel.coffin = &coffin.transform();
        body.actorModel.characterModel = &figure.transform();
        body.actorModel.car = &hearse.transform();
        // The link goes both ways because the venues differ in whom they take: the memorial and
        // the port list the body, the cemetery its leader.
        body.relatedPerson = &leader;
        leader.relatedPerson = &body;
        return body;
    }

    // Plays one second's update by hand, which is when a body can move from the queue into a room.
    // Something must have hooked the action since the constructor emptied it.
    void Tick() { ProcessState::Current().perSecondUpdataAction(); }
    // Steps frames until `done` holds; the game time it took, or a negative value after `limit`.
    float RunUntil(const std::function<bool()>& done, float limit = 120) {
        // The condition is tested before a frame is stepped, so one that already holds gives 0 and
        // moves nothing. Tests tell success from a timeout by the sign, and pass a condition that
        // never holds to let the given time go by.
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return t;
            engine.StepFrame(kFrame);
        }
        return -1;
    }
    int BusyRooms() const {
        // Counts opened rooms that hold a body. A room stays busy after the makeup too, until the
        // bearers have put the body in its coffin.
        int busy = 0;
        for (const DressingRoomSeat& room : morgue->dressingRooms)
            busy += room.actor ? 1 : 0;
        return busy;
    }
    bool InRoom(const Actor& body) const {
        for (const DressingRoomSeat& room : morgue->dressingRooms)
            if (room.actor == &body) return true;
        return false;
    }
    bool MadeUp(const Actor& body) const {
        // Relies on the order in which MakeBody() creates the looks: child 0 is raw, child 1 is
        // made up.
        return body.actorModel.characterModel->GetChild(1)->gameObject().activeSelf();
    }
};

// Adds bodies one at a time and compares the whole queue after each, so a wrong insertion shows at
// the step that caused it.
TEST(Morgue, TheDoorwayQueuePutsVipBodiesAtTheHeadAndOthersByWeight) {
    MorgueScene s(1);
    // An ordinary body goes in front of the first heavier one, counted from the head. X at 4
    // passes A at 3 and stops before B at 5. VIPs in the queue are compared by weight as well: E
    // at 6 meets D at 8 first and so lands ahead of both VIPs, while F at 20 meets none heavier
    // and goes last.
    const struct {
        const char* name;
        float weight;
        bool vip;
        const char* order;  // the queue after the body joined
    } steps[] = {
        {"A", 3, false, "A"},        {"B", 5, false, "AB"},   {"X", 4, false, "AXB"},
        {"C", 9, true, "CAXB"},      {"D", 8, true, "DCAXB"}, {"E", 6, false, "EDCAXB"},
        {"F", 20, false, "EDCAXBF"},
    };
    // The bodies all share one object name, so they are told apart by address and mapped to the
    // letters of the table.
    std::vector<std::pair<const Actor*, char>> names;
    for (const auto& step : steps) {
        Actor& body = s.MakeBody(step.weight);
        names.emplace_back(&body, step.name[0]);
        EXPECT_TRUE(s.morgue->MorgueDoorwayQueue(body, step.vip));
        std::string order;
        for (const auto& queued : s.morgue->doorwayQueue)
            for (const auto& [who, name] : names)
                if (queued.get() == who) order += name;
        EXPECT_EQ(order, step.order) << "after " << step.name;
    }
}

TEST(Morgue, RoomSlotsOpenOnceAndOnlyForTheirUnit) {
    MorgueScene s(2);
    Morgue& m = *s.morgue;
    // The build of the first entry is the slot object Room_0; its child 0 is the locked look and
    // its child 1 the opened one.
    engine::Transform& slot = *m.builds[0].build;
    EXPECT_TRUE(slot.GetChild(0)->gameObject().activeSelf()) << "locked look at start";
    EXPECT_FALSE(slot.GetChild(1)->gameObject().activeSelf());

    SeatActor sa;
    sa.unitId = 13011;
    sa.level = 1;
    sa.charge = 10;
    m.AddMorgueRoom(sa, false);
    // The repeated opening carries a different charge, so that the 10 checked below proves the
    // first room was kept and not overwritten.
    sa.charge = 99;
    m.AddMorgueRoom(sa, false);
    ASSERT_EQ(m.dressingRooms.size(), 1u) << "opening 13011 twice keeps one room";
    EXPECT_EQ(m.ownBuilds.size(), 1u);
    EXPECT_EQ(m.dressingRooms[0].charge, 10);
    EXPECT_FALSE(slot.GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(slot.GetChild(1)->gameObject().activeSelf());
    EXPECT_EQ(m.dressingRooms[0].npcList.size(), 1u) << "the slot's doctor serves the room";
    EXPECT_EQ(m.capacityMax, 1);

    // With two slots the known ids are 13011 and 13012, so 13019 matches neither.
    sa.unitId = 13019;
    m.AddMorgueRoom(sa, false);
    EXPECT_EQ(m.dressingRooms.size(), 1u) << "no slot for the id";
    // The same unknown id now goes to the upgrade, with values that would show at once if they
    // reached the room of 13011.
    sa.level = 4;
    sa.charge = 40;
    m.MorgueRoomUpgrade(sa);
    EXPECT_EQ(m.dressingRooms[0].charge, 10) << "no room to upgrade";

    sa.unitId = 13011;
    m.MorgueRoomUpgrade(sa);
    EXPECT_EQ(m.dressingRooms[0].level, 4);
    // No bonus is set in this scene, so the charge asked for is the room's bare 40.
    EXPECT_EQ(m.GetMorgueCharge(), 40);
    sa.unitId = 13012;
    m.AddMorgueRoom(sa, true);
    // By now both slots are open, so this call meets the limit. The line checked below says that
    // the number of dressing rooms is already at its maximum.
    m.AddMorgueRoom(sa, true);
    EXPECT_EQ(m.dressingRooms.size(), 2u) << "every slot opened; more is refused";
    EXPECT_TRUE(engine::Logger::ConsoleContains("化妆室数量已经最大"));
}

// Three bodies for two rooms: the third can enter after a room is freed, which takes a bearer team
// and not just the end of the makeup.
TEST(Morgue, OneBodyEntersARoomPerTickAndARoomIsFreedWhenTheBodyIsInItsCoffin) {
    MorgueScene s(2);
    s.OpenRooms(2);
    Actor& first = s.MakeBody(1);
    Actor& second = s.MakeBody(2);
    Actor& third = s.MakeBody(3);
    for (Actor* body : {&first, &second, &third})
        s.morgue->MorgueDoorwayQueue(*body, false);

    // The third tick finds no free room, so the counts stop at two: min(3, 2) = 2 busy and 3 - 2 =
    // 1 still queued.
    for (int tick = 1; tick <= 3; ++tick) {
        s.Tick();
        EXPECT_EQ(s.BusyRooms(), std::min(tick, 2)) << "tick " << tick;
        EXPECT_EQ(s.morgue->doorwayQueue.size(), static_cast<std::size_t>(3 - std::min(tick, 2)));
        EXPECT_EQ(s.morgue->capacityUse, std::min(tick, 2));
    }
    EXPECT_TRUE(s.InRoom(first) && s.InRoom(second));

    ASSERT_GE(s.RunUntil([&] { return s.MadeUp(first) && s.MadeUp(second); }), 0);
    // The condition never holds, so this just lets 3 seconds pass; the result is of no interest.
    s.RunUntil([] { return false; }, 3);
    EXPECT_EQ(s.BusyRooms(), 2) << "made up, waiting for bearers: the rooms stay busy";
    EXPECT_EQ(s.morgue->findMen.size(), 2u);
    // A tick with both rooms busy has to leave the third body outside.
    s.Tick();
    EXPECT_FALSE(s.InRoom(third));

    // One team serves one body. The first leaves and the second stays in its room, as checked
    // further down.
    s.GrantTeam();
    ASSERT_GE(s.RunUntil([&] { return !s.InRoom(first); }), 0);
    EXPECT_TRUE(first.actorModel.HasLifters());
    // Asserted and not just expected, because back() on an empty path is undefined.
    ASSERT_FALSE(first.pathNode.empty());
    EXPECT_EQ(first.pathNode.back(), MorgueScene::kGathering) << "the coffin leaves the doctors";
    EXPECT_EQ(first.actorModel.characterModel->parent(), &first.transform())
        << "the body lies in its coffin";
    EXPECT_TRUE(s.InRoom(second));
    s.Tick();
    EXPECT_TRUE(s.InRoom(third)) << "the freed room takes the next body";
}

// Both bodies are made up while no team is rested, so they line up in findMen. Its head asks for a
// team at intervals, and the next body's turn comes when the head has been served.
TEST(Morgue, WithoutARestedTeamTheHeadAsksEveryOneAndAHalfSecondsAndTheNextWaits) {
    MorgueScene s(2);
    s.OpenRooms(2);
    Actor& first = s.MakeBody(1);
    Actor& second = s.MakeBody(2);
    s.morgue->MorgueDoorwayQueue(first, false);
    s.morgue->MorgueDoorwayQueue(second, false);
    // Two ticks, because one tick lets in one body.
    s.Tick();
    s.Tick();
    ASSERT_GE(s.RunUntil([&] { return s.morgue->findMen.size() == 2; }), 0);
    ASSERT_EQ(s.morgue->findMen.front(), &first);
    // Ten seconds cover several rounds of asking, so an entry that left the list without a team
    // would be noticed.
    s.RunUntil([] { return false; }, 10);
    ASSERT_EQ(s.morgue->findMen.size(), 2u) << "no team: both keep waiting";

    s.GrantTeam();
    const float granted = s.RunUntil([&] { return s.morgue->findMen.size() == 1; });
    ASSERT_GE(granted, 0);
    // The team is granted at an unknown point between two requests, so the wait can be anything up
    // to one full interval; with two frames of slack the bound is 1.54 s.
    EXPECT_LE(granted, 1.5f + 2 * MorgueScene::kFrame) << "the head asks every 1.5 s";
    EXPECT_EQ(s.morgue->findMen.front(), &second) << "the head was granted first";
    // RunUntil() stops in the very frame the list shrinks, and the flag is still up then. That is
    // why one more frame is stepped before it is expected to be down.
    EXPECT_TRUE(s.morgue->findmening) << "until the frame after the granted body left";
    s.engine.StepFrame(MorgueScene::kFrame);
    EXPECT_FALSE(s.morgue->findmening);
    EXPECT_EQ(first.relatedPerson->actorState, ActorState::Walk) << "the family leaves the church";
    EXPECT_FALSE(second.actorModel.HasLifters());

    s.RunUntil([] { return false; }, 5);
    EXPECT_EQ(s.morgue->findMen.size(), 1u) << "the next body has no team yet";
    s.GrantTeam();
    // The limit of 2.5 s leaves room for one interval of 1.5 s; a result of 0 or more means the
    // second body got its team within it.
    EXPECT_GE(s.RunUntil([&] { return s.morgue->findMen.empty(); }, 2.5f), 0);
}

// The expected time is the makeup time over the service speed, 10 / 2 = 5 s in the second case. In
// the guide it is 5 s whatever time is set.
TEST(Morgue, TheMakeupTakesItsTimeOverTheServiceSpeedAndFiveSecondsInTheGuide) {
    const struct {
        const char* label;
        float makeupTime, serviceSpeed;
        bool guide;
        float expected;
    } cases[] = {
        {"10 s at speed 1", 10, 1, false, 10},
        {"10 s at speed 2", 10, 2, false, 5},
        {"the guide shortens any time", 20, 1, true, 5},
    };
    for (const auto& c : cases) {
        MorgueScene s(1);
        s.OpenRooms(1);
        // Whatever its name suggests, the value passed here is the makeup time in seconds, as the
        // durations measured below show.
        s.morgue->MorgueRoomUpdataCharge(c.makeupTime);
        // Speed and guide are set after the scene is built, because its constructor resets both.
        SpeedManager::serviceSpeed = c.serviceSpeed;
        s.game.context().newbieGuide = c.guide;
        Actor& body = s.MakeBody(1);
        s.morgue->MorgueDoorwayQueue(body, false);
        s.Tick();
        engine::Transform& bar = *s.morgue->dressingRooms[0].bar;
        // The bar appears when the makeup begins. Timing from this moment keeps the body's and the
        // doctor's walks out of the measurement.
        ASSERT_GE(s.RunUntil([&] { return bar.gameObject().activeSelf(); }), 0) << c.label;
        const float took = s.RunUntil([&] { return s.MadeUp(body); });
        EXPECT_NEAR(took, c.expected, 2 * MorgueScene::kFrame) << c.label;
        EXPECT_FALSE(bar.gameObject().activeSelf()) << c.label;
    }
}

// The bonuses add up before they are applied: 100 × (1 + 0.1 + 0.2 + 0) = 130. Multiplying them
// one after another would give 132, so the figure tells the two apart. The VIP ratio then makes
// 130 × 3 = 390.
TEST(Morgue, TheMakeupPaysTheChargeWithItsBonusesTimesTheVipRatio) {
    const struct {
        const char* label;
        bool vip;
        int paid;
        const char* channel;
    } cases[] = {
        {"ordinary", false, 130, "morgue"},
        {"VIP with ratio 3", true, 390, "vip_morgue"},
    };
    for (const auto& c : cases) {
        MorgueScene s(1);
        DataCenter::Instance().gd->Adsratiomsg.multipleVIPmoney = {3};
        DirecotEffectData::directorEffect[DirecotEffectData::morgueIncome] = 0.1f;
        DirecotEffectData::directorEffect[DirecotEffectData::MorgueAllIncome] = 0.2f;
        DirecotEffectData::directorEffect[DirecotEffectData::allModuleIncome] = 0;
        s.OpenRooms(1, 100);
        EXPECT_EQ(s.morgue->GetMorgueCharge(), 130);
        Actor& body = s.MakeBody(1, c.vip);
        s.morgue->MorgueDoorwayQueue(body, c.vip);
        s.Tick();
        // Read after the body has entered and before it is made up, so the difference is the
        // payment for the makeup.
        const int before = s.game.wallet().money();
        ASSERT_GE(s.RunUntil([&] { return s.MadeUp(body); }), 0) << c.label;
        EXPECT_EQ(s.game.wallet().money() - before, c.paid) << c.label;
        // Asserted before back() is used on the list below. The payment's event has to be the last
        // one sent.
        ASSERT_FALSE(GameGAEvent::SentEvents().empty());
        EXPECT_EQ(GameGAEvent::SentEvents().back().itemId, c.channel) << c.label;
    }
}

// The disposal choice decides by the areas open in the world's registry: each case opens one area
// with room (Burial opens none), so that an asked leader takes that area's disposal.
struct MorgueWithAreas : MorgueScene {
    GameSceneManager& registry = GameSceneManager::Instance();
    Crematorium& crematorium =
        engine::GameObject::Create("Crematorium").AddComponent<Crematorium>();
    SaluteStand& stand = engine::GameObject::Create("SaluteStand").AddComponent<SaluteStand>();
    SubsidiaryCemetery& second =
        engine::GameObject::Create("SubsidiaryCemetery").AddComponent<SubsidiaryCemetery>();

    // Builds the plain scene with one slot, then opens the area for the given disposal by
    // registering its venue and setting its unlock preference.
    explicit MorgueWithAreas(AcotrDemand open) : MorgueScene(1) {
        engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
        auto vipRow = std::make_shared<CemeteryList>();  // one free VIP grave
        // Seats, used and unlock run in parallel, one entry for each grave, so the three are
        // extended together. The row is added for all cases, since the test below reads the first
        // VIP row whichever venue it expects.
        vipRow->seats.emplace_back(engine::GameObject::Create("VipGrave").transform());
        vipRow->used.push_back(false);
        vipRow->unlock.push_back(true);
        cemetery.vipCemeteryLists.push_back(vipRow);
        switch (open) {
            case AcotrDemand::Cremation: {
                registry.crematorium = &crematorium;
                prefs.SetInt(PrefKeys::CrematoriumUnlock(game.context().worldId), 1);
                MemorialRoom busy;  // open and taken, so no coffin walks in
                busy.unlock = true;
                // A memorial room in use keeps the coffin on the memorial's waiting list, where
                // the test can find it.
                busy.use = true;
                memorial.memorialRooms.push_back(busy);
                break;
            }
            case AcotrDemand::Port:
                registry.port = &port;
                registry.saluteStand = &stand;
                prefs.SetInt(PrefKeys::PortUnlock, 1);
                stand.portSeats.emplace_back().id = 25011;
                break;
            case AcotrDemand::SubsidiaryBurial:
                registry.subsidiaryCemetery = &second;
                prefs.SetInt(PrefKeys::SubsidiaryCemeteryUnlock, 1);
                second.cemeteryLists.push_back(std::make_shared<CemeteryList>());
                break;
            default:
                break;
        }
    }
};

// Takes one body through makeup, bearers and procession for each disposal, and checks that exactly
// the expected venue receives it and that leader, bearers and waiting lists agree on the disposal.
TEST(Morgue, TheProcessionHandsTheCoffinOnByTheLeadersDisposal) {
    // SecondCemetery: the cemetery takes the leader and looks for the second cemetery's line,
    // which this scene lacks (it says so once).
    enum class Venue { Memorial, Port, VipGraves, Cemetery, SecondCemetery };
    // The preset differs from the result wherever a choice should be made: the ordinary burial
    // starts as Port and has to end as Burial. The VIP case opens the port and still ends in
    // burial, because that leader is not asked. The unknown value 7 is given to a VIP as well, so
    // that it survives up to the hand-off.
    const struct {
        const char* label;
        AcotrDemand open;    // the area open for the choice
        AcotrDemand preset;  // the leader's disposal before the choice
        bool vip;            // a VIP leader is not asked
        Venue venue;
        AcotrDemand demand;            // the leader's disposal after the hand-off
        bool listed;                   // the leader joined a waiting list at the hand-off
        const char* logged = nullptr;  // a line the hand-off writes
    } cases[] = {
        {"cremation", AcotrDemand::Cremation, AcotrDemand::Burial, false, Venue::Memorial,
         AcotrDemand::Cremation, true},
        {"sea burial", AcotrDemand::Port, AcotrDemand::Burial, false, Venue::Port,
         AcotrDemand::Port, true},
        {"VIP burial", AcotrDemand::Port, AcotrDemand::Burial, true, Venue::VipGraves,
         AcotrDemand::Burial, false},
        {"ordinary burial", AcotrDemand::Burial, AcotrDemand::Port, false, Venue::Cemetery,
         AcotrDemand::Burial, true},
        {"second cemetery", AcotrDemand::SubsidiaryBurial, AcotrDemand::Burial, false,
         Venue::SecondCemetery, AcotrDemand::SubsidiaryBurial, false, "墓地缺失路径"},
        {"unknown falls back to burial", AcotrDemand::Port, static_cast<AcotrDemand>(7), true,
         Venue::VipGraves, AcotrDemand::Burial, false, "the unknown disposal 7"},
    };
    for (const auto& c : cases) {
        // The hand-off to the second cemetery shows in the log alone: no line of an earlier
        // case or test may stand for it.
        engine::Logger::ClearConsole();
        MorgueWithAreas s(c.open);
        s.OpenRooms(1);
        s.GrantTeam();
        Actor& body = s.MakeBody(1, c.vip, c.preset);
        Actor& leader = *body.relatedPerson;
        s.morgue->MorgueDoorwayQueue(body, c.vip);
        s.Tick();
        // Each venue shows the arrival in its own place: the memorial and the port list the body,
        // the cemetery's list and VIP row hold the leader, and the second cemetery leaves nothing
        // but a logged line about a missing path.
        const auto handed = [&] {
            switch (c.venue) {
                case Venue::Memorial:
                    return !s.memorial.memorialActorList.empty() &&
                           s.memorial.memorialActorList[0] == &body;
                case Venue::Port:
                    return !s.port.actors.empty() && s.port.actors[0] == &body;
                case Venue::VipGraves:
                    return s.cemetery.vipCemeteryLists[0]->actor == &leader;
                case Venue::Cemetery:
                    return !s.cemetery.actors.empty() && s.cemetery.actors[0] == &leader;
                case Venue::SecondCemetery:
                    return engine::Logger::ConsoleContains("墓地缺失路径: " +
                                                           leader.gameObject().name());
            }
            return false;
        };
        ASSERT_GE(s.RunUntil(handed), 0) << c.label;
        // One more second after the hand-off gives a second, unwanted one time to show in the sum
        // below.
        s.RunUntil([] { return false; }, 1);
        // Adds up the places where an arrival is recorded, counting the single VIP grave as 1 when
        // used. The sum is 1, or 0 for the second cemetery, whose missing path keeps the leader
        // off these lists.
        EXPECT_EQ(s.memorial.memorialActorList.size() + s.port.actors.size() +
                      (s.cemetery.vipCemeteryLists[0]->used[0] ? 1u : 0u) +
                      s.cemetery.actors.size(),
                  c.venue == Venue::SecondCemetery ? 0u : 1u)
            << "one hand-off: " << c.label;
        EXPECT_EQ(s.BusyRooms(), 0) << c.label;
        EXPECT_EQ(leader.actorDemand, c.demand) << c.label;
        // Looks at all four lists, so a leader entered under the wrong disposal, or under two,
        // fails the check.
        for (const AcotrDemand list : {AcotrDemand::Burial, AcotrDemand::SubsidiaryBurial,
                                       AcotrDemand::Cremation, AcotrDemand::Port})
            EXPECT_EQ(ChooseBury::Instance().BuryListCount(list),
                      c.listed && list == c.demand ? 1 : 0)
                << c.label;
        // The bearers have to carry the same disposal as the leader, also where the choice or the
        // fallback changed it on the way.
        for (const auto& bearer : *body.actorModel.lifters)
            EXPECT_EQ(bearer->actorDemand, leader.actorDemand) << c.label;
        if (c.logged) {
            EXPECT_TRUE(engine::Logger::ConsoleContains(c.logged)) << c.label;
        }
    }
}

// Checks target, size and the events sent by the finishing call for a table of unit keys, data ids
// and worlds, then the return to the last view and an id without a slot.
TEST(Morgue, CameraViewsFollowTheTableOfKeysAndWorlds) {
    // Slot k stands at (4k, 0, 0), its upgrade point 3 above; the camera point at (1, 0, -12).
    const struct {
        int world;
        bool guide;
        int unitKey, dataid;
        Vector3 target;
        float size;
        // Most targets are a point plus an offset. Key 1302 uses the camera point: (1, 0, -12) +
        // (-18, 20, 18) = (-17, 20, 6), and world 3 shifts it by 10 in x. Key 1301 with 13012 uses
        // the upgrade point of slot 1: (4, 3, 0) + (-18, 20, 18) = (-14, 23, 18). Key 13 in world
        // 1 starts from the last slot, at x = 8.
        std::vector<std::string> sent;
    } cases[] = {
        {1, true, 1301, 13012, {-18, 20, 18}, 13, {}},
        {1, false, 13, 0, {8 - 22.0f, 20, 15.22f}, 30, {}},
        {1, false, 13, 1, {8 - 22.0f, 20, 15.22f}, 30, {"look 1,-12", "select 13,13"}},
        {2, false, 13, 0, {53.9f, 20, -1.4f}, 30, {}},
        {3, false, 13, 0, {18, 20, 11}, 30, {}},
        {1, false, 1302, 1, {-17, 20, 6}, 25, {"look 1,-12", "select 13,13021"}},
        {3, false, 1302, 1, {-7, 20, 6}, 30, {"look 11,-12", "select 13,13021"}},
        {1, false, 1301, 13012, {4 - 18.0f, 23, 18}, 13, {}},
        {3, false, 1302, 13021, {-7, 20, 6}, 30, {}},
    };
    for (const auto& c : cases) {
        MorgueScene s(3);
        s.game.context().worldId = c.world;
        s.game.context().newbieGuide = c.guide;
        EventProbe probe;
        probe.Listen();
        s.engine.StepFrame(MorgueScene::kFrame);
        Vector3 target;
        float size = 0;
        CallBack<> finish;
        const std::string label = std::to_string(c.world) + " " + std::to_string(c.unitKey) + " " +
                                  std::to_string(c.dataid);
        ASSERT_TRUE(s.morgue->TryGetCameraPosition(c.unitKey, c.dataid, target, size, finish))
            << label;
        // Compared by distance with a small tolerance, since the targets are sums of floats.
        EXPECT_NEAR((target - c.target).Magnitude(), 0, 1e-4) << label;
        EXPECT_EQ(size, c.size) << label;
        // A view may come without a finishing call; the list of events expected for it is then
        // empty.
        if (finish) finish();
        EXPECT_EQ(probe.seen, c.sent) << label;
    }

    MorgueScene s(3);
    Vector3 target;
    float size = 0;
    CallBack<> finish;
    ASSERT_TRUE(s.morgue->TryGetCameraPosition(1301, 13013, target, size, finish));
    const Vector3 last = target;
    // The data id -1 asks for the view shown before: the target stays that of 13013, and the size
    // comes back as 20.
    ASSERT_TRUE(s.morgue->TryGetCameraPosition(13, -1, target, size, finish));
    EXPECT_EQ(target, last) << "back to the last view";
    EXPECT_EQ(size, 20);
    // Three slots end at 13013, so 13099 has no point. The call answers false and logs that it can
    // find nothing for this id.
    EXPECT_FALSE(s.morgue->TryGetCameraPosition(1301, 13099, target, size, finish));
    EXPECT_TRUE(engine::Logger::ConsoleContains("无法根据ID 13099"));
}

// The next room to open and the room at the highest level are the building model's answers.
TEST(Morgue, CameraViewsOfTheNextAndTheHighestRoomAskTheBuildingModel) {
    struct Rooms : BuildingBase {
        bool TryGetBuildingUnlockDataIdByUnitId(int, int& dataID) override {
            dataID = 13012;
            return true;
        }
        bool TryGetBuildingMaxLevelDataIdByUnitId(int, int& dataID) override {
            dataID = 13011;
            return true;
        }
    };
    MorgueScene s(3);
    EventProbe probe;
    probe.Listen();
    Vector3 target;
    float size = 0;
    CallBack<> finish;
    // Without a building model there is nobody to name the next room, so the view is refused; this
    // has to run before the model is set below.
    EXPECT_FALSE(s.morgue->TryGetCameraPosition(1301, CameraView::NextUnlock, target, size, finish))
        << "no morgue model";
    s.game.m_upgradeCtrl->embalmingBuilding = std::make_unique<Rooms>();

    ASSERT_TRUE(s.morgue->TryGetCameraPosition(1301, CameraView::NextUnlock, target, size, finish));
    // The model names 13012, so the view starts from the upgrade point of slot 1: (4, 3, 0) +
    // (-15, 20, 15) = (-11, 23, 15).
    EXPECT_EQ(target, (Vector3{4 - 15.0f, 23, 15}));
    EXPECT_EQ(size, 15);
    finish();
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"look 4,0", "select 13,13012"}));

    // Events and finishing call of the first view are dropped, so what is seen next belongs to the
    // second view.
    probe.seen.clear();
    finish = {};
    ASSERT_TRUE(s.morgue->TryGetCameraPosition(1301, CameraView::MaxLevel, target, size, finish));
    // Now 13011 is named, whose upgrade point is (0, 3, 0), giving (-15, 23, 15).
    EXPECT_EQ(target, (Vector3{-15, 23, 15}));
    finish();
    // In this view the look does not go out with the finishing call but some frames later, so
    // frames are stepped and it is expected after the selection, the reverse of the order above.
    for (int frame = 0; frame < 3; ++frame)
        s.engine.StepFrame(MorgueScene::kFrame);
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"select 13,13011", "look 0,0"}))
        << "the look is queued";
    probe.StopListening();
}

}  // namespace
