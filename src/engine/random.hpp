#pragma once

#include <cstdint>

namespace engine {

// A seedable source of random numbers (xoshiro256**), identical on every platform for a seed.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // An integer in [minInclusive, maxExclusive); equal bounds give the bound. Reversed bounds
    // give a value in (maxExclusive, minInclusive].
    int Range(int minInclusive, int maxExclusive);
    // A float in [min, max], both bounds included.
    float Range(float min, float max);
    // A float in [0, 1].
    float Value();
    std::uint64_t NextUInt64();

    // The current engine's source (Engine::random()), for game code.
    static Random& Current();

  private:
    std::uint64_t UniformBelow(std::uint64_t bound);
    std::uint64_t s_[4];
};

}  // namespace engine
