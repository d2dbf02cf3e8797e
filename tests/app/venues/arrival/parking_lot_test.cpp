/*
 * Drives a parking lot through a car's whole stay: which space and lane it gets, what the visitor
 * pays on coming back, how the car leaves and how many cars are remembered for the next run. Most
 * tests build a ParkingScene in code, put spaces in it, open them through AddParking, step the
 * engine and then read the lot, the wallet and the vault. A space has to be in the scene before it
 * can be opened, and a visitor has to hold a space before it can leave. Preferences, director
 * bonuses and recorded events outlive a scene, so the fixture resets them, except where a test
 * plays a restart. The camera test runs on the shipped world 1 instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "app/game_manager.hpp"
#include "app/venues/arrival/camera_view_probe.hpp"
#include "app/venues/shipped_world.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/seats/seat_actor.hpp"
#include "data/world_records.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/vault.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

// One step is 0.02 s, so a second of game time takes 50 frames.
constexpr float kFrame = 0.02f;
// Follows from the units and coefficients that the ParkingScene constructor sets; change them
// together.
constexpr int kTip = 5;

template <class T>
T& Make(const char* name) {
    return GameObject::Create(name).AddComponent<T>();
}

engine::Transform& Point(engine::Transform& parent, Vector3 at) {
    engine::Transform& point = GameObject::Create("Point", &parent).transform();
    point.set_position(at);
    return point;
}

// The children are created in list order, and that order is the direction of travel along the
// path.
engine::Transform& Path(const char* name, std::initializer_list<Vector3> points) {
    engine::Transform& path = GameObject::Create(name).transform();
    for (Vector3 at : points)
        Point(path, at);
    return path;
}

// A world scene with a parking lot facing +z whose spaces 1001n stand in a row at z = 10, each
// with its locked look as first child. Entry lanes end at z = 5 (lane 1 on the far side, x = 50),
// exit lanes run on to z = 30 and the final way out to z = 40. Spaces charge 10 and a tip is 5.
struct ParkingScene {
    // Members are constructed in the order they are declared, so the engine comes first: it exists
    // when the initializers below create their objects, and it is destroyed last.
    engine::Engine engine;
    GameManager& game = Make<GameManager>("GameManager");
    Factory& factory = Make<Factory>("Factory");
    GameSceneManager& registry = Make<GameSceneManager>("GameSceneManager");
    ParkingLot& lot = Make<ParkingLot>("ParkingLot");
    Vault& vault = Make<Vault>("Vault");

    // Passing false for freshSave keeps the preferences of an earlier scene, which is how a test
    // plays a restart. The components already exist when this body runs, but no frame has been
    // stepped yet, so the references are wired before anything updates.
    explicit ParkingScene(int world = 1, bool freshSave = true) {
        if (freshSave) engine::PreferenceStore::Current().DeleteAll();
        GameGAEvent::Clear();
        // These speeds are static and could carry over from another test. The waits in the tests,
        // such as the 5 s for parking, count on a factor of 1.
        SpeedManager::ActorSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        // With no director data there are no income bonuses, so a space that charges 10 pays
        // exactly 10.
        DirecotEffectData::Init({});
        game.context().worldId = world;
        game.gameSceneManager = &registry;
        registry.parkingLot = &lot;
        registry.reception = &Make<Reception>("Reception");
        registry.morgue = &Make<Morgue>("Morgue");
        registry.vault = &vault;
        // A tip of 5, (√16 × 1 + 1) × 1, into a box that does not fill.
        Vault::SetGratuityCoefficients(1, 1);
        UpgradeChargeTable::chargeRatio = 1;
        game.wallet().SetSumOfAllUnits(16);
        vault.gratuityMax = 1e6f;
        // A space's pathIndex, 0 or 1, picks its lane from these lists. The lanes lie 50 apart in
        // x, so the x of a car's first path node tells which one was chosen.
        lot.actorInPath = {&Path("In0", {{0, 0, 0}, {0, 0, 5}}),
                           &Path("In1", {{50, 0, 0}, {50, 0, 5}})};
        lot.actorOutPath = {&Path("Out0", {{0, 0, 20}, {0, 0, 30}}),
                            &Path("Out1", {{50, 0, 20}, {50, 0, 30}})};
        lot.FinalOutPath = &Path("FinalOut", {{0, 0, 40}});
    }
    // Clears the static state for the next test. The preferences stay as they are, because the
    // restart test reads them in a later scene.
    ~ParkingScene() {
        DirecotEffectData::directorEffect.clear();
        GameGAEvent::Clear();
    }

    // A space in the scene with id "1001" + number, the n-th of the row.
    void AddSpaceToScene(int number) {
        // Only places the space; it stays locked until Open is called for the same number. Number
        // 1 stands at x = 3 and number 22 at x = 66.
        engine::Transform& space = GameObject::Create("Space", &lot.transform()).transform();
        space.set_position({3.f * number, 0, 10});
        GameObject::Create("Locked", &space);
        lot.builds.push_back({&space, SpaceId(number)});
    }
    // The number is appended as digits, not added: 1 gives 10011 and 21 gives 100121.
    static int SpaceId(int number) { return std::stoi("1001" + std::to_string(number)); }

    // Goes through AddParking, so the lot itself decides whether the id can be opened. A refusal
    // shows only in parkingSeat, as nothing is returned here.
    void Open(int number, int charge = 10) {
        SeatActor record;
        record.unitId = SpaceId(number);
        record.level = 1;
        record.charge = charge;
        lot.AddParking(record, true);
    }
    // Opens numbers 1 to count in order. Since parkingSeat keeps the opening order, index i then
    // holds number i + 1.
    void OpenSpaces(int count) {
        for (int n = 1; n <= count; ++n)
            AddSpaceToScene(n);
        for (int n = 1; n <= count; ++n)
            Open(n);
    }

    Actor& MakeActor(Vector3 at) {
        GameObject& object = GameObject::Create("Customer");
        object.transform().set_position(at);
        object.AddComponent<engine::BoxCollider>().set_isTrigger(true);
        Actor& actor = object.AddComponent<Actor>();
        actor.meetWeight = -1;  // no giving way: the cars here start on one spot
        return actor;
    }
    // A visitor with its hearse's body, parked and standing at its car.
    Actor& ParkVisitor() {
        // Needs an open space that is still free; without one the expectation below fails, yet the
        // visitor is returned all the same.
        Actor& visitor = MakeActor({0, 0, 0});
        visitor.relatedPerson = &MakeActor({0, 0, -5});
        EXPECT_TRUE(lot.GetIntoParkingLot(visitor));
        // Long enough for the drive from the origin along the lane to the row at z = 10, so the
        // next visitor starts with this one already parked.
        Seconds(5);
        return visitor;
    }

    // Gives the index in parkingSeat, which is the opening order and not the space number, or -1
    // if the actor holds no space.
    int SpaceIndexOf(const Actor& actor) const {
        for (std::size_t i = 0; i < lot.parkingSeat.size(); ++i)
            if (lot.parkingSeat[i].actor.get() == &actor) return static_cast<int>(i);
        return -1;
    }

    // Adding up a float drifts a little, so the loop may run a step more or less than s / kFrame.
    // The waits therefore leave a margin instead of counting exact frames.
    void Seconds(float s) {
        for (float t = 0; t < s; t += kFrame)
            engine.StepFrame(kFrame);
    }
};

TEST(ParkingLotSpaces, CarsTakeTheFirstFreeSpaceInOpeningOrderAndTheLaneOfItsId) {
    ParkingScene s;
    for (int n : {1, 2, 21, 22})
        s.AddSpaceToScene(n);
    // Opened out of id and distance order; 100122 and up are reached by lane 1.
    for (int n : {2, 22, 1, 21})
        s.Open(n);
    // The rows follow the opening order 2, 22, 1, 21. Number 21 has id 100121, one below the
    // second lane's first id, so it still uses the lane at x = 0, while 22 uses the one at x = 50.
    const struct {
        int spaceNumber;
        float laneX;
    } expected[] = {{2, 0}, {22, 50}, {1, 0}, {21, 0}};
    for (const auto& e : expected) {
        Actor& car = s.MakeActor({0, 0, -10});
        ASSERT_TRUE(s.lot.GetIntoParkingLot(car));
        const int index = s.SpaceIndexOf(car);
        ASSERT_GE(index, 0);
        EXPECT_EQ(s.lot.parkingSeat[index].unitId, ParkingScene::SpaceId(e.spaceNumber));
        // No frame has been stepped since the car entered, so its path is still whole and begins
        // with the first point of the lane.
        ASSERT_FALSE(car.pathNode.empty());
        EXPECT_FLOAT_EQ(car.pathNode.front().x, e.laneX) << "space " << e.spaceNumber;
    }
    EXPECT_FALSE(s.lot.GetIntoParkingLot(s.MakeActor({0, 0, -10}))) << "every space is taken";
}

TEST(ParkingLotContent, AuthoredSpacesLanesAndBarriersResolve) {
    ParkingScene s;
    // The scene text names the component by its type, so the type has to be registered before the
    // content is loaded.
    ParkingLot::RegisterType();
    ASSERT_TRUE(engine::LoadSceneContent(R"({"objects": [
        {"name": "Lane", "children": [{"name": "P", "position": {"x": 7, "y": 0, "z": 0}}]},
        {"name": "Out", "children": [{"name": "P"}]},
        {"name": "Lot", "components": [{"type": "ParkingLot",
            "builds": [{"build": "Lot/Parking/S1", "unitId": 10011}],
            "actorInPath": ["Lane"], "actorOutPath": ["Out"], "FinalOutPath": "Out",
            "secondParkingSeatId": 10011, "carBarriers": ["Lot/Barrier"]}],
         "children": [{"name": "Parking", "children": [{"name": "S1"}]}, {"name": "Barrier"}]}
    ]})",
                                         "parking"));
    // The fixture's own lot is called "ParkingLot", so the name "Lot" finds the one that was just
    // loaded.
    ParkingLot& authored = *GameObject::Find("Lot")->GetComponent<ParkingLot>();
    ASSERT_EQ(authored.builds.size(), 1u);
    EXPECT_EQ(authored.builds[0].build->gameObject().name(), "S1");
    ASSERT_EQ(authored.carBarriers.size(), 1u);
    EXPECT_TRUE(authored.carBarriers[0]);
    EXPECT_TRUE(authored.FinalOutPath);
    SeatActor record;
    record.unitId = 10011;
    authored.AddParking(record, true);
    ASSERT_EQ(authored.parkingSeat.size(), 1u);
    // The space's id equals secondParkingSeatId, 10011, and the second lane starts with that id
    // itself, not with the one after it.
    EXPECT_EQ(authored.parkingSeat[0].pathIndex, 1) << "at the authored threshold";
}

TEST(ParkingLotSpaces, OpeningTwiceAnUnknownIdOrPastTheLastChangesNothing) {
    ParkingScene s;
    s.AddSpaceToScene(1);
    s.AddSpaceToScene(2);
    s.Open(1);
    s.Open(1);   // already open
    s.Open(77);  // not in the scene
    ASSERT_EQ(s.lot.parkingSeat.size(), 1u);
    s.Open(2);
    s.Open(3);  // every space of the scene is open
    EXPECT_EQ(s.lot.parkingSeat.size(), 2u);
    // An opened space is entered in both lists, so a refused opening must leave both of them
    // unchanged.
    EXPECT_EQ(s.lot.ownBuilds.size(), 2u);
}

TEST(ParkingLotBarriers, EachLevelShowsItsBarrierInPlaceOfThePreviousOne) {
    ParkingScene s;
    std::vector<GameObject*> barriers;
    for (int i = 0; i < 4; ++i) {
        barriers.push_back(&GameObject::Create("Barrier"));
        // Begins with just the first barrier visible, the state that level 1 is expected to leave
        // alone.
        barriers.back()->SetActive(i == 0);
        s.lot.carBarriers.emplace_back(barriers.back());
    }
    const struct {
        int level;
        std::vector<bool> shown;
    } steps[] = {
        {1, {true, false, false, false}},
        {2, {false, true, false, false}},
        {3, {false, false, true, false}},
        {4, {false, false, true, false}},  // the last barrier stands for no level
    };
    // The levels run one after another on the same scene, so each step also checks that the
    // barrier of the step before was hidden. Level 4 has to keep the third barrier instead of
    // moving on to the fourth.
    for (const auto& step : steps) {
        s.lot.UpgradeScene(step.level, true);
        for (std::size_t i = 0; i < barriers.size(); ++i)
            EXPECT_EQ(barriers[i]->activeSelf(), step.shown[i])
                << "level " << step.level << ", barrier " << i;
    }
}

TEST(ParkingLotDeparture, WorldOneApproachesTheFarHalfAndAngryCarsFromTheOtherSide) {
    // The row stands at z = 10 and the side is the sign of an offset of 2. Of six spaces, indices
    // 3 to 5 are the far half: in world 1 index 2 is approached at z = 12 and index 3 at z = 8. An
    // angry visitor in world 1 gets z = 8 even at index 0. Worlds 2 and 3 give z = 12 in both of
    // their rows, angry or not.
    const struct {
        int world;
        int space;  // of six, 0-based
        bool angry;
        float side;
    } cases[] = {
        {1, 2, false, 1}, {1, 3, false, -1}, {1, 0, true, -1}, {2, 3, false, 1}, {3, 5, true, 1},
    };
    for (const auto& c : cases) {
        ParkingScene s(c.world);
        s.OpenSpaces(6);
        std::vector<Actor*> visitors;
        for (int i = 0; i < 6; ++i)
            visitors.push_back(&s.ParkVisitor());
        Actor& leaving = *visitors[c.space];
        // Drops any nodes left from the drive in, so that the two nodes counted below are those of
        // the way back to the car.
        leaving.PathClear();
        ASSERT_TRUE(s.lot.GetIntoParkingLotFromCemetery(leaving, c.angry));
        ASSERT_EQ(leaving.pathNode.size(), 2u);
        const Vector3 space = s.lot.parkingSeat[c.space].seat->position();
        EXPECT_FLOAT_EQ(leaving.pathNode[1].z, space.z + 2 * c.side)
            << "world " << c.world << ", space " << c.space << (c.angry ? ", angry" : "");
    }
}

TEST(ParkingLotDeparture, AVisitorWithoutASpaceIsRefused) {
    ParkingScene s;
    s.OpenSpaces(1);
    // This actor never entered the lot, so no space names it as its holder and there is no car to
    // go back to.
    EXPECT_FALSE(s.lot.GetIntoParkingLotFromCemetery(s.MakeActor({0, 0, 0}), false));
}

TEST(ParkingLotDeparture, TheCarDrivesOutPayingParkingAndATipUnlessAngry) {
    for (bool angry : {false, true}) {
        ParkingScene s;
        s.OpenSpaces(1);
        // Both actors are destroyed while the test runs. A Ref then tests as false, where a plain
        // reference would dangle.
        engine::Ref<Actor> visitor = &s.ParkVisitor();
        engine::Ref<Actor> body = visitor->relatedPerson;
        ASSERT_TRUE(s.lot.GetIntoParkingLotFromCemetery(*visitor, angry));
        s.Seconds(2);
        EXPECT_EQ(s.game.wallet().money(), 0) << "paid only when back at the car";
        // Six seconds after setting out, the visitor has reached the car, paid, and given up its
        // space.
        s.Seconds(4);
        EXPECT_EQ(s.game.wallet().money(), angry ? 0 : 10);
        // The tip goes to the vault and not to the wallet, which is why the wallet above holds
        // exactly the 10 for parking.
        EXPECT_EQ(s.vault.gratuitySum, angry ? 0 : kTip);
        EXPECT_FALSE(s.lot.parkingSeat[0].actor) << "the space is free as the car leaves";
        s.Seconds(10);
        EXPECT_FALSE(visitor) << "removed at the end of the way out";
        EXPECT_FALSE(body);
    }
}

TEST(ParkingLotDeparture, EachBusMemberPaysAndTheBusLeavesAfterTheLast) {
    ParkingScene s;
    s.OpenSpaces(1);
    // The bus actor is also the first member of its own party: it is listed in BusActours and is
    // its own Main_Actor.
    Actor& bus = s.MakeActor({0, 0, 0});
    bus.IsBus = true;
    std::vector<engine::Ref<Actor>> members{&bus, &s.MakeActor({0, 0, 0}), &s.MakeActor({0, 0, 0})};
    for (const auto& member : members) {
        member->Main_Actor = &bus;
        bus.BusActours.push_back(member);
    }
    // The count includes the bus actor, so three returns are needed before the bus may go.
    bus.BusActoursNumber = 3;
    // Only the bus asks for a space; the other members share it and never hold one themselves.
    ASSERT_TRUE(s.lot.GetIntoParkingLot(bus));
    s.Seconds(5);
    const Vector3 parkedAt = bus.transform().position();

    for (int back = 1; back <= 3; ++back) {
        Actor& member = *members[back - 1];
        // Puts the member next to the bus, so that the way back is short enough for the 5 s wait.
        member.transform().set_position(parkedAt);
        ASSERT_TRUE(s.lot.GetIntoParkingLotFromCemetery(member, false)) << "member " << back;
        s.Seconds(5);
        // The wallet grows to 10, 20 and 30 and the vault to 5, 10 and 15: a member pays on its
        // own return, not when the bus drives off.
        EXPECT_EQ(s.game.wallet().money(), 10 * back);
        EXPECT_EQ(s.vault.gratuitySum, kTip * back);
        if (back < 3) {
            EXPECT_EQ(s.lot.parkingSeat[0].actor.get(), &bus) << "the bus waits for member 3";
            // An empty path means the bus is standing still, not merely that it still holds the
            // space.
            EXPECT_TRUE(bus.PathZero());
        }
    }
    EXPECT_FALSE(s.lot.parkingSeat[0].actor);
    s.Seconds(10);
    for (const auto& member : members)
        EXPECT_FALSE(member) << "the party is removed once the bus is out";
}

TEST(ParkingLotCarCount, TheOccupiedCountSurvivesARestartWithoutASave) {
    {
        // The blocks end one scene before the next is built, so that nothing but the preference
        // store passes between them.
        ParkingScene nothingStored;
        EXPECT_EQ(nothingStored.lot.ReadParkingLotCarCount(), -1);
    }
    {
        ParkingScene first;
        first.OpenSpaces(3);
        first.ParkVisitor();
        Actor& leaving = first.ParkVisitor();
        first.ParkVisitor();
        ASSERT_TRUE(first.lot.GetIntoParkingLotFromCemetery(leaving, false));
        // After 6 s the leaving car has freed its space, which brings the stored count from 3 down
        // to 2.
        first.Seconds(6);
    }  // the scene ends with no pause or quit
    {
        // The spaces are placed but not opened, because the count is read against the spaces in
        // the scene. The stored 2 is returned as 1.
        ParkingScene restarted(1, false);
        for (int n = 1; n <= 3; ++n)
            restarted.AddSpaceToScene(n);
        EXPECT_EQ(restarted.lot.ReadParkingLotCarCount(), 1)
            << "two cars parked: one re-spawn less";
    }
    {
        // The key contains the world, so the count stored for world 1 must not turn up in world 2.
        ParkingScene otherWorld(2, false);
        EXPECT_EQ(otherWorld.lot.ReadParkingLotCarCount(), -1);
    }
    // An edited count is held to the scene's spaces, open or not.
    ParkingScene edited(1, false);
    for (int n = 1; n <= 3; ++n)
        edited.AddSpaceToScene(n);
    // With three spaces in the scene, 99 is cut to 3. The call returns 3 - 1 = 2 and writes the
    // corrected 3 back to the store.
    engine::PreferenceStore::Current().SetInt(PrefKeys::ParkingCarCount(1), 99);
    EXPECT_EQ(edited.lot.ReadParkingLotCarCount(), 2);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::ParkingCarCount(1)), 3);
}

TEST(ParkingLotCharge, AddsTheParkingAndAllModuleBonusesAndTruncates) {
    // The bonuses are added to each other before they are applied: 0.1, 0.2 and 0.3 make 100 into
    // 160, whereas multiplying them in turn would give 171. Fractions are cut, not rounded, so
    // 13.5 becomes 13.
    const struct {
        float own, venueWide, allModules;
        int base, charge;
    } cases[] = {
        {0, 0, 0, 37, 37},
        {0.1f, 0, 0, 37, 40},  // 40.7
        {0, 0.25f, 0, 10, 12},
        {0, 0, 0.5f, 9, 13},  // 13.5
        {0.1f, 0.2f, 0.3f, 100, 160},
    };
    for (const auto& c : cases) {
        ParkingScene s;
        // Has to follow the scene's construction, because the constructor calls Init with empty
        // data.
        DirecotEffectData::directorEffect[DirecotEffectData::parkinglotIncome] = c.own;
        DirecotEffectData::directorEffect[DirecotEffectData::ParkingLotAllIncome] = c.venueWide;
        DirecotEffectData::directorEffect[DirecotEffectData::allModuleIncome] = c.allModules;
        EXPECT_EQ(ParkingLot::ParkingLotCharge(c.base), c.charge) << c.base;
        s.AddSpaceToScene(1);
        s.AddSpaceToScene(2);
        // The dearer space is opened first, so a lot that priced by the space opened last would
        // not pass. For a base of 37 the other space charges 18.
        s.Open(1, c.base);
        s.Open(2, c.base / 2);
        EXPECT_EQ(s.lot.GetParkingCharge(), c.charge) << "the dearest space prices a visitor";
    }
}

// World 1 as shipped on a save whose guide is done and whose first group of parking spaces
// (data 10011) was bought: the parking building model opens it at the start.
class ParkingLotCameraViews : public ShippedWorld {
  protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        LoadShippedWorld(1, {{PrefKeys::NewbieGuide(1)}, {PrefKeys::UnitLevel(1, 1001, 10011)}});
        BuildingLevelData::InitUnitLevel(1);  // the saved levels, as the world scene reads them
        RunFixedSteps(1);
    }
    void TearDown() override {
        // The data has to be gone before InitUnitLevel runs again; otherwise that call would fill
        // the maps anew instead of emptying them.
        DataCenter::Instance().Reset();
        BuildingLevelData::InitUnitLevel(1);  // empties the maps: no configuration is loaded
        ShippedWorld::TearDown();
    }
    // The position of the scene's space `spaceId`.
    static Vector3 SpaceAt(const ParkingLot& lot, int spaceId) {
        // Entries whose build reference is empty are skipped. If nothing matches, the test is
        // marked as failed but goes on with a default vector.
        for (const BuildId& space : lot.builds)
            if (space.unitId == spaceId && space.build) return space.build->position();
        ADD_FAILURE() << "the scene has no space " << spaceId;
        return {};
    }
};

// The next group to open and the highest group are the building model's answers; the view looks
// at the group's middle space, selects the group's data in the upgrade panel at once and guides
// to the space in the next frame.
TEST_F(ParkingLotCameraViews, TheNextAndTheHighestGroupAreTheBuildingModelsAnswer) {
    ParkingLot& lot = Venue<ParkingLot>("ParkingLot");
    ASSERT_EQ(lot.ownBuilds.size(), 3u) << "spaces 10011 to 10013 open";
    const Vector3 offset{-15.6f, 20, 17.22f};
    // Space ids and group data ids overlap. Spaces 10011 to 10013 form the first group, data
    // 10011, with 10012 in the middle; the second group is data 10012 and its middle space is
    // 10015.
    const Vector3 second = SpaceAt(lot, 10015), first = SpaceAt(lot, 10012);
    // Coordinates are cut to whole numbers, and the text has to match what the probe records
    // character by character.
    const auto look = [](Vector3 at) {
        return "look " + std::to_string(static_cast<int>(at.x)) + "," +
               std::to_string(static_cast<int>(at.z));
    };
    const struct {
        int dataid;
        Vector3 target;
        std::vector<std::string> sent;
    } cases[] = {
        {CameraView::NextUnlock, second + offset, {"select 10,10012", look(second)}},
        {CameraView::MaxLevel, first + offset, {"select 10,10011", look(first)}},
    };
    for (const auto& c : cases) {
        // A new probe for each case, so that what was seen in the previous one does not count
        // here.
        EventProbe probe;
        probe.Listen();
        Vector3 target;
        float size = 0;
        CallBack<> finish;
        ASSERT_TRUE(
            lot.TryGetCameraPosition(GameDataID::ParkingSpace, c.dataid, target, size, finish))
            << c.dataid;
        EXPECT_LT((target - c.target).Magnitude(), 1e-4f) << c.dataid;
        EXPECT_EQ(size, 13) << c.dataid;
        ASSERT_TRUE(finish) << c.dataid;
        finish();
        EXPECT_EQ(probe.seen, std::vector<std::string>{c.sent.front()})
            << "the selection comes at once, view " << c.dataid;
        // The guide is sent a frame after the selection, so it can only show up once the engine
        // has been stepped.
        RunFixedSteps(3);
        EXPECT_EQ(probe.seen, c.sent) << "the guide follows, view " << c.dataid;
        probe.StopListening();

        ASSERT_TRUE(
            lot.TryGetCameraPosition(GameDataID::Parking, CameraView::Back, target, size, finish));
        EXPECT_LT((target - c.target).Magnitude(), 1e-4f) << "kept as the last view";
    }

    game->m_upgradeCtrl = std::make_unique<UpgradeCtrl>();  // models that name nothing
    // With no answer from the models the lot picks no group of its own. It returns false and
    // leaves finish empty, so a caller has to check the result before using the callback.
    for (int dataid : {CameraView::NextUnlock, CameraView::MaxLevel}) {
        Vector3 target;
        float size = 0;
        CallBack<> finish;
        EXPECT_FALSE(
            lot.TryGetCameraPosition(GameDataID::ParkingSpace, dataid, target, size, finish))
            << dataid;
        EXPECT_FALSE(finish) << dataid;
    }
}

}  // namespace
