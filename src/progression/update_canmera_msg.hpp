#pragma once

// The payload record of the camera-focus event: which venue to look at and how.
struct UpdateCanmeraMsg {
    int updateTag = 0;  // building id of the venue
    int param1 = 0;     // unit key (building id or unit id)
    int param2 = 0;     // data id, or the mode: -1 back view, 0 overview, 1 to 4 guided views
};
