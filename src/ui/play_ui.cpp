#include "ui/play_ui.hpp"

#include "data/data_center.hpp"
#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_star.hpp"
#include "game/ads_ctrl.hpp"
#include "game/world.hpp"
#include "ui/animations/x2_head_ani.hpp"
#include "ui/build_unlock_panel.hpp"
#include "ui/new_feeds_ctrl.hpp"
#include "ui/scene_canvas.hpp"

void PlayUI::RegisterType() {
    engine::ComponentRegistry::Register<PlayUI>("PlayUI");
}

void PlayUI::InitStartProgress() {
    const int world = WorldContext::CurrentWorld();
    if (const GameData* data = G::dc.gd.get())
        if (auto row = data->worldMessageDic.find(world); row != data->worldMessageDic.end())
            Kstar = row->second.Kstar;
    const int level = StoredStar(world);
    FindStarBar();
    loadStarData(level);
    // The stars stored light first, so that a star the progress wins now lights over them.
    StarUILoad(level);
    AllMapProgress(world);
    UpdateStarFillamount();
    RestoreOffers();
}

X2HeadAni* PlayUI::TakeBadge(engine::Vector3 pos) {
    if (!addX2Pool && x2ani) addX2Pool = std::make_unique<GameObjectPool>(x2ani.get());
    if (!addX2Pool) return nullptr;
    if (!x2Parent)
        if (SceneCanvas* canvas = engine::FindObjectOfType<SceneCanvas>())
            x2Parent = canvas->transform().Find("X2");
    engine::GameObject* badge =
        x2Parent ? addX2Pool->GetGameObject(*x2Parent) : addX2Pool->GetGameObject();
    if (!badge) return nullptr;
    if (engine::Camera* eye = engine::Camera::main())
        badge->transform().set_rotation(eye->transform().rotation());
    badge->transform().set_localScale(engine::Vector3::One());
    badge->transform().set_position(pos);
    return badge->GetComponent<X2HeadAni>();
}

void PlayUI::ShowX2Ani(engine::Vector3 pos) {
    if (X2HeadAni* badge = TakeBadge(pos)) badge->Anishowimg();
}

void PlayUI::ShowVipHeadAni(engine::Vector3 pos, float number) {
    if (X2HeadAni* badge = TakeBadge(pos)) badge->Anishowtext(number);
}

void PlayUI::BannerStopUIChange() {
    bannerRaised = false;
}

void PlayUI::UpdateUI(int level, int money, int diamonds) {
    levelShown = level;
    moneyShown = money;
    diamondsShown = diamonds;
}

void PlayUI::UpdateTickets(int n) {
    ticketsShown = n;
}

void PlayUI::UpdateCoin(int n) {
    coinShown = n;
}

void PlayUI::MissionCompletUpdataUI(int, int sum) {
    featureGateSum = sum;
}

namespace {
engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& target) {
    return target ? target->position() : engine::Vector3::Zero();
}
}  // namespace

engine::Vector3 PlayUI::CollectMoneyPosition() const {
    return PositionOf(moneyIcon);
}

engine::Vector3 PlayUI::CollectDiamondsPosition() const {
    return PositionOf(diamondsText);
}

engine::Vector3 PlayUI::CollectStarMovePosition() const {
    return PositionOf(move);
}

void PlayUI::ResetAdsNumber() {
    if (AdsCtrl* ads = adsCtrl.get()) ads->ResetAdsNumber();
}

void PlayUI::WorldTipFalse() {
    if (engine::GameObject* tip = WordTip.get()) tip->SetActive(false);
    engine::PreferenceStore::Current().SetInt(PrefKeys::Word2TipisShow, 1);
}
