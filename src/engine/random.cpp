/*
 * Expands one seed into four words of state and steps that state to make 64-bit numbers, from
 * which the integer and float draws are cut. Integers use rejection sampling, floats the top 24
 * bits. The same seed and the same order of calls repeat the same results.
 */
#include "engine/random.hpp"

#include "engine/engine.hpp"

namespace engine {
namespace {
// Advances x through the reference, so repeated calls on one seed give different words.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& s : s_)
        s = SplitMix(seed);
}

std::uint64_t Random::NextUInt64() {
    // Uses the old s_[1], which the steps below overwrite.
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

std::uint64_t Random::UniformBelow(std::uint64_t bound) {
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = ~0ULL - (~0ULL % bound);
    std::uint64_t v;
    do {
        v = NextUInt64();
    } while (v >= limit);
    return v % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    if (minInclusive < maxExclusive) {
        // Widened first, as the distance between two ints can overflow an int.
        auto span =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<std::int64_t>(UniformBelow(span)));
    }
    // Range(5, 2) has span 3 and gives 2 + 1 + (0 to 2), so 3 to 5.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(minInclusive) - maxExclusive);
    return static_cast<int>(maxExclusive + 1 + static_cast<std::int64_t>(UniformBelow(span)));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1.
    return static_cast<float>(NextUInt64() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Random& Random::Current() {
    return Engine::Current().random();
}

}  // namespace engine
