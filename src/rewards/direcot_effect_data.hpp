#pragma once

#include <map>
#include <string>
#include <string_view>

// The manager effect table of the running world. So far only the table itself and the lookup of
// one effect, 0 for a key it does not hold.
class DirecotEffectData {
  public:
    static inline std::map<std::string, float, std::less<>> directorEffect;

    static float Effect(std::string_view key) {
        auto it = directorEffect.find(key);
        return it == directorEffect.end() ? 0.0f : it->second;
    }
};
