#pragma once

#include "buildings/scene_build_base.hpp"

// The crematorium's waiting lounge. So far only its place among the venues of a world scene and its
// set-up, which only counts its calls.
class CremationIdle : public engine::Cloneable<CremationIdle, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }

    // ---- set by the building model; so far only recorded ----
    int seatCount = 0, charge = 0;

    void InitCrematoriumIdleRoom(int count) { seatCount = count; }
    void InitCrematoriumIdleRoomCharge(int value) { charge = value; }
};
