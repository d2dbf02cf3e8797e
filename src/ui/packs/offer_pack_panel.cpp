/*
 * Carries an offer panel from the HUD click through the panel queue to its closing or purchase.
 * QueuePanel prepares the show action and enters the queue, ShowPanel runs that action, and
 * HidePanel reports back to PanelStatus. Derived panels supply the HUD button, texts and prices,
 * and call BindPanel from their Start.
 */
#include "ui/packs/offer_pack_panel.hpp"

#include "buildings/dialog_support.hpp"
#include "data/language_manager.hpp"
#include "framework/log.hpp"
#include "game/shop_opener.hpp"
#include "ui/panel_status.hpp"

void OfferPackPanel::QueuePanel() {
    const engine::Ref<OfferPackPanel> self(this);
    // Set before entering the queue, so the action is ready even if the panel's turn comes at
    // once. Until the first QueuePanel, ShowPanel does nothing.
    actionShowPanel = [self] {
        if (!self) return;
        dialog::SetActive(self->Panel.get(), true);
        if (engine::Button* mask = self->MaskBtn.get()) mask->gameObject().SetActive(true);
    };
    PanelStatus::ShowPanelQueue(*this, nullptr);
}

void OfferPackPanel::ShowPanel() {
    if (actionShowPanel) actionShowPanel();
}

void OfferPackPanel::HidePanel() {
    dialog::SetActive(Panel.get(), false);
    if (engine::Button* mask = MaskBtn.get()) mask->gameObject().SetActive(false);
    PanelStatus::HidePanelInform(*this, true);
}

// HidePanel runs even when the panel is not open, so PanelStatus is informed in that case too.
void OfferPackPanel::FinishBuy() {
    IsShowBtn = false;
    SetButtonShown(false);
    HidePanel();
}

void OfferPackPanel::SetButtonShown(bool shown) {
    if (engine::Button* button = HudButton()) button->gameObject().SetActive(shown);
}

bool OfferPackPanel::PanelShown() const {
    const engine::GameObject* panel = Panel.get();
    // Reads the panel's own active flag, so a hidden parent does not make it count as closed.
    return panel && panel->activeSelf();
}

// Call once per panel: each call adds the listeners again, and a second one would queue the panel
// twice per click.
void OfferPackPanel::BindPanel() {
    const engine::Ref<OfferPackPanel> self(this);
    if (engine::Button* button = HudButton())
        button->onClick.AddListener([self] {
            if (self) self->QueuePanel();
        });
    if (engine::Button* mask = MaskBtn.get())
        mask->onClick.AddListener([self] {
            if (self) self->HidePanel();
        });
    ReloadLanguage();
    // Prices that arrived before the panel was created.
    ChangeCharge();
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (self) self->ReloadLanguage();
    });
}

void OfferPackPanel::Purchase(const ProductBaseData& row) {
    ShopOpener* shop = ShopOpener::Current();
    if (!shop) {
        Log::Warn("OfferPackPanel: no shop to buy \"" + row.productId + "\" in");
        return;
    }
    shop->PurchaseProduct(row.productName, row.productId);
}

void OfferPackPanel::WritePrice(const engine::Ref<engine::Text>& text, const ProductBaseData& row) {
    if (const ChargeProducts* charge = row.FindCharge()) dialog::SetText(text, charge->money);
}
