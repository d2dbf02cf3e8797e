/*
 * Runs the settings panel that takes its turn in the panel queue, adding opening, closing, the
 * language page and purchase restore to the shared page. Show only queues the panel, while
 * ShowPanel makes it visible and draws the switches from the values in memory. The panel and the
 * language page replace each other, and the language page is queued as a pop of its own whose hide
 * action leads back to LanguageClose. A change of the guide switch moves the HUD's hand at once
 * and decides after a delay whether it shows.
 */
#include "ui/settings_ui.hpp"

#include <functional>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "framework/audio_manager.hpp"
#include "framework/callback.hpp"
#include "framework/log.hpp"
#include "framework/timer.hpp"
#include "game/world.hpp"
#include "game/world_hud.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "ui/layout/ui_pop.hpp"
#include "ui/panel_status.hpp"

void SettingsUI::RegisterType() {
    engine::ComponentRegistry::Register<SettingsUI>("SettingsUI");
}

void SettingsUI::Awake() {
    HideRestore(true);
    BindClick(restore, &SettingsPage::RestoreClick);
}

void SettingsUI::Start() {
    // BindClick's parameter type selects the overload without an argument. The music, guide and
    // camera knobs get no click binding here; those switches answer through their tracks.
    BindClick(audioSwitch, &SettingsPage::SwitchAudio);
    BindClick(hapticsSwitch, &SettingsPage::SwitchHaptics);
    BindClick(privacyPolicy, &SettingsPage::PrivacyPolicyClick);
    BindClick(userTerms, &SettingsPage::UserTermsClick);
    BindClick(Language, &SettingsPage::LanguageClick);
    StartPage();
}

// The argument is the active state itself: true shows the restore panel.
void SettingsUI::HideRestore(bool show) {
    dialog::SetActive(restorePanel, show);
}

void SettingsUI::Show() {
    PanelStatus::ShowPanelQueue(*this, nullptr);
}

void SettingsUI::ShowPanel() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Show_UI();
    dialog::SetActive(panel, true);
    PanelStatus::SetIsPopUpShow(true);
    // Reads the switch fields, so values reloaded while the panel was closed become visible now.
    InitSettingUI();
}

void SettingsUI::Hide() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Close_UI();
    dialog::SetActive(panel, false);
    if (World* world = World::Current()) world->taps().BanMouseClick(kCloseSeconds);
    // Cleared before the queue is informed: if that call opens another panel which sets the flag,
    // clearing it afterwards would undo that.
    PanelStatus::SetIsPopUpShow(false);
    PanelStatus::HidePanelInform(*this, true);
}

namespace {
UIPop* PopOf(const engine::Ref<engine::GameObject>& page) {
    UIPop* pop = page ? page->GetComponent<UIPop>() : nullptr;
    if (page && !pop) Log::Warn("SettingsUI: the language page has no UIPop");
    return pop;
}
}  // namespace

void SettingsUI::LanguageClick() {
    dialog::SetActive(LanguagePanel, true);
    dialog::SetActive(panel, false);
    UIPop* pop = PopOf(LanguagePanel);
    if (!pop) return;
    // Each opening adds the action again, so without the clear a second opening would leave
    // LanguageClose in the list twice.
    pop->hideAction.clear();
    pop->hideAction.push_back([self = engine::Ref<SettingsUI>(this)] {
        if (SettingsUI* settings = self.get()) settings->LanguageClose();
    });
    PanelStatus::ShowPopQueue(*pop);
}

// Reached from the pop's hide action and from ChangeLanguageTo, and it sets fixed states, so the
// two page switches may be repeated.
void SettingsUI::LanguageClose() {
    dialog::SetActive(panel, true);
    dialog::SetActive(LanguagePanel, false);
    if (UIPop* pop = PopOf(LanguagePanel)) PanelStatus::HidePanelInform(*pop, false);
}

void SettingsUI::RestoreClick() {
    if (MyTorvikSDK* sdk = MyTorvikSDK::Existing())
        sdk->ChargeRecovery();
    else
        Log::Warn("SettingsUI: no publisher SDK to restore the purchases with");
}

void SettingsUI::ReloadLanguage() {
    // The qualified name calls the shared version directly; an unqualified call would come back
    // here without end.
    SettingsPage::ReloadLanguage();
    dialog::SetText(Restore_Text,
                    dialog::Localized(DataCenter::Instance().Ltext.uITextData.SettingsUI_Restore));
}

void SettingsUI::OnGuideSwitched() {
    WorldHud* hud = WorldHud::Current();
    engine::GameObject* hand = hud ? hud->handGuideImage.get() : nullptr;
    engine::Button* button = hud ? hud->newGuest.get() : nullptr;
    if (!hand || !button) return;
    // The hand is placed even while the button is inactive, but only an active button starts the
    // timer.
    hand->transform().set_position(button->transform().position() -
                                   engine::Vector3{0, kHandBelowButton, 0});
    if (!button->gameObject().activeInHierarchy()) return;
    // The button may go in the meantime (a tap calls the customer): the hand goes with it.
    Timer::DelayTimer(kHandSeconds,
                      CallBack<>([self = engine::Ref<SettingsUI>(this),
                                  handRef = engine::Ref<engine::GameObject>(hand),
                                  buttonRef = engine::Ref<engine::Button>(button)] {
                          const SettingsUI* settings = self.get();
                          engine::GameObject* shown = handRef.get();
                          const engine::Button* under = buttonRef.get();
                          if (!settings || !shown) return;
                          // guideOn is read when the timer fires, not when it starts. Switched off
                          // and on again within the delay, both timers see it on and hide the
                          // hand.
                          shown->SetActive(!settings->guideOn && under &&
                                           under->gameObject().activeInHierarchy());
                      }),
                      Timer::TimerMode::Once, true);
}
