/*
 * Wires and fills a shop pop-up for one catalogue bundle. Start runs Init once, which connects the
 * close and buy buttons, writes the price and rewards, then sets the translated texts and
 * registers them for later language changes. A click on buy goes to the current shop by product
 * name and id. Showing and hiding switch the component's own game object, and hiding also notifies
 * PanelStatus.
 */
#include "ui/packs/manager_bundle.hpp"

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "game/shop_opener.hpp"
#include "game/shop_state.hpp"
#include "ui/panel_status.hpp"

void ManagerBundle::RegisterType() {
    engine::ComponentRegistry::Register<ManagerBundle>("ManagerBundle");
}

void ManagerBundle::Start() {
    Init();
}

void ManagerBundle::Init() {
    const engine::Ref<ManagerBundle> self(this);
    // The close button is found by position, not by name: if another child moves to the front, the
    // panel loses its close action and logs the warning below.
    engine::Transform* first = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    if (engine::Button* close =
            first ? first->gameObject().GetComponent<engine::Button>() : nullptr)
        close->onClick.AddListener([self] {
            if (self) self->HidePanel();
        });
    else
        Log::Warn("ManagerBundle: no close button as its first child");
    const GiftBagData& bundle = ShopState::GetShopData().noadsAndOfflineDirector;
    if (engine::Button* buy = buyButton.get()) {
        buy->onClick.AddListener([] {
            // The row is looked up again at the click, so the purchase uses the catalogue as it
            // stands then, not as it was when the panel started.
            const GiftBagData& row = ShopState::GetShopData().noadsAndOfflineDirector;
            if (ShopOpener* shop = ShopOpener::Current())
                shop->PurchaseProduct(row.productName, row.productId);
            else
                Log::Warn("ManagerBundle: no shop to buy the bundle in");
        });
        engine::Transform& face = buy->transform();
        // The price goes into the button's first child. Without a charge record the label keeps
        // the text it had.
        if (const ChargeProducts* charge = bundle.FindCharge(); charge && face.childCount() > 0)
            dialog::SetText(face.GetChild(0)->gameObject().GetComponent<engine::Text>(),
                            charge->money);
    }
    dialog::SetText(rewardDiamond, std::to_string(bundle.rewardDiamonds));
    dialog::SetText(rewardCoin, std::to_string(bundle.rewardCoin));
    reloadlanguage();
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (self) self->reloadlanguage();
    });
}

void ManagerBundle::reloadlanguage() {
    const UITextData& t = DataCenter::Instance().Ltext.uITextData;
    const std::pair<const char*, const std::string*> texts[] = {
        {"PanelBg/TopText", &t.ShopPanel_ManagerBundlePanelText},
        {"PanelBg/Discount/Text", &t.UnitItem_ManagerBundleTopText},
        {"PanelBg/BlackBgImage_2/NoAdsText", &t.ShopPanel_NoAdsText},
        {"PanelBg/BlackBgImage_1/NoAdsText", &t.ShopPanel_ManagerBundlePanelTimeText},
        {"PanelBg/BlackBgImage_1/ExplainText", &t.ShopPanel_offlineGeneralText},
        {"PanelBg/IntroduceText", &t.ShopPanel_ManagerBundlePanelIntroduceText}};
    // The paths must match the names in the panel's hierarchy. A path that finds nothing is
    // skipped without a log, so a renamed child simply keeps its old text.
    for (const auto& [path, key] : texts)
        if (engine::Transform* part = transform().Find(path))
            dialog::SetText(part->gameObject().GetComponent<engine::Text>(),
                            dialog::Localized(*key));
}

void ManagerBundle::ShowPanel() {
    gameObject().SetActive(true);
}

void ManagerBundle::HidePanel() {
    gameObject().SetActive(false);
    PanelStatus::HidePanelInform(*this, true);
}
