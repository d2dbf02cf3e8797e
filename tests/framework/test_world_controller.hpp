#pragma once

#include <functional>
#include <utility>

#include "engine/component.hpp"
#include "engine/routine.hpp"
#include "framework/world_controller.hpp"

// Stands in for the world scene's game controller, which lives in a layer above the framework:
// the delayed call on scaled game time, and a count of the reloads asked for.
class TestWorldController : public engine::Component, public WorldController {
  public:
    void DelayAction(float time, std::function<void()> action) override {
        StartCoroutine(Delayed(time, std::move(action)));
    }
    void ReloadLevel() override { ++reloads; }
    int reloads = 0;

  private:
    engine::Routine Delayed(float time, std::function<void()> action) {
        co_await engine::WaitForSeconds{time};
        action();
    }
};
