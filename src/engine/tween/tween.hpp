#pragma once

#include <functional>

#include "engine/object.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

enum class LoopType {
    Restart,  // every loop runs from the start to the end
    Yoyo      // odd loops run back from the end to the start
};

// A value changing over time, run by the tween manager of the current engine. Made by the
// functions of tweens.hpp (and ui_tweens.hpp), set up by chaining the setters below in the frame
// it was made, and first advanced in the next frame. It waits its delay, takes its start value,
// then runs its loops; on the frame its time runs out it writes exactly its end value (or its
// start value after an even number of yoyo loops), runs its complete callback and is removed.
// Keep a Ref<Tween> to reach it later: the handle goes to none once the tween is removed.
class Tween : public Object {
  public:
    using Callback = std::function<void()>;

    Tween& SetEase(EaseType ease, float overshoot = kDefaultOvershoot);
    Tween& SetDelay(float seconds);
    // `loops` passes (-1: endless). A tween inside a sequence cannot be endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled frame time, so it goes on while the time scale is 0.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Value tweens: the duration given is a speed in units per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // Value tweens: the end value given is added to the start value.
    Tween& SetRelative(bool relative = true);
    // The object the tween belongs to, for kill and complete by target. A tween whose target
    // is destroyed is removed silently.
    Tween& SetTarget(Object* target);

    Tween& OnStart(Callback callback);         // once, when the delay is over
    Tween& OnUpdate(Callback callback);        // each time the value was written
    Tween& OnStepComplete(Callback callback);  // at the end of every loop
    Tween& OnComplete(Callback callback);      // at the end of the last loop
    Tween& OnKill(Callback callback);          // when it is removed, completed or not

    // Removes the tween; with `complete` it first jumps to its end and runs its complete callback.
    void Kill(bool complete = false);
    // Jumps to the end, runs the complete callback and removes the tween (endless tweens: the end
    // of the current loop).
    void Complete() { Kill(true); }

    bool IsActive() const { return !killed_; }
    bool IsComplete() const { return completed_; }
    bool IsPlaying() const { return !killed_ && !completed_; }
    // One loop, without the delay (known for speed-based tweens once they have started).
    float Duration() const { return duration_; }
    int Loops() const { return loops_; }
    Object* target() const { return target_.get(); }
    bool hasTarget() const { return hasTarget_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }

  protected:
    explicit Tween(float duration) : duration_(duration) {}

    // Takes the start value; called once, when the delay is over.
    virtual void Startup() {}
    // Writes the value for a linear progress 0..1 through one loop (eased by the tween).
    virtual void Apply(float progress) = 0;
    // A restart loop begins.
    virtual void OnLoopRestart() {}
    float Eased(float progress) const { return Ease(ease_, progress, overshoot_); }

    float duration_;
    bool speedBased_ = false;
    bool relative_ = false;

  private:
    friend class TweenManager;
    friend class Sequence;

    // Puts the tween at `elapsed` seconds from its start, delay included. Returns true once the
    // last loop has ended.
    bool GotoElapsed(float elapsed);
    // Back to before its first loop, start values kept (a sequence loops).
    void Rewind();
    float FullDuration() const;  // delay and every loop; endless counts one loop
    void WriteEnd();
    void RunKill();

    EaseType ease_ = EaseType::OutQuad;
    float overshoot_ = kDefaultOvershoot;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    Ref<Object> target_;
    bool hasTarget_ = false;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    float elapsed_ = 0;
    int loopIndex_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    long long createdFrame_ = 0;
};

}  // namespace engine
