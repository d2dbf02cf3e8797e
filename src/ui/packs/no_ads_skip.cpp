/*
 * Shows an invitation to buy no-ads and keeps a shared list of its instances. OnEnable either
 * hides the object or registers it, Start connects the button and texts, and a click opens the
 * shop. HideNoAdsBanners walks the list to switch the registered objects off together.
 */
#include "ui/packs/no_ads_skip.hpp"

#include <algorithm>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "game/shop_opener.hpp"
#include "game/shop_state.hpp"

void NoAdsSkip::RegisterType() {
    engine::ComponentRegistry::Register<NoAdsSkip>("NoAdsSkip");
}

void NoAdsSkip::OnEnable() {
    if (ShopState::IsMonetizatioin() || ShopState::IsNoAds()) {
        gameObject().SetActive(false);
        return;
    }
    std::vector<engine::Ref<NoAdsSkip>>& skips = lstSkips;
    const engine::Ref<NoAdsSkip> self(this);
    // OnEnable runs again each time the object is reactivated; the search keeps one entry per
    // instance.
    if (std::find(skips.begin(), skips.end(), self) == skips.end()) skips.push_back(self);
}

void NoAdsSkip::Start() {
    const engine::Ref<NoAdsSkip> self(this);
    if (engine::Button* button = btnSkip.get())
        button->onClick.AddListener([self] {
            if (self) self->BtnSkipNoAds();
        });
    ReloadLanguage();
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (self) self->ReloadLanguage();
    });
}

void NoAdsSkip::BtnSkipNoAds() {
    if (ShopOpener* shop = ShopOpener::Current())
        shop->ShowShopPanel(ShopProductType::NoAds, true);
    else
        Log::Warn("NoAdsSkip: no shop to open on no-ads");
}

void NoAdsSkip::ReloadLanguage() {
    const LanguageTextData& l = DataCenter::Instance().Ltext;
    dialog::SetText(txtNoAds, dialog::Localized(l.uITextData.ShopPanel_NoAdsText));
    dialog::SetText(txtDec, dialog::Localized(l.uITextData.ShopPanel_noAdsExplainText));
    // The label is whichever Text the search under the button finds, so it needs no field of its
    // own.
    if (engine::Button* button = btnSkip.get())
        dialog::SetText(button->gameObject().GetComponentInChildren<engine::Text>(),
                        dialog::Localized(l.UIButtonTextData.Button_JOIN));
}

void NoAdsSkip::HideNoAdsBanners() {
    // Entries are not removed when an object is destroyed, so the list can hold dead references,
    // which are skipped here.
    for (const engine::Ref<NoAdsSkip>& skip : lstSkips)
        if (NoAdsSkip* live = skip.get()) live->gameObject().SetActive(false);
}
