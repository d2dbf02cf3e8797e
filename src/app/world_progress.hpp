#pragma once

#include <string>

// What the store holds of a world's progress: the things the new-player set-up clears.
struct WorldProgress {
    bool money = false;
    int levels = 0;  // saved building and data-id levels
    bool missions = false;

    static WorldProgress Find(int world);
    bool Any() const { return money || levels > 0 || missions; }
    // "money, 3 saved levels, missions": what was found, for a log line.
    std::string Describe() const;
};

// Whether world `world` starts as a new player's, with the set-up that clears its progress. The
// guide flag 1 means the guide is finished. Any other flag (missing, not an int, another number)
// means a new player only while the store holds none of the world's progress; when it holds some,
// the progress is kept, the flag is stored as 1 and one line says what was found.
bool StartsAsNewPlayer(int world);
