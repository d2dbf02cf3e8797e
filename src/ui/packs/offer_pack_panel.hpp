#pragma once

#include <functional>

#include "data/shop_records.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/panel_haviour_handler.hpp"

// What the HUD's offer packs share: a HUD button that asks the panel queue for the pack's panel,
// the panel with the full-screen button behind it that closes it, and the purchase that the shop
// reports back through FinishBuy.
class OfferPackPanel : public PanelHaviourHandler {
  public:
    engine::Ref<engine::Button> MaskBtn;
    engine::Ref<engine::GameObject> Panel;
    bool IsShowBtn = false;

    // The HUD button's click: queues the panel as a main panel; the queue's turn shows it.
    void QueuePanel();
    void ShowPanel() override;
    void HidePanel() override;
    // The pack was granted: it is no longer offered.
    void FinishBuy();
    // Writes the store's price texts into the buy buttons.
    virtual void ChangeCharge() = 0;
    virtual void ReloadLanguage() = 0;

  protected:
    virtual engine::Button* HudButton() const = 0;
    void SetButtonShown(bool shown);
    bool PanelShown() const;
    // Binds the HUD button and the mask, writes the prices known so far, and the texts now and on
    // every language change.
    void BindPanel();
    // Starts the store purchase of a catalogue row through the shop.
    static void Purchase(const ProductBaseData& row);
    // The store's price text of a row, when its price arrived.
    static void WritePrice(const engine::Ref<engine::Text>& text, const ProductBaseData& row);

  private:
    std::function<void()> actionShowPanel;
};
