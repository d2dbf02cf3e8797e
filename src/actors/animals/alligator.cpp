/*
 * Finds an animator at start and hands over to a coroutine that plays a randomly chosen state
 * after one second and then every three. Without an animator the coroutine is not started.
 */
#include "actors/animals/alligator.hpp"

#include "engine/game_object.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"

namespace {
constexpr float kFirstPlay = 1, kPlayInterval = 3;
}  // namespace

void Alligator::Start() {
    self = &transform();
    animator = gameObject().GetComponentInChildren<engine::Animator>();
    if (!animator) {
        Log::Warn("Alligator::Start-> " + gameObject().name() + " has no animator");
        return;
    }
    StartCoroutine(PlayAtRandom());
}

engine::Routine Alligator::PlayAtRandom() {
    co_await engine::WaitForSeconds{kFirstPlay};
    while (true) {
        // Checked on every round, as the animator may be destroyed meanwhile and content may
        // supply an empty AniName. The same state can come up twice running.
        if (animator && !AniName.empty())
            animator->Play(
                AniName[engine::Random::Current().Range(0, static_cast<int>(AniName.size()))]);
        co_await engine::WaitForSeconds{kPlayInterval};
    }
}

void Alligator::RegisterType() {
    engine::ComponentRegistry::Register<Alligator>("Alligator");
}
