/*
 * Turns the crossing's flags and current flow into tags on the road and path blockers, anew in
 * each fixed step.
 */
#include "actors/crossings/zebra_cross.hpp"

#include "actors/crossings/blocker.hpp"

namespace {
constexpr int kHearses = 1;
constexpr int kWalkers = 2;
}  // namespace

void ZebraCross::ApplyRule() {
    auto road = [this](bool block) {
        crossing::SetBlocking(HearseCollider.get(), block, gameObject().name());
    };
    auto path = [this](bool block) {
        crossing::SetBlocking(CustomerCollider.get(), block, gameObject().name());
    };
    if (NowGoType == kWalkers) {
        // When the path beyond is full, the road blocker keeps the tag it already had.
        if (CustomerCanGo) road(true);
        path(false);
    } else if (NowGoType == kHearses) {
        if (HaveCustomerRead && CustomerCanGo) {
            road(true);
            path(false);
            NowGoType = kWalkers;
        } else if (HearseCanGo) {
            road(false);
            path(true);
        } else {
            road(true);
        }
    } else {
        // Nobody is on the crossing: waiting walkers close the road only if they can go on.
        road(!HearseCanGo || (CustomerCanGo && HaveCustomerRead));
        path(!CustomerCanGo);
    }
}
