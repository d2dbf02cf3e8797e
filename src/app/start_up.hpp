#pragma once

// Readies the game's subsystems before any scene loads: makes their components (with the
// framework's and the engine's) available to scene content under their class names, and fills
// what the framework and the data layer leave to them: the interface's part of the income pop-up
// and the analytics calls of the A/B table.
void StartUpGame();

// Puts the game's process-wide values (the world scenes' shared state and every process static)
// back to the values a new process starts with, so that a second game in one process plays like
// the first.
void ResetGameStatics();
