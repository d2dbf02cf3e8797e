/*
 * Picks at most one tap per call by walking a fixed order of priorities and returning at the first
 * that applies. Whatever covers the offers is closed first, then ads are asked for, and only then
 * are new panels opened or pickups tapped. The frame counter and the map of closed panels are the
 * memory between calls.
 */
#include "ad_taker.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "game/ads_items.hpp"
#include "game/items_base.hpp"
#include "ui/ads_pickup_ui.hpp"
#include "ui/packs/manager_bundle.hpp"
#include "ui/panel_status.hpp"
#include "ui/review_ui.hpp"

namespace {

bool Shows(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject().activeInHierarchy();
}

}  // namespace

int AdTaker::TakeOffers() {
    ++frame_;
    // At 0.1 s a frame these are 60 s; the span is counted in calls, so another frame length
    // changes it.
    constexpr long long kLeftAloneFrames = 600;
    for (ReviewUI* review : engine::FindObjectsOfType<ReviewUI>())
        if (review->panel && review->panel->activeInHierarchy()) {
            review->HidePanel();  // its close button: not now
            return 0;
        }
    // The bundle pop-up that may follow an ad covers the offers: the player closes it first.
    for (ManagerBundle* bundle : engine::FindObjectsOfType<ManagerBundle>()) {
        bundle->HidePanel();
        return 0;
    }
    for (AdsPickupUI* popUp : engine::FindObjectsOfType<AdsPickupUI>())
        if (Shows(popUp->getBtn) && popUp->getBtn->IsInteractable()) {
            popUp->getBtn->onClick.Invoke();
            return 1;
        }
    const std::vector<AdsItems*> offers = engine::FindObjectsOfType<AdsItems>();
    // Open panels are served before the second loop opens another, which keeps one offer in work
    // at a time.
    for (AdsItems* offer : offers) {
        if (!Shows(offer->Btn_StartAds)) continue;
        if (offer->Btn_StartAds->IsInteractable()) {
            offer->Btn_StartAds->onClick.Invoke();
            return 1;
        }
        if (Shows(offer->Btn_close) && offer->Btn_close->IsInteractable()) {
            closedOff_[offer] = frame_;
            offer->Btn_close->onClick.Invoke();
            return 0;
        }
    }
    for (AdsItems* offer : offers) {
        const auto closed = closedOff_.find(offer);
        // A panel closed at frame 100 is passed over up to frame 699. Without this the loop would
        // reopen it at once and close it again, over and over, and later offers would not get
        // their turn.
        if (closed != closedOff_.end() && frame_ - closed->second < kLeftAloneFrames) continue;
        if (Shows(offer->Btn_Show) && offer->Btn_Show->IsInteractable()) {
            offer->Btn_Show->onClick.Invoke();
            return 0;
        }
    }
    if (PanelStatus::IsPopUpShow()) return 0;
    for (ItemsBase* pickup : engine::FindObjectsOfType<ItemsBase>())
        if (pickup->gameObject().activeInHierarchy()) {
            pickup->OnClick();
            return 0;
        }
    return 0;
}
