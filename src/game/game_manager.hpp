#pragma once

#include <functional>

#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "framework/single_instance.hpp"
#include "framework/world_controller.hpp"

class PlayUI;

// The controller of one world scene. So far only what the framework (as its `WorldController`)
// and the HUD use of it.
class GameManager : public SingleInstance<GameManager>, public WorldController {
  public:
    engine::Ref<PlayUI> playUI;

    // Runs `action` once after `time` seconds of scaled game time; lost when the scene ends.
    void DelayAction(float time, std::function<void()> action) override;

  private:
    engine::Routine Delayed(float time, std::function<void()> action);
};
