#pragma once

class GameSceneManager;

// The price one visitor pays over a whole visit at the current levels: the arrival venues, then
// the dearest disposal route open in the world (the bus line only for an ordinary visitor).
int GetOneVisitorCharge(const GameSceneManager& scene, bool vip);
