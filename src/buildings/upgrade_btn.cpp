#include "buildings/upgrade_btn.hpp"

#include <algorithm>
#include <cmath>

#include "devtools/gm.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"

void UpgradeBtn::RegisterType() {
    engine::ComponentRegistry::Register<UpgradeBtn>("UpgradeBtn");
}

void UpgradeBtn::Start() {
    mouseDown = false;
    button = gameObject().GetComponent<engine::Button>();
    if (!button) Log::Warn("UpgradeBtn: no button on " + gameObject().name());
}

void UpgradeBtn::Update() {
    if (engine::Input::GetMouseButtonUp(0)) mouseDown = false;
}

void UpgradeBtn::OnPointerDown(engine::PointerEventData& /*data*/) {
    downTimer = 0;
    exitDate = 0;
    offsetCDSpeed = 1;
    mouseDown = true;
    pressed_ = true;
}

void UpgradeBtn::OnPointerUp(engine::PointerEventData& /*data*/) {
    mouseDown = false;
}

void UpgradeBtn::Click() {
    if (engine::Button* target = button.get()) target->onClick.Invoke();
}

void UpgradeBtn::FixedUpdate() {
    if (!mouseDown) pressed_ = false;
    if (!pressed_) return;
    const float dt = engine::Time::fixedDeltaTime();
    if (GM::companyUpLevel)
        for (int i = 0; i < kDeveloperClicksPerStep && mouseDown; ++i) {
            Log::Debug("Updata");
            Click();
        }
    downTimer += dt;
    // Summed steps of 0.02 s pass 0.5 by a rounding error at the 25th; the wait ends only at the
    // first step that is really later.
    if (downTimer - downCd <= kTimeTolerance) return;
    if (exitDate <= 0) {
        const float step = dt * offsetCDSpeed;
        // Rounded to the nearest integer, halves to the even one.
        const int clicks =
            exitCD > 0 && exitCD < step ? static_cast<int>(std::nearbyint(step / exitCD)) : 1;
        for (int i = 0; i < clicks && mouseDown; ++i)
            Click();
        exitDate = exitCD;
        offsetCDSpeed = std::min(offsetCDSpeed + 0.1f, offsetMaxSpeed);
    }
    exitDate -= dt * offsetCDSpeed;
}
