/*
 * Drives a shop button that advertises the first locked entry of the shop's manager list. Awake
 * binds the click, and UpdateWindow reads the list afresh on each call, so no progress is kept
 * here. When no locked entry is left, it deactivates its own object.
 */
#include "ui/packs/t3_ad_manager_shop_btn.hpp"

#include <string>

#include "engine/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/log.hpp"
#include "game/shop_opener.hpp"

void T3AdManagerShopBtn::RegisterType() {
    engine::ComponentRegistry::Register<T3AdManagerShopBtn>("T3AdManagerShopBtn");
}

void T3AdManagerShopBtn::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener([] {
            if (ShopOpener* shop = ShopOpener::Current())
                shop->ShowShopPanel(ShopProductType::T3AllManager, false);
        });
}

void T3AdManagerShopBtn::UpdateWindow() {
    const ShopOpener* shop = ShopOpener::Current();
    const std::vector<T3DirectorData>* managers = shop ? shop->T3DirectorDatas() : nullptr;
    if (!managers) return;
    for (std::size_t i = 0; i < managers->size(); ++i) {
        const T3DirectorData& next = (*managers)[i];
        // The first locked entry ends the search: with entries 0 and 1 unlocked, entry 2 fills the
        // button.
        if (next.IsUnlock) continue;
        if (engine::Image* picture = Manager.get()) {
            // Pictures pair with managers by index; a missing one leaves the old picture, and the
            // counters still update.
            if (i < ManagerSprites.size())
                picture->sprite = ManagerSprites[i];
            else
                Log::Warn("T3AdManagerShopBtn: no picture for manager " + std::to_string(i + 1));
        }
        if (engine::Image* bar = Slider.get()) bar->set_fillAmount(next.Progress());
        if (engine::Text* text = Number1.get()) text->set_text(std::to_string(next.NowAd));
        if (engine::Text* text = Number2.get()) text->set_text(std::to_string(next.MaxAd));
        return;
    }
    // An empty list ends here too.
    gameObject().SetActive(false);
}
