#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.hpp"

namespace engine {

// Tweens and callbacks on one timeline. A tween added to a sequence leaves the manager and is
// run by the sequence: it takes its start value when the timeline reaches it. The sequence's
// own progress is linear; restart loops replay the timeline, yoyo loops run it back (callbacks
// fire only going forward).
class Sequence final : public Tween {
  public:
    Sequence() : Tween(0) {}

    // At the end of the timeline.
    Sequence& Append(Tween& tween);
    // At the start of the tween appended or inserted last.
    Sequence& Join(Tween& tween);
    Sequence& Insert(float time, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float time, Callback callback);

  protected:
    void Apply(float progress) override;
    void OnLoopRestart() override;

  private:
    struct Item {
        float start = 0;
        std::unique_ptr<Tween> tween;  // or a callback
        Callback callback;
        float last = -1;  // local time at the last update; below 0 before it is reached
    };

    void Add(float time, Tween& tween);

    std::vector<Item> items_;
    float lastStart_ = 0;
    float position_ = -1;  // timeline position at the last update
};

}  // namespace engine
