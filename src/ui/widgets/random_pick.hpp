#pragma once

#include <vector>

#include "engine/random.hpp"

// A uniformly random element of `items` from the engine's random numbers, or nullptr when there
// is none.
template <class T>
const T* RandomPick(const std::vector<T>& items) {
    if (items.empty()) return nullptr;
    return &items[static_cast<std::size_t>(
        engine::Random::Current().Range(0, static_cast<int>(items.size())))];
}
