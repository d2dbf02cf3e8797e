#pragma once

// Makes the controller's services that scene content holds (the world camera, the joystick panel
// and the scene switcher) available to it.
void RegisterServiceTypes();
