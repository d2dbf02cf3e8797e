#include <set>

#include "app/progression/mission_fixture.hpp"
#include "engine/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/ui/selectable.hpp"
#include "factory_fixture.hpp"
#include "framework/effect_manager.hpp"
#include "framework/pref_keys.hpp"
#include "game/camera_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/spawn_interval.hpp"
#include "venues/disposal/cemetery.hpp"

namespace {

// A cemetery whose worshippers drive in along its waypoint group 2, from kDriveInEnd - 10 x.
const engine::Vector3 kDriveInEnd{40, 0, 2};
Cemetery& WorshipCemetery() {
    Cemetery& c = engine::GameObject::Create("Cemetery").AddComponent<Cemetery>();
    for (int g = 0; g < 3; ++g) {
        engine::Transform& group =
            engine::GameObject::Create("Path_" + std::to_string(g), &c.transform()).transform();
        engine::GameObject::Create("Start", &group)
            .transform()
            .set_position(kDriveInEnd - engine::Vector3{10, 0, 0});
        engine::GameObject::Create("End", &group).transform().set_position(kDriveInEnd);
        c.actorPath.emplace_back(group);
    }
    return c;
}

// True when the cemetery sent the spawner's worshipper on its drive in.
bool WorshipperDrivesIn(const Factory& factory) {
    const Actor* w = factory.WorshipBisitor.get();
    return w && !w->pathNode.empty() && w->pathNode.back() == kDriveInEnd;
}

// The loop interval from the billboard's time and the star row's draw, with and without the
// passenger-flow boost; it never drops below 1 s.
TEST(SpawnInterval, FollowsBillboardAndDrawWithAFloorOfOneSecond) {
    struct Case {
        float billboard;
        int draw;
        bool boosted;
        int seconds;
    };
    const Case cases[] = {
        {20, 2, false, 18}, {20, 5, false, 15},  // billboard 20, row [2, 6]
        {20, 2, true, 16},  {20, 5, true, 13},   // 18 / 1.1 and 15 / 1.1, truncated
        {3, 2, false, 1},   {3, 5, false, 1},    // below 2 s becomes 1 s
        {0, 0, false, 1},                        // before the billboard is set
        {1, 0, true, 1},    {3, 2, true, 1},     // the boost keeps the floor
        {2, 0, true, 1},                         // 2 / 1.1 truncates to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.billboard << " - " << c.draw << (c.boosted ? " boosted" : ""));
        EXPECT_EQ(SpawnInterval(c.billboard, c.draw, c.boosted, 0.1f), c.seconds);
    }
}

// The loop reads the star row of the saved star level, spawns at once and then every SpawnTime.
TEST_F(FactoryTest, SpawnLoopRunsOnTheStarRowAndTheBillboard) {
    SeenModels();
    DataCenter::Instance().gd->starLevelRelationConfigDict[2].SpawnTime = {2, 4, 6};
    prefs->SetInt(PrefKeys::SceneStar(1), 2);
    factory->LoadNowDataSpawnTime();
    EXPECT_FLOAT_EQ(factory->minspawntime, 2);
    EXPECT_FLOAT_EQ(factory->maxspawntime, 6);

    factory->ReduceSpawntimeTime(20);
    factory->StartSpawn();
    factory->StartSpawn();  // a second start leaves the running loop alone
    Frames(1);
    EXPECT_EQ(Customers(), 1);
    const int first = factory->SpawnTime;
    EXPECT_GE(first, 15);
    EXPECT_LE(first, 18);
    Seconds(static_cast<float>(first) - 0.1f);
    EXPECT_EQ(Customers(), 1);
    Seconds(0.2f);
    EXPECT_EQ(Customers(), 2);

    ads->IsADSFlows = true;
    Seconds(static_cast<float>(factory->SpawnTime));
    EXPECT_GE(factory->SpawnTime, 13);
    EXPECT_LE(factory->SpawnTime, 16);
}

// Each block of ten loop spawns brings ceil(bonus × 10) extra customers, at most ten, on
// distinct spawns of the block.
TEST_F(FactoryTest, ExtraCustomersPerBlockOfTen) {
    struct Case {
        float bonus;
        int perBlock;
    };
    for (const Case c : {Case{0, 0}, Case{0.25f, 3}, Case{1.5f, 10}}) {
        SCOPED_TRACE(c.bonus);
        DirecotEffectData::directorEffect["reception_new_customer"] = c.bonus;
        VisitorRegister roll;
        for (int block = 0; block < 3; ++block) {
            int extras = 0;
            for (int spawn = 0; spawn < 10; ++spawn)
                extras += roll.VisitorRegisterOne() ? 1 : 0;
            EXPECT_EQ(extras, c.perBlock) << "block " << block;
        }
    }

    // In the loop an extra customer arrives with the loop's own.
    SeenModels();
    DirecotEffectData::directorEffect["reception_new_customer"] = 1;
    factory->InitFactory();
    Frames(1);
    EXPECT_EQ(Customers(), 2);
}

// Models of the collection book's start-up list are seen; a model it unlocks later is used by
// the very next visitor, who is flagged new, and only by him.
TEST_F(FactoryTest, ANewModelGoesToTheNextVisitorFlagged) {
    SeenModels();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(factory->VisitorCrossTheThreshold(false)->isNewVisitor);

    engine::GameObject& unlocked = Model("Customer_04");
    factory->AddNewVisitorModel(unlocked);
    factory->AddNewVisitorModel(unlocked);  // already in the pool: ignored
    ASSERT_EQ(factory->variant.size(), 4u);

    const Actor& next = *factory->VisitorCrossTheThreshold(false);
    EXPECT_TRUE(next.isNewVisitor);
    EXPECT_EQ(next.ModelIndex, 3);
    EXPECT_EQ(ModelName(next), "Customer_04(Clone)");
    EXPECT_TRUE(factory->variantCame[3]);
    EXPECT_FALSE(factory->VisitorCrossTheThreshold(false)->isNewVisitor);
}

// A burst closed with cars still to come continues after a restart, its ad item in use until the
// last car.
TEST_F(FactoryTest, SavedBurstResumesAfterARestart) {
    SeenModels();
    factory->SpecialEvenCarCount = 4;
    factory->SpecialEvenCreateSecond = 1;
    factory->AdsCreatCustomer();
    EXPECT_EQ(Customers(), 1);
    Seconds(1.01f);
    EXPECT_EQ(Customers(), 2);
    EXPECT_EQ(prefs->GetInt(PrefKeys::AdsSpecialEven2Count), 2);

    Restart();
    SeenModels();
    GameManager& game = engine::GameObject::Create("Game").AddComponent<GameManager>();
    game.context().newbieGuide = true;  // no loop spawns in the way
    factory->InitFactory();
    EXPECT_EQ(factory->NowASpecialEvenNumber, 2);
    EXPECT_TRUE(ads->adsEfficients[AdsCtrl::kBurstItem]->OnUse);
    const float gap = DataCenter::Instance().gd->Adsratiomsg.SpecialEvenCreateSecond;
    Seconds(gap + 0.01f);
    EXPECT_EQ(Customers(), 1);
    EXPECT_TRUE(ads->adsEfficients[AdsCtrl::kBurstItem]->OnUse);
    Seconds(gap + 0.01f);
    EXPECT_EQ(Customers(), 2);
    EXPECT_FALSE(ads->adsEfficients[AdsCtrl::kBurstItem]->OnUse);
    EXPECT_EQ(prefs->GetInt(PrefKeys::AdsSpecialEven2Count), 0);
    Seconds(3 * gap);
    EXPECT_EQ(Customers(), 2);
}

// One ordinary customer: the visitor in a car with a family of two, the body in a hearse, linked,
// numbered and handed to the road.
TEST_F(FactoryTest, SpawnedCustomerComesWithCarFamilyAndBodyInAHearse) {
    SeenModels();
    DataCenter::Instance().gd->speedSettingData.guestDriveSpeed = 12;
    DataCenter::Instance().gd->speedSettingData.guestWalkSpeed = 3;
    factory->visitorIndex = 5;
    factory->corpseIndex = 2;
    Actor& visitor = *factory->VisitorCrossTheThreshold(true);

    EXPECT_EQ(visitor.gameObject().name(), "Visitor_5");
    EXPECT_FLOAT_EQ(visitor.meetWeight, 5);
    EXPECT_EQ(visitor.actorModel.car->gameObject().name(), "Car_5");
    EXPECT_EQ(visitor.actorCar.get(),
              visitor.actorModel.car->gameObject().GetComponent<ActorCar>());
    EXPECT_FLOAT_EQ(visitor.driveSpeed, 12);
    EXPECT_FLOAT_EQ(visitor.walkSpeed, 3);
    EXPECT_TRUE(visitor.IsGuide);
    EXPECT_FALSE(visitor.actorModel.characterModel->gameObject().activeSelf()) << "in the car";
    ASSERT_EQ(visitor.actorModel.familys.size(), 2u);
    std::set<std::string> models{ModelName(visitor)};
    for (const auto& member : visitor.actorModel.familys)
        models.insert(ModelName(*member));
    EXPECT_EQ(models.size(), 3u) << "three distinct models";

    const Actor& body = *visitor.relatedPerson;
    EXPECT_EQ(body.gameObject().name(), "Corpse_2");
    EXPECT_FLOAT_EQ(body.meetWeight, 1.9f);
    EXPECT_EQ(body.actorModel.car->gameObject().name(), "hearseCar_6");
    EXPECT_TRUE(body.IsHearse && body.IsGuide);
    EXPECT_EQ(body.relatedPerson.get(), &visitor);
    EXPECT_EQ(body.actorModel.coffin.get(), body.transform().GetChild(0));
    EXPECT_EQ(body.actorModel.boneAshBox->gameObject().name(), "BoneAshBox");
    EXPECT_EQ(body.transform().position(), (engine::Vector3{100, 0, 20}));
    EXPECT_EQ(factory->visitorIndex, 6);
    EXPECT_EQ(factory->corpseIndex, 3);

    ASSERT_EQ(Customers(), 1);
    EXPECT_EQ(Arrivals()[0], &visitor);
    // Both ticked by the spawner.
    EXPECT_NE(std::find(factory->actorList.begin(), factory->actorList.end(),
                        engine::Ref<Actor>(visitor)),
              factory->actorList.end());
}

// The scene's effect manager gives each new body a death effect on the figure's first child,
// also before anything else has asked for the manager.
TEST_F(FactoryTest, ANewBodyCarriesADeathEffectFromTheScenesEffectManager) {
    SeenModels();
    engine::GameObject& holder = engine::GameObject::Create("EffectManager");
    EffectManager& effects = holder.AddComponent<EffectManager>();
    engine::GameObject& effect = engine::GameObject::Create("DeathEffect", &holder.transform());
    effect.SetActive(false);
    effects.corpseDeathEffects.emplace_back(effect);

    const Actor& body = *factory->VisitorCrossTheThreshold(false)->relatedPerson;
    const engine::Transform* figure = body.actorModel.characterModel.get();
    ASSERT_TRUE(figure && figure->childCount() > 0);
    const engine::Transform& point = *figure->GetChild(0);
    ASSERT_EQ(point.childCount(), 1);
    EXPECT_EQ(point.GetChild(0)->gameObject().name(), "DeathEffect(Clone)");
    EXPECT_TRUE(point.GetChild(0)->gameObject().activeSelf());
}

// With only the leader's model and unseen ones left to draw, the family is made of the other
// seen models, never a repeat of the leader.
TEST_F(FactoryTest, FamilyIsNotFilledWithTheLeadersModel) {
    for (const char* name : {"Customer_01", "Customer_02"})
        factory->InitVisitor({engine::Ref<engine::GameObject>(Model(name))});
    factory->AddNewVisitorModel(Model("Customer_03"));
    for (int leaderModel : {0, 1}) {
        SCOPED_TRACE(leaderModel);
        const std::vector<Actor*> family = factory->GetVisitors(leaderModel, 2);
        ASSERT_EQ(family.size(), 2u);
        for (const Actor* member : family)
            EXPECT_EQ(ModelName(*member), std::string(kModels[1 - leaderModel]) + "(Clone)");
    }
}

// The developer keys spawn only behind the developer switch.
TEST_F(FactoryTest, DeveloperKeysNeedTheDeveloperSwitch) {
    SeenModels();
    WorshipCemetery();
    auto press = [&](engine::KeyCode key) {
        engine::Input::System().Post(engine::InputEvent::Key(key, true));
        Frames(1);
        engine::Input::System().Post(engine::InputEvent::Key(key, false));
        Frames(1);
    };
    for (engine::KeyCode key :
         {engine::KeyCode::C, engine::KeyCode::V, engine::KeyCode::T, engine::KeyCode::X})
        press(key);
    EXPECT_EQ(Customers(), 0);
    EXPECT_FALSE(factory->WorshipBisitor);

    GM::developerKeys = true;
    press(engine::KeyCode::C);
    ASSERT_EQ(Customers(), 1);
    EXPECT_FALSE(Arrivals()[0]->IsBus);
    press(engine::KeyCode::V);
    ASSERT_EQ(Customers(), 2);
    EXPECT_EQ(road->vipActor.get(), Arrivals()[1]);
    EXPECT_TRUE(road->vipActor->IsVIP());
    press(engine::KeyCode::T);
    EXPECT_TRUE(WorshipperDrivesIn(*factory));
    press(engine::KeyCode::X);
    ASSERT_EQ(Customers(), 3);
    EXPECT_TRUE(Arrivals()[2]->IsBus);
}

}  // namespace

namespace {

// A spawner authored in a scene: templates are switched-off objects, spawn points transforms.
TEST_F(FactoryTest, SpawnerReadFromSceneContentMakesCustomers) {
    Factory::RegisterType();
    engine::Logger::ClearConsole();
    ASSERT_TRUE(engine::LoadSceneContent(R"({"objects": [
        {"name": "Templates", "active": false, "children": [
            {"name": "Visitor", "prefab": "Prefabs/Actors/Visitor"},
            {"name": "Corpse", "prefab": "Prefabs/Actors/Corpse"},
            {"name": "Car", "prefab": "Prefabs/Vehicles/Car_1"},
            {"name": "Bus", "prefab": "Prefabs/Vehicles/Bus_1"},
            {"name": "Hearse", "prefab": "Prefabs/Vehicles/Hearse"},
            {"name": "VipCar", "prefab": "Prefabs/Vehicles/VipCar"},
            {"name": "VipHearse", "prefab": "Prefabs/Vehicles/VipHearse"},
            {"name": "Deceased", "prefab": "Prefabs/Characters/Deceased_1"},
            {"name": "Vip", "prefab": "Prefabs/Characters/VipCustomer_1"},
            {"name": "Digger", "prefab": "Prefabs/Staff/GraveDigger"},
            {"name": "Barrow", "prefab": "Prefabs/Props/Barrow"},
            {"name": "Lifter", "prefab": "Prefabs/Actors/CoffinLifter"},
            {"name": "Sign", "prefab": "Prefabs/Props/VipHeadSign"},
            {"name": "Flower", "prefab": "Prefabs/Props/Flower_1"}]},
        {"name": "VisitorPoint", "position": {"x": 5, "y": 0, "z": 0},
         "children": [{"name": "Anchor", "position": {"x": 1, "y": 0, "z": 0}}]},
        {"name": "CorpsePoint", "position": {"x": 0, "y": 0, "z": 7}},
        {"name": "Spawner", "components": [{"type": "Factory",
            "visitorActor": "Templates/Visitor", "corpseAcort": "Templates/Corpse",
            "car": ["Templates/Car"], "Bus": ["Templates/Bus"], "hearseCar": "Templates/Hearse",
            "vipCar": ["Templates/VipCar"], "vipHearseCar": "Templates/VipHearse",
            "visitorCreatePoint": "VisitorPoint", "corpseCreatePoint": "CorpsePoint",
            "corpse": ["Templates/Deceased"], "variantVip": ["Templates/Vip"],
            "graveDigger": "Templates/Digger", "barrow": "Templates/Barrow",
            "coffinLifter": "Templates/Lifter", "vipHeadSign": "Templates/Sign",
            "flowerPrefabs": ["Templates/Flower"]}]}
    ]})",
                                         "spawner"));
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning));
    Factory& authored = *engine::GameObject::Find("Spawner")->GetComponent<Factory>();
    EXPECT_EQ(authored.FirstVisitorPos(), (engine::Vector3{6, 0, 0}));
    EXPECT_EQ(authored.FirstCorpsePos(), (engine::Vector3{0, 0, 7}));
    EXPECT_TRUE(authored.coffinLifter && authored.GetGraveDigger() && authored.GetBarrow() &&
                authored.GetFlower());
    factory->gameObject().SetActive(false);  // the fixture's spawner steps aside

    for (const char* name : kModels)
        authored.AddNewVisitorModel(Model(name));
    Actor& visitor = *authored.VisitorCrossTheThreshold(false);
    EXPECT_TRUE(visitor.gameObject().activeSelf());
    EXPECT_EQ(visitor.transform().position(), (engine::Vector3{5, 0, 0}));
    EXPECT_EQ(visitor.actorModel.car->gameObject().name(), "Car_1");
    EXPECT_EQ(visitor.actorModel.familys.size(), 2u);
    EXPECT_EQ(visitor.relatedPerson->actorModel.car->gameObject().name(), "hearseCar_2");
    authored.VipVisitorCrossTheThreshold();
    EXPECT_EQ(road->vipActor->actorModel.car->gameObject().name(), "VIPCar_2");
}

// A bus party: BusCustomerNumber visitors riding one bus, each with a family and a body in its
// own hearse, the main visitor leading the others.
TEST_F(FactoryTest, BusPartyRidesOneBusWithABodyPerVisitor) {
    SeenModels();
    factory->BusCustomerNumber = 3;
    Actor& main = *factory->VisitorCrossBusTheThreshold();
    ASSERT_EQ(main.BusActours.size(), 3u);
    EXPECT_EQ(main.BusActoursNumber, 3);
    EXPECT_EQ(main.actorModel.car->gameObject().name(), "Car_1");
    std::set<const Actor*> bodies;
    for (std::size_t k = 0; k < main.BusActours.size(); ++k) {
        SCOPED_TRACE(k);
        const Actor& rider = *main.BusActours[k];
        EXPECT_TRUE(rider.IsBus);
        EXPECT_EQ(rider.Main_Actor.get(), &main);
        EXPECT_EQ(rider.actorModel.car.get(), main.actorModel.car.get());
        EXPECT_EQ(rider.actorModel.familys.size(), 2u);
        ASSERT_TRUE(rider.relatedPerson);
        EXPECT_EQ(rider.relatedPerson->relatedPerson.get(), &rider);
        EXPECT_TRUE(rider.relatedPerson->actorModel.car);
        bodies.insert(rider.relatedPerson.get());
    }
    EXPECT_EQ(bodies.size(), 3u);
    EXPECT_EQ(Customers(), 1) << "one bus on the road";
    EXPECT_EQ(factory->visitorIndex, 4);
    EXPECT_EQ(factory->corpseIndex, 4);
}

}  // namespace

namespace {

// The new-customer button: shown once its cooldown has passed, a tap spawns a customer, hides the
// button, runs the guide's callback once and counts for the missions; while a VIP grave is in use
// and no VIP is on the road, the tap also sends a VIP worshipper.
TEST_F(FactoryTest, NewCustomerButtonCoolsDownSpawnsAndSendsAWorshipper) {
    SeenModels();
    PlayUI& hud = engine::GameObject::Create("PlayUI").AddComponent<PlayUI>();
    hud.newGuest = &engine::GameObject::Create("NewGuest").AddComponent<engine::Button>();
    Cemetery& cemetery = WorshipCemetery();
    auto vipRow = std::make_shared<CemeteryList>();
    vipRow->used = {true, false};  // one of two VIP graves used
    cemetery.vipCemeteryLists.push_back(vipRow);
    factory->InitFactory();
    factory->ReduceAddGuestBtnCDTime(3);
    const int loopCustomers = Customers();
    EXPECT_FALSE(hud.newGuest->gameObject().activeSelf());
    for (int second = 1; second <= 3; ++second) {
        EXPECT_FALSE(hud.newGuest->gameObject().activeSelf()) << second;
        factory->NewBieGuideButtonTime();
    }
    EXPECT_TRUE(hud.newGuest->gameObject().activeSelf());
    EXPECT_EQ(hud.newCustomerPerforms, 1);

    struct Case {
        bool vipOnRoad;
        bool worshipper;
    };
    // A running mission counting the taps (id 81), far from its target.
    prefs->SetString(
        PrefKeys::MissionsSave(1),
        R"({"batchMissionSaves":[{"missionID":1,"progressValue":0,"missionStateStr":"NotUnLock"}],)"
        R"("missionSaves":[{"missionID":81,"progressValue":0,"missionStateStr":"HasAccepedButNoFinish"}]})");
    mission_test::StartWorld(
        MissionMgr::Instance(), 1,
        R"({"worldMissions":[{"id":1,"municipalMissionId":1,"batchMissionIds":[1]}],)"
        R"("batchMissionGroup":{"desc":"d","tips":"t","batchMissions":[{"id":1,"missionIds":[81]}]},)"
        R"("missions":[{"id":81,"conditionTypeStr":"ClickNewCustomer","conditionValue":1000,"rewardTypeStr":"Money"}],)"
        R"("municipalMissionGroup":[{"id":1,"missions":[]}]})");
    int guideCalls = 0;
    factory->newbieGuideAddCarCallBack = CallBack<>([&] { ++guideCalls; });
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.vipOnRoad);
        road->vipActor =
            c.vipOnRoad ? engine::Ref<Actor>(Arrivals().front()) : engine::Ref<Actor>();
        hud.newGuest->onClick.Invoke();
        EXPECT_EQ(Customers(), loopCustomers + (c.vipOnRoad ? 1 : 2));
        EXPECT_EQ(factory->newCustomer.get(), Arrivals().back());
        EXPECT_FALSE(hud.newGuest->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(factory->addCarBtnTime, 0);
        EXPECT_EQ(WorshipperDrivesIn(*factory), c.worshipper);
        EXPECT_EQ(factory->isFollowWorship, c.worshipper);
    }
    EXPECT_EQ(guideCalls, 1);
    EXPECT_EQ(MissionMgr::Instance().GetMission(81)->progressValue, 2) << "two taps counted";

    // A worshipper out: the next tap sends no second one.
    const engine::Ref<Actor> out = factory->WorshipBisitor;
    hud.newGuest->onClick.Invoke();
    EXPECT_EQ(factory->WorshipBisitor, out);
}

}  // namespace

namespace {

// The burst size is the star level's entry of the ad ratios, the level clamped to 0 to 5.
TEST_F(FactoryTest, BurstSizeFollowsTheClampedStarLevel) {
    DataCenter::Instance().gd->Adsratiomsg.SpecialEvenCarCount = {5, 8, 10, 15, 20, 25};
    const std::pair<int, int> cases[] = {{0, 5}, {2, 10}, {5, 25}, {7, 25}, {-1, 5}};
    for (const auto& [star, size] : cases) {
        SCOPED_TRACE(star);
        factory->UpdateSpecialEvebCarCount(star);
        EXPECT_EQ(factory->SpecialEvenCarCount, size);
    }
}

}  // namespace

namespace {

// After a tap the camera follows the new customer while he drives, until the player breaks the
// follow; not at all with the "NEW_CUSTOMER" preference set.
TEST_F(FactoryTest, CameraFollowsTheNewCustomerUntilThePlayerBreaksIt) {
    SeenModels();
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    game.context().newbieGuide = false;
    engine::Transform& root = engine::GameObject::Create("CameraRoot").transform();
    engine::GameObject& eye = engine::GameObject::Create("Main Camera", &root);
    eye.AddComponent<engine::Camera>().orthographic = true;
    CameraManager& camera = eye.AddComponent<CameraManager>();
    camera.minBoundary = camera.maxBoundary = {-1000, 1000, -1000, 1000};
    PlayUI& hud = engine::GameObject::Create("PlayUI").AddComponent<PlayUI>();
    hud.newGuest = &engine::GameObject::Create("NewGuest").AddComponent<engine::Button>();
    factory->InitFactory();
    Frames(1);

    const engine::Vector3 aim{100 - 12, 20, 0 + 12};  // the customer waits at the spawn point
    for (const int optOut : {1, 0}) {
        SCOPED_TRACE(optOut);
        prefs->SetInt(PrefKeys::NewCustomer, optOut);
        root.set_position({});
        hud.newGuest->onClick.Invoke();
        Frames(10);
        const float moved = root.position().Magnitude();
        if (optOut == 1) {
            EXPECT_FLOAT_EQ(moved, 0);
            continue;
        }
        EXPECT_GT(moved, 0);
        EXPECT_LT(engine::Vector3::Distance(root.position(), aim),
                  engine::Vector3::Distance({}, aim));
        EXPECT_FALSE(game.taps().m_bIsLockMouse);
        game.taps().m_bIsUnFollow = true;  // the player touches the screen
        Frames(1);
        const engine::Vector3 broken = root.position();
        Frames(10);
        EXPECT_EQ(root.position(), broken);
    }
}

// At start-up the spawner brings back a VIP who was being served (after 1 s) and, outside world
// 1's newbie guide, the customers parked when the game closed, one every 6 s.
TEST_F(FactoryTest, StartUpResumesTheVipAndTheParkedCustomers) {
    SeenModels();
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    game.context().newbieGuide = true;  // no loop spawns in the way
    game.context().worldId = 2;
    ParkingLot& lot = engine::GameObject::Create("ParkingLot").AddComponent<ParkingLot>();
    for (int n = 1; n <= 3; ++n)  // the spaces of the scene, which bound the stored count
        lot.builds.push_back(
            {&engine::GameObject::Create("Space", &lot.transform()).transform(), 10010 + n});
    prefs->SetInt(PrefKeys::VipGoin(2), 1);
    prefs->SetInt(PrefKeys::ParkingCarCount(2), 3);  // two customers come back
    factory->InitFactory();
    Frames(1);
    EXPECT_EQ(Customers(), 1);
    EXPECT_FALSE(road->vipActor);
    Seconds(1);
    EXPECT_EQ(Customers(), 2);
    EXPECT_TRUE(road->vipActor);
    Seconds(4.9f);
    EXPECT_EQ(Customers(), 2);
    Seconds(0.2f);
    EXPECT_EQ(Customers(), 3);
    Seconds(12);
    EXPECT_EQ(Customers(), 3);
}

}  // namespace
