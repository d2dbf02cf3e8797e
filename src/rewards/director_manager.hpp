#pragma once

#include <string>
#include <vector>

#include "framework/single_instance.hpp"

// The manager cards of a world scene. So far only the card grant, which keeps every grant.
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
};
