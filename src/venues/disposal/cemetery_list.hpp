#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "engine/game_object.hpp"
#include "engine/material.hpp"
#include "engine/mesh.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "framework/process_static.hpp"
#include "venues/disposal/bus_station.hpp"

enum class CemeteryListState : std::int32_t { Idle = 0, Occupy = 1, Resetting = 2 };

// The settings every second-cemetery row shares; written by the second cemetery.
struct SCemeteryList {
    static inline ProcessStatic<float> diggingTime = 0;
    static inline ProcessStatic<float> buryTime = 0;
    static inline ProcessStatic<int> charge = 0;
    static inline ProcessStatic<int> column = 0;
    static inline ProcessStatic<float> resetTime = 10;
};

// One row of graves: the children of its slot, in order, with the row's digger, bar, reset board,
// fence and bus stop. A row serves one burial at a time. Rows are shared; a routine that outlives
// a frame keeps its row through `weak_from_this()`.
struct CemeteryList : std::enable_shared_from_this<CemeteryList> {
    std::vector<engine::Ref<engine::Transform>> seats;        // the graves
    std::vector<engine::Ref<engine::GameObject>> tombsTones;  // one per grave
    std::vector<bool> used;                                   // holds a buried coffin
    std::vector<bool> unlock;                                 // open for burials
    engine::Ref<engine::GameObject> bar;
    engine::Ref<engine::GameObject> timeText;  // the reset board
    engine::Ref<engine::Transform> fence;      // "Board" of the first grave
    engine::Ref<Actor> actor;                  // the leader being served
    engine::Ref<NPC> npc;                      // the grave digger
    CemeteryListState state = CemeteryListState::Idle;
    int unitId = 0;
    bool isSubsidiary = false;
    engine::Ref<BusStation> busStation;
    float barProgress = 0;  // what the bar shows, 0 to 1

    // The settings every main row shares; written by the building model.
    static inline ProcessStatic<float> diggingTime = 0;
    static inline ProcessStatic<float> buryTime = 0;
    static inline ProcessStatic<int> charge = 0;
    static inline ProcessStatic<int> column = 0;
    static inline ProcessStatic<float> resetTime = 10;

    // The row's settings: the second cemetery's for one of its rows, else the main ones.
    int Column() const { return isSubsidiary ? SCemeteryList::column : column; }
    int Charge() const { return isSubsidiary ? SCemeteryList::charge : charge; }
    float DiggingTime() const { return isSubsidiary ? SCemeteryList::diggingTime : diggingTime; }
    float BuryTime() const { return isSubsidiary ? SCemeteryList::buryTime : buryTime; }
    float ResetTime() const { return isSubsidiary ? SCemeteryList::resetTime : resetTime; }

    int GraveCount() const { return static_cast<int>(seats.size()); }
    // The number of graves that take burials: the row's column, at most its graves.
    int OpenCount() const;
    // The first grave, which carries the marker and the fence; nothing for an empty slot.
    engine::Transform* FirstGrave() const { return seats.empty() ? nullptr : seats[0].get(); }

    // Every setting back to its start value.
    static void ResetSettings();
};

// A grave model: [0] the closed plot, [1] the grave with its two blend shapes.
struct CemeteryModel {
    engine::Mesh mesh;
    std::vector<engine::Material> materials;

    template <class V>
    void Fields(V& v) {
        v("mesh", mesh);
        v("materials", materials);
    }
};

// The key of a grave's burial flag: world + "_" + unit id + "_" + grave.
std::string CemeteryGraveKey(int world, int unitId, int grave);
