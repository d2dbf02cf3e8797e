/*
 * Checks the lookup of sprites and prefabs by registry name, the handbook that is loaded and
 * released on demand, and the editing of a registry item. The fixture writes small JSON resources
 * of its own, and the lookups then go through ResourcesLoadManager::Instance(). The last test does
 * without the fixture and reads the shipped resources.
 */
#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/sprite.hpp"
#include "engine/temp_resources.hpp"
#include "framework/audio_manager.hpp"
#include "framework/media_types.hpp"
#include "framework/resources_load_manager.hpp"

namespace {

constexpr const char* kSprites = R"({"sprites": [
    {"name": "portrait_ada"}, {"name": "money"}, {"name": "money_gold"}, {"name": "book_a"},
    {"name": "book_b"}, {"name": "book_c"}]})";

// Holds the temporary resources and an engine for one test. Sprites::Reload follows the writes, so
// that the sprite table contains the names the registry refers to.
struct RegistryFixture {
    TempResources resources;
    engine::Engine engine;

    RegistryFixture() {
        resources.Write("Sprites/sprites", kSprites);
        resources.Write("Prefabs/Director", R"({"name": "Director"})");
        resources.Write("Asset/PrefManager", R"({
            "m_SpritesAssets": [
                {"m_SpriteName": "UI/Director/Ada", "sprite": "portrait_ada"},
                {"m_SpriteName": "Money", "sprite": "money"},
                {"m_SpriteName": "Money", "sprite": "money_gold"}],
            "m_GameObjectAssets": [{"m_ObjectName": "Model/Director/Ada", "Object": "Prefabs/Director"}]
        })");
        engine::Sprites::Reload();
    }
    ~RegistryFixture() { engine::Sprites::Reload(); }
};

TEST(ResourcesLoadManager, LooksUpExactCaseSensitiveFullNames) {
    RegistryFixture f;
    auto& registry = ResourcesLoadManager::Instance();
    const struct {
        const char* name;
        const char* sprite;  // empty: nothing
    } cases[] = {
        {"UI/Director/Ada", "portrait_ada"},
        {"Ada", ""},               // the stored name is the whole path
        {"ui/director/ada", ""},   // case matters
        {"UI/Director/Ada ", ""},  // so does every character
        {"Money", "money"},        // the first of two entries of a name
        {"Nothing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(registry.GetSprite(c.name).name, c.sprite);
    }
    engine::Prefab director = registry.GetGameobject("Model/Director/Ada");
    ASSERT_TRUE(director);
    engine::GameObject* copy = director.Instantiate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Director");
    EXPECT_FALSE(registry.GetGameobject("Model/Director/ada"));
    // This lookup takes the resource path; the registry knows the same prefab as
    // Model/Director/Ada.
    EXPECT_TRUE(registry.GetWorldModeGameobjet("Prefabs/Director"));
}

TEST(ResourcesLoadManager, InitLoadsTheRegistryOncePerRun) {
    RegistryFixture f;
    auto& registry = ResourcesLoadManager::Instance();
    ASSERT_TRUE(registry.GetSprite("Money"));
    // The file loses its entries after the first load, so a second read by Init would make Money
    // disappear.
    f.resources.Write("Asset/PrefManager", R"({"m_SpritesAssets": []})");
    registry.Init();
    EXPECT_TRUE(registry.GetSprite("Money"));
}

TEST(ResourcesLoadManager, HandBookLoadsOnDemandAndAgainAfterRelease) {
    RegistryFixture f;
    f.resources.Write("Asset/Handbook", R"({"m_SpritesAssets": [
        {"m_SpriteName": "UI/handbook/one", "sprite": "book_a"},
        {"m_SpriteName": "UI/handbook/two", "sprite": "book_b"},
        {"m_SpriteName": "UI/handbook/again", "sprite": "book_a"}]})");
    auto& registry = ResourcesLoadManager::Instance();
    auto pictures = registry.LoadHandBook();
    // Three entries but two pictures: book_a stands under two names, and the map is keyed by the
    // picture.
    EXPECT_EQ(pictures.size(), 2u);  // by the pictures' own names
    EXPECT_TRUE(pictures.count("book_a"));
    EXPECT_TRUE(registry.handbookItem);

    registry.UnlockHandBook();
    EXPECT_FALSE(registry.handbookItem);
    // The file changes while the handbook is released; finding book_c afterwards shows that it was
    // read again.
    f.resources.Write("Asset/Handbook", R"({"m_SpritesAssets": [
        {"m_SpriteName": "UI/handbook/three", "sprite": "book_c"}]})");
    pictures = registry.LoadHandBook();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures.count("book_c"));
}

TEST(PrefAssetItem, AddReplacesByShortNameAndDeleteRemovesByPicture) {
    RegistryFixture f;
    PrefAssetItem item;
    item.path = "UI/Director/";
    // The stored entry is named money but shows portrait_ada, so the replacement can be seen in
    // the sprite.
    item.m_SpritesAssets = {{"UI/Director/money", {"portrait_ada", {}}}};
    item.AddList = {{"money", {}}, {"book_a", {}}};
    // The stored name without its path is compared with the name of the new sprite. money matches
    // and gets its sprite exchanged in place; book_a has no match and is appended as path plus
    // name.
    item.Add();
    ASSERT_EQ(item.m_SpritesAssets.size(), 2u);
    EXPECT_EQ(item.m_SpritesAssets[0].sprite.name, "money");
    EXPECT_EQ(item.m_SpritesAssets[1].m_SpriteName, "UI/Director/book_a");
    EXPECT_TRUE(engine::Logger::ConsoleContains("替换money资源"));
    EXPECT_TRUE(engine::Logger::ConsoleContains("添加book_a资源"));

    item.AddList = {{"book_a", {}}};
    // Delete goes by the sprite's own name, book_a, so the list entry needs no path.
    item.Delete();
    ASSERT_EQ(item.m_SpritesAssets.size(), 1u);
    EXPECT_EQ(item.m_SpritesAssets[0].m_SpriteName, "UI/Director/money");
    EXPECT_TRUE(engine::Logger::ConsoleContains("删除book_a资源"));
}

}  // namespace

namespace {

// The registries and clip list shipped under resources/ read without errors, and a scene can
// name the sound manager, its sources and their clips.
TEST(ShippedMedia, RegistriesAndClipsLoad) {
    engine::Engine engine;
    engine::Sprites::Reload();
    engine::AudioClips::Reload();
    // Cleared after the reloads, so the warning check at the end covers the loading of the
    // registries and the scene.
    engine::Logger::ClearConsole();
    for (const char* registry : {"Asset/PrefManager", "Asset/Handbook"}) {
        SCOPED_TRACE(registry);
        EXPECT_TRUE(PrefAssetItem::Load(registry));
    }
    EXPECT_EQ(ResourcesLoadManager::Instance().GetSprite("Money").name, "icon_money");

    // The scene text names its components by type, so the media types are registered before it is
    // read.
    RegisterMediaTypes();
    ASSERT_TRUE(engine::LoadSceneContent(R"({"objects": [{"name": "Audio", "components": [
        {"type": "AudioSource"}, {"type": "AudioSource"},
        {"type": "AudioManager", "tap": "tap", "Dcost": "diamond_cost",
         "bgm": ["bgm_world1", "bgm_world2", "bgm_world3"]}]}]})",
                                         "test scene"));
    auto* audio = engine::GameObject::Find("Audio")->GetComponent<AudioManager>();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->bgm.size(), 3u);
    EXPECT_GT(audio->bgm[2].length, 0);
    EXPECT_EQ(audio->Dcost.name, "diamond_cost");
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning));
}

}  // namespace
