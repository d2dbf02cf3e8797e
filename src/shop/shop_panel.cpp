// The shop's life: creation, opening on a section, scrolling to it and closing.

#include "shop/shop_panel.hpp"

#include <algorithm>

#include "data/ab_test.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "framework/issuing_region.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/process_state.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"

namespace {

// Carries the shop panel from creation to closing. Awake finds the panel object and wires the
// tabs, and Start builds the sections once through Init. ShowShopPanel stores the opening as
// actionShowPanel and either runs it or hands the panel to PanelStatus's queue; that action shows
// the panel and then scrolls to the wanted section. HidePanel shrinks the panel away and reports
// the closing to PanelStatus. Content height is measured a moment later by a coroutine, so
// scrolling waits for it.
constexpr float kCloseSeconds = 0.2f;
// Put back by ScrollTo, which sets the rate to 0 while it positions the list.
constexpr float kDecelerationRate = 0.135f;

engine::RectTransform* Rect(engine::Transform* t) {
    return t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// Looks at the object's own switch only, so a section counts as shown even while a parent is
// inactive.
bool Shown(engine::Transform* t) {
    return t && t->gameObject().activeSelf();
}

}  // namespace

void ShopPanel::RegisterType() {
    engine::ComponentRegistry::Register<ShopPanel>("ShopPanel");
}

const ShopData& ShopPanel::GetShopData() {
    return ShopState::GetShopData();
}

// True stands for the variant without purchases: ads count towards managers and the ad-diamond
// rows appear only then.
bool ShopPanel::IsMonetizatioin() {
    return ShopState::IsMonetizatioin();
}

void ShopPanel::Awake() {
    // The offline manager's flag under its older name.
    if (ShopState::IsOwned(PrefKeys::ProductOfflineDirector))
        ShopState::SetOwned(PrefKeys::Product(ProductId::OfflineDirectorShared));
    GetShopData();
    // Only this child is switched off on closing; the shop's own object is left alone. It must be
    // set before WireTabs, since Part searches below it.
    if (transform().childCount() > 0) panel = &transform().GetChild(0)->gameObject();
    if (Instance() != this) {
        Log::Warn("ShopPanel: a second shop in the scene; it is removed");
        // The extra shop returns before WireTabs, so its buttons get no listeners.
        engine::Destroy(this);
        return;
    }
    WireTabs();
}

void ShopPanel::Start() {
    Init();
    MyTorvikSDK::Instance().ChargeProducts();
    // Subscribed after Init, so the tick finds the sections built. OnDestroy removes the same
    // binding.
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&ShopPanel::ShopButtonUpData>(*this);
}

void ShopPanel::Update() {
    // The desktop's shortcut: P opens the shop as last asked for.
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) ShowPanel();
    AdButtonRecordTime(adChestButton, true);
    if (!IsMonetizatioin()) AdButtonRecordTime(adDiamondsButton, false);
}

void ShopPanel::OnDestroy() {
    // The subscription is bound to this object, so leaving it in place would let the next tick
    // call a destroyed shop.
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&ShopPanel::ShopButtonUpData>(*this);
    ShopOpener* self = this;
    if (ShopOpener::Current() == self) Log::Debug("ShopPanel: the shop leaves with its scene");
}

// Null is an ordinary answer that callers have to test. A missing part is logged, but a missing
// panel is not, as then every lookup would fail.
engine::Transform* ShopPanel::Part(std::string_view path) const {
    engine::Transform* found = panel ? panel->transform().Find(path) : nullptr;
    if (!found && panel) Log::Warn("ShopPanel: no part \"" + std::string(path) + "\"");
    return found;
}

engine::Transform* ShopPanel::Section(std::string_view path) const {
    return Part(std::string(kContent) + "/" + std::string(path));
}

void ShopPanel::WireTabs() {
    struct Tab {
        const char* name;
        ShopProductType type;
    };
    // Decides where the manager tab scrolls: SectionOf maps the first to "AllManager" and the
    // second to "OfflineManager".
    const ShopProductType managers =
        IsMonetizatioin() ? ShopProductType::T3AllManager : ShopProductType::OfflineDirector;
    const Tab tabs[] = {{"ChestButton", ShopProductType::Chest},
                        {"DiamondsButton", ShopProductType::Diamonds},
                        {"TicketsButton", ShopProductType::Tickets},
                        {"MoneyButton", ShopProductType::Money},
                        {"CoinButton", ShopProductType::Coin},
                        {"GiftBagButton", ShopProductType::GiftBag},
                        {"DirectorButton", managers}};
    const engine::Ref<ShopPanel> self(this);
    for (const char* path : {"Top/CloseButton", "Bottom/Group/ColseButton"}) {
        engine::Transform* found = Part(path);
        engine::Button* button =
            found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
        if (button)
            button->onClick.AddListener([self] {
                if (ShopPanel* shop = self.get()) shop->HidePanel();
            });
    }
    for (const Tab& tab : tabs) {
        engine::Transform* found = Part(std::string("Bottom/Group/") + tab.name);
        engine::Button* button =
            found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        const ShopProductType type = tab.type;
        button->onClick.AddListener([self, type] {
            // On an open shop this amounts to scrolling: ShowPanel returns early because the popup
            // flag is already set, and the ScrollTo started after it still runs.
            if (ShopPanel* shop = self.get()) shop->ShowShopPanel(type, false);
        });
    }
}

void ShopPanel::Init() {
    // A second run would build the sections and add their listeners again. The flag is raised
    // before the builders, so a nested call also returns here.
    if (init) return;
    // Needs both settings: shop_diamondx2 equal to 1 and neigou anything but 1.
    abtest_double = AbData::Get("shop_diamondx2") == 1 && AbData::Get("neigou") != 1;
    init = true;
    BuildChests();
    BuildDiamonds();
    BuildTickets();
    BuildExchangeRows("Money/MoneyProduct/Product", Data().timeMachine.size());
    BuildExchangeRows("Coin/MoneyProduct/Product", Data().coinDatas.size());
    BuildGiftBag();
    BuildNoAds();
    BuildManagers();
    BuildBundle();
    BuildSpecialDirector();
    BuildAdsDiamonds();
    RegisterAdBadges();
    UpDateProductTime();
    ReloadLanguage();
    // These builds lose the ticket and gift bag tabs and get the close button in the bottom bar
    // instead.
    if (IssuingRegion::issuingRegion == IssuingRegionType::CHINA || IsMonetizatioin()) {
        for (const char* tab : {"Bottom/Group/TicketsButton", "Bottom/Group/GiftBagButton"})
            if (engine::Transform* found = Part(tab)) found->gameObject().SetActive(false);
        if (engine::Transform* close = Part("Bottom/Group/ColseButton"))
            close->gameObject().SetActive(true);
    }
    SetProductPanelHeight();
}

PlayUI* ShopPanel::Hud() const {
    return engine::FindObjectOfType<PlayUI>();
}

std::string ShopPanel::SectionOf(ShopProductType type) {
    switch (type) {
        case ShopProductType::Chest:
            return "Chest";
        case ShopProductType::Diamonds:
            return IsMonetizatioin() ? "AdsDiamonds" : "Diamonds";
        case ShopProductType::Tickets:
            return "Tickets";
        case ShopProductType::GiftBag:
        case ShopProductType::NewGiftBag:
            // Falls through to what can still be bought: the gift bag, unless it is bought or
            // xinshou is 1; then the joint offer, unless IsBoughtNoadsOrOfflineDirector says
            // otherwise; then "NoAds".
            if (!IsBoughtNewGiftBag() && AbData::Get("xinshou") != 1) return "GiftBag";
            if (!IsBoughtNoadsOrOfflineDirector()) return "NoAdsAndOfflineDirector";
            return "NoAds";
        case ShopProductType::Money:
            return "Money";
        case ShopProductType::NoAds:
            return "NoAds";
        case ShopProductType::Coin:
            return "Coin";
        case ShopProductType::OfflineDirector:
            return "OfflineManager";
        case ShopProductType::ManagerBundle:
            return "NoAdsAndOfflineDirector";
        case ShopProductType::T3AllManager:
            return "AllManager";
    }
    // Reached only by a value outside the listed types, such as one cast from a number.
    return "Chest";
}

// Leaves 100 units free above the section and never scrolls past the top: an anchored y of -600
// gives 500, while -50 gives -50 and is raised to 0.
float ShopPanel::ScrollTarget(float sectionAnchoredY) {
    const float y = -sectionAnchoredY - 100;
    return y <= 0 ? 0 : y;
}

void ShopPanel::ShowShopPanel(ShopProductType type, bool forceOpen) {
    const engine::Ref<ShopPanel> self(this);
    // Kept after use, so ShowPanel without arguments, as called by the P key, can repeat the last
    // request.
    actionShowPanel = [self, type, forceOpen] {
        ShopPanel* shop = self.get();
        if (!shop) return;
        shop->ShowPanel(forceOpen);
        shop->StartCoroutine(shop->ScrollTo(type));
    };
    // An open panel needs no queue. isForceOpen stays as it was, so HidePanel still reports how
    // the panel was first opened.
    if (panel && panel->activeInHierarchy()) {
        actionShowPanel();
        return;
    }
    isForceOpen = forceOpen;
    if (!forceOpen) {
        PanelStatus::ShowPanelQueue(*this, nullptr);
        return;
    }
    actionShowPanel();
    PanelStatus::ShowPopQueue(*this);
}

void ShopPanel::ShowPanel() {
    if (actionShowPanel) actionShowPanel();
}

void ShopPanel::ShowPanel(bool forceOpen) {
    // An unforced request gives way to a popup already showing; a forced one opens regardless.
    if (!forceOpen && PanelStatus::IsPopUpShow()) return;
    PanelStatus::SetIsPopUpShow(true);
    if (panel) {
        panel->SetActive(true);
        // Closing shrinks the panel to scale 0, so without this a reopened shop would be active
        // but invisible.
        panel->transform().set_localScale({1, 1, 1});
    }
    for (const char* part : {"back", "mask"})
        if (engine::Transform* found = Part(part)) found->gameObject().SetActive(true);
    if (PlayUI* hud = Hud()) hud->CurrencyChangeWidth(false);
    if (World* world = World::Current()) SetTicktsText(world->wallet().tickets());
    UpdataOfflineRewardText();
    UpdataIncomeRewardText();
    RefreshBoughtStates();
    SetProductPanelHeight();
}

void ShopPanel::HidePanel() {
    HideShopPanel();
    // Told last, when the popup flag is already down; otherwise an unforced panel opened in
    // response would be turned away by that flag.
    PanelStatus::HidePanelInform(*this, !isForceOpen);
}

void ShopPanel::HideShopPanel() {
    for (const char* part : {"back", "mask"})
        if (engine::Transform* found = Part(part)) found->gameObject().SetActive(false);
    if (panel) {
        // The panel may be destroyed with its scene before the animation ends, so the callback
        // goes through a reference it can test.
        const engine::Ref<engine::GameObject> closing = panel;
        engine::tweens::Scale(panel->transform(), 0.0f, kCloseSeconds).OnComplete([closing] {
            if (engine::GameObject* p = closing.get()) p->SetActive(false);
        });
    }
    // Blocks clicks for as long as the shrinking takes.
    if (World* world = World::Current()) world->taps().BanMouseClick(kCloseSeconds);
    if (PlayUI* hud = Hud()) hud->CurrencyChangeWidth(true);
    PanelStatus::SetIsPopUpShow(false);
}

engine::Routine ShopPanel::ScrollTo(ShopProductType type) {
    engine::Transform* content = Part(kContent);
    engine::ScrollRect* scroll =
        content && content->parent()
            ? content->parent()->gameObject().GetComponent<engine::ScrollRect>()
            : nullptr;
    SetProductPanelHeight();
    if (scroll) scroll->decelerationRate = 0;
    // SetProductPanelHeight waits one fixed step before it measures; two steps here give it time
    // to resize the content before the section's position is read.
    co_await engine::WaitForFixedUpdate{};
    co_await engine::WaitForFixedUpdate{};
    engine::RectTransform* rect = Rect(Part(kContent));
    engine::RectTransform* section = Rect(Section(SectionOf(type)));
    if (rect && section)
        rect->set_anchoredPosition({0, ScrollTarget(section->anchoredPosition().y)});
    // Done even when the section was not found, or the list would keep a deceleration rate of 0.
    if (scroll) {
        scroll->StopMovement();
        scroll->decelerationRate = kDecelerationRate;
    }
}

void ShopPanel::SetProductPanelHeight() {
    // Init, ShowPanel and ScrollTo may all ask in quick succession; one pending measurement serves
    // them together.
    if (heightPending_) return;
    heightPending_ = true;
    const engine::Ref<ShopPanel> self(this);
    // The shop is passed as a parameter, not captured: parameters are copied into the coroutine's
    // frame, while captures belong to a temporary lambda that is gone after the first suspension.
    StartCoroutine([](engine::Ref<ShopPanel> shop) -> engine::Routine {
        co_await engine::WaitForSeconds{engine::Time::fixedDeltaTime()};
        ShopPanel* live = shop.get();
        if (!live) co_return;
        // Lowered before the checks that can end the coroutine early, so a missing content does
        // not block later measurements.
        live->heightPending_ = false;
        engine::Transform* content = live->Part(kContent);
        engine::RectTransform* rect = Rect(content);
        if (!rect) co_return;
        float height = 0;
        for (int k = 0; k < content->childCount(); ++k) {
            engine::Transform* child = content->GetChild(k);
            // Each visible section adds its height plus 36; hidden ones add nothing. Sections of
            // 300 and 500 give 336 + 536 = 872.
            if (engine::RectTransform* r = Rect(child); r && Shown(child))
                height += r->sizeDelta().y + 36;
        }
        // At a screen height of 1334 this adds exactly 436, making 872 into 1308. Each 100 units
        // of extra screen height take off 5, and each 100 fewer add 5.
        height += static_cast<float>(1334 - engine::Screen::height()) * 0.05f + 436;
        rect->set_sizeDelta({rect->sizeDelta().x, height});
    }(self));
}
