#pragma once

#include <string>

// What code of every folder may ask of the world a world scene plays: its number and whether the
// newbie guide runs. The world scene's controller holds it (see `World`).
struct WorldContext {
    int worldId = 1;
    bool newbieGuide = true;
    bool canShowEvaluate = false;  // a parking unlock opened the review prompt

    // The context of the live world scene; null outside one.
    static WorldContext* Current();
    // The live world's number; 1 outside a world scene.
    static int CurrentWorld();
    // True while the live world runs the newbie guide; false outside a world scene.
    static bool GuideRunning();
    // The world the player was last in, as stored (the world a launch or a switch opens).
    static int StoredWorld();
    // "World_" + the world number, the world label of analytics texts.
    static std::string Label(int worldId);
};
