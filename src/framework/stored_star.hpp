#pragma once

#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"

// The star level of world `w` as stored, checked to 0 to PrefKeys::SceneStarTop.
inline int StoredStar(int w) {
    return StoredNumber::ReadInt(PrefKeys::SceneStar(w), 0, 0, PrefKeys::SceneStarTop);
}
