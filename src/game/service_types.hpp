#pragma once

// Makes the controller's services that scene content holds (the world camera, the joystick panel,
// the scene switcher and the game clock) available to it.
void RegisterServiceTypes();
