/*
 * Runs delays and progress reports from the logic tree's per-frame update. The factory methods
 * reject an empty callback, build the timer and attach it; OnUpdate then advances it, calls back
 * when the cycle completes, and lets the mode decide between detaching, restarting and waiting.
 * `isAccuming` is the running flag that pausing, resuming and completion share.
 */
#include "framework/timer.hpp"

#include "engine/time.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"

std::shared_ptr<Timer> Timer::DelayTimer(float duration, DelayCallBack delayCallBack,
                                         TimerMode timerType, bool isAutoStart) {
    if (!delayCallBack) {
        Log::Error("Timer::DelayTimer-> delayCallBack is Null");
        return nullptr;
    }
    return Attach(std::make_shared<Timer>(duration, std::move(delayCallBack), nullptr, timerType,
                                          isAutoStart));
}

std::shared_ptr<Timer> Timer::ProgressTimer(float duration, ProgressCallBack progressCallBack,
                                            TimerMode timerType, bool isAutoStart) {
    if (!progressCallBack) {
        Log::Error("Timer::ProgressTimer-> progressCallBack is Null");
        return nullptr;
    }
    return Attach(std::make_shared<Timer>(duration, nullptr, std::move(progressCallBack), timerType,
                                          isAutoStart));
}

std::shared_ptr<Timer> Timer::FrameTimer(int frame, FrameCallBack frameCallBack,
                                         TimerMode timerType, bool isAutoStart) {
    if (!frameCallBack) {
        Log::Error("Timer::FrameTimer-> frameCallBack is Null");
        return nullptr;
    }
    return Attach(std::make_shared<Timer>(frame, std::move(frameCallBack), timerType, isAutoStart));
}

std::shared_ptr<Timer> Timer::Attach(std::shared_ptr<Timer> timer) {
    LogicNodeMgr::Instance().AttachLogic(std::shared_ptr<ILogic>(timer),
                                         LogicNode::LogicType::Update, 0);
    return timer;
}

Timer::Timer(float duration, DelayCallBack delayCallBack, ProgressCallBack progressCallBack,
             TimerMode mode, bool isAutoStart)
    : timerDuration(duration),
      isAccuming(isAutoStart),
      timerType(TimerType::Time),
      timerMode(mode),
      delayCallBack(std::move(delayCallBack)),
      progressCallBack(std::move(progressCallBack)) {}

Timer::Timer(int frame, FrameCallBack frameCallBack, TimerMode mode, bool isAutoStart)
    : timerFrame(frame),
      isAccuming(isAutoStart),
      timerType(TimerType::Frame),
      timerMode(mode),
      frameCallBack(std::move(frameCallBack)) {}

void Timer::Resume() {
    if (timerType == TimerType::Frame)
        isAccuming = timerCurFrame < timerFrame;
    else
        isAccuming = timerAccum < timerDuration;
}

void Timer::Reset() {
    // A loop timer disabled by its own callback therefore gets no new cycle, and enabling it again
    // does not restart it by itself.
    if (!bIsEnable) return;
    timerAccum = 0;
    timerCurFrame = 0;
    isAccuming = true;
}

void Timer::Cancel() {
    // The check comes first so that cancelling does not ask for a manager when none exists.
    if (LogicNodeMgr::IsInitialized()) LogicNodeMgr::Instance().DetachLogic(this);
}

void Timer::OnUpdate() {
    if (!bIsEnable || !isAccuming) return;
    // Callbacks may drop every other owner of this timer.
    std::shared_ptr<Timer> keep = weak_from_this().lock();
    if (timerType == TimerType::Time) {
        timerAccum += engine::Time::deltaTime();
        // Time must pass the duration, not just reach it. With a duration of 1 and frames of 0.4,
        // the sums are 0.4, 0.8 and 1.2, so the third update completes the cycle.
        isAccuming = timerAccum <= timerDuration;
        float progress;
        if (timerAccum > timerDuration) {
            if (delayCallBack) delayCallBack();
            // The overshoot is dropped: in that example the extra 0.2 does not shorten the next
            // loop.
            timerAccum = timerDuration;
            progress = 1;
        } else {
            // A zero duration counts as full progress, which avoids dividing by zero.
            progress = timerDuration > 0 ? timerAccum / timerDuration : 1;
        }
        if (progressCallBack) progressCallBack(progress);
    } else {
        timerCurFrame += 1;
        // A count of 3 completes on the third update; a count of 0 or less completes on the first.
        isAccuming = timerCurFrame < timerFrame;
        if (!isAccuming) {
            if (frameCallBack) frameCallBack();
            timerCurFrame = timerFrame;
        }
    }
    if (isAccuming) return;
    switch (timerMode) {
        case TimerMode::Once:
            Cancel();
            break;
        case TimerMode::Loop:
            Reset();
            break;
        case TimerMode::LoopStop:
            // Reset also sets the timer running, so the flag is cleared after it. The timer stays
            // attached at zero until Resume or Reset starts the next cycle.
            Reset();
            isAccuming = false;
            break;
    }
}
