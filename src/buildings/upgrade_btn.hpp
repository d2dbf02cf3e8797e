#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/process_static.hpp"

// Repeats a unit upgrade button's click while it is held: after `downCd` seconds of holding, one
// click every `exitCD` / s seconds of fixed steps, the speed s starting at 1 and growing by 0.1
// per repeat up to `offsetMaxSpeed` (several clicks in one step when the interval is shorter than
// the step). The button's own click on release is left as it is.
class UpgradeBtn : public engine::Cloneable<UpgradeBtn>,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
  public:
    static constexpr int kDeveloperClicksPerStep = 20;
    static constexpr float kTimeTolerance = 1e-4f;  // seconds

    engine::Ref<engine::Button> button;  // the button on the same object, found at start
    float downTimer = 0.5f;              // seconds held so far
    float downCd = 0.5f;                 // hold time before the repeats start
    float exitCD = 0.15f;                // interval between repeats at speed 1
    float exitDate = 0;                  // time left until the next repeat
    float offsetCDSpeed = 1;             // the repeat speed s
    float offsetMaxSpeed = 2;            // the ceiling of s
    // Some upgrade button is held; shared by all, cleared by any release and by a unit upgrade
    // that leaves the unit unaffordable.
    static inline ProcessStatic<bool> mouseDown = false;

    template <class V>
    void Fields(V& v) {
        v("downCd", downCd);
        v("exitCD", exitCD);
        v("offsetMaxSpeed", offsetMaxSpeed);
    }
    static void RegisterType();

    void Start() override;
    // Ends the hold on a release of the primary button anywhere.
    void Update() override;
    void FixedUpdate() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

  private:
    void Click();

    bool pressed_ = false;  // this button took the press that holds
};
