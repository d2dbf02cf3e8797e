#pragma once

// Registers the collection book's components with the engine.
void RegisterHandBookTypes();
