#pragma once

// The collider layers by which taps are routed and actors meet.
class Layer {
  public:
    static constexpr int EXHIBITION = 8;
    static constexpr int MOVE = 9;  // actors on a colliding path
    static constexpr int BUILD = 10;
    static constexpr int LURK = 11;  // actors on a path that meets nobody
    static constexpr int ADS = 12;
    static constexpr int PROP = 13;
};

// Scene-object tags. So far only those by which actors and staff recognise each other.
class Tag {
  public:
    static constexpr const char* ACTOR = "actor";
    static constexpr const char* NPC = "npc";
};
