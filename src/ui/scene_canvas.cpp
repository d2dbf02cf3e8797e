#include "ui/scene_canvas.hpp"

#include <string>

#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/text.hpp"
#include "framework/g.hpp"

namespace {
constexpr float kMoneyTextTime = 1.6f;
}

void SceneCanvas::Awake() {
    if (const GameData* gd = G::dc.gd.get()) {
        cemeteryCdTime.cdTime = gd->cdTimeData.cemeteryResetTimeCd;
        loungeCdTime.cdTime = gd->cdTimeData.loungeResetTimeCd;
    }
    if (moneyTextObj) moneyTextObjPool = std::make_unique<GameObjectPool>(moneyTextObj.get());
}

void SceneCanvas::ShowMoneyText(engine::Vector3 pos, int money) {
    engine::GameObject* shown =
        moneyTextObjPool ? moneyTextObjPool->GetGameObject(transform()) : nullptr;
    if (!shown) return;
    shown->transform().set_position(pos);
    if (auto* label = shown->GetComponentInChildren<engine::Text>())
        label->set_text("+" + std::to_string(money));
    StartCoroutine(ReturnAfter(shown, kMoneyTextTime));
}

engine::Routine SceneCanvas::ReturnAfter(engine::Ref<engine::GameObject> text, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (text && moneyTextObjPool) moneyTextObjPool->RemoveGameObject(*text);
}

void SceneCanvas::RegisterType() {
    engine::ComponentRegistry::Register<SceneCanvas>("SceneCanvas");
}
