#pragma once

#include <cstdint>
#include <string>

#include "data/shop_records.hpp"
#include "engine/component.hpp"
#include "ui/packs/offer_pack_panel.hpp"
#include "ui/packs/offer_pack_times.hpp"

// A seasonal pack: its HUD button shows with a countdown while the days of its season run, every
// year, until it is bought. The Halloween pack; the other seasons derive from it.
class HalloweenPackPanel : public engine::Cloneable<HalloweenPackPanel, OfferPackPanel> {
  public:
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> PanelTimeText;
    engine::Ref<engine::Text> ButtonTimeText;
    engine::Ref<engine::Button> HalloweenPackBtn;  // the pack's HUD button
    engine::Ref<engine::Text> DNumberText;
    engine::Ref<engine::Text> CNumberText;
    engine::Ref<engine::Text> BuyBtnMoneyText;
    engine::Ref<engine::Text> OffNumberText;
    engine::Ref<engine::Button> BuyBtn;
    float nowtime = 0;           // the one-second beat
    std::int64_t savetime = 0;   // the end of the season's window
    std::int64_t starttime = 0;  // its start
    bool IsInit = false;

    template <class V>
    void Fields(V& v) {
        v("TitleText", TitleText);
        v("PanelTimeText", PanelTimeText);
        v("ButtonTimeText", ButtonTimeText);
        v("MaskBtn", MaskBtn);
        v("Panel", Panel);
        v("HalloweenPackBtn", HalloweenPackBtn);
        v("DNumberText", DNumberText);
        v("CNumberText", CNumberText);
        v("BuyBtnMoneyText", BuyBtnMoneyText);
        v("OffNumberText", OffNumberText);
        v("BuyBtn", BuyBtn);
    }
    static void RegisterType();

    void Start() override;
    void Update() override;

    // Once per panel: whether the season runs, and the HUD button with it.
    void Init();
    void SetTimeAndBuyBtn();
    void JudgeOpen();
    void UpdateTime();
    void ReloadLanguage() override;
    void ChangeCharge() override;

  protected:
    // What tells the seasons apart.
    struct Season {
        offer_packs::SeasonDays days;
        const GiftBagData& pack;
        bool bought;
        std::string title;
    };
    virtual Season Current() const;
    engine::Button* HudButton() const override { return HalloweenPackBtn.get(); }
};

class ValentinePackPanel : public engine::Cloneable<ValentinePackPanel, HalloweenPackPanel> {
  public:
    static void RegisterType();

  protected:
    Season Current() const override;
};

class EasterPackPanel : public engine::Cloneable<EasterPackPanel, HalloweenPackPanel> {
  public:
    static void RegisterType();

  protected:
    Season Current() const override;
};
