#pragma once

#include <functional>

#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "framework/single_instance.hpp"

class PlayUI;

// The controller of one world scene. So far only what the framework's effect and sound classes
// use of it.
class GameManager : public SingleInstance<GameManager> {
  public:
    engine::Ref<PlayUI> playUI;

    // Runs `action` once after `time` seconds of scaled game time; lost when the scene ends.
    void DelayAction(float time, std::function<void()> action);

  private:
    engine::Routine Delayed(float time, std::function<void()> action);
};
