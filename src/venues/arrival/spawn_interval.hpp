#pragma once

#include <algorithm>

// Seconds until the next loop spawn: the billboard's time less the star row's draw, at least
// 1 s; while the passenger-flow boost runs, shortened by 1 / (1 + ratio) and truncated, again at
// least 1 s so that the boost never floods the road.
inline int SpawnInterval(float billboardTime, int draw, bool boosted, float ratio) {
    int seconds = static_cast<int>(billboardTime) - draw;
    if (seconds < 2) seconds = 1;
    if (boosted) seconds = static_cast<int>(static_cast<float>(seconds) * (1 / (1 + ratio)));
    return std::max(seconds, 1);
}
