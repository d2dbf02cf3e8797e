#pragma once

// Makes the roulette and the chest stage available to scene content.
void RegisterRewardsTypes();
