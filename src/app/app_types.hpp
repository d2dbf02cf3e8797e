#pragma once

// Makes the composition root's components (the world scene's controller, and the start scene's
// launch stamp and loading screen) available to scene content.
void RegisterAppTypes();
