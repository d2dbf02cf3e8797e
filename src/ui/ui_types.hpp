#pragma once

// Makes the interface's components available to scene content: the UI animations, the scene
// canvas and capacity texts, the HUD with its panels, tips, icons and news feed, the layout and
// pop-up components and the small widgets.
void RegisterUiTypes();
