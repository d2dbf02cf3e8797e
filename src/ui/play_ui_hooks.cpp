// The HUD's small hooks: the shop's badge, the world tip, the daily login, and the tip, buttons,
// emoji and progress fill that the scene's bindings drive.
#include "engine/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/log.hpp"
#include "ui/hud_parts.hpp"
#include "ui/play_ui.hpp"

// Gives the scene and other code small entry points to HUD parts that may be absent: each looks
// its part up, and a missing one makes the call do nothing, or answer false for the daily login.
// Most of them just show or hide an object. The shop's badge is taken to be the first child of the
// shop button, so that child has to stay first.
void PlayUI::SetShopRedNode(bool show) {
    engine::Button* button = shopButton.get();
    if (!button || button->transform().childCount() == 0) return;
    button->transform().GetChild(0)->gameObject().SetActive(show);
}

void PlayUI::WorldTipShow() {
    hud_parts::SetShown(WordTip, true);
}

bool PlayUI::GetDailyLoginShow() const {
    // A HUD without the panel reports it as not shown, so callers need no check of their own.
    const DailyLogin* panel = dailyLogin.get();
    return panel && panel->isShowPanel;
}

void PlayUI::ShowDailyLoginUI() {
    if (DailyLogin* panel = dailyLogin.get()) {
        // The panel is initialised before it is shown, on every opening, so it does not appear
        // with the state of an earlier one.
        panel->InitDailyLogin();
        panel->ShowPanel();
    }
}

void PlayUI::ShowTip() {
    hud_parts::SetShown(tipText, true);
}

void PlayUI::ShowTip(const std::string& text) {
    // The text goes in before the tip is shown, so the previous message never appears with it.
    if (engine::Text* tip = tipText.get()) tip->set_text(text);
    ShowTip();
}

void PlayUI::HideTip() {
    hud_parts::SetShown(tipText, false);
}

void PlayUI::ShowNextButton() {
    hud_parts::SetShown(nextButton, true);
}

void PlayUI::HideNextButton() {
    hud_parts::SetShown(nextButton, false);
}

void PlayUI::SetStartButton(bool shown) {
    hud_parts::SetShown(startButton, shown);
}

void PlayUI::ShowEmoji(bool isHappy) {
    if (BulletCharPanel* panel = bulletCharPanel.get()) panel->ShowEmoji(isHappy);
}

void PlayUI::ShowProgressUI() {
    if (engine::Image* fill = progressUI.get())
        if (engine::Transform* parent = fill->transform().parent())
            parent->gameObject().SetActive(true);
}

void PlayUI::HideProgressUI() {
    if (engine::Image* fill = progressUI.get())
        if (engine::Transform* parent = fill->transform().parent())
            parent->gameObject().SetActive(false);
}

void PlayUI::SetProgressUI(float value) {
    if (engine::Image* fill = progressUI.get()) fill->set_fillAmount(value);
}

void PlayUI::SetMoneyImageInFront() {
    engine::Transform* icon = moneyIcon.get();
    engine::Transform* parent = transform().parent();
    if (!icon || !parent) return;
    // Moving the icon out to the HUD's own parent makes it a sibling of the whole HUD; being last
    // there puts it after the HUD and not just after its neighbours inside.
    icon->SetParent(parent);
    icon->SetAsLastSibling();
}

void PlayUI::ClickMaskBg() {
    Log::Debug("点击遮罩");
}
