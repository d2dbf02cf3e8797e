// The shipped character and vehicle templates, put together the way the spawner and the venues
// put them together, with the lookups the movers make on them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor_fixture.hpp"
#include "actors/actor_car.hpp"
#include "actors/actor_types.hpp"
#include "actors/animation_name.hpp"
#include "actors/npc.hpp"
#include "data/data_test_support.hpp"
#include "engine/builtin_components.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"

namespace {

// Registers the engine's and the actors' component types before a test can instantiate a template.
// The console is cleared last, so LoggedTrouble judges only what is logged once the scene is
// ready.
struct TemplateScene : ActorScene {
    TemplateScene() {
        engine::RegisterEngineComponents();
        RegisterActorTypes();
        engine::Logger::ClearConsole();
    }

    // Throwing on a missing template lets callers use the reference without a check, and the
    // failure names the path.
    static engine::GameObject& Make(const std::string& path) {
        engine::GameObject* made = engine::InstantiatePrefab(path);
        if (!made) throw std::runtime_error("no template " + path);
        return *made;
    }
    // A template kept switched off in the scene, as the spawner holds its templates.
    static engine::GameObject& Template(const std::string& path) {
        engine::GameObject& made = Make(path);
        made.SetActive(false);
        return made;
    }
    // The tests below end on this check, so a lookup that fails with no more than a log line still
    // fails the test.
    static bool LoggedTrouble() {
        return engine::Logger::ConsoleContains("", engine::LogLevel::Warning);
    }
};

TEST(ActorTemplates, AVisitorWithFamilyCarAndBouquetComesTogether) {
    TemplateScene s;
    // The factory must be filled before AddFamily and ShowFlower are called, since both take their
    // prefabs from it. Three variants are just enough for a leader and two members with different
    // models.
    s.factory.visitorActor = &s.Template("Prefabs/Actors/Visitor");
    for (const char* model : {"Customer_01", "Customer_02", "Customer_03"}) {
        s.factory.variant.emplace_back(
            s.Template(std::string("Asset/Placeholders/Model/NewCustomer/") + model));
        s.factory.variantCame.push_back(true);
    }
    for (const char* flower : {"Flower_1", "Flower_2", "Flower_3"})
        s.factory.flowerPrefabs.emplace_back(s.Template(std::string("Prefabs/Props/") + flower));

    Actor& visitor = *s.Make("Prefabs/Actors/Visitor").GetComponent<Actor>();
    visitor.SetCharacterModel(
        s.Make("Asset/Placeholders/Model/NewCustomer/Customer_01").transform(), false);
    engine::GameObject& car = s.Make("Prefabs/Vehicles/Car_1");
    visitor.actorModel.car = &car.transform();
    visitor.actorCar = car.GetComponent<ActorCar>();
    visitor.actorModel.AddFamily(visitor, 2, false);
    visitor.ShowFlower();
    // The checks wait for one frame, so that what the components set up as they start is in place.
    s.Frames(1);

    EXPECT_TRUE(visitor.gameObject().CompareTag("actor"));
    ASSERT_TRUE(visitor.boxCollider);
    EXPECT_TRUE(visitor.boxCollider->isTrigger());
    ASSERT_TRUE(visitor.animator);
    EXPECT_EQ(visitor.animator->currentState(), "Idle");
    ASSERT_EQ(visitor.actorModel.familys.size(), 2u);
    for (const auto& member : visitor.actorModel.familys) {
        ASSERT_TRUE(member);
        EXPECT_TRUE(member->animator) << member->gameObject().name();
    }
    // The flower exists only if the hand bone was found, so this fails when the figure's bones are
    // missing or named differently from what ShowFlower looks up.
    ASSERT_TRUE(visitor.actorModel.flower) << "the figure has no right hand for the bouquet";
    EXPECT_EQ(visitor.actorModel.flower->transform().parent()->gameObject().name(),
              "Bip002 R Hand");
    ASSERT_TRUE(visitor.actorCar->carModel);
    EXPECT_EQ(visitor.actorCar->carModel->gameObject().name(), "Model");
    EXPECT_EQ(visitor.actorCar->wheels.size(), 4u);

    // The controller follows the mover's bools: walking, then standing on arrival, then sitting.
    visitor.SetPath({{0, 0, 1}}, true, false, true);
    s.Frames(2);
    EXPECT_EQ(visitor.animator->currentState(), "Walk");
    // Sixty frames are enough to walk the one unit. The path has to be empty before the state is
    // read, because Idle is expected only after arrival.
    s.Frames(60);
    EXPECT_TRUE(visitor.PathZero());
    EXPECT_EQ(visitor.animator->currentState(), "Idle");
    visitor.Sit(true);
    s.Frames(1);
    EXPECT_EQ(visitor.animator->currentState(), "Sit");
    EXPECT_FALSE(s.LoggedTrouble()) << data_test::ConsoleText();
}

TEST(ActorTemplates, TheCorpseSeatsFourBearersAndCarriesItsUrn) {
    TemplateScene s;
    Actor& body = *s.Make("Prefabs/Actors/Corpse").GetComponent<Actor>();
    body.SetCharacterModel(s.Make("Prefabs/Characters/Deceased_1").transform(), true);
    // The coffin is taken by its position among the children and the urn by its name, so
    // reordering the template's children breaks the first lookup and renaming them the second. The
    // coffin's name is checked below for that reason.
    body.actorModel.coffin = body.transform().GetChild(0);
    body.actorModel.boneAshBox = body.transform().Find("BoneAshBox");
    auto lifters = std::make_shared<ActorModel::Lifters>();
    for (int i = 0; i < 4; ++i)
        lifters->emplace_back(*s.Make("Prefabs/Actors/CoffinLifter").GetComponent<Actor>());

    // ShowCoffin has to come first: it stores and seats the list that the two lifter calls then
    // work on.
    body.actorModel.ShowCoffin(lifters);
    body.actorModel.LifterIdleWithLift();
    s.Frames(1);

    EXPECT_EQ(body.actorModel.coffin->gameObject().name(), "Coffin");
    ASSERT_TRUE(body.actorModel.boneAshBox);
    EXPECT_FALSE(body.actorModel.boneAshBox->gameObject().activeSelf());
    for (int i = 0; i < 4; ++i) {
        Actor& bearer = *(*lifters)[static_cast<std::size_t>(i)];
        // The corpse's second child holds the seats, and bearer i must sit under seat i. The
        // template therefore needs at least four seats, in the order of the list.
        EXPECT_EQ(bearer.transform().parent(), body.transform().GetChild(1)->GetChild(i));
        ASSERT_TRUE(bearer.animator) << "bearer " << i;
        // The index decides the side: bearers 0 and 1 play the right-hand lift, 2 and 3 the
        // left-hand one.
        EXPECT_EQ(bearer.animator->currentState(),
                  i < 2 ? AnimationName::LiftCoffinRight : AnimationName::LiftCoffinLeft);
    }
    body.actorModel.LifterWalkWithLift();
    s.Frames(1);
    // Bearer 3 stands for the left side here; its state must change from the standing lift to the
    // walking one.
    EXPECT_EQ((*lifters)[3]->animator->currentState(), AnimationName::LiftCoffinWalkLeft);
    EXPECT_FALSE(s.LoggedTrouble()) << data_test::ConsoleText();
}

TEST(ActorTemplates, EveryVehicleBobsItsBodyWhileItDrives) {
    for (const char* name : {"Car_1", "Car_2", "Car_3", "Bus_1", "Hearse", "VipCar", "VipHearse"}) {
        SCOPED_TRACE(name);
        // A new scene for each vehicle clears the console again, so a warning is charged to the
        // vehicle named in the trace.
        TemplateScene s;
        s.DrawFrames();
        ActorCar* car = s.Make(std::string("Prefabs/Vehicles/") + name).GetComponent<ActorCar>();
        ASSERT_TRUE(car);
        s.Frames(1);
        ASSERT_TRUE(car->carModel);
        // The rest position is read after the first frame, when `carModel` has been found, and
        // before Drive, which starts the movement it is compared with.
        const engine::Vector3 rest = car->carModel->localPosition();
        car->Drive();
        s.Frames(7);
        // Only a change is asked for, not an amount, so the bobbing can be tuned without touching
        // this test.
        EXPECT_NE(car->carModel->localPosition(), rest);
        EXPECT_EQ(car->wheels.size(), 4u);
        EXPECT_FALSE(s.LoggedTrouble()) << data_test::ConsoleText();
    }
}

// Each kind of staff with the states the venues play on it, each kept until the next is played
// (the staff set no bool that would hold a state).
TEST(ActorTemplates, StaffOfEveryKindPlayTheirStates) {
    // These three are played on staff of every kind; a case below lists only what its kind plays
    // in addition.
    const std::vector<const char*> everyone = {AnimationName::Idle, AnimationName::Walk,
                                               AnimationName::Work};
    struct Case {
        const char* name;
        NPCType type;
        std::vector<const char*> states;
    };
    // Each row ties a template's name to the type its NPC component must carry. An empty list
    // means that the kind plays the shared states and nothing more.
    const std::vector<Case> cases = {
        {"Receptionist", NPCType::Reception, {}},
        {"Dresser", NPCType::Dresser, {AnimationName::MakeUp}},
        {"Doctor", NPCType::Doctor, {AnimationName::Embrace, AnimationName::PromoteCar}},
        {"GraveDigger", NPCType::GraveDigger, {AnimationName::Digging}},
        {"Driver", NPCType::Driver, {AnimationName::Sit}},
        {"Director", NPCType::Director, {}},
        {"Cremator", NPCType::Cremator, {AnimationName::Stroll, AnimationName::PromoteCar}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemplateScene s;
        NPC* npc = s.Make(std::string("Prefabs/Staff/") + c.name).GetComponent<NPC>();
        ASSERT_TRUE(npc);
        EXPECT_EQ(npc->npcType, c.type);
        EXPECT_TRUE(npc->gameObject().CompareTag("npc"));
        ASSERT_TRUE(npc->animator);
        // The shared list is copied and then extended, so the Doctor goes through five states:
        // Idle, Walk, Work, Embrace and PromoteCar.
        std::vector<const char*> states = everyone;
        states.insert(states.end(), c.states.begin(), c.states.end());
        for (const char* state : states) {
            // The state must be current as soon as the call returns, before any frame has run.
            npc->PlayAnimation(state);
            EXPECT_EQ(npc->animator->currentState(), state);
            // Five frames give the controller time to leave the state through a transition of its
            // own; it must still be in it afterwards.
            for (int frame = 0; frame < 5; ++frame)
                s.engine.StepFrame(ActorScene::kFrame);
            EXPECT_EQ(npc->animator->currentState(), state) << "a few frames later";
        }
        EXPECT_FALSE(s.LoggedTrouble()) << data_test::ConsoleText();
    }
}

TEST(ActorTemplates, TheMorguePropsAndTheVipSignExist) {
    TemplateScene s;
    // GetBarrow hands out what the factory holds here, so the template has to be set first.
    s.factory.barrow = &s.Template("Prefabs/Props/Barrow");
    EXPECT_TRUE(s.factory.GetBarrow());
    // The prefabs are instantiated directly instead of through Make: a missing one is then a
    // failed expectation, not an exception, and the remaining ones are still tried.
    EXPECT_TRUE(engine::InstantiatePrefab("Prefabs/Props/VipHeadSign"));
    for (const char* vip : {"VipCustomer_1", "VipCustomer_2"})
        EXPECT_TRUE(engine::InstantiatePrefab(std::string("Prefabs/Characters/") + vip));
    EXPECT_FALSE(s.LoggedTrouble()) << data_test::ConsoleText();
}

}  // namespace
