#pragma once

// Makes the movers, staff, cars, road nodes and crossings available to scene content.
void RegisterActorTypes();
