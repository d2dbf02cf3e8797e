#pragma once

#include <string>

#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// A manager of the market variant without purchases, unlocked by the number of rewarded ads the
// player has watched, with the progress display of its shop row. The row's controls may be
// missing; the progress is kept all the same.
struct T3DirectorData {
    std::string Pid;        // the manager's product id
    int MaxAd = 0;          // ads needed to unlock it
    int NowAd = 0;          // ads watched so far
    bool IsUnlock = false;  // reached; never cleared once set
    engine::Ref<engine::Text> NowNumber, MaxNumber;
    engine::Ref<engine::Image> NumberSlider;

    T3DirectorData(std::string id, int max, int now, engine::Ref<engine::Text> nowText,
                   engine::Ref<engine::Text> maxText, engine::Ref<engine::Image> bar);

    // Unlocks once the ads watched reach the ads needed; shows the progress until then and hides
    // it after.
    void UpdateText();
    // The filled share of the progress bar, 0 to 1.
    float Progress() const;
};
