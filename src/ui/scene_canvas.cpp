/*
 * Sets up the world canvas, counts down the shared ad cool-downs and plays the money texts. Awake
 * takes the cool-down lengths from the game data, builds the text pool and turns the templates;
 * Start and OnDestroy hook and unhook the once-a-second tick. PayTimeText starts a group's count
 * by copying its length into `time`, and the tick brings it down. A money text leaves the pool in
 * ShowMoneyText and goes back through ReturnAfter.
 */
#include "ui/scene_canvas.hpp"

#include <string>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/text.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "game/camera_manager.hpp"
#include "game/process_state.hpp"

namespace {
constexpr float kMoneyTextTime = 1.6f;
constexpr float kMoneyTextRise = 3;
constexpr float kMoneyTextStartScale = 0.01f;
constexpr float kMoneyTextEndScale = 0.014f;
}  // namespace

void SceneCanvas::Awake() {
    // Without game data the lengths stay 0, and a watched ad then blocks its group for no time.
    if (const GameData* gd = G::dc.gd.get()) {
        cemeteryCdTime.cdTime = gd->cdTimeData.cemeteryResetTimeCd;
        loungeCdTime.cdTime = gd->cdTimeData.loungeResetTimeCd;
    }
    if (moneyTextObj) moneyTextObjPool = std::make_unique<GameObjectPool>(moneyTextObj.get());
    // The templates face along the camera, so that their clones face it too.
    const CameraManager* camera = CameraManager::Existing();
    if (!camera) camera = engine::FindObjectOfType<CameraManager>();
    if (camera) {
        const engine::Quaternion facing =
            engine::Quaternion::LookRotation(camera->transform().forward());
        for (const engine::Ref<engine::GameObject>& t :
             {barObj, timeBulletinBoard, emojiFrame, moneyTextObj})
            if (engine::GameObject* object = t.get()) object->transform().set_rotation(facing);
    }
}

void SceneCanvas::Start() {
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&SceneCanvas::TickCoolDowns>(*this);
}

// The callback list belongs to the process state, not to the canvas: a binding left in it would
// call a destroyed object.
void SceneCanvas::OnDestroy() {
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&SceneCanvas::TickCoolDowns>(*this);
}

void SceneCanvas::TickCoolDowns() {
    // The third group, otherCdTime, is not counted down here. While its length is 0, a watched ad
    // sets its time to 0 and blocks nothing.
    for (CDTime* group : {&cemeteryCdTime, &loungeCdTime})
        if (group->time > 0) group->time -= 1;
}

CDTime& SceneCanvas::CoolDownGroup(BuildType buildType) {
    if (buildType == BuildType::Cemetery) return cemeteryCdTime;
    if (buildType == BuildType::StaffLounge) return loungeCdTime;
    return otherCdTime;
}

void SceneCanvas::ShowOrHideTimeBulletinBoard(bool enable) {
    m_bIsShowTimeBulletinBoard = enable;
    // The switch acts on the first child of the model, so the board's own active state stays as it
    // was.
    for (const engine::Ref<BulletinBoard>& board : timeBulletinBoards) {
        engine::GameObject* model = board ? board->model.get() : nullptr;
        if (model && model->transform().childCount() > 0)
            model->transform().GetChild(0)->gameObject().SetActive(enable);
    }
}

void SceneCanvas::ShowMoneyText(engine::Vector3 pos, int money) {
    engine::GameObject* shown =
        moneyTextObjPool ? moneyTextObjPool->GetGameObject(transform()) : nullptr;
    if (!shown) {
        Log::Warn("SceneCanvas: no money text template");
        return;
    }
    engine::Transform& t = shown->transform();
    t.set_position(pos);
    if (auto* label = shown->GetComponentInChildren<engine::Text>())
        label->set_text("+" + std::to_string(money));
    // A pooled text may still have tweens from its last use, which would fight with the new ones
    // over position and scale.
    engine::tweens::Kill(t);
    t.set_localScale(engine::Vector3::One() * kMoneyTextStartScale);
    // The rise takes 0.7 * 1.6 = 1.12 s and the growth 0.8 s, so the text rests at its full height
    // and size for the last 0.48 s.
    engine::tweens::Move(t, pos + engine::Vector3::Up() * kMoneyTextRise, 0.7f * kMoneyTextTime);
    engine::tweens::Scale(t, kMoneyTextEndScale, 0.5f * kMoneyTextTime);
    StartCoroutine(ReturnAfter(shown, kMoneyTextTime));
}

engine::Routine SceneCanvas::ReturnAfter(engine::Ref<engine::GameObject> text, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (text && moneyTextObjPool) moneyTextObjPool->RemoveGameObject(*text);
}

void SceneCanvas::RegisterType() {
    engine::ComponentRegistry::Register<SceneCanvas>("SceneCanvas");
}
