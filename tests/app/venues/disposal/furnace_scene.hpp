#pragma once

#include <string>
#include <vector>

#include "actors/npc.hpp"
#include "buildings/time_text.hpp"
#include "engine/game_object.hpp"
#include "engine/transform.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/disposal/cremation.hpp"

// The furnaces of a test scene: `count` furnace objects along +x under "BurnRoom" of `furnaces`,
// each with its mouth and tray, door, mourning point, lock mask, two porters with barrows and the
// porter paths (0 out toward the farewell rooms, 1 back, 2 toward the lounge), the venue's paths
// (0 the coffin in, 1 the family to the lounge at `lounge`), and cooling boards at `resetPrice`
// diamonds. Init has run; every furnace is locked.
namespace furnace_scene {

inline engine::Transform& Child(engine::Transform& parent, const std::string& name,
                                engine::Vector3 local = {}) {
    engine::Transform& t = engine::GameObject::Create(name, &parent).transform();
    t.set_localPosition(local);
    return t;
}

inline void Path(engine::Transform& parent, const std::string& name,
                 const std::vector<engine::Vector3>& points) {
    engine::Transform& path = Child(parent, name);
    for (std::size_t i = 0; i < points.size(); ++i)
        Child(path, "P" + std::to_string(i), points[i]);
}

inline void Porter(engine::Transform& npcs, const char* name, engine::Vector3 at) {
    engine::Transform& porter = Child(npcs, name, at);
    Child(porter, "barrow", {0, 0, 1.4f});
    porter.gameObject().AddComponent<NPC>();
}

inline void Build(Cremation& furnaces, int count, engine::Vector3 lounge, int resetPrice) {
    engine::Transform& venue = furnaces.transform();
    engine::Transform& burnRoom = Child(venue, "BurnRoom");
    for (int k = 0; k < count; ++k) {
        engine::Transform& room =
            Child(burnRoom, "Room_" + std::to_string(k + 1), {6.0f * k, 0, 10});
        Child(Child(room, "StoveSeat"), "Tray");
        Child(room, "Door", {0, 0, -3});
        Child(room, "CryNode", {0, 0, -5});
        Child(room, "blackmask");
        engine::Transform& npcs = Child(room, "NPC");
        Porter(npcs, "npcCoffin", {1, 0, -2});
        Porter(npcs, "npcBoneAsh", {-1, 0, -2});
        engine::Transform& paths = Child(room, "Path");
        Path(paths, "Path_0", {{1, 0, -8}});
        Path(paths, "Path_1", {{1, 0, -2}});
        Path(paths, "Path_2", {{-1, 0, -3}, {-4, 0, -6}});
    }
    Child(burnRoom, "Label");  // not a furnace object
    engine::Transform& paths = Child(venue, "Path");
    Path(paths, "Path_0", {{0, 0, -6}});
    Path(paths, "Path_1", {lounge});
    for (int p = 0; p < paths.childCount(); ++p)
        furnaces.actorPath.emplace_back(paths.GetChild(p));
    furnaces.Init();
    for (const CremationRoom& room : furnaces.cremationRooms)
        if (engine::GameObject* board = room.timeText.get())
            board->GetComponent<TimeText>()->cost = resetPrice;
}

}  // namespace furnace_scene
