#pragma once

// Makes the shop's content components known to the scene loader.
void RegisterShopTypes();
