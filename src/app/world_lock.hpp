#pragma once

#include <string>

// Why the saved game of the current preference store may not start in world `world`, or the
// empty text when it may: the stored world is always open, another one opens once the stars of
// every world add up to the world's `unlockStar`, as the world map shows it. A configuration
// that cannot be read refuses nothing (the game then stops on it itself).
std::string WorldLockRefusal(int world);
