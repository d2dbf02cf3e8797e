#pragma once

// Where a grave digger rests beside its row, as the cemetery's files place it.

#include "actors/npc.hpp"
#include "engine/math.hpp"

namespace cemetery_shared {

// A digger at rest stands this far from its grave and faces along the row.
inline const engine::Vector3 kDiggerOffset{0, 1, -2};
inline const engine::Vector3 kDiggerRotation{0, 90, 0};

// Rests the digger in its slot `along` past the first grave, whose local spot is `firstGrave`.
inline void RestDigger(NPC& digger, engine::Vector3 firstGrave, float along = 0) {
    digger.transform().set_localPosition(firstGrave + engine::Vector3{along, 0, 0} + kDiggerOffset);
    digger.transform().set_localEulerAngles(kDiggerRotation);
}

}  // namespace cemetery_shared
