#pragma once

// Makes the framework's asset, sound, effect and display components (and the engine's media
// components they build on) available to scene content under their class names.
void RegisterMediaTypes();
