/*
 * Checks that a cemetery upgrade changes the grass texture in world 2 and leaves it alone
 * elsewhere. The first test calls the grass component directly with made-up materials; the second
 * loads each world and goes through Cemetery::UpgradeScene, which has to pass the level on to it.
 */
#include "venues/disposal/cemetery_upgrade.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/game_manager.hpp"
#include "app/venues/disposal/cemetery_scene.hpp"
#include "app/world_fixture.hpp"
#include "engine/builtin_components.hpp"
#include "venues/disposal/cemetery.hpp"

namespace {

constexpr const char* kTexture = CemeteryUpgrade::kTextureProperty;

// Starts with a known texture, so finding "Start" afterwards means the material was not touched.
engine::Material Grass(const std::string& name) {
    engine::Material m;
    m.name = name;
    m.SetTexture(kTexture, "Start");
    return m;
}

class CemeteryGrass : public WorldFixture {};

// The grass in each world as loaded.
class CemeteryGrassWorld : public cemetery_test::CemeteryWorld {};

}  // namespace

TEST_F(CemeteryGrass, OnlyWorld2sGrassTakesTheTextureOfTheLevel) {
    GameManager& game = Add<GameManager>("GameManager");
    // The level is a zero-based index into three textures: 2 picks Grass_3, while 3 and -1 are out
    // of range and change nothing.
    const struct {
        int world, level;
        std::string texture;  // what both grass materials show afterwards
    } cases[] = {{2, 0, "Grass_1"}, {2, 2, "Grass_3"}, {2, 3, "Start"},
                 {2, -1, "Start"},  {1, 1, "Start"},   {3, 1, "Start"}};
    for (const auto& c : cases) {
        game.context().worldId = c.world;
        engine::MeshRenderer& lawn = Add<engine::MeshRenderer>("Lawn");
        // The renderer holds its own materials, related to those of the component by name. "Path"
        // matches neither and must keep its texture.
        lawn.materials = {Grass("Grass"), Grass("Path"), Grass("GrassLock")};
        CemeteryUpgrade& grass = Add<CemeteryUpgrade>("Cemetery");
        grass.grassMaterial = Grass("Grass");
        grass.grassLockMaterial = Grass("GrassLock");
        grass.grassTexture = {"Grass_1", "Grass_2", "Grass_3"};
        grass.grassRenderers = {&lawn};

        grass.Upgrade(c.level);
        const std::string label =
            "world " + std::to_string(c.world) + " level " + std::to_string(c.level);
        EXPECT_EQ(grass.grassMaterial.GetTexture(kTexture), c.texture) << label;
        EXPECT_EQ(grass.grassLockMaterial.GetTexture(kTexture), c.texture) << label;
        EXPECT_EQ(lawn.materials[0].GetTexture(kTexture), c.texture) << label;
        EXPECT_EQ(lawn.materials[2].GetTexture(kTexture), c.texture) << label;
        EXPECT_EQ(lawn.materials[1].GetTexture(kTexture), "Start") << label << ", another part";
    }
}

TEST_P(CemeteryGrassWorld, TheCemeteryShowsTheGrassOfItsLevelInWorld2Only) {
    Cemetery* cemetery = engine::FindObjectOfType<Cemetery>();
    ASSERT_TRUE(cemetery);
    CemeteryUpgrade* grass = cemetery->gameObject().GetComponent<CemeteryUpgrade>();
    // Only world 2 carries the component, so worlds 1 and 3 have nothing more to check.
    ASSERT_EQ(grass != nullptr, GetParam() == 2);
    if (!grass) return;
    ASSERT_EQ(grass->grassTexture.size(), cemetery->fences.size()) << "one texture per level";
    ASSERT_EQ(grass->grassRenderers.size(), 2u);
    // UpgradeScene counts levels from 1 and the textures from 0, so level 1 shows grassTexture[0].
    for (int level = 1; level <= static_cast<int>(grass->grassTexture.size()); ++level) {
        cemetery->UpgradeScene(level, true);
        for (const auto& lawn : grass->grassRenderers) {
            ASSERT_TRUE(lawn);
            EXPECT_EQ(lawn->material().GetTexture(kTexture), grass->grassTexture[level - 1])
                << lawn->gameObject().name() << " at level " << level;
        }
    }
    EXPECT_EQ(grass->grassMaterial.GetTexture(kTexture), grass->grassTexture.back());
}

INSTANTIATE_TEST_SUITE_P(Worlds, CemeteryGrassWorld, ::testing::Values(1, 2, 3));
