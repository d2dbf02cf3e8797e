/*
 * Checks which venues are set up, and which building models join the scene, when a world starts or
 * when an area opens later. The fixture places counting models in the controller's UpgradeCtrl.
 * Each test links venues into the registry, puts unlock flags in the preferences or a state on the
 * venue, and calls the scene set-up functions with an init flag that is true at world start and
 * false for a later opening. Room counts, init counters and joins then show how far the set-up
 * went. A last test follows the service speed to the staff.
 */
#include "game/game_scene_manager.hpp"

#include <gtest/gtest.h>

#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "framework/pref_keys.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/bone_ash.hpp"
#include "venues/disposal/carriage.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/cremation.hpp"
#include "venues/disposal/cremation_idle.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/shipyard.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/scene_registry.hpp"
#include "venues/upgrade_ctrl.hpp"
#include "world_fixture.hpp"

namespace {

// A building model that counts how often its saved levels were applied to the scene.
struct JoinCount : BuildingBase {
    int joins = 0;
    void InitShowUnitBuilding() override { ++joins; }
};

// The world's building models hold a counting model as the first of each area: the memorial (17),
// the second cemetery (23) and the shipyard (24).
struct AreaModels {
    // References into models owned by the UpgradeCtrl. They hold only as long as its three fields
    // are not given other models.
    JoinCount& crematorium;
    JoinCount& secondCemetery;
    JoinCount& port;

    static AreaModels In(UpgradeCtrl& models) {
        // Takes the typed reference before the pointer moves into the field. Moving a unique_ptr
        // passes on ownership and leaves the object where it is, so the reference stays good.
        auto slot = [](std::unique_ptr<BuildingBase>& field) -> JoinCount& {
            auto model = std::make_unique<JoinCount>();
            JoinCount& counted = *model;
            field = std::move(model);
            return counted;
        };
        // The order must match the members above: crematorium counts the memorial's model, and
        // port the shipyard's.
        return {slot(models.memorialBuilding), slot(models.subsidiaryCemeteryBuilding),
                slot(models.shipyardBuilding)};
    }
};

// Inside this fixture the plain name SceneRegistry means the test class, so the calls to the code
// being tested need the leading ::.
class SceneRegistry : public WorldFixture {
  protected:
    // The order of these members matters: models is initialised through game, so game has to be
    // declared first.
    GameSceneManager& registry = Add<GameSceneManager>("Registry");
    GameManager& game = Add<GameManager>("GameManager");
    AreaModels models = AreaModels::In(*(game.m_upgradeCtrl = std::make_unique<UpgradeCtrl>()));
};

// The crematorium sets itself up at world start; the venues of its area only once it is open,
// and its building models join only when it opens later.
TEST_F(SceneRegistry, CrematoriumAreaStartsOnlyWhenOpen) {
    struct Case {
        const char* name;
        UnlockState state;
        bool init;
        int crematoriumInits, areaInits, modelJoins;
    };
    // The crematorium's own set-up depends on init alone and the area's on being open. The models
    // join only when both conditions for a later opening hold: open, and init false.
    const Case cases[] = {
        {"locked, world start", UnlockState::Lock, true, 1, 0, 0},
        {"counting down, world start", UnlockState::Unlocking, true, 1, 0, 0},
        {"open, world start", UnlockState::Unlock, true, 1, 1, 0},
        {"opens later", UnlockState::Unlock, false, 0, 1, 1},
    };
    auto gd = std::make_unique<GameData>();
    gd->sceneModuleUnlockDatasDict[1].time = 600;
    DataCenter::Instance().gd = std::move(gd);
    for (const Case& c : cases) {
        // New venues for each row, so their room lists start empty. Each gets a single room, seat
        // or car, and the size of its list is then 1 after the area's set-up and 0 without it.
        Crematorium& crematorium = Add<Crematorium>("Crematorium");
        Memorial& memorial = Add<Memorial>("Memorial");
        memorial.buildIds = {
            {&engine::GameObject::Create("Room", &memorial.transform()).transform(), 17011}};
        BoneAsh& boneAsh = Add<BoneAsh>("BoneAsh");
        engine::GameObject::Create(
            "Room_1", &engine::GameObject::Create("BoneAshRoom", &boneAsh.transform()).transform());
        CremationIdle& lounge = Add<CremationIdle>("CremationIdle");
        engine::GameObject::Create(
            "Seat_0",
            &engine::GameObject::Create(
                 "Room", &engine::GameObject::Create("CrematoriumIdleRoom", &lounge.transform())
                              .transform())
                 .transform());
        registry.crematorium = &crematorium;
        registry.memorial = &memorial;
        registry.boneAsh = &boneAsh;
        Cremation& furnaces = Add<Cremation>("Cremation");
        engine::GameObject::Create(
            "Room_1", &engine::GameObject::Create("BurnRoom", &furnaces.transform()).transform());
        registry.cremation = &furnaces;
        registry.cremationIdle = &lounge;
        registry.whiteCar = &Add<WhiteCar>("WhiteCar");
        engine::GameObject::Create(
            "Car_1",
            &engine::GameObject::Create("Bus", &registry.whiteCar->transform()).transform())
            .AddComponent<Bus>();
        // Clears the flags of the row before, otherwise an earlier row's unlock time would still
        // be stored in the rows that follow.
        prefs->DeleteAll();
        if (c.init && c.state == UnlockState::Unlocking)
            prefs->SetInt(PrefKeys::CrematoriumUnlockTime(game.context().worldId), 100);
        if (c.init && c.state == UnlockState::Unlock)
            prefs->SetInt(PrefKeys::CrematoriumUnlock(game.context().worldId), 1);
        // At world start the state has to come from the stored values. Only the later opening sets
        // it directly, with nothing stored, so there the area follows the state.
        if (!c.init) crematorium.state = c.state;
        // The counting models belong to the fixture and are shared by the rows, unlike the venues.
        models.crematorium.joins = 0;

        ::SceneRegistry::InitCrematoriumBuild(registry, c.init);
        EXPECT_EQ(crematorium.state, c.state) << c.name;
        // A bound buildUnlock is the sign that the crematorium set itself up. It stays null in the
        // last row, where init is false.
        EXPECT_EQ(crematorium.buildUnlock ? 1 : 0, c.crematoriumInits)
            << c.name << ": widget bound";
        EXPECT_EQ(memorial.memorialRooms.size(), static_cast<std::size_t>(c.areaInits)) << c.name;
        EXPECT_EQ(boneAsh.boneAshRooms.size(), static_cast<std::size_t>(c.areaInits)) << c.name;
        EXPECT_EQ(lounge.crematoriumIdleRoom.seats.size(), static_cast<std::size_t>(c.areaInits))
            << c.name;
        EXPECT_EQ(furnaces.cremationRooms.size(), static_cast<std::size_t>(c.areaInits)) << c.name;
        EXPECT_EQ(registry.whiteCar->buses.size(), static_cast<std::size_t>(c.areaInits))
            << c.name << ": the shuttle collected its car";
        EXPECT_EQ(models.crematorium.joins, c.modelJoins) << c.name;
    }

    DataCenter::Instance().gd.reset();
    // A world without the crematorium skips its area.
    registry.crematorium = nullptr;
    // Marks the existing room as unlocked. Building the rooms again would lose the mark, which is
    // how a wrongly repeated set-up is noticed.
    registry.memorial->AddMemorialRoom(17011, 1, true);
    ::SceneRegistry::InitCrematoriumBuild(registry, false);
    EXPECT_TRUE(registry.memorial->memorialRooms.front().unlock) << "the rooms were not rebuilt";
    // Still the one join from the "opens later" row.
    EXPECT_EQ(models.crematorium.joins, 1);
}

TEST_F(SceneRegistry, PortAndSecondCemeteryFollowTheirOpenFlags) {
    Port& port = Add<Port>("Port");
    Shipyard& shipyard = Add<Shipyard>("Shipyard");
    registry.port = &port;
    registry.shipyard = &shipyard;
    registry.carriage = &Add<Carriage>("Carriage");
    // The carriage has a shuttle of its own, apart from the registry's whiteCar. Its type is
    // checked once the port area opens.
    registry.carriage->whiteCar = &Add<WhiteCar>("CarriageShuttle");
    SubsidiaryCemetery& second = Add<SubsidiaryCemetery>("SubsidiaryCemetery");
    registry.subsidiaryCemetery = &second;

    auto gd = std::make_unique<GameData>();
    gd->sceneModuleUnlockDatasDict[1].time = 600;
    gd->sceneModuleUnlockDatasDict[2].time = 600;
    DataCenter::Instance().gd = std::move(gd);

    ::SceneRegistry::InitPortBuild(registry, true);
    ::SceneRegistry::InitSubsidiaryCemeteryBuild(registry, false);
    // No flag is stored yet, so the port sets itself up at world start but the shipyard behind it
    // does not.
    EXPECT_TRUE(port.buildUnlock) << "the port set itself up";
    EXPECT_EQ(shipyard.initCount, 0) << "the port is closed";
    EXPECT_EQ(models.secondCemetery.joins, 0) << "the second cemetery is closed";

    // These two flags hold for the whole game, while the crematorium's keys take a world id.
    prefs->SetInt(PrefKeys::PortUnlock, 1);
    prefs->SetInt(PrefKeys::SubsidiaryCemeteryUnlock, 1);
    ::SceneRegistry::InitPortBuild(registry, false);
    // The port's state is still Lock although its flag is stored, and yet the shipyard starts. A
    // later opening of this area therefore goes by the stored flag, not by the state of the port
    // object.
    EXPECT_EQ(port.state, UnlockState::Lock) << "no second set-up";
    EXPECT_EQ(shipyard.initCount, 1);
    EXPECT_EQ(registry.carriage->whiteCar->whiteCarType, WhiteCarType::Carriage);
    EXPECT_EQ(models.port.joins, 1);
    ::SceneRegistry::InitSubsidiaryCemeteryBuild(registry, true);
    // With init true the second cemetery reads its flag into its state, and its model does not
    // join. The join takes the second call, with init false.
    EXPECT_EQ(second.state, UnlockState::Unlock) << "set up from its flag";
    EXPECT_EQ(models.secondCemetery.joins, 0) << "set-up only";
    ::SceneRegistry::InitSubsidiaryCemeteryBuild(registry, false);
    EXPECT_EQ(models.secondCemetery.joins, 1);
    DataCenter::Instance().gd.reset();
}

TEST_F(SceneRegistry, ServiceSpeedReachesTheStaffAnimations) {
    registry.cemetery = &Add<Cemetery>("Cemetery");
    registry.reception = &Add<Reception>("Reception");
    registry.morgue = &Add<Morgue>("Morgue");
    ::SceneRegistry::SetServiceSpeed(registry, 2);
    // One call has to change both the shared speed and the copy each staffed venue keeps for its
    // animations.
    EXPECT_FLOAT_EQ(SpeedManager::serviceSpeed, 2);
    for (float speed : {registry.cemetery->npcAnimationSpeed, registry.reception->npcAnimationSpeed,
                        registry.morgue->npcAnimationSpeed})
        EXPECT_FLOAT_EQ(speed, 2);
    ::SceneRegistry::ResetServiceSpeed(registry);
    // serviceSpeed is static and outlives the fixture, so the reset also leaves it at 1 for the
    // tests that run afterwards.
    EXPECT_FLOAT_EQ(SpeedManager::serviceSpeed, 1);
    EXPECT_FLOAT_EQ(registry.morgue->npcAnimationSpeed, 1);
}

}  // namespace
