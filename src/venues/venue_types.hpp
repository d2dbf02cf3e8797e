#pragma once

// Makes the venues of arrival and disposal, with their props and the building-status listener,
// available to scene content.
void RegisterVenueTypes();
