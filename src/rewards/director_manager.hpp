#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/single_instance.hpp"
#include "rewards/direcot_effect_data.hpp"

// The manager cards of a world scene. So far only the card grant, which keeps every grant, and
// the writing of one manager effect.
class DirectorManager : public SingleInstance<DirectorManager> {
  public:
    struct Grant {
        int id;
        int count;
        std::string channel;
    };
    std::vector<Grant> grants;

    void AddDirectorCards(int id, int count, const std::string& channel) {
        grants.push_back({id, count, channel});
    }

    // Sets `effect` to `value`, adding the key when it is missing: a write replaces, never adds.
    static void DirectorEffect(std::string_view effect, float value) {
        DirecotEffectData::directorEffect.insert_or_assign(std::string(effect), value);
    }
};
