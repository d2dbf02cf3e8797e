/*
 * Runs a spawner in a small hand-built scene that tests advance in fixed frames. SetUp resets
 * process-wide state, installs the store and configuration, and then opens the scene. A test
 * registers models, calls the spawner, steps time with Frames or Seconds, and reads the result
 * through Arrivals, Customers and ModelName.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "actors/actor_car.hpp"
#include "actors/actor_types.hpp"
#include "app/game_manager.hpp"
#include "data/data_center.hpp"
#include "devtools/gm.hpp"
#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "game/ads_ctrl.hpp"
#include "game/process_state.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/high_way.hpp"

// A world scene with a spawner holding the shipped templates (switched off, as in a scene), an
// arrival road, an ad controller, a fresh configuration and an in-memory store. `Restart()` ends
// the scene and opens a new one on the same store, as a game restart does.
class FactoryTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.02f;
    static inline const char* kModels[] = {"Customer_01", "Customer_02", "Customer_03"};

    void SetUp() override {
        ResetStatics();
        // The store and configuration are in place before the scene opens, so whatever reads them
        // while it is built finds this test's own.
        engine::PreferenceStore::SetCurrent(prefs.get());
        DataCenter::Instance().gd = std::make_unique<GameData>();
        OpenScene();
    }
    void TearDown() override {
        // The scene ends first, while the store and configuration its objects may use still exist.
        // Clearing the current store last leaves no pointer to one about to be destroyed with the
        // fixture.
        world.reset();
        ResetStatics();
        DataCenter::Instance().gd.reset();
        engine::PreferenceStore::SetCurrent(nullptr);
    }
    // These values live outside the world, so a bonus or developer switch set by one test would
    // reach the next. Restart does not call this, so they survive a restart within a test.
    static void ResetStatics() {
        ProcessState::Current().perSecondUpdataAction = nullptr;
        SpeedManager::ActorSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        DirecotEffectData::directorEffect.clear();
        GM::developerKeys = false;
        GM::isShowAddVisitorButton = true;
    }

    void OpenScene() {
        world.emplace();
        // A fixed step lasts as long as a frame, 0.02 s, so 50 frames make one second of either.
        world->time().fixedDeltaTime = kFrame;
        engine::RegisterEngineComponents();
        RegisterActorTypes();
        factory = &engine::GameObject::Create("Factory").AddComponent<Factory>();
        road = &engine::GameObject::Create("HighWay").AddComponent<HighWay>();
        // Every road route leads far away, so the spawned cars keep driving during a test.
        for (int i = 0; i < 9; ++i) {
            engine::GameObject& route = engine::GameObject::Create("Route");
            engine::GameObject::Create("Far", &route.transform())
                .transform()
                .set_position({5000, 0, 5000});
            road->actorPath.emplace_back(route.transform());
        }
        ads = &engine::GameObject::Create("AdsCtrl").AddComponent<AdsCtrl>();
        // The bound is inclusive because tests index the list with kBurstItem itself.
        for (int i = 0; i <= AdsCtrl::kBurstItem; ++i)
            ads->adsEfficients.emplace_back(
                engine::GameObject::Create("Offer").AddComponent<AdsEfficient>());
        Factory& f = *factory;
        f.visitorActor = &Template("Prefabs/Actors/Visitor");
        f.corpseAcort = &Template("Prefabs/Actors/Corpse");
        for (const char* car : {"Car_1", "Car_2", "Car_3"})
            f.car.emplace_back(Template(std::string("Prefabs/Vehicles/") + car));
        f.Bus.emplace_back(Template("Prefabs/Vehicles/Bus_1"));
        f.hearseCar = &Template("Prefabs/Vehicles/Hearse");
        f.vipCar.emplace_back(Template("Prefabs/Vehicles/VipCar"));
        f.vipHearseCar = &Template("Prefabs/Vehicles/VipHearse");
        for (const char* body : {"Deceased_1", "Deceased_2"})
            f.corpse.emplace_back(Template(std::string("Prefabs/Characters/") + body));
        for (const char* vip : {"VipCustomer_1", "VipCustomer_2"})
            f.variantVip.emplace_back(Template(std::string("Prefabs/Characters/") + vip));
        f.vipHeadSign = &Template("Prefabs/Props/VipHeadSign");
        // Tests repeat these coordinates, in the expected position of a body and in the camera's
        // aim, so they must change together.
        f.visitorCreatePoint = &Point("VisitorCreatePoint", {100, 0, 0});
        f.corpseCreatePoint = &Point("CorpseCreatePoint", {100, 0, 20});
    }
    // Actor pointers taken earlier dangle afterwards, configuration edits are lost, and SeenModels
    // must be called again for the new spawner.
    void Restart() {
        world.reset();
        DataCenter::Instance().gd = std::make_unique<GameData>();
        OpenScene();
    }

    static engine::GameObject& Template(const std::string& path) {
        engine::GameObject* made = engine::InstantiatePrefab(path);
        // A missing prefab stops the test here with its path instead of a null dereference later.
        if (!made) throw std::runtime_error("no template " + path);
        made->SetActive(false);
        return *made;
    }
    static engine::GameObject& Model(const std::string& name) {
        return Template("Asset/Placeholders/Model/NewCustomer/" + name);
    }
    static engine::Transform& Point(const std::string& name, engine::Vector3 at) {
        engine::GameObject& point = engine::GameObject::Create(name);
        point.transform().set_position(at);
        return point.transform();
    }
    // Gives the spawner the seen models of the collection book.
    void SeenModels() {
        std::vector<engine::Ref<engine::GameObject>> models;
        for (const char* name : kModels)
            models.emplace_back(Model(name));
        // List order sets the model index: these three take 0 to 2, so a model added next gets 3.
        factory->InitVisitor(models);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world->StepFrame(kFrame);
    }
    // Adding a half rounds to the nearest frame, since a quotient just under a whole number would
    // otherwise lose one: 0.2 s gives 10 frames.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // The customers handed to the road, in spawn order: visitors that lead a family and ride
    // their own vehicle (a bus party counts once), other than the worshipper sent to the graves.
    std::vector<Actor*> Arrivals() const {
        std::vector<Actor*> out;
        for (const auto& ref : factory->actorList) {
            Actor* actor = ref.get();
            if (!actor || !actor->gameObject().activeSelf()) continue;  // templates are off
            // Drops family members, who have a leader, and bodies, which ride in hearses.
            if (actor->leader || actor->IsHearse) continue;
            if (actor == factory->WorshipBisitor.get()) continue;
            // Riders other than the main visitor are dropped, so a bus party of three adds one
            // entry.
            if (actor->IsBus && actor->Main_Actor && actor->Main_Actor.get() != actor) continue;
            out.push_back(actor);
        }
        return out;
    }
    int Customers() const { return static_cast<int>(Arrivals().size()); }

    // Spawned copies carry a suffix, as in "Customer_04(Clone)"; an actor without a model gives an
    // empty name.
    static std::string ModelName(const Actor& actor) {
        const engine::Transform* model = actor.actorModel.characterModel.get();
        return model ? model->gameObject().name() : "";
    }

    // Declared before the world, so it is destroyed after it.
    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    std::optional<engine::Engine> world;
    // This and the two pointers below are owned by the world and set again by each OpenScene.
    Factory* factory = nullptr;
    HighWay* road = nullptr;
    AdsCtrl* ads = nullptr;
};
