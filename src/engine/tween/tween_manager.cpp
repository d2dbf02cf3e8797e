/*
 * Owns the live tweens in one vector and steps them from a hook on the engine's update. A tween
 * comes in through Add, is stepped in each Update and leaves at the end of the pass after it is
 * marked killed. Detach and the kill methods never shrink the vector, so indices hold while a pass
 * is running. Detach leaves an empty slot behind, which is why each loop here tests for null.
 */
#include "engine/tween/tween_manager.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace engine {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    // The hook captures this, so the manager must stay at its address for as long as the engine
    // may call it.
    engine.updateHooks.push_back([this] { Update(); });
}

std::unique_ptr<Tween> TweenManager::Detach(Tween& tween) {
    for (auto& owned : tweens_)
        if (owned.get() == &tween) return std::move(owned);
    LogError("Tweens: the tween is not run by the current engine");
    return nullptr;
}

void TweenManager::Update() {
    const TimeState& time = engine_.time();
    // Tweens made by callbacks during this pass wait for the next frame.
    const std::size_t count = tweens_.size();
    // Goes by index because a callback may add a tween and make the vector reallocate, which would
    // break iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (!t || t->killed_ || t->createdFrame_ == time.frameCount) continue;
        // The target is gone, so the tween ends without another step and its setter is not run.
        if (t->hasTarget_ && !t->target_) {
            t->killed_ = true;
            continue;
        }
        const float dt = t->ignoreTimeScale_ ? time.unscaledDeltaTime : time.deltaTime;
        if (t->GotoElapsed(t->elapsed_ + dt)) t->RunKill();
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed_; });
}

int TweenManager::Kill(const Object* target, bool complete) {
    int killed = 0;
    if (!target) return 0;
    // Reads the size on each round, so tweens added while the loop runs are looked at too.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (!t || t->killed_ || t->target_.get() != target) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (!t || t->killed_) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<Tween>& t) {
        return t && t->IsPlaying() && t->target_.get() == target;
    });
}

std::size_t TweenManager::playingCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const std::unique_ptr<Tween>& t) { return t && t->IsPlaying(); }));
}

}  // namespace engine
