#include "game/ads_ctrl.hpp"

#include <algorithm>

#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "game/world_context.hpp"
#include "game/world_hud.hpp"

namespace {

bool Names(const std::vector<int>& ids, int dataId) {
    return std::find(ids.begin(), ids.end(), dataId) != ids.end();
}

}  // namespace

void AdsCtrl::RegisterType() {
    engine::ComponentRegistry::Register<AdsCtrl>("AdsCtrl");
}

void AdsCtrl::InIt() {
    if (transform().childCount() > 0)
        if (WorldHud* hud = WorldHud::Current()) {
            engine::Transform* buttons = transform().GetChild(0);
            buttons->SetParent(&hud->transform(), false);
            buttons->SetSiblingIndex(1);
        }
    for (const engine::Ref<AdsEfficient>& ref : adsEfficients)
        if (AdsEfficient* offer = ref.get()) {
            offer->ctrl = this;
            offer->Init();
        }
    if (AdsDouble* offer = adsDouble.get()) {
        offer->ctrl = this;
        offer->Init();
    }
}

void AdsCtrl::Update() {
    if (vipBtnProgressComplete)
        for (const engine::Ref<AdsEfficient>& ref : adsEfficients)
            if (AdsEfficient* offer = ref.get()) offer->AdsUpdate();
    ShowWaiting();
    if (X2BtnProgressComplete)
        if (AdsDouble* offer = adsDouble.get()) {
            offer->ShowBtn();
            offer->AdsUpdate();
        }
    if (!IsShowMap && WorldContext::Current() && !WorldContext::GuideRunning()) {
        IsShowMap = true;
        if (WorldHud* hud = WorldHud::Current()) hud->ShowMapControls();
    }
}

void AdsCtrl::ShowWaiting() {
    std::erase(WaitShowItemList, nullptr);
    int free = MaxShowAdNumber - static_cast<int>(ShowItemList.size());
    for (auto it = WaitShowItemList.begin(); free > 0 && it != WaitShowItemList.end();) {
        AdsItems& offer = **it;
        if (JudgeIsCollision(offer)) {
            ++it;
            continue;
        }
        it = WaitShowItemList.erase(it);
        ShowItemList.emplace_back(&offer);
        offer.BtnShow();
        --free;
    }
}

bool AdsCtrl::JudgeIsCollision(const AdsItems& adsItems) const {
    if (adsItems.IsEffective || adsItems.OnUse) return true;
    for (const engine::Ref<AdsItems>& shown : ShowItemList)
        if (shown && Names(adsItems.CollisionList, shown->DataId)) return true;
    for (const engine::Ref<AdsEfficient>& boost : adsEfficients)
        if (boost && (boost->IsEffective || boost->OnUse) &&
            Names(adsItems.CollisionList, boost->DataId))
            return true;
    return false;
}

void AdsCtrl::ListOneReMove(const AdsItems& adsItems) {
    std::erase_if(ShowItemList, [&adsItems](const engine::Ref<AdsItems>& shown) {
        return shown.get() == &adsItems;
    });
}

void AdsCtrl::UnlockAds(int id) {
    for (const engine::Ref<AdsEfficient>& offer : adsEfficients)
        if (offer && offer->DataId == id) offer->UnlockAd();
}

void AdsCtrl::ResetAdsNumber() {
    for (const engine::Ref<AdsEfficient>& offer : adsEfficients)
        if (offer) offer->RefreshAdsNumber();
}
