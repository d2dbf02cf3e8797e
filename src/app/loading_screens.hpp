#pragma once

#include <string>

// What the two loading screens (the start scene's and the world switch's) share.
namespace loading_screens {

// Loads the stored world's configuration when none is loaded yet; false (with a log line naming
// `screen`) when it cannot be loaded.
bool EnsureStoredWorldData(const std::string& screen);
// One of the configured loading tips, drawn from the engine's random source, in the player's
// language; empty when there is no configuration or no tip.
std::string RandomTip();

}  // namespace loading_screens
