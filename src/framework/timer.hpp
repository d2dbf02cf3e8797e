#pragma once

#include <memory>

#include "framework/callback.hpp"
#include "framework/logic_interfaces.hpp"

// A one-shot or repeating delay on the scene's logic tree. It advances once per frame in the
// root's per-frame walk, on scaled frame time or on frames. The root keeps it alive while it is
// attached; callers keep their own pointer when they want to pause, reset or cancel it.
class Timer final : public ILogic, public std::enable_shared_from_this<Timer> {
  public:
    enum class TimerType { Time = 0, Frame = 1 };
    enum class TimerMode { Once = 0, Loop = 1, LoopStop = 2 };
    using FrameCallBack = CallBack<>;
    using DelayCallBack = CallBack<>;
    using ProgressCallBack = CallBack<float>;

    // Each attaches the new timer to the root as a per-frame leaf and returns it; a missing
    // callback is logged and gives nothing.
    static std::shared_ptr<Timer> DelayTimer(float duration, DelayCallBack delayCallBack,
                                             TimerMode timerType, bool isAutoStart);
    static std::shared_ptr<Timer> ProgressTimer(float duration, ProgressCallBack progressCallBack,
                                                TimerMode timerType, bool isAutoStart);
    static std::shared_ptr<Timer> FrameTimer(int frame, FrameCallBack frameCallBack,
                                             TimerMode timerType, bool isAutoStart);

    Timer(float duration, DelayCallBack delayCallBack, ProgressCallBack progressCallBack,
          TimerMode mode, bool isAutoStart);
    Timer(int frame, FrameCallBack frameCallBack, TimerMode mode, bool isAutoStart);

    void Pause() { isAccuming = false; }
    // Runs again when the cycle is not complete (a frame timer compares its frames).
    void Resume();
    // When enabled: a fresh cycle from zero, running.
    void Reset();
    void ResetDuration(float newDuration) { timerDuration = newDuration; }
    // Detaches from the root when there is one; no callback runs.
    void Cancel();

    bool IsEnabele() const { return bIsEnable; }
    void SetIsEnabele(bool value) { bIsEnable = value; }

    void OnFixedUpdate() override {}
    void OnUpdate() override;
    void OnLateUpdate() override {}

    bool bIsEnable = true;
    float timerDuration = 0;

  private:
    static std::shared_ptr<Timer> Attach(std::shared_ptr<Timer> timer);

    float timerAccum = 0;
    int timerFrame = 0;
    int timerCurFrame = 0;
    bool isAccuming = false;
    TimerType timerType = TimerType::Time;
    TimerMode timerMode = TimerMode::Once;
    FrameCallBack frameCallBack;
    DelayCallBack delayCallBack;
    ProgressCallBack progressCallBack;
};
