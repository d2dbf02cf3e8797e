#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"

// One crossing of the hearse road and a footpath, ruled by tagging two blockers: the road
// blocker holds hearses, the path blocker holds walkers. Its zones report who is on the crossing
// and who waits; the counters beyond it clear a flow's flag while the way on is full.
class ZebraCross : public engine::Cloneable<ZebraCross> {
  public:
    bool HearseCanGo = true;    // the road beyond has room
    bool CustomerCanGo = true;  // the path beyond has room
    bool IsHaveOneGo = false;   // someone is on the crossing
    int NowGoType = 0;          // on the crossing: 1 hearses, 2 walkers, 0 nobody
    engine::Ref<engine::GameObject> HearseCollider;
    engine::Ref<engine::GameObject> CustomerCollider;
    bool HaveCustomerRead = false;  // walkers wait at the side

    template <class V>
    void Fields(V& v) {
        v("HearseCollider", HearseCollider);
        v("CustomerCollider", CustomerCollider);
    }

    void FixedUpdate() override { ApplyRule(); }

    // Tags the blockers for the current state. Waiting walkers take the crossing from hearses
    // unless the path beyond is full.
    void ApplyRule();
};
