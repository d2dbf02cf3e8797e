#pragma once

// Registers the manager posts and the manager panel as content types.
void RegisterDirectorTypes();
