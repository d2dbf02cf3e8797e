#pragma once

#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

// Runs the tweens of an engine once per frame, after Update and the routines.
class TweenManager final : public EngineSubsystem {
  public:
    explicit TweenManager(Engine& engine);

    template <class T>
    T& Add(std::unique_ptr<T> tween) {
        T& t = *tween;
        t.createdFrame_ = engine_.time().frameCount;
        tweens_.push_back(std::move(tween));
        return t;
    }
    // Hands a tween over to a sequence.
    std::unique_ptr<Tween> Detach(Tween& tween);

    void Update();

    // Kills (or completes and kills) the tweens of a target; returns how many.
    int Kill(const Object* target, bool complete);
    bool IsTweening(const Object* target) const;
    int KillAll(bool complete);
    std::size_t playingCount() const;

  private:
    Engine& engine_;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
