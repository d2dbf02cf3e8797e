/*
 * Start or Show opens a period through Begin, and each Update hands the current real time to
 * Count, which adds a frame and, once the period has passed, turns the total into a rate and
 * rewrites the label.
 */
#include "devtools/fps_counter.hpp"

#include <string>

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"

void FPSCounter::RegisterType() {
    engine::ComponentRegistry::Register<FPSCounter>("FPSCounter");
}

void FPSCounter::Start() {
    Begin(engine::Time::realtimeSinceStartup());
}

void FPSCounter::Update() {
    Count(engine::Time::realtimeSinceStartup());
}

void FPSCounter::Show() {
    Begin(engine::Time::realtimeSinceStartup());
    gameObject().SetActive(true);
}

void FPSCounter::Hide() {
    gameObject().SetActive(false);
}

void FPSCounter::Begin(double now) {
    m_FpsNextPeriod = now + fpsMeasurePeriod;
    if (m_Text) return;
    engine::Text* label = gameObject().GetComponent<engine::Text>();
    m_Text = label ? label : &gameObject().AddComponent<engine::Text>();
}

void FPSCounter::Count(double now) {
    ++m_FpsAccumulator;
    if (now <= m_FpsNextPeriod) return;
    // Dividing by 0.5 doubles the count: 31 frames in a period show as 62.
    m_CurrentFps = static_cast<int>(m_FpsAccumulator / fpsMeasurePeriod);
    m_FpsAccumulator = 0;
    // Steps on from the old end, not from `now`, so one late frame does not push the later periods
    // back.
    m_FpsNextPeriod += fpsMeasurePeriod;
    std::string shown = display;
    shown.replace(shown.find("{0}"), 3, std::to_string(m_CurrentFps));
    if (engine::Text* label = m_Text.get()) label->set_text(shown);
}
