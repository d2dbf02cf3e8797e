#pragma once

// Makes the roulette, the chest stage, the manager posts and the manager panel available to scene
// content.
void RegisterRewardsTypes();
