#pragma once

#include <string>

class GameData;

// The configured numbers without which a world cannot be played: every service time of the
// upgrade time tables and the waiting times of the road and the reception desks above 0, and some
// venue with room for someone at some level of the count tables. Gives the first fault found,
// naming its table member and row, or an empty text for a playable world.
std::string UnplayableWorldFault(const GameData& world);
