#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/component.hpp"
#include "ui/packs/offer_pack_panel.hpp"
#include "ui/packs/offer_pack_times.hpp"

// The two packs offered to a new player for 72 hours from the offer's first showing, outside the
// no-purchase market variant.
class NewbiePackPanel : public engine::Cloneable<NewbiePackPanel, OfferPackPanel> {
  public:
    struct Pack {
        engine::Ref<engine::Text> TitleText, DesText, DNumberText, MNumberText, PanelTimeText;
        engine::Ref<engine::Text> BuyBtnOffMoneyText;  // the price
        engine::Ref<engine::Text> BuyBtnMoneyText;     // the price before the discount
        engine::Ref<engine::Text> OffNumberText;
        engine::Ref<engine::Button> BuyBtn;
    };

    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> ButtonTimeText;
    engine::Ref<engine::Button> NewbiePackBtn;
    float nowtime = 0;
    int MaxTime = offer_packs::kNewbieMaxTime;
    std::int64_t savetime = 0;  // the offer's start
    Pack pack1, pack2;

    template <class V>
    void Fields(V& v) {
        v("TitleText", TitleText);
        v("MaskBtn", MaskBtn);
        v("Panel", Panel);
        v("ButtonTimeText", ButtonTimeText);
        v("NewbiePackBtn", NewbiePackBtn);
        v("MaxTime", MaxTime);
        PackFields(v,
                   {"TitleText_1", "DesText_1", "DNumberText_1", "MNumberText_1", "PanelTimeText_1",
                    "BuyBtnOffMoneyText_1", "BuyBtnMoneyText_1", "OffNumberText_1", "BuyBtn_1"},
                   pack1);
        PackFields(v,
                   {"TitleText_2", "DesText_2", "DNumberText_2", "MNumberText_2", "PanelTimeText_2",
                    "BuyBtnOffMoneyText_2", "BuyBtnMoneyText_2", "OffNumberText_2", "BuyBtn_2"},
                   pack2);
    }
    static void RegisterType();

    void Start() override;
    void Update() override;

    // Starts the offer when it was never shown.
    void Init();
    void UpdateTime();
    void ReloadLanguage() override;
    void ChangeCharge() override;
    // The queue shows nothing in the no-purchase market variant.
    void ShowPanel() override;

    // The stored start of the offer, when it was shown.
    static std::optional<std::int64_t> StoredStart();

  protected:
    engine::Button* HudButton() const override { return NewbiePackBtn.get(); }

  private:
    template <class V>
    static void PackFields(V& v, const char* const (&names)[9], Pack& p) {
        v(names[0], p.TitleText);
        v(names[1], p.DesText);
        v(names[2], p.DNumberText);
        v(names[3], p.MNumberText);
        v(names[4], p.PanelTimeText);
        v(names[5], p.BuyBtnOffMoneyText);
        v(names[6], p.BuyBtnMoneyText);
        v(names[7], p.OffNumberText);
        v(names[8], p.BuyBtn);
    }
    bool Running(std::int64_t now) const { return savetime + MaxTime >= now; }
};
