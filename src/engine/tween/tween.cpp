/*
 * Runs one tween from an elapsed time: GotoElapsed waits out the delay, starts the tween once,
 * closes the loops that have ended and has Apply write the value. The setters only store options
 * and return the tween for chaining. Kill is the other way to the end, and RunKill makes sure the
 * kill callback runs once. Callbacks may kill the tween, so killed_ is checked again after those
 * that come before more writing.
 */
#include "engine/tween/tween.hpp"

#include <cmath>

#include "engine/log.hpp"

namespace engine {

Tween& Tween::SetEase(EaseType ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 becomes a single loop.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    speedBased_ = speedBased;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    target_ = target;
    // Remembers that a target was given, so an empty target_ later means it was destroyed rather
    // than never set.
    hasTarget_ = target != nullptr;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

float Tween::FullDuration() const {
    return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

void Tween::WriteEnd() {
    // Loops count from 0, so two yoyo loops finish in loop 1, back at the start value.
    const bool backwards = loopType_ == LoopType::Yoyo && loopIndex_ % 2 == 1;
    Apply(backwards ? 0.0f : 1.0f);
}

// `elapsed` is an absolute time, not a step. The result is also true for a killed tween.
bool Tween::GotoElapsed(float elapsed) {
    if (killed_) return true;
    if (completed_ && elapsed >= FullDuration()) return true;
    elapsed_ = elapsed;
    if (elapsed < delay_) return false;
    if (!started_) {
        started_ = true;
        Startup();
        if (onStart_) onStart_();
        if (killed_) return true;
    }
    const float position = elapsed - delay_;
    const bool finite = loops_ > 0;
    bool done = false;
    int loop = 0;
    float local = 0;
    // With a delay of 1 and three loops of 2 seconds, 6.5 gives position 5.5: loop 2, local 1.5,
    // progress 0.75. From 7 on it is done. A duration of zero is done at once, even when endless,
    // and never reaches the divisions below.
    if (duration_ <= 0 || (finite && position >= duration_ * static_cast<float>(loops_))) {
        done = finite || duration_ <= 0;
        loop = finite ? loops_ - 1 : loopIndex_;
        local = duration_;
    } else {
        loop = static_cast<int>(std::floor(position / duration_));
        local = position - static_cast<float>(loop) * duration_;
    }
    // Loops that ended since the last update: close each, then start the next.
    while (loopIndex_ < loop) {
        WriteEnd();
        if (onStepComplete_) onStepComplete_();
        if (killed_) return true;
        ++loopIndex_;
        if (loopType_ == LoopType::Restart) OnLoopRestart();
    }
    if (done) {
        // Writes the exact end rather than a progress that rounding may have left short of it.
        WriteEnd();
    } else {
        const bool backwards = loopType_ == LoopType::Yoyo && loopIndex_ % 2 == 1;
        const float t = local / duration_;
        Apply(backwards ? 1.0f - t : t);
    }
    if (onUpdate_) onUpdate_();
    // completed_ keeps the final callbacks to one run, even if the update callback has already
    // completed the tween.
    if (done && !completed_) {
        completed_ = true;
        if (onStepComplete_) onStepComplete_();
        if (onComplete_) onComplete_();
    }
    return done;
}

// started_ stays set, so the next pass neither takes new start values nor runs the start callback
// again.
void Tween::Rewind() {
    elapsed_ = 0;
    loopIndex_ = 0;
    completed_ = false;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        // A tween completed during its delay must still take its start values before an end can be
        // written.
        if (!started_) {
            started_ = true;
            Startup();
            if (onStart_) onStart_();
        }
        // Goes straight to the last loop, so yoyo ends on the correct side; the step callbacks of
        // skipped loops do not run.
        if (loops_ > 0) loopIndex_ = loops_ - 1;
        WriteEnd();
        completed_ = true;
        if (onComplete_) onComplete_();
    }
    RunKill();
}

void Tween::RunKill() {
    if (killed_) return;
    // Set before the callback, so a Kill from inside it returns at once.
    killed_ = true;
    if (onKill_) onKill_();
}

}  // namespace engine
