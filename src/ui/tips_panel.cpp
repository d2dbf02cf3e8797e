/*
 * Drives one window with two faces: ShowTips opens it with the spinner and no button, and LoadFail
 * swaps the spinner for the accept button under a new message. LoadFail leaves the panel's own
 * active state alone, so its message is seen only if ShowTips has opened the panel before. The
 * accept button closes it through HideTips.
 */
#include "ui/tips_panel.hpp"

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"

void TipsPanel::RegisterType() {
    engine::ComponentRegistry::Register<TipsPanel>("TipsPanel");
}

void TipsPanel::Start() {
    engine::Transform* found = transform().Find("Panel");
    if (!found) Log::Warn("TipsPanel: no part Panel, the wait panel cannot show");
    panel = found ? &found->gameObject() : nullptr;
    // Both callbacks look the panel up through this reference when they run and do nothing if it
    // yields null.
    const engine::Ref<TipsPanel> self(this);
    if (engine::Button* button = acceptButton.get())
        button->onClick.AddListener([self] {
            if (TipsPanel* tips = self.get()) tips->HideTips();
        });
    ReloadLanguage();
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (TipsPanel* tips = self.get()) tips->ReloadLanguage();
    });
}

void TipsPanel::Update() {
    engine::GameObject* spinner = loadingImage.get();
    // While the spinner is hidden the angle stands still, and the turn resumes from there.
    if (!spinner || !spinner->activeInHierarchy()) return;
    // At 50 degrees per second a full turn takes 7.2 seconds.
    angle += engine::Time::deltaTime() * kSpinDegreesPerSecond;
    spinner->transform().set_localEulerAngles({0, 0, -angle});
}

void TipsPanel::ReloadLanguage() {
    engine::Transform* title = panel ? panel->transform().Find("Window/TopText") : nullptr;
    if (!title) return;
    dialog::SetText(title->gameObject().GetComponent<engine::Text>(),
                    dialog::Localized(DataCenter::Instance().Ltext.uITextData.Text_Tips));
}

void TipsPanel::ShowTips(const std::string& tips) {
    dialog::SetActive(panel, true);
    dialog::SetText(tipsText, tips);
    dialog::SetActive(loadingImage, true);
    if (engine::Button* button = acceptButton.get()) button->gameObject().SetActive(false);
}

void TipsPanel::LoadFail(const std::string& tips) {
    dialog::SetText(tipsText, tips);
    dialog::SetActive(loadingImage, false);
    if (engine::Button* button = acceptButton.get()) button->gameObject().SetActive(true);
}

void TipsPanel::HideTips() {
    dialog::SetActive(panel, false);
}
