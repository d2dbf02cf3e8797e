/*
 * Builds a live port area in a running engine, without loading a world, for tests to step frame by
 * frame. The constructor wires port, shipyard and stand into the scene registry and gives them the
 * child trees and unit ids their code looks up; seats and dock record stay for the test to open.
 * Preferences, director effects and several static fields outlive a scene, so the constructor
 * starts from cleared preferences and the destructor resets the rest.
 */
#pragma once

#include <string>

#include "actors/actor.hpp"
#include "app/game_manager.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "game/process_state.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/salute_stand.hpp"
#include "venues/disposal/shipyard.hpp"

// The open port area of world 3: a shipyard with `slots` dock slots (each with its padlock), the
// building point with its two-point route, the half-built model's three stages and one ship
// template per level; a salute stand with `seats` seat items and its path 0 from the dock to the
// quay; a spawner that ticks the ships.
struct PortDockScene {
    // 1/64 is a power of two, so adding it up in a float stays exact at these lengths: Seconds(1)
    // steps exactly 64 frames.
    static constexpr float kFrame = 1.0f / 64;

    // Must stay the first member. Members initialise in declaration order, so the engine exists
    // before the initialisers below create objects in it, and it is destroyed after them.
    engine::Engine engine;
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    GameSceneManager& registry =
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
    Port& port = engine::GameObject::Create("Port").AddComponent<Port>();
    Shipyard& yard = engine::GameObject::Create("Shipyard").AddComponent<Shipyard>();
    SaluteStand& stand = engine::GameObject::Create("SaluteStand").AddComponent<SaluteStand>();

    PortDockScene(int slots, int seats, int templates = 1) {
        Prefs().DeleteAll();
        Prefs().SetInt(PrefKeys::PortUnlock, 1);
        DirecotEffectData::Init({});
        registry.port = &port;
        registry.shipyard = &yard;
        registry.saluteStand = &stand;
        engine::Transform& point = Child(yard.transform(), "CreateSeat", {0, 0, 0});
        engine::Transform& route = Child(point, "Path", {});
        Child(route, "P0", {0, 0, 4});
        Child(route, "P1", {0, 0, 20});
        engine::Transform& model = Child(yard.transform(), "ShipModel", {});
        engine::Transform& stages = Child(model, "Model", {});
        for (int s = 0; s < 3; ++s)
            Child(stages, "Stage_" + std::to_string(s), {}).gameObject().SetActive(false);
        yard.shipPartiallyPreparedProductsModel = &model.gameObject();
        // Slot i stands at x = 4i with unit id 24011 + i, so two slots give 24011 at x 0 and 24012
        // at x 4.
        for (int i = 0; i < slots; ++i) {
            engine::Transform& slot = Child(yard.transform(), "Slot_" + std::to_string(i),
                                            {4.0f * static_cast<float>(i), 0, 24});
            Child(Child(slot, "Lock", {}), "Mask", {});
            yard.builds.push_back({&slot, 24011 + i});
        }
        // Levels count from 1 but the list from 0: ShipTemplate_1 lands at shipModel[0].
        for (int level = 1; level <= templates; ++level) {
            engine::GameObject& ship =
                engine::GameObject::Create("ShipTemplate_" + std::to_string(level));
            ship.AddComponent<Actor>();
            ship.SetActive(false);
            yard.shipModel.emplace_back(&ship);
        }
        engine::Transform& quay = Child(stand.transform(), "Path", {});
        Child(Child(quay, "Path_0", {}), "P0", {0, 0, 26});
        stand.actorPath.emplace_back(quay.GetChild(0));
        for (int k = 0; k < seats; ++k) {
            engine::Transform& item = Child(stand.transform(), "SeatItem_" + std::to_string(k),
                                            {4.0f * static_cast<float>(k), 0, 30});
            Child(Child(item, "Seat", {}), "Lock", {});
            Child(Child(item, "ShipSeat", {0, 0, 2}), "Ship", {});
            Child(item, "Path", {});
            stand.builds.push_back({&item, 25011 + k});
        }
        // Comes last so that messages logged while building do not count in a test's console
        // checks.
        engine::Logger::ClearConsole();
    }
    ~PortDockScene() {
        Prefs().DeleteAll();
        DirecotEffectData::directorEffect.clear();
        ProcessState::Current().perSecondUpdataAction = nullptr;
        ShipSeat::isInterchange = false;
        ShipSeat::makeTime = 0;
        PortSeat::mournTime = 0;
    }

    static engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }
    static engine::Transform& Child(engine::Transform& parent, const std::string& name,
                                    engine::Vector3 local) {
        engine::Transform& t = engine::GameObject::Create(name, &parent).transform();
        t.set_localPosition(local);
        return t;
    }

    // Dereferences without a check, so the yard must hold its dock record before this is called.
    ShipSeat& dock() { return *yard.shipSeats; }
    void OpenSeats() {
        for (const BuildId& item : stand.builds)
            stand.AddPortSeat(item.unitId, true);
    }
    // Rounds up to whole frames: 0.02 s steps two frames, 0.03125 s in all.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            engine.StepFrame(kFrame);
    }
    // Steps frames until `done` holds; the seconds it took, or -1 after `limit` seconds.
    template <class F>
    float SecondsUntil(F done, float limit) {
        // The condition is tested after a frame, so success returns at least 1/64 and never 0. A
        // limit of 20 allows 1280 frames, the last one included.
        for (int frame = 1; frame * kFrame <= limit; ++frame) {
            engine.StepFrame(kFrame);
            if (done()) return static_cast<float>(frame) * kFrame;
        }
        return -1;
    }
    // The names of the docked ships by slot, "-" for an empty slot.
    std::string Docked() {
        std::string names;
        // An empty middle slot of three gives "Ship_1,-,Ship_3". The dash also keeps the text
        // non-empty, which the comma rule relies on.
        for (const auto& ship : dock().shipActor)
            names += std::string(names.empty() ? "" : ",") +
                     (ship ? ship->gameObject().name() : std::string("-"));
        return names;
    }
};
