/*
 * Runs two separate queues of ad offers from one frame step. Ready button offers move from
 * `WaitShowItemList` to `ShowItemList` when there is room and nothing on screen or running
 * excludes them. Scene interactions enter through `GoInLine`, start one at a time from the head,
 * and make way for the next through `Leave`. `InIt` has to come first, since it gives the offers
 * their `ctrl`.
 */
#include "game/ads_ctrl.hpp"

#include <algorithm>

#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "framework/pref_keys.hpp"
#include "game/ad_offer_hooks.hpp"
#include "game/world_context.hpp"
#include "game/world_hud.hpp"

namespace {

bool IsVip(const engine::Ref<AdsSceneInteraction>& interaction) {
    return interaction && interaction->Ads_tag == ADSTag::Ads_VIP;
}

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
    // Emptied before the set-up below, so an interaction that queues itself during its `Init`
    // keeps its place.
    AdsIsEnable.clear();
    for (const engine::Ref<AdsEfficient>& ref : adsEfficients)
        if (AdsEfficient* offer = ref.get()) {
            offer->ctrl = this;
            offer->Init();
        }
    if (AdsDouble* offer = adsDouble.get()) {
        offer->ctrl = this;
        offer->Init();
    }
    for (const engine::Ref<AdsSceneInteraction>& ref : adsSceneInteractions)
        if (AdsSceneInteraction* interaction = ref.get()) {
            interaction->ctrl = this;
            interaction->Init();
        }
}

void AdsCtrl::Update() {
    if (vipBtnProgressComplete) {
        for (const engine::Ref<AdsSceneInteraction>& ref : adsSceneInteractions)
            if (AdsSceneInteraction* interaction = ref.get()) interaction->AdsUpdate();
        for (const engine::Ref<AdsEfficient>& ref : adsEfficients)
            if (AdsEfficient* offer = ref.get()) offer->AdsUpdate();
    }
    // After the ticks above, so an offer that joined the waiting list in this frame can get its
    // button in the same frame.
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
    StartNextInteraction();
}

void AdsCtrl::StartNextInteraction() {
    // Destroyed interactions go first, because `ListOneShow` dereferences the head.
    std::erase(AdsIsEnable, nullptr);
    if (!IsStartTest || ADS_state != ADSState::OFF || AdsIsEnable.empty()) return;
    if (IsVip(AdsIsEnable.front()) && !IsVIPEndOfProcess) return;
    // Cleared before the start: a head that calls `Leave` from within its own start sets the flag
    // again, and that must not be overwritten.
    IsStartTest = false;
    ListOneShow();
}

void AdsCtrl::GoInLine(AdsSceneInteraction& interaction) {
    if (interaction.Ads_tag == ADSTag::Ads_VIP) {
        const AdOfferHooks* hooks = AdOfferHooks::Current();
        const int used =
            (hooks ? hooks->VipGravesUsed() : 0) +
            static_cast<int>(std::count_if(AdsIsEnable.begin(), AdsIsEnable.end(), IsVip));
        const int rows = hooks ? hooks->VipGraveCount() : 0;
        // Queued VIPs count as graves in use. With 5 graves, 3 used lets the car join, 4 used lets
        // it join only while the world's `VipGoin` flag is not 1, and 5 used refuses it. Without
        // hooks the count is 0 and the car is refused.
        if (rows - 1 < used) return;
        const int world = WorldContext::CurrentWorld();
        if (rows == used + 1 &&
            engine::PreferenceStore::Current().GetInt(PrefKeys::VipGoin(world), 0) == 1)
            return;
    }
    AdsIsEnable.emplace_back(&interaction);
}

void AdsCtrl::ListOneShow() {
    if (AdsIsEnable.empty()) return;
    AdsSceneInteraction& head = *AdsIsEnable.front();
    head.ListOneTrue(head);
}

void AdsCtrl::ListOneReMove() {
    if (AdsIsEnable.empty()) return;
    if (IsVip(AdsIsEnable.front()) && IsVIPPrevious) return;
    AdsIsEnable.erase(AdsIsEnable.begin());
}

void AdsCtrl::Leave() {
    if (!AdsIsEnable.empty()) ListOneReMove();
    // `StartNextInteraction` needs both flags, so the next head starts from a later check there,
    // not from here.
    ADS_state = ADSState::OFF;
    IsStartTest = true;
}

void AdsCtrl::ShowWaiting() {
    std::erase(WaitShowItemList, nullptr);
    int free = MaxShowAdNumber - static_cast<int>(ShowItemList.size());
    for (auto it = WaitShowItemList.begin(); free > 0 && it != WaitShowItemList.end();) {
        AdsItems& offer = **it;
        // An excluded offer keeps its place while those behind it may overtake it.
        if (JudgeIsCollision(offer)) {
            ++it;
            continue;
        }
        it = WaitShowItemList.erase(it);
        // Listed before the next candidate is judged, so that one's collision list already sees
        // this offer within the same pass.
        ShowItemList.emplace_back(&offer);
        offer.BtnShow();
        --free;
    }
}

// Only the candidate's own list is read, so two offers keep each other out both ways only when
// each list names the other.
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

// Both lists are searched to the end, so several offers may share an id; the double-income offer
// is not reached.
void AdsCtrl::UnlockAds(int id) {
    for (const engine::Ref<AdsEfficient>& offer : adsEfficients)
        if (offer && offer->DataId == id) offer->UnlockAd();
    for (const engine::Ref<AdsSceneInteraction>& interaction : adsSceneInteractions)
        if (interaction && interaction->DataId == id) interaction->UnlockAd();
}

void AdsCtrl::ResetAdsNumber() {
    for (const engine::Ref<AdsSceneInteraction>& interaction : adsSceneInteractions)
        if (interaction) interaction->RefreshAdsNumber();
    for (const engine::Ref<AdsEfficient>& offer : adsEfficients)
        if (offer) offer->RefreshAdsNumber();
}
