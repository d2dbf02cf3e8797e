/*
 * Places tweens and callbacks on a timeline and drives them from the sequence's own progress. The
 * builder methods put items at a start time and stretch duration_ to hold them; Add takes
 * ownership of each tween from the manager. Apply turns progress into a position and moves each
 * item to its local time, using the item's `last` to tell what was crossed since the previous
 * update.
 */
#include "engine/tween/sequence.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

void Sequence::Add(float time, Tween& tween) {
    if (&tween == this || tween.inSequence_ || tween.started_ || tween.killed_) {
        LogError(
            "Sequence: a tween that has started, was killed or is in a sequence cannot be added");
        return;
    }
    std::unique_ptr<Tween> owned = Engine::Current().Subsystem<TweenManager>().Detach(tween);
    if (!owned) return;
    if (owned->loops_ < 0) {
        LogWarning("Sequence: an endless tween runs one loop inside a sequence");
        owned->loops_ = 1;
    }
    owned->inSequence_ = true;
    items_.push_back(Item{time, std::move(owned), {}, -1});
    // Uses the tween's length as it is now, so delay and loops belong before the add. A tween of 3
    // seconds inserted at 1 into a timeline of 2 makes it 4.
    duration_ = std::max(duration_, time + items_.back().tween->FullDuration());
    lastStart_ = time;
}

Sequence& Sequence::Append(Tween& tween) {
    Add(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Add(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween& tween) {
    Add(std::max(time, 0.0f), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(duration_, std::move(callback));
}

// Leaves lastStart_ alone, so a Join after a callback still lines up with the last tween.
Sequence& Sequence::InsertCallback(float time, Callback callback) {
    time = std::max(time, 0.0f);
    items_.push_back(Item{time, nullptr, std::move(callback), -1});
    duration_ = std::max(duration_, time);
    return *this;
}

void Sequence::OnLoopRestart() {
    for (Item& item : items_) {
        item.last = -1;
        if (item.tween) item.tween->Rewind();
    }
    // Below any real position, so the first update of the new loop counts as going forward.
    position_ = -1;
}

void Sequence::Apply(float progress) {
    const float position = progress >= 1 ? duration_ : progress * duration_;
    const bool forward = position >= position_;
    // A callback may kill the sequence, which ends the walk at once.
    for (std::size_t i = 0; i < items_.size() && !killed_; ++i) {
        Item& item = items_[i];
        if (!item.tween) {
            const float local = position - item.start;
            // Fires once per crossing: `last` then stays at 0 or more until the position falls
            // before the start again.
            if (forward && item.last < 0 && local >= 0) {
                item.last = local;
                if (item.callback) item.callback();
            } else if (local < 0) {
                item.last = -1;
            }
            continue;
        }
        Tween& t = *item.tween;
        // A part whose target has been destroyed is passed over, and the rest of the timeline goes
        // on.
        if (t.killed_ || (t.hasTarget_ && !t.target_)) continue;
        const float full = t.FullDuration();
        // At the end of the timeline every part is at its end, whatever the rounding of `local`.
        const float local =
            progress >= 1 ? std::max(position - item.start, full) : position - item.start;
        // Only the span of the tween, and the one update that crosses out of it, write values.
        const bool inside = local >= 0 && local <= full;
        // Also true when one long step jumps over the whole tween, so its end value is still
        // written. With a length of 1, going from 0.8 to 1.3 writes the end; from 1.3 to 2.5
        // writes nothing.
        const bool leftEnd = local > full && item.last < full;
        const bool leftStart = local < 0 && item.last > 0;
        if (inside || leftEnd)
            t.GotoElapsed(std::min(local, full));
        else if (leftStart && t.started_)
            t.GotoElapsed(t.delay_);
        // Any value above `full` means the end was passed; the cap keeps that without following
        // the timeline.
        item.last = local < 0 ? -1 : std::min(local, full + 1);
    }
    position_ = position;
}

}  // namespace engine
