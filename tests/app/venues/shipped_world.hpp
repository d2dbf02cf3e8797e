#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "app/game_manager.hpp"
#include "app/start_up.hpp"
#include "app/world_fixture.hpp"
#include "buildings/seats/seat_actor.hpp"
#include "data/data_center.hpp"
#include "engine/builtin_components.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "framework/scenes.hpp"
#include "progression/direcot_effect_data.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/upgrade_ctrl.hpp"

// A value the save holds before the world loads, as an earlier game left it.
struct SavedFlag {
    std::string key;
    int value = 1;
};

// A world scene as the game ships it, loaded on the fresh engine and save of WorldFixture, with
// the helpers the tests that play a visit on it share.
class ShippedWorld : public WorldFixture {
  protected:
    void TearDown() override {
        DataCenter::Instance().Reset();
        WorldFixture::TearDown();
    }

    // World `world` as the game loads it on a save holding its number and `saved`: its tables
    // and its scene, with no manager effects, an empty console, no analytics events sent and the
    // random numbers seeded with 7; `game` is the scene's controller. Nothing has started yet.
    void LoadShippedWorld(int world, std::initializer_list<SavedFlag> saved = {}) {
        engine::Logger::ClearConsole();
        engine::RegisterEngineComponents();
        StartUpGame();
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
        prefs->SetInt(PrefKeys::World, world);
        for (const SavedFlag& flag : saved)
            prefs->SetInt(flag.key, flag.value);
        DataCenter::Instance().Reset();
        ASSERT_TRUE(DataCenter::Instance().Load(world));
        DirecotEffectData::Init({});
        GameGAEvent::Clear();
        engine::Random::Current().Seed(7);
        const std::string path = "Scenes/" + Scenes::GetSceneName(world);
        const auto scene = engine::Resources::LoadText(path);
        ASSERT_TRUE(scene) << path;
        ASSERT_TRUE(engine::LoadSceneContent(*scene, path)) << path;
        game = GameManager::Existing();
    }

    // LoadShippedWorld, then one frame, so that everything has started.
    void StartShippedWorld(int world, std::initializer_list<SavedFlag> saved = {}) {
        ASSERT_NO_FATAL_FAILURE(LoadShippedWorld(world, saved));
        ASSERT_TRUE(game) << "world " << world << " has no controller";
        RunFixedSteps(1);
    }

    // The loaded world with its guide off and building models that open nothing, so that the
    // test opens the places by hand.
    void OpenPlacesByHand() {
        ASSERT_TRUE(game) << "the scene has no controller";
        game->context().newbieGuide = false;
        game->m_upgradeCtrl = std::make_unique<UpgradeCtrl>();
    }

    // The spawner's point, where customers appear and families leave.
    static const engine::Transform* SpawnPoint() {
        return Venue<Factory>("Factory").visitorCreatePoint.get();
    }
    // Runs frames until `actor` is taken in at the spawn point or `limit` frames have run; the
    // frames run.
    int RunUntilAtSpawnPoint(const Actor& actor, int limit) {
        const engine::Transform* spawn = SpawnPoint();
        int frames = 0;
        for (; frames < limit && actor.transform().parent() != spawn; ++frames)
            RunFixedSteps(1);
        return frames;
    }

    // The venue `T` on the scene object `name`, or the first venue `T` without a name; a missing
    // one fails the test.
    template <class T>
    static T& Venue(const char* name = nullptr) {
        T* venue = nullptr;
        if (!name)
            venue = engine::FindObjectOfType<T>();
        else if (engine::GameObject* object = engine::GameObject::Find(name))
            venue = object->GetComponent<T>();
        if (!venue) throw std::runtime_error(name ? name : "a venue is missing from the world");
        return *venue;
    }

    // A level-1 place of unit data id `unitId` as a building model opens it.
    static SeatActor Place(int unitId, int charge, float waitTime = 0) {
        SeatActor place;
        place.unitId = unitId;
        place.level = 1;
        place.charge = charge;
        place.waitTime = waitTime;
        return place;
    }

    // Hands `factory` the three collected customer models it spawns from.
    static void CollectCustomers(Factory& factory) {
        std::vector<engine::Ref<engine::GameObject>> models;
        for (const char* name : {"Customer_01", "Customer_02", "Customer_03"}) {
            engine::GameObject* model = engine::InstantiatePrefab(
                std::string("Asset/Placeholders/Model/NewCustomer/") + name);
            ASSERT_TRUE(model) << name;
            model->SetActive(false);
            models.emplace_back(*model);
        }
        factory.InitVisitor(models);
    }

    // One customer sent in, with what the end of its visit is checked against.
    struct SentCustomer {
        std::int64_t visitorId = 0;  // the customer's instance id: it may be gone at the end
        engine::Ref<Actor> leader;
        engine::Ref<Actor> body;
        int moneyBefore = 0;  // the controller's money before the visit
    };
    // Hands `factory` its customer models and sends one customer in.
    void SendOneCustomer(Factory& factory, SentCustomer& sent) {
        ASSERT_NO_FATAL_FAILURE(CollectCustomers(factory));
        sent.moneyBefore = game->wallet().money();
        Actor* customer = factory.VisitorCrossTheThreshold(false);
        ASSERT_TRUE(customer);
        sent.visitorId = customer->GetInstanceID();
        sent.leader = engine::Ref<Actor>(*customer);
        sent.body = customer->relatedPerson;
    }

    // The end of `sent`'s visit: each venue of `channels` paid once, no burial and no carry to a
    // grave, the money up by `income`, and no error but those of the empty building models.
    void ExpectEachPaidOnce(const SentCustomer& sent, std::initializer_list<const char*> channels,
                            int income) {
        for (const char* channel : channels)
            EXPECT_EQ(PaidOn(channel), 1) << channel;
        EXPECT_EQ(PaidOn(ResourcesChannel::Cemetery) + PaidOn(ResourcesChannel::Staff), 0)
            << "no burial and no carry to a grave";
        EXPECT_EQ(game->wallet().money() - sent.moneyBefore, income);
        EXPECT_EQ(ErrorsButEmptyModels(), "");
    }

    // True when `actor` is the live object of instance id `id`.
    static bool IsObject(const engine::Ref<Actor>& actor, std::int64_t id) {
        return actor && actor->GetInstanceID() == id;
    }
    // True while the car of the customer of instance id `visitorId` stands on a space of `lot`.
    static bool ParkedIn(const ParkingLot& lot, std::int64_t visitorId) {
        for (const ParkingSeat& space : lot.parkingSeat)
            if (IsObject(space.actor, visitorId)) return true;
        return false;
    }

    // The number of earnings booked on `channel`.
    static int PaidOn(const std::string& channel) {
        int payments = 0;
        for (const GameGAEvent::Sent& e : GameGAEvent::SentEvents())
            payments += e.kind == "Earn" && e.itemId == channel ? 1 : 0;
        return payments;
    }

    // The console's error lines, one a line, but for those of the building models' level
    // look-ups and of the missions, which fail while the models are empty.
    static std::string ErrorsButEmptyModels() {
        std::string errors;
        for (const engine::LogLine& logged : engine::Logger::Console())
            if (logged.level >= engine::LogLevel::Error &&
                logged.text.find("等级获取失败") == std::string::npos &&
                logged.text.find("的任务") == std::string::npos)
                errors += logged.text + "\n";
        return errors;
    }

    GameManager* game = nullptr;
};
