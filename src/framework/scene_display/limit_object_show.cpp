/*
 * Leaves one object of a type showing by having surplus ones hide themselves. OnEnable takes the
 * shared list from ObjectsClassify, checks it at once, and starts the repeating check only if the
 * object stayed visible.
 */
#include "framework/scene_display/limit_object_show.hpp"

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"

namespace {
constexpr float kCheckInterval = 1;
}

void LimitObjectShow::OnEnable() {
    objects = ObjectsClassify::GetObjects(type);
    if (!HideWhenAnotherShows()) StartCoroutine(CheckEverySecond());
}

bool LimitObjectShow::HideWhenAnotherShows() {
    for (const auto& other : *objects) {
        // Whichever of two active objects checks first hides; the other then finds no active rival
        // and stays.
        if (other && other.get() != &gameObject() && other->activeInHierarchy()) {
            gameObject().SetActive(false);
            return true;
        }
    }
    return false;
}

engine::Routine LimitObjectShow::CheckEverySecond() {
    while (!HideWhenAnotherShows())
        co_await engine::WaitForSeconds{kCheckInterval};
}

void LimitObjectShow::RegisterType() {
    engine::ComponentRegistry::Register<LimitObjectShow>("LimitObjectShow");
}
