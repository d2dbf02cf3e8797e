#pragma once

#include <string>
#include <vector>

#include "data/world_records.hpp"

// Why a switch to world `world` is refused with the configured worlds `worlds`, or the empty
// text when it may go ahead: a world opens once the stars of every configured world add up to
// its `unlockStar`, as the world map shows it; a world no configuration names never opens.
std::string WorldSwitchRefusal(const std::vector<WorldConfig>& worlds, int world);

// Why the saved game of the current preference store may not start in world `world`, or the
// empty text when it may: the stored world is always open, another one opens as a switch to it
// would. A configuration that cannot be read refuses nothing (the game then stops on it itself).
std::string WorldLockRefusal(int world);
