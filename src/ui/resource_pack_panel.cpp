/*
 * Offers the resource pack on the HUD and fills in its texts and price. Start binds the purchase,
 * then lets Init decide whether the button shows.
 */
#include "ui/resource_pack_panel.hpp"

#include "buildings/dialog_support.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/shop_state.hpp"

void ResourcePackPanel::RegisterType() {
    engine::ComponentRegistry::Register<ResourcePackPanel>("ResourcePackPanel");
}

void ResourcePackPanel::Start() {
    if (engine::Button* buy = BuyBtn.get())
        buy->onClick.AddListener([] { Purchase(ShopState::GetShopData().ResourcePack); });
    Init();
    BindPanel();
}

// May be called again and again: once the button is shown it returns at once, and until then each
// call repeats the tests. The offer needs a star count of at least 1, resourcepack_open equal to 1
// and a pack not yet owned.
void ResourcePackPanel::Init() {
    if (IsShowBtn) return;
    if (StoredNumber::ReadCount(PrefKeys::SceneStar(1)) <= 0 ||
        AbData::Get(AbData::resourcepack_open) != 1 ||
        ShopState::IsOwned(PrefKeys::ProductResourcepack1)) {
        IsShowBtn = false;
        return;
    }
    IsShowBtn = true;
    SetButtonShown(true);
}

void ResourcePackPanel::ReloadLanguage() {
    const UITextData& t = DataCenter::Instance().Ltext.uITextData;
    const GiftBagData& pack = ShopState::GetShopData().ResourcePack;
    dialog::SetText(ButtonText, dialog::Localized(t.ResourcePackPanel_Title));
    dialog::SetText(TitleText, dialog::Localized(t.ResourcePackPanel_Title));
    dialog::SetText(RareChestText, dialog::Localized(t.ShopPanel_RareChestText));
    dialog::SetText(OffNumberText, dialog::Localized(t.UnitItem_OffText));
    dialog::SetText(DNumberText, std::to_string(pack.rewardDiamonds));
    dialog::SetText(MNumberText, std::to_string(pack.rewardCoin));
}

void ResourcePackPanel::ChangeCharge() {
    WritePrice(BuyBtnMoneyText, ShopState::GetShopData().ResourcePack);
}
