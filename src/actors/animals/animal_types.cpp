/*
 * Registers the animal components by two routes: some classes do it in their own RegisterType, the
 * others are named here directly. Both are needed for content to create them.
 */
#include "actors/animals/animal_types.hpp"

#include "actors/animals/alligator.hpp"
#include "actors/animals/bird.hpp"
#include "actors/animals/bird_pool.hpp"
#include "actors/animals/camel_pool.hpp"
#include "actors/animals/inert_holders.hpp"
#include "actors/animals/penguin_pool.hpp"
#include "actors/animals/walkers.hpp"
#include "engine/scene_loader.hpp"

void RegisterAnimalTypes() {
    Bird::RegisterType();
    BirdPool::RegisterType();
    CamelPool::RegisterType();
    PenguinPool::RegisterType();
    Alligator::RegisterType();
    // For these the content name is written here; for a class such as Alligator it stands in the
    // class's own source, so a rename has to be made there.
    engine::ComponentRegistry::Register<Camel>("Camel");
    engine::ComponentRegistry::Register<Penguin>("Penguin");
    engine::ComponentRegistry::Register<Fish>("Fish");
    engine::ComponentRegistry::Register<BlackHouse>("BlackHouse");
    engine::ComponentRegistry::Register<TreesRotation>("TreesRotation");
    engine::ComponentRegistry::Register<GJ>("GJ");
}
