#pragma once

#include "framework/process_static.hpp"

// The developer panel's process-wide switches that game code reads: the day offset of the day
// index, the switch that lets the developer keys of the game controller and the spawner act, the
// switch of the new-customer button, the five-star allowance of building level-ups, the extra
// clicks of a held upgrade button, the fake shop and the panel's copy of the no-purchase market
// variant. Without a developer panel all keep their defaults, so a player's game never reacts to
// them.
class GM {
  public:
    // The developer switch (--developer): the developer panel, its tools and the demo scene exist
    // only with it.
    static inline ProcessStatic<bool> developer = false;
    static inline ProcessStatic<int> GmDay = 0;  // days added to the day index
    static inline ProcessStatic<bool> developerKeys = false;
    static inline ProcessStatic<bool> cancelStars = false;  // building level-ups open 5 stars early
    static inline ProcessStatic<bool> isShowAddVisitorButton = true;
    static inline ProcessStatic<bool> companyUpLevel =
        false;  // a held upgrade button clicks 20 more per step
    // Purchases open the shop's local confirmation instead of the store's charge; mirrors the
    // preference "open_fake_shop". Read through FakeShop().
    static inline ProcessStatic<bool> openFakeShop = false;
    static inline ProcessStatic<bool> gmIsMonetizatioin = false;  // the panel's "monetizatioin"

    // The fake shop grants without a charge, so it acts only behind the developer switch: a
    // player's game charges through the store whatever the saved game holds.
    static bool FakeShop() { return developer && openFakeShop; }
};
