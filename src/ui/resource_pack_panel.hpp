#pragma once

#include "engine/component.hpp"
#include "ui/packs/offer_pack_panel.hpp"

// The resource pack's offer on the HUD: offered once the first world has a star and the A/B value
// allows it, without a time limit, until it is bought.
class ResourcePackPanel : public engine::Cloneable<ResourcePackPanel, OfferPackPanel> {
  public:
    engine::Ref<engine::Text> ButtonText;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Button> ResourcePackBtn;
    engine::Ref<engine::Text> DNumberText;
    engine::Ref<engine::Text> MNumberText;
    engine::Ref<engine::Text> RareChestText;
    engine::Ref<engine::Text> BuyBtnMoneyText;
    engine::Ref<engine::Text> OffNumberText;
    engine::Ref<engine::Button> BuyBtn;

    template <class V>
    void Fields(V& v) {
        v("ButtonText", ButtonText);
        v("TitleText", TitleText);
        v("MaskBtn", MaskBtn);
        v("Panel", Panel);
        v("ResourcePackBtn", ResourcePackBtn);
        v("DNumberText", DNumberText);
        v("MNumberText", MNumberText);
        v("RareChestText", RareChestText);
        v("BuyBtnMoneyText", BuyBtnMoneyText);
        v("OffNumberText", OffNumberText);
        v("BuyBtn", BuyBtn);
    }
    static void RegisterType();

    void Start() override;
    // Offers the pack when it may be offered now; also asked whenever a star level is reached.
    void Init();
    void ReloadLanguage() override;
    void ChangeCharge() override;

  protected:
    engine::Button* HudButton() const override { return ResourcePackBtn.get(); }
};
