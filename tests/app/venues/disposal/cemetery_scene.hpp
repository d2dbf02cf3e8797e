#pragma once

// A world-1 scene for the cemetery's tests: the controller with its wallet, the spawner with the
// digger template, the scene registry and a cemetery of plain slots and graves; and a fixture
// with the scene and tables of a world loaded.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/venues/shipped_world.hpp"
#include "app/wallet_fixture.hpp"
#include "engine/random.hpp"
#include "game/game_scene_manager.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/disposal/cemetery.hpp"

namespace cemetery_test {

using engine::Vector3;

inline constexpr float kFrame = 0.02f;

inline engine::Transform& Child(engine::Transform& parent, const std::string& name,
                                Vector3 at = {}) {
    engine::Transform& child = engine::GameObject::Create(name, &parent).transform();
    child.set_localPosition(at);
    return child;
}

inline engine::Transform& Path(engine::Transform& parent, const std::string& name,
                               const std::vector<Vector3>& points) {
    engine::Transform& group = Child(parent, name);
    for (std::size_t i = 0; i < points.size(); ++i)
        Child(group, "P" + std::to_string(i)).set_position(points[i]);
    return group;
}

inline engine::Material Named(const std::string& name) {
    engine::Material m;
    m.name = name;
    return m;
}

// A world-1 scene with a spawner that ticks the actors and holds the digger template, and a
// cemetery whose slots lie 10 apart along z, their graves 3.85 apart along x.
struct CemeteryScene : WalletScene {
    Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
    GameSceneManager& registry =
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();

    CemeteryScene() {
        Reset();
        game.gameSceneManager = &registry;
        game.context().newbieGuide = false;
        registry.factory = &factory;
        engine::GameObject& digger = engine::GameObject::Create("GraveDigger");
        digger.AddComponent<NPC>();
        digger.SetActive(false);
        factory.graveDigger = &digger;
        DirecotEffectData::Init({});
        engine::Random::Current().Seed(3);
    }
    ~CemeteryScene() { Reset(); }
    static void Reset() {
        CemeteryList::ResetSettings();
        Cemetery::VIPnumber = 0;
        SpeedManager::serviceSpeed = 1;
        DirecotEffectData::directorEffect.clear();
    }

    // A cemetery of `slots` slots of `graves` graves each, slot k with unit id 1401(k + 1).
    Cemetery& MakeCemetery(int slots, int graves, const std::string& name = "Cemetery") {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.SetActive(false);
        Cemetery& c = object.AddComponent<Cemetery>();
        engine::Transform& seat = Child(object.transform(), "Seat");
        for (int k = 0; k < slots; ++k) {
            engine::Transform& slot = Child(seat, "Row_" + std::to_string(k), {0, 0, 10.0f * k});
            for (int g = 0; g < graves; ++g) {
                engine::Transform& grave =
                    Child(slot, "Grave_" + std::to_string(g), {3.85f * g, 0, 0});
                Child(grave, "Model").gameObject().AddComponent<engine::SkinnedMeshRenderer>();
                if (g == 0) {
                    Child(grave, "Lock", {0, 0.5f, 0});
                    Child(grave, "Board").gameObject().SetActive(false);
                }
            }
            c.builds.push_back({&slot, Cemetery::SlotUnitId(k)});
        }
        c.cemeteryModel = {{{"Closed", 1}, {Named("Ground")}},
                           {{"Grave", 2}, {Named("Soil"), Named("Stone")}}};
        engine::GameObject& tomb = engine::GameObject::Create("Tomb", &object.transform());
        Child(tomb.transform(), "fence").gameObject().AddComponent<engine::MeshFilter>();
        tomb.SetActive(false);
        c.tombsTones = {&tomb};
        c.fences = {{"Fence_1"}, {"Fence_2"}};
        c.actorInPath = {&Path(object.transform(), "InPath", {{-8, 0, -6}, {-6, 0, -6}})};
        c.actorOutPath = {&Path(object.transform(), "Home", {{-8, 0, -8}, {-12, 0, -8}}),
                          &Path(object.transform(), "BearersOut", {{-6, 0, -7}, {-10, 0, -7}})};
        object.SetActive(true);
        registry.cemetery = &c;
        return c;
    }

    // A family leader (no members) standing near the rows with its coffin beside it.
    Actor& MakeLeader(AcotrDemand demand = AcotrDemand::Burial) {
        engine::GameObject& leaderObject = engine::GameObject::Create("Leader");
        leaderObject.transform().set_position({-7, 0, -6});
        Actor& leader = leaderObject.AddComponent<Actor>();
        leader.actorDemand = demand;
        engine::GameObject& body = engine::GameObject::Create("Body");
        body.transform().set_position({-7, 0, -5});
        engine::GameObject& coffinModel = engine::GameObject::Create("Coffin", &body.transform());
        Actor& coffin = body.AddComponent<Actor>();
        coffin.actorModel.coffin = &coffinModel.transform();
        coffin.relatedPerson = &leader;
        leader.relatedPerson = &coffin;
        return leader;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.StepFrame(kFrame);
    }
    // Frames until `done` holds; the game time it took, or -1 after `limit` seconds.
    float RunUntil(const std::function<bool()>& done, float limit = 60) {
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return t;
            Step();
        }
        return done() ? limit : -1;
    }
    static int Paid(const std::string& channel) {
        int payments = 0;
        for (const GameGAEvent::Sent& e : GameGAEvent::SentEvents())
            payments += e.kind == "Earn" && e.itemId == channel ? 1 : 0;
        return payments;
    }
};

// World `GetParam()` as the game loads it: its tables and its world scene.
class CemeteryWorld : public ShippedWorld, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadShippedWorld(GetParam()));
    }
};

}  // namespace cemetery_test
