#include "ad_taker.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "game/ads_items.hpp"
#include "ui/packs/manager_bundle.hpp"

namespace {

bool Shows(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject().activeInHierarchy();
}

}  // namespace

int AdTaker::TakeOffers() {
    // The bundle pop-up that may follow an ad covers the offers: the player closes it first.
    for (ManagerBundle* bundle : engine::FindObjectsOfType<ManagerBundle>()) {
        bundle->HidePanel();
        return 0;
    }
    const std::vector<AdsItems*> offers = engine::FindObjectsOfType<AdsItems>();
    for (AdsItems* offer : offers) {
        if (!Shows(offer->Btn_StartAds)) continue;
        if (offer->Btn_StartAds->IsInteractable()) {
            offer->Btn_StartAds->onClick.Invoke();
            return 1;
        }
        if (Shows(offer->Btn_close) && offer->Btn_close->IsInteractable()) {
            offer->Btn_close->onClick.Invoke();
            return 0;
        }
    }
    for (AdsItems* offer : offers)
        if (Shows(offer->Btn_Show) && offer->Btn_Show->IsInteractable()) {
            offer->Btn_Show->onClick.Invoke();
            return 0;
        }
    return 0;
}
