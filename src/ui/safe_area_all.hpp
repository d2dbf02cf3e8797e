#pragma once

#include "engine/component.hpp"
#include "engine/ray.hpp"

// Keeps a full-screen panel clear of the band the device reserves (a notch, a camera cut-out, a
// system bar). When its object is created it takes the whole reserved height, top and bottom
// together, off the top of its rect (anchored to stretch over its parent), and gives the object
// "Safe_Image" under the root of its hierarchy that height. The height in pixels is used as a
// height in the canvas's units. Later changes of the safe area are not followed.
class SafeArea_All : public engine::Cloneable<SafeArea_All> {
  public:
    static void RegisterType();

    engine::Rect safeArea;     // the screen's safe area at creation, in pixels
    float safeAreaHeight = 0;  // the screen's height minus the safe area's

    void Awake() override;
};
