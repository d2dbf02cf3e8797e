#pragma once

#include <memory>
#include <vector>

#include "actors/actor.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/video/video_driver.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/arrival/factory.hpp"

// Stands for the window: frames are drawn, nothing is read.
class DrawingDriver final : public engine::VideoDriver {
  public:
    bool drawsPixels() const override { return true; }
    bool PumpEvents(engine::Engine&) override { return true; }
    void Present(engine::Engine&) override {}
};

// A scene with a spawner that ticks its actors and a canvas for their bubbles; the global speed
// factors and the manager effects start neutral.
struct ActorScene {
    static constexpr float kFrame = 0.02f;  // one fixed step per frame

    engine::Engine engine;
    Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
    SceneCanvas& canvas = engine::GameObject::Create("Canvas").AddComponent<SceneCanvas>();

    ActorScene() {
        SpeedManager::ActorSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        DirecotEffectData::Init({});
    }
    ~ActorScene() {
        SpeedManager::ActorSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        DirecotEffectData::directorEffect.clear();
    }

    Actor& MakeActor(engine::Vector3 at, float weight = 0) {
        engine::GameObject& object = engine::GameObject::Create("Customer");
        object.set_tag("actor");
        object.transform().set_position(at);
        object.AddComponent<engine::BoxCollider>().set_isTrigger(true);
        Actor& actor = object.AddComponent<Actor>();
        actor.meetWeight = weight;
        return actor;
    }

    // From now on as if a window drew the frames (purely visual updates run only then).
    void DrawFrames() { engine::Video::Install(std::make_unique<DrawingDriver>()); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.StepFrame(kFrame);
    }
};
