#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"

// The developers' frame counter: the frames of each half second of real time, as frames a
// second, on the text label of its object.
class FPSCounter : public engine::Cloneable<FPSCounter> {
  public:
    static constexpr float fpsMeasurePeriod = 0.5f;
    static constexpr const char* display = "{0} FPS";

    int m_FpsAccumulator = 0;
    double m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;
    engine::Ref<engine::Text> m_Text;

    static void RegisterType();

    void Start() override;
    void Update() override;
    // A fresh period from now, then the object shows.
    void Show();
    void Hide();

    // One frame at real time `now`: counted, and at the end of a period shown.
    void Count(double now);
    // A period ending half a second after `now`; the label taken, or added when missing.
    void Begin(double now);
};
