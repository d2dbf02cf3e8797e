/*
 * Checks that after the start-up call each listed component type can be found by its name in the
 * scene loader's registry.
 */
#include "game/start_up.hpp"

#include <gtest/gtest.h>

#include "engine/scene_loader.hpp"

namespace {

TEST(StartUp, SceneContentCanNameTheSubsystemsComponents) {
    StartUpGame();
    for (const char* type : {"SceneCanvas", "EffectEvent", "BtnAni", "DoublePgAni", "ProfitAni",
                             "StarUIAni", "X2HeadAni", "EffectManager", "AudioManager"})
        EXPECT_TRUE(engine::ComponentRegistry::Has(type)) << type;
}

}  // namespace
