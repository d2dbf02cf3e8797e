#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "actors/actor_enums.hpp"
#include "engine/object.hpp"
#include "framework/single_instance.hpp"

// The disposal choice of ordinary families. So far only records the leaders it was asked to
// decide for, leaving each leader's disposal as it is, and the leaders added to its waiting lists.
class ChooseBury : public SingleInstance<ChooseBury> {
  public:
    struct Entry {
        engine::Ref<Actor> leader;
        AcotrDemand demand = AcotrDemand::Burial;
    };
    std::vector<engine::Ref<Actor>> decided;
    std::vector<Entry> battalionList;

    void SetBury(Actor& leader) { decided.emplace_back(leader); }
    void BattalionListAdd(Actor& leader, AcotrDemand demand) {
        battalionList.push_back({engine::Ref<Actor>(leader), demand});
    }
    // So far only takes the leader's entry of that disposal off the list.
    void BattalionListDelete(Actor& leader, AcotrDemand demand) {
        std::erase_if(battalionList, [&](const Entry& e) {
            return e.leader.get() == &leader && e.demand == demand;
        });
    }
};
