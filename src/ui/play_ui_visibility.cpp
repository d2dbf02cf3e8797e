// The ways the HUD is shown, dimmed and laid out: the developer's hide switch, the dimming while
// the upgrade panel is open and while a building levels up, the newbie guide's return of the
// new-customer button, and the raised bottom edges under a banner.
#include <initializer_list>

#include "data/ab_test.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/com_util.hpp"
#include "framework/pref_keys.hpp"
#include "game/shop_state.hpp"
#include "ui/hud_parts.hpp"
#include "ui/play_ui.hpp"

namespace {

using hud_parts::ObjectOf;
using Elements = std::initializer_list<engine::GameObject*>;

// Takes the element out of its typed reference, so that one list can mix buttons, images, texts
// and plain objects.
template <class T>
engine::GameObject* O(const engine::Ref<T>& element) {
    return ObjectOf(element.get());
}

// Fully opaque or fully transparent, through a group opacity on the element.
void SetOpacity(Elements elements, bool opaque) {
    // Null entries are skipped, so a list may name elements the scene lacks. The group is added on
    // first use. Only its alpha changes here: the button's interactable flag stays as it was, so a
    // caller that must also stop clicks calls SetInteractive.
    for (engine::GameObject* element : elements)
        if (element)
            ComUtil::GetOrAddComponent<engine::CanvasGroup>(*element).set_alpha(opaque ? 1.0f
                                                                                       : 0.0f);
}

// Whether the element's button answers clicks.
void SetInteractive(Elements elements, bool interactive) {
    // An element without a Button is passed over just as a null one is.
    for (engine::GameObject* element : elements)
        if (engine::Button* button = element ? element->GetComponent<engine::Button>() : nullptr)
            button->interactable = interactive;
}

// The gift-bag entries apply only while the new-player packs are off, the hand only while the
// pointing-hand hints are on, the T3 button only in the no-purchase market variant.
bool GiftApplies() {
    return AbData::Get(AbData::xinshou) == 0;
}
// A stored 0 counts as hints on; another value leaves the hand alone in every method below.
bool HandApplies() {
    return engine::PreferenceStore::Current().GetInt(PrefKeys::Guide) == 0;
}
// Callers combine this with their own flag, so in the no-purchase variant the pass button stays
// transparent and unclickable even when the rest of the HUD comes back.
bool NoPass() {
    return AbData::Get(AbData::nopass) != 0;
}

}  // namespace

// The master switch. It records its state in m_bIShowOrHideUI, which UpgradeShowOrHideUI and
// BuildingUpgradeUI test first: while it is false they return at once, so the end of an upgrade
// cannot bring back a HUD that was hidden here.
void PlayUI::ShowOrHideUI(bool enable) {
    m_bIShowOrHideUI = enable;
    hud_parts::SetShown(adsBtns, enable);
    SetInteractive({O(newGuest)}, enable);
    SetOpacity({O(newGuest)}, enable);
    if (HandApplies()) SetOpacity({O(handGuideImage)}, enable);
    SetOpacity({O(taskOpenBtn), O(settingButton), O(managerButton), O(municipalShowBtn),
                O(mapButton), O(starProgressButton), hud_parts::BarOf(moneyText),
                hud_parts::BarOf(coinText), hud_parts::BarOf(diamondsText),
                hud_parts::BarOf(ticketsText), O(shopButton), O(experienceTicketsButton),
                O(CollectionBtn), O(managerBundle), O(turntableBtn), O(ticketsShopBtn)},
               enable);
    if (ShopState::IsMonetizatioin()) SetOpacity({O(t3AdManagerShopBtn)}, enable);
    // With enable true and nopass set to 1 this passes true && false, so the button stays at
    // opacity 0.
    SetOpacity({O(passShowBtn)}, enable && !NoPass());
    SetInteractive({O(experienceTicketsButton), O(shopButton), O(diamondShopBtn), O(ticketsShopBtn),
                    O(managerBundle)},
                   enable);
    // Interactable is only ever cleared here. When the pass is on offer, the last step switches
    // the whole Button component instead, so an interactable state set by the upgrade methods
    // survives a hide and a show.
    if (NoPass()) SetInteractive({O(passShowBtn)}, false);
    // Only the gift's image is switched; the opacity and clicks of newGiftBag belong to the
    // upgrade methods.
    if (GiftApplies())
        if (engine::Image* gift = newGiftImg.get()) gift->set_enabled(enable);
    if (!NoPass())
        if (engine::Button* pass = passShowBtn.get()) pass->set_enabled(enable);
}

// Fades or restores the HUD around the upgrade panel. Unlike BuildingUpgradeUI it leaves the
// currency bars and the star progress button as they are.
void PlayUI::UpgradeShowOrHideUI(bool enable) {
    if (!m_bIShowOrHideUI) return;
    hud_parts::SetShown(mapButton, enable);
    hud_parts::SetShown(settingButton, enable);
    hud_parts::SetShown(taskOpenBtn, enable);
    SetInteractive({O(CollectionBtn), O(newGuest), O(shopButton), O(managerBundle), O(UpgradeBtn),
                    O(ticketsShopBtn), O(experienceTicketsButton)},
                   enable);
    SetOpacity({O(shopButton), O(managerButton), O(newGuest), O(CollectionBtn), O(municipalShowBtn),
                O(experienceTicketsButton), O(managerBundle), O(turntableBtn), O(ticketsShopBtn)},
               enable);
    // Skipped in both directions while the new-player packs are on, so restoring the HUD cannot
    // reveal a gift bag that does not apply.
    if (GiftApplies()) {
        SetInteractive({O(newGiftBag)}, enable);
        SetOpacity({O(newGiftBag)}, enable);
    }
    if (ShopState::IsMonetizatioin()) SetOpacity({O(t3AdManagerShopBtn)}, enable);
    if (HandApplies()) SetOpacity({O(handGuideImage)}, enable);
    SetInteractive({O(passShowBtn)}, enable && !NoPass());
    SetOpacity({O(passShowBtn)}, enable && !NoPass());
}

// Shares the master switch and many elements with UpgradeShowOrHideUI. Nothing counts the two
// against each other: shopButton, for example, takes the state given by whichever call came last.
void PlayUI::BuildingUpgradeUI(bool enable) {
    if (!m_bIShowOrHideUI) return;
    SetOpacity(
        {O(starProgressButton), hud_parts::BarOf(moneyText), hud_parts::BarOf(diamondsText),
         hud_parts::BarOf(coinText), hud_parts::BarOf(ticketsText), O(shopButton), O(managerBundle),
         O(managerButton), O(ticketsShopBtn), O(experienceTicketsButton), O(turntableBtn)},
        enable);
    if (GiftApplies()) SetOpacity({O(newGiftBag)}, enable);
    if (ShopState::IsMonetizatioin()) SetOpacity({O(t3AdManagerShopBtn)}, enable);
    SetOpacity({O(passShowBtn)}, enable && !NoPass());
    SetInteractive({O(shopButton), O(managerBundle), O(diamondShopBtn), O(ticketsShopBtn),
                    O(experienceTicketsButton)},
                   enable);
    SetInteractive({O(passShowBtn)}, enable && !NoPass());
    hud_parts::SetShown(adsBtns, enable);
}

// Neither reads nor changes m_bIShowOrHideUI, so the button returns even while the HUD is hidden,
// and the upgrade methods go on returning early.
void PlayUI::NewbieGuideShowUI() {
    hud_parts::SetShown(adsBtns, true);
    SetInteractive({O(newGuest)}, true);
    SetOpacity({O(newGuest)}, true);
    // The hand comes last, so leaving here still gives the player the button.
    if (!HandApplies()) return;
    engine::GameObject* hand = handGuideImage.get();
    if (!hand) return;
    SetOpacity({hand}, true);
    // The hand goes 60 units below the button along the button's own up axis: with the button at
    // (100, 200) and up at (0, 1) it lands at (100, 140). Without a button it keeps its place.
    if (engine::Button* button = newGuest.get()) {
        const engine::Transform& under = button->transform();
        hand->transform().set_position(under.position() - under.up() * 60.0f);
    }
}

// Only ever shows, whatever m_bIShowOrHideUI says, and leaves the other currency bars as they are.
void PlayUI::ShowMapControls() {
    hud_parts::SetShown(settingButton, true);
    hud_parts::SetShown(mapButton, true);
    hud_parts::SetShown(starProgressButton, true);
    hud_parts::SetShown(hud_parts::BarOf(diamondsText), true);
}

void PlayUI::ShowManagerButton() {
    hud_parts::SetShown(managerButton, true);
}

namespace {

// Sets the lower edge inset of the rect, keeping its horizontal offsets.
void SetBottomOffset(engine::RectTransform* rect, float bottom) {
    // offsetMin holds the left and bottom offsets together, so x has to be written back: (12, 0)
    // with a bottom of 100 becomes (12, 100).
    if (rect) rect->set_offsetMin({rect->offsetMin().x, bottom});
}

}  // namespace

// Writes the same absolute inset to each rect rather than adding to it, so a repeated call raises
// nothing twice.
void PlayUI::BannerUIChange() {
    SetBottomOffset(gameObject().GetComponent<engine::RectTransform>(), kBannerHeight);
    SetBottomOffset(handBookPanel.get(), kBannerHeight);
    // Looked up on first need and then kept; a failed search is tried again at the next banner.
    if (!directorPanel) directorPanel = FindNeighbour("DirectorPlane");
    if (engine::Transform* panel = directorPanel.get(); panel && panel->childCount() > 0)
        SetBottomOffset(panel->GetChild(0)->gameObject().GetComponent<engine::RectTransform>(),
                        kBannerHeight);
    SetBottomOffset(newbieGuide.get(), kBannerHeight);
}

// Puts the edges back to 0, not to a remembered value, so a rect laid out with another bottom
// inset would not get it back.
void PlayUI::BannerStopUIChange() {
    SetBottomOffset(gameObject().GetComponent<engine::RectTransform>(), 0);
    SetBottomOffset(handBookPanel.get(), 0);
    // No search here: a panel that BannerUIChange never found was never raised.
    if (engine::Transform* panel = directorPanel.get(); panel && panel->childCount() > 0)
        SetBottomOffset(panel->GetChild(0)->gameObject().GetComponent<engine::RectTransform>(), 0);
    SetBottomOffset(newbieGuide.get(), 0);
}
