/*
 * Gives each animal test its own engine, an emptied console and the registered animal types, plus
 * a helper that builds an animator from JSON.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "actors/animals/animal_types.hpp"
#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"

// An engine with the animal types registered, and animators made from controller text.
class AnimalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Logger::ClearConsole();
        RegisterAnimalTypes();
    }

    static engine::Animator& AddAnimator(engine::GameObject& object, const std::string& json) {
        auto& animator = object.AddComponent<engine::Animator>();
        engine::AnimatorController controller;
        // A parse error is reported with the JSON text, but the helper goes on and still returns
        // an animator.
        EXPECT_TRUE(engine::json::Read(json, controller).ok()) << json;
        animator.SetController(std::move(controller));
        return animator;
    }

    engine::Engine e;
};
