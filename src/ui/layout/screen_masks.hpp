#pragma once

#include "engine/component.hpp"

// A backdrop the size of the screen in pixels, set when it starts.
class MaskWH : public engine::Cloneable<MaskWH> {
  public:
    static void RegisterType();
    void Start() override;
};

// A backdrop image larger than the screen by `coverRate`, set when it starts; without an image on
// its object it keeps its laid-out size.
class MaskCover : public engine::Cloneable<MaskCover> {
  public:
    float coverRate = 1.1f;

    template <class V>
    void Fields(V& v) {
        v("coverRate", coverRate);
    }
    static void RegisterType();
    void Start() override;
};
