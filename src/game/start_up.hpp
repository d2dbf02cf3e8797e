#pragma once

// Readies the game's subsystems before any scene loads: makes their components (with the
// framework's and the engine's) available to scene content under their class names, and fills
// what the framework and the data layer leave to them: the interface's part of the income pop-up
// and the analytics calls of the A/B table.
void StartUpGame();
