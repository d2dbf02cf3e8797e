#pragma once

// Readies the game's subsystems before any scene loads: makes their components (with the
// framework's and the engine's) available to scene content under their class names.
void StartUpGame();
