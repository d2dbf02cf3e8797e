// The three shipped world scenes: current with their generator, built through the scene loader
// with the game's components, and holding the objects the spawner and the venues look up.
#include <gtest/gtest.h>

#include <string>

#include "actors/actor.hpp"
#include "app/start_up.hpp"
#include "buildings/build_unlock.hpp"
#include "buildings/seat_show_with_level.hpp"
#include "buildings/venue_table.hpp"
#include "data/data_center.hpp"
#include "data/data_test_support.hpp"
#include "engine/builtin_components.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "framework/pref_keys.hpp"
#include "framework/scenes.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world_canvas.hpp"
#include "ui/build_unlock_panel.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/disposal/bone_ash.hpp"
#include "venues/disposal/cremation_idle.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/scene_registry.hpp"
#include "world_fixture.hpp"

namespace {

engine::Transform* Find(const std::string& path) {
    engine::GameObject* found = engine::GameObject::Find(path);
    return found ? &found->transform() : nullptr;
}

class WorldScenes : public WorldFixture, public ::testing::WithParamInterface<int> {
  protected:
    // Builds the world's scene; false when its file is missing or does not parse.
    bool LoadWorld() {
        StartUpGame();
        engine::RegisterEngineComponents();
        engine::Logger::ClearConsole();
        const std::string path = std::string("Scenes/") + Scenes::GetSceneName(GetParam());
        const auto text = engine::Resources::LoadText(path);
        return text && engine::LoadSceneContent(*text, path);
    }
};

TEST_P(WorldScenes, LoadsCleanlyWithTheLookupsTheVenuesMake) {
    ASSERT_TRUE(LoadWorld()) << data_test::ConsoleText();
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning))
        << data_test::ConsoleText();

    // The spawn points, each with its guide anchor first.
    for (const char* point : {"Factory/VisitorCreatePoint", "Factory/CorpseCreatePoint"}) {
        engine::Transform* spawn = Find(point);
        ASSERT_TRUE(spawn) << point;
        ASSERT_GT(spawn->childCount(), 0) << point;
        EXPECT_EQ(spawn->GetChild(0)->gameObject().name(), "GuideAnchor");
    }
    // The templates are switched off and carry what the spawner copies.
    engine::Transform* templates = Find("Factory/Templates");
    ASSERT_TRUE(templates);
    engine::Transform* visitor = templates->Find("VisitorActor");
    ASSERT_TRUE(visitor);
    EXPECT_FALSE(visitor->gameObject().activeSelf());
    EXPECT_TRUE(visitor->gameObject().GetComponent<Actor>());
    engine::Transform* corpse = templates->Find("CorpseActor");
    ASSERT_TRUE(corpse);
    EXPECT_TRUE(corpse->Find("BoneAshBox"));
    // The spawner holds them.
    Factory* spawner = Find("Factory")->gameObject().GetComponent<Factory>();
    ASSERT_TRUE(spawner);
    EXPECT_EQ(spawner->visitorActor.get(), &visitor->gameObject());
    EXPECT_EQ(spawner->corpseAcort.get(), &corpse->gameObject());
    EXPECT_EQ(spawner->car.size(), 3u);
    EXPECT_EQ(spawner->flowerPrefabs.size(), 3u);
    for (const auto& held : {spawner->hearseCar, spawner->vipHearseCar, spawner->barrow,
                             spawner->coffinLifter, spawner->graveDigger, spawner->vipHeadSign})
        EXPECT_TRUE(held);
    EXPECT_EQ(spawner->visitorCreatePoint.get(), Find("Factory/VisitorCreatePoint"));

    // A venue's first waypoint group and lane have their points; the church's seat root in
    // its first level model has one seat per pew slot; parking space 1, still closed, is found
    // by its unit id with its locked look first.
    const bool portWorld = GetParam() == 3;
    for (const char* path :
         {"HighWay/Path/Path_0", "ParkingLot/InPath/Lane_0", "Reception/InPath/Lane_0",
          "Church/InPath/Path_0", "Morgue/OutPath/Path_4", "Cemetery/Path/Path_0",
          portWorld ? "Port/Path/Path_0" : "Memorial/Path/Path_0"}) {
        engine::Transform* group = Find(path);
        ASSERT_TRUE(group) << path;
        EXPECT_GE(group->childCount(), 2) << path;
    }
    engine::Transform* lot = Find("ParkingLot");
    ASSERT_TRUE(lot);
    engine::Transform* space = lot->Find("Spaces/Space_10011");
    ASSERT_TRUE(space);
    EXPECT_FALSE(space->gameObject().activeSelf());
    ASSERT_GT(space->childCount(), 0);
    EXPECT_EQ(space->GetChild(0)->gameObject().name(), "Locked");
    engine::Transform* seatRoot = Find("Church/Church_1/Interior/Hall/Seat");
    engine::Transform* pews = Find("Church/Pews");
    ASSERT_TRUE(seatRoot && pews);
    EXPECT_EQ(seatRoot->childCount(), pews->childCount());

    // The venues of a visit's first half hold their places and routes.
    const HighWay* road = Find("HighWay")->gameObject().GetComponent<HighWay>();
    ASSERT_TRUE(road);
    ASSERT_EQ(road->actorPath.size(), 9u);
    for (const auto& route : road->actorPath)
        EXPECT_TRUE(route && route->childCount() > 0);
    const ParkingLot* parking = lot->gameObject().GetComponent<ParkingLot>();
    ASSERT_TRUE(parking);
    ASSERT_FALSE(parking->builds.empty());
    EXPECT_EQ(parking->builds[0].build.get(), space);
    EXPECT_EQ(parking->builds[0].unitId, 10011);
    EXPECT_EQ(parking->actorInPath.size(), 2u);
    EXPECT_TRUE(parking->FinalOutPath);
    EXPECT_EQ(parking->scenes.size(), parking->carBarriers.size());
    const Reception* hall = Find("Reception")->gameObject().GetComponent<Reception>();
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->builds.size(), hall->actorInPath.size());
    EXPECT_TRUE(hall->vipNpc && hall->flowersNpc && hall->passengerFlowBillboard);
    const Church* church = pews->parent()->gameObject().GetComponent<Church>();
    ASSERT_TRUE(church);
    ASSERT_EQ(church->builds.size(), static_cast<std::size_t>(pews->childCount()));
    for (const BuildId& pew : church->builds)
        EXPECT_TRUE(pew.build && pew.build->gameObject().GetComponent<SeatShowWithLevel>());
    for (const auto& holder : church->scenes)
        EXPECT_TRUE(holder);

    // The farewell rooms find every room's stand, door, mask and seats.
    if (!portWorld) {
        Memorial* farewell = Find("Memorial")->gameObject().GetComponent<Memorial>();
        ASSERT_TRUE(farewell);
        farewell->Init();
        EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning))
            << data_test::ConsoleText();
        ASSERT_FALSE(farewell->memorialRooms.empty());
        for (const MemorialRoom& room : farewell->memorialRooms)
            EXPECT_TRUE(room.coffinSeat && room.door && room.lockMask && room.seats.size() > 3)
                << room.unitId;
        EXPECT_TRUE(farewell->cameraOffsetPoint);
        EXPECT_FALSE(farewell->GetActorPath(2).empty());

        // The lounge finds its door and seat groups, its first level model the sofas; the
        // columbarium its rooms, and every room a cabinet of urn boxes in the level model.
        engine::PreferenceStore::Current().SetInt(PrefKeys::World, GetParam());
        CremationIdle* lounge = Find("CremationIdle")->gameObject().GetComponent<CremationIdle>();
        BoneAsh* columbarium = Find("BoneAsh")->gameObject().GetComponent<BoneAsh>();
        ASSERT_TRUE(lounge && columbarium);
        lounge->Init();
        columbarium->Init();
        engine::Logger::ClearConsole();  // the reset boards read a time of the unloaded data
        lounge->UpgradeScene(1, true);
        columbarium->UpgradeScene(1, true);
        EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning))
            << data_test::ConsoleText();
        const CrematoriumIdleRoom& room = lounge->crematoriumIdleRoom;
        ASSERT_FALSE(room.seats.empty());
        EXPECT_TRUE(room.door);
        for (const auto& group : room.seats)
            EXPECT_GE(group.size(), 4u);
        ASSERT_TRUE(room.sofa);
        EXPECT_EQ(room.sofa->childCount(), static_cast<int>(2 * room.seats.size()));
        ASSERT_FALSE(columbarium->boneAshRooms.empty());
        for (const BoneAshRoom& ashRoom : columbarium->boneAshRooms) {
            EXPECT_TRUE(ashRoom.lockMaskTop && ashRoom.storagePoint && ashRoom.sizeText &&
                        ashRoom.paths.size() == 2)
                << ashRoom.unitId;
            ASSERT_TRUE(ashRoom.boxParent) << ashRoom.unitId;
            EXPECT_EQ(ashRoom.boxParent->childCount(), BoneAshRoom::kCabinetBoxes);
            ASSERT_TRUE(ashRoom.lockMaskParent);
            EXPECT_EQ(ashRoom.lockMaskParent->childCount(), BoneAshRoom::kCabinetBoxes / 3);
        }
    }

    // The area that opens later shows one of its three looks.
    engine::Transform* area = Find(portWorld ? "Port" : "Crematorium");
    ASSERT_TRUE(area);
    for (const char* look : {"Lock", "Unlocking", "Unlock"})
        EXPECT_TRUE(area->Find(look)) << look;
    // The crematorium holds its countdown widget and the HUD its unlock dialog.
    if (!portWorld) {
        const Crematorium* module = area->gameObject().GetComponent<Crematorium>();
        ASSERT_TRUE(module);
        ASSERT_TRUE(module->buildUnlock);
        EXPECT_EQ(module->buildUnlock->buildUnlockObj.get(), &module->buildUnlock->gameObject());
        EXPECT_TRUE(module->cameraLookatPoint);
    }
    const PlayUI* hud = Find("PlayCanvas")->gameObject().GetComponent<PlayUI>();
    ASSERT_TRUE(hud);
    const BuildUnlockPanel* dialog = hud->buildUnlockPanel.get();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->needTimeImage && dialog->compleButtonText);
    // The new-customer button the spawner listens to, and the hint hand that points at it.
    EXPECT_TRUE(hud->newGuest);
    EXPECT_TRUE(hud->handGuideImage);
    // The news feed the venues post to, and the scene canvas that the registry hands the actors
    // and venues for their bubbles and timer boards.
    EXPECT_TRUE(hud->feedsCtrl);
    const GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>(true);
    ASSERT_TRUE(registry);
    EXPECT_TRUE(registry->sceneCanvas);
}

// The registry finds every venue of the world by its building id, and that venue's collider carries
// the venue's tag: the table's registry fields and tags name the same venues.
TEST_P(WorldScenes, RegistryFindsEachVenueByItsBuildingIdUnderItsTag) {
    ASSERT_TRUE(LoadWorld()) << data_test::ConsoleText();
    const GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>(true);
    ASSERT_TRUE(registry);
    for (const Venue& venue : Venues()) {
        const int id = venue.id();
        // The third world's shuttle-car field holds its carriages' shuttle.
        if (GetParam() == 3 && venue.building == BuildingType::WhiteCar) continue;
        const bool crematoriumArea = id >= GameDataID::Memorial && id <= GameDataID::WhiteCar;
        const bool thirdWorldArea = id >= GameDataID::SubsidiaryCemetery;
        const bool present = GetParam() == 3 ? !crematoriumArea : !thirdWorldArea;
        const SceneBuildBase* found = SceneRegistry::VenueByBuildingId(*registry, id);
        ASSERT_EQ(found != nullptr, present) << venue.name;
        if (found) {
            EXPECT_EQ(found->gameObject().tag(), venue.tag) << venue.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, WorldScenes, ::testing::Values(1, 2, 3));

}  // namespace
