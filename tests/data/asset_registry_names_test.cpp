// Every picture and template that the shipped tables name is in the asset registries under the
// name its reader asks for, and the registries are current with their generator.

#include <set>
#include <string>

#include "data/language_records.hpp"
#include "data_test_support.hpp"
#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/sprite.hpp"
#include "framework/resources_load_manager.hpp"

namespace {

using data_test::DataTest;

// The relic templates carry the tap collider of the game's pickups, a component of a layer above
// this one: it stands in here, reading the member the collider reads, so that reading the
// templates is checked for everything else.
struct PickupColliderStandIn : engine::Component {
    int propType = 0;
    template <class V>
    void Fields(V& v) {
        // The key has to match the member name in the template data, since the reader pairs values
        // with members by this string.
        v("propType", propType);
    }
};

// Sets, because the tables repeat names across worlds and test variants: each distinct name is
// looked up once, and a missing one is reported once.
struct NamedByTables {
    std::set<std::string> sprites;       // ResourcesLoadManager::GetSprite
    std::set<std::string> templates;     // ResourcesLoadManager::GetGameobject
    std::set<std::string> bookPictures;  // keys of ResourcesLoadManager::LoadHandBook
};

// One stem stands for three pictures, one per button state. A stem of "Bell" adds
// "Icons2.0/Bell_Activation", "Icons2.0/Bell_Not activated" and "Icons2.0/Bell_Light up"; the
// space in the second is part of the name.
void AddUnitIcon(NamedByTables& names, const std::string& stem) {
    // An empty stem means no icon, so it adds nothing instead of bare names such as
    // "Icons2.0/_Activation".
    if (stem.empty()) return;
    for (const char* state : {"_Activation", "_Not activated", "_Light up"})
        names.sprites.insert("Icons2.0/" + stem + state);
}

// Only unit icons may be left empty. Elsewhere an empty field still adds its bare prefix, such as
// "UI/", and that is looked up like any other name.
void AddConfiguration(NamedByTables& names, const GameData& gd) {
    for (const WorldConfig& world : gd.worldConfigs)
        names.sprites.insert("UI/" + world.icon);
    for (const TreasureChestData& chest : gd.chests)
        names.sprites.insert("UI/" + chest.icon);
    for (const SceneModuleUnlockData& area : gd.sceneModuleUnlockDatas)
        names.sprites.insert("UI/Unlock/" + area.bgImageName);
    for (const UnitModle& unit : gd.unitModle) {
        AddUnitIcon(names, unit.icon);
        AddUnitIcon(names, unit.lockIcon);
    }
    // Each collection entry yields two names of different kinds: a book key without a folder and a
    // template path with one.
    for (const Collectionmsg& customer : gd.collectionCustomer) {
        names.bookPictures.insert("Icon_" + customer.icon);
        names.templates.insert("Model/NewCustomer/" + customer.model);
    }
    for (const Collectionmsg& relic : gd.collectionRelics) {
        names.bookPictures.insert("Icon_" + relic.icon);
        names.templates.insert("Model/Jewel/" + relic.model);
    }
}

// Returns a value, so it must use EXPECT_TRUE: gtest's ASSERT macros need a void function. A table
// that can't be read is recorded as a failure, and the others still add their names.
NamedByTables ShippedTableNames() {
    DataManager& dm = DataManager::GetInstance();
    NamedByTables names;
    for (const char* path :
         {"GameData/game_data", "GameData/game_scene_data_1", "GameData/game_scene_data_2",
          "GameData/game_scene_data_3", "GameData/T3Test/game_data", "GameData/BTest/game_data",
          "GameData/BTest/game_scene_data_1", "GameData/BTest/game_scene_data_2",
          "GameData/BTest/game_scene_data_3"}) {
        auto gd = dm.ReadObject<GameData>(path);
        EXPECT_TRUE(gd) << path;
        if (gd) AddConfiguration(names, *gd);
    }
    auto managers = dm.ReadObject<ManagerDataFile>("GameData/managerdata");
    EXPECT_TRUE(managers);
    if (managers) {
        for (const DirectorData& d : managers->directorDatas) {
            names.sprites.insert("UI/Director/" + d.headIconName);
            names.sprites.insert("UI/DirectorEffect/" + d.effectSpriteName);
            names.templates.insert("Model/Director/" + d.modelName);
        }
        // These are pictures although they share the folder prefix of the director templates
        // above, so they go into `sprites`.
        for (const DirectorTextData& block : managers->directorTextData)
            names.sprites.insert("Model/Director/" + block.iconName);
    }
    auto languages = dm.ReadObject<AllLanguageCorresponding>("GameData/Language_data");
    EXPECT_TRUE(languages);
    if (languages)
        for (const LanguageCorresponding& l : languages->languageCorrespondings) {
            // Language names are stored in full, so no prefix is added.
            names.sprites.insert(l.LanguageLogo);
            names.sprites.insert(l.LanguageSpin);
        }
    return names;
}

TEST_F(DataTest, EveryPictureAndTemplateTheTablesNameResolves) {
    const NamedByTables names = ShippedTableNames();
    // With no names the loops below would check nothing and the test would pass, so it stops here.
    ASSERT_FALSE(names.sprites.empty());
    engine::Engine engine;
    engine::RegisterEngineComponents();
    // Has to come before the template loop, which reads the templates that carry this component.
    engine::ComponentRegistry::Register<PickupColliderStandIn>("Prop");
    engine::Sprites::Reload();
    ResourcesLoadManager& registry = ResourcesLoadManager::Instance();
    for (const std::string& name : names.sprites)
        EXPECT_TRUE(registry.GetSprite(name)) << "no picture under \"" << name << "\"";
    for (const std::string& name : names.templates) {
        engine::Prefab model = registry.GetGameobject(name);
        if (!model) {
            // Records the failure and moves on, so one run lists every missing template and
            // Instantiate is not called on an empty prefab.
            ADD_FAILURE() << "no template under \"" << name << "\"";
            continue;
        }
        // Being registered isn't enough: the template must also build an object.
        EXPECT_NE(model.Instantiate(), nullptr) << name;
    }
    const auto book = registry.LoadHandBook();
    for (const std::string& name : names.bookPictures)
        EXPECT_TRUE(book.count(name)) << "no collection-book picture \"" << name << "\"";
    // Stays after the last lookup in `book`.
    registry.UnlockHandBook();
    // Placed after all the lookups so that warnings logged during them count; the fixture's SetUp
    // has cleared the console beforehand.
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning));
    // The fixture's TearDown does not call this, so the test does it itself.
    engine::Sprites::Reload();
}

}  // namespace
