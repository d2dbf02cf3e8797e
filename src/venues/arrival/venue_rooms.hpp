#pragma once

#include <algorithm>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"

// The room records of the venues whose rooms open one by one (the farewell rooms, the furnaces,
// the columbarium): each has its unit data id, whether it is open, its charge and a lock mask.

// The record of `rooms` with unit data id `unitId`; null without one.
template <class Room>
Room* FindRoom(std::vector<Room>& rooms, int unitId) {
    const auto room = std::find_if(rooms.begin(), rooms.end(),
                                   [unitId](const Room& r) { return r.unitId == unitId; });
    return room == rooms.end() ? nullptr : &*room;
}

// Opens the record of `unitId` at `charge` and hides its lock mask `mask`; unless `isInit` the
// unlock effect plays where the mask is, turned by `effectAngles`. The opened record; null for an
// open room, which stays as it is, and for an unknown id, with a log line.
template <class Room>
Room* OpenRoom(std::vector<Room>& rooms, int unitId, int charge,
               engine::Ref<engine::Transform> Room::*mask, engine::Vector3 effectAngles,
               bool isInit) {
    Room* room = FindRoom(rooms, unitId);
    if (!room) {
        Log::Error("追悼室解锁数量超标");
        return nullptr;
    }
    if (room->unlock) return nullptr;
    room->unlock = true;
    room->charge = charge;
    engine::Transform* cover = (room->*mask).get();
    if (cover) cover->gameObject().SetActive(false);
    if (!isInit && cover && !EffectManager::InstanceNull())
        EffectManager::Instance().GetUnlockExp(cover->position(), effectAngles, 1);
    return room;
}
