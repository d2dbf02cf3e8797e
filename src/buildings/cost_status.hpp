#pragma once

// How a unit level-up is paid. The panel chooses it: money for `Upgrade` and `Buy`; the others
// cost no money here (the panel settles an ad or a ticket before it asks).
enum class CostStatus {
    Upgrade = 0,  // level-up paid with money
    Buy = 1,      // first purchase paid with money
    BuyFree = 2,  // purchase granted by the game (newbie guide, guide skip)
    AdsFree = 3,  // after a rewarded ad
    Free = 4,     // for an owner of the no-ads product, without an ad
    Ticket = 5,   // with an ad ticket instead of the ad
};
