/*
 * Carries one floating "+N" label through a full cycle: taken from the pool, reset, raised while
 * it fades in, held, faded out and handed back. ShowFromPool gets the label, Init resets it and
 * starts MoveDo, and MoveDo returns it to the pool as its last step, so a routine stopped midway
 * leaves the label out.
 */
#include "progression/mbutton_up.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/object_pool_manager.hpp"

void MbuttonUp::RegisterType() {
    engine::ComponentRegistry::Register<MbuttonUp>("MbuttonUp");
}

std::vector<engine::Graphic*> MbuttonUp::Graphics() const {
    return gameObject().GetComponentsInChildren<engine::Graphic>(true);
}

void MbuttonUp::SetAlpha(float alpha) {
    for (engine::Graphic* graphic : Graphics())
        graphic->set_color(engine::Color(1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)));
}

void MbuttonUp::Init(float number, float delay) {
    // A reused label must not keep an older routine, which would move it too and hand it back to
    // the pool in the middle of the new run.
    StopAllCoroutines();
    oldy = kStartY;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->set_anchoredPosition({0, oldy});
    const auto texts = gameObject().GetComponentsInChildren<engine::Text>(true);
    if (!texts.empty())
        texts.front()->set_text("+" + std::to_string(static_cast<long long>(std::lround(number))));
    SetAlpha(0);
    // With the default heights the rise is 60 - (-30) = 90.
    xs = Targety - oldy;
    gameObject().SetActive(true);
    StartCoroutine(MoveDo(delay));
}

engine::Routine MbuttonUp::MoveDo(float delay) {
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    for (float t = 0; t < kRiseSeconds;) {
        // The cap makes the last step land exactly on Targety, however long the frame was.
        t = std::min(t + engine::Time::deltaTime(), kRiseSeconds);
        const float y = oldy + xs * t / kRiseSeconds;
        if (rect) rect->set_anchoredPosition({0, y});
        // The alpha is the share of the rise done: at y = 15 it is 45 / 90 = 0.5. A rise of 0
        // would divide by zero.
        SetAlpha(xs != 0 ? (y - oldy) / xs : 1.0f);
        co_await engine::WaitForEndOfFrame{};
    }
    co_await engine::WaitForSeconds{kHoldSeconds};
    for (float t = 0; t < kFadeSeconds;) {
        t = std::min(t + engine::Time::deltaTime(), kFadeSeconds);
        SetAlpha(1.0f - t / kFadeSeconds);
        co_await engine::WaitForEndOfFrame{};
    }
    ObjectPoolManager::Instance().RemoveGameObject(G::MUNICIPAL_POOL, gameObject(), true);
}

void MbuttonUp::ShowFromPool(float number, float delay) {
    engine::GameObject* label = ObjectPoolManager::Instance().GetGameObject(G::MUNICIPAL_POOL, 0);
    MbuttonUp* up = label ? label->GetComponent<MbuttonUp>() : nullptr;
    if (!up) {
        if (label) ObjectPoolManager::Instance().RemoveGameObject(G::MUNICIPAL_POOL, *label, true);
        return;
    }
    up->Init(number, delay);
}
