#pragma once

// Makes the buildings' scene components available to scene content: the lock and unlock markers,
// the building bases and tags, the seats shown by level, the upgrade buttons and tips, and the
// restore points.
void RegisterBuildingComponentTypes();
