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

// Which layers meet: actors on a path that meets nobody neither give way nor are given way, so
// `LURK` meets neither itself nor `MOVE`; the colliders on the tap layers (`EXHIBITION`, `BUILD`,
// `ADS`, `PROP`) are there for taps alone and meet nothing. The zones of the default layer (the
// crossings' counters and blockers, the doors) see the actors of both paths. Set once for each
// engine the game plays in.
void SetUpLayerCollisions();

// Scene-object tags, by which taps are routed and actors and staff recognise each other.
class Tag {
  public:
    static constexpr const char* DIRECTOR = "director";
    static constexpr const char* ACTOR = "actor";
    static constexpr const char* NPC = "npc";
    // The ad props of the scene-interaction offers.
    static constexpr const char* PLANEM = "Planem";
    static constexpr const char* PLANED = "Planed";
    static constexpr const char* PLANEC = "Planec";
    // Scene reward pickups.
    static constexpr const char* SCENEDIAMONDS = "SceneDiamonds";
    static constexpr const char* SCENEMONEY = "SceneMoney";
    static constexpr const char* REPAIRBUILDING = "repairPoint";
    // The building colliders of the venues.
    static constexpr const char* PARKING = "parking";
    static constexpr const char* RECEPTION = "reception";
    static constexpr const char* CHURCH = "church";
    static constexpr const char* MORGUE = "morgue";
    static constexpr const char* CEMETERY = "cemetery";
    static constexpr const char* STAFF = "staff";
    static constexpr const char* VAULT = "vault";
    static constexpr const char* Memorial = "memorial";
    static constexpr const char* Cremation = "cremation";
    static constexpr const char* CremationIdle = "cremationIdle";
    static constexpr const char* BoneAsh = "boneAsh";
    static constexpr const char* WhiteCar = "whiteCar";
    // The colliders of the locked areas.
    static constexpr const char* Crematorium = "crematorium";
    static constexpr const char* SubsidiaryCemetery = "subsidiaryCemetery";
    static constexpr const char* Port = "port";
    // Single units inside a building (rooms, graves), carrying a `BuildingTag`.
    static constexpr const char* UNIT = "unit";
    // Tags that taps route nowhere.
    static constexpr const char* SHIPYARD = "shipyard";
    static constexpr const char* SALUTESTAND = "saluteStand";
    static constexpr const char* BARTIZAN = "bartizan";
    static constexpr const char* CARRIAGE = "carriage";
    static constexpr const char* OBSTACLE = "obstacle";
    static constexpr const char* NOBTNX = "nobtnx";
    static constexpr const char* NOBTNC = "nobtnc";
};
