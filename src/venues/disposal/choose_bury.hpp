#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "actors/actor_enums.hpp"
#include "engine/object.hpp"
#include "framework/single_instance.hpp"

// The disposal choice of ordinary families: it decides where a family leader's body goes after
// the morgue and keeps, per disposal, the leaders committed to it from the hand-off until their
// rite is over. The lengths of those lists are the load the decision weighs.
class ChooseBury : public SingleInstance<ChooseBury> {
  public:
    // Writes the leader's disposal: the first idle area of port, crematorium, second cemetery and
    // main cemetery, else the first of them with room, else a star-dependent share of the most
    // advanced open area and burial for the rest. Areas without any capacity count as closed.
    void SetBury(Actor& leader);

    // Appends the leader to the list of `demand`; any other value is ignored. Adding and deleting
    // also drop the entries of destroyed leaders.
    void BattalionListAdd(Actor& leader, AcotrDemand demand);
    // Removes the leader's first entry from the list of `demand`; nothing when it is not there.
    void BattalionListDelete(Actor& leader, AcotrDemand demand);
    // The leaders of `demand` that still count as load: those whose actor is alive, active and
    // enabled. A value that is not a disposal is logged and counts 0.
    int BuryListCount(AcotrDemand demand) const;

  private:
    using LeaderList = std::vector<engine::Ref<Actor>>;

    // The list of `demand`, or nothing for a value that is not a disposal.
    LeaderList* ListOf(AcotrDemand demand);
    const LeaderList* ListOf(AcotrDemand demand) const;

    LeaderList cemeteryList;
    LeaderList subsidiaryCemeteryList;
    LeaderList cremationList;
    LeaderList portList;
};
