#pragma once

#include <array>
#include <vector>

// The extra-customer roll of the spawner: within each block of ten loop spawns, a share given by
// the manager bonus, drawn at random places, brings a second customer.
class VisitorRegister {
  public:
    int visitorCount = 0;                 // loop spawns counted so far
    std::vector<int> visitorDoubleIndex;  // spawn numbers that bring one extra customer
    std::array<int, 10> range{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    // Draws the block's numbers with the current "reception_new_customer" bonus.
    VisitorRegister();

    // Counts one loop spawn and tells whether it brings an extra customer; after every tenth
    // spawn the next block is drawn.
    bool VisitorRegisterOne();
    // Draws ceil(ratio × 10) distinct numbers (at most ten) of the next ten spawns.
    void RandomDouble(float ratio);
    // Whether the spawn counted last is one of the drawn numbers.
    bool VisitorDouble() const;
};
