#pragma once

// Makes every component of actors/ available to scene content: the animation events' effects, the
// movers, staff, cars and crossings, the ambient animals, and the electric vehicles with their
// buses and stations.
void RegisterAllActorTypes();
