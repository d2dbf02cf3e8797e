/*
 * Opens and closes the settings panel and its language page, and keeps the shared pop-up flag in
 * step with them. Start binds this page's own buttons before StartPage runs.
 */
#include "ui/new_setting.hpp"

#include "buildings/dialog_support.hpp"
#include "engine/scene_loader.hpp"
#include "framework/audio_manager.hpp"
#include "game/world_hud.hpp"
#include "ui/panel_status.hpp"

void NewSetting::RegisterType() {
    engine::ComponentRegistry::Register<NewSetting>("NewSetting");
}

void NewSetting::Start() {
    BindClick(privacyPolicy, &SettingsPage::PrivacyPolicyClick);
    BindClick(userTerms, &SettingsPage::UserTermsClick);
    BindClick(Language, &SettingsPage::LanguageClick);
    BindClick(restore, &SettingsPage::RestoreClick);
    StartPage();
}

void NewSetting::Show() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Show_UI();
    // Records whether this panel is the one raising the flag, so it must run before the flag is
    // set below. While the panel is already active the earlier answer is kept, because a second
    // Show would find the flag up and Hide would then leave it up.
    if (!(panel && panel->activeSelf())) raisedPopUpFlag_ = !PanelStatus::IsPopUpShow();
    dialog::SetActive(panel, true);
    PanelStatus::SetIsPopUpShow(true);
    InitSettingUI();
}

void NewSetting::Hide() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Close_UI();
    dialog::SetActive(panel, false);
    // The flag is shared with the queue's panels: a panel that was open before this one, or that
    // opened over it and still shows, keeps the scene's taps locked.
    if (raisedPopUpFlag_ && !PanelStatus::CurrentPanel()) PanelStatus::SetIsPopUpShow(false);
    raisedPopUpFlag_ = false;
}

void NewSetting::LanguageClick() {
    dialog::SetActive(LanguagePanel, true);
    dialog::SetActive(panel, false);
}

void NewSetting::LanguageClose() {
    // The panel is reactivated directly, not through Show, which would find it inactive with the
    // flag up and so clear raisedPopUpFlag_.
    dialog::SetActive(panel, true);
    dialog::SetActive(LanguagePanel, false);
}

void NewSetting::OnGuideSwitched() {
    WorldHud* hud = WorldHud::Current();
    engine::GameObject* hand = hud ? hud->handGuideImage.get() : nullptr;
    if (hand && hand->activeInHierarchy()) hand->SetActive(!guideOn);
}
