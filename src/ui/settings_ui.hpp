#pragma once

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"
#include "game/panel_haviour_handler.hpp"
#include "ui/settings_page.hpp"

// The settings panel of a world scene, a main panel of the panel queue: the five switches (sound
// effects, haptics, music, hints, camera), the language page (a pop-up the back key closes), the
// privacy-policy and user-terms pages and the restore of purchases through the publisher SDK.
// Music applies at once, and so does the hint switch on the HUD's hint hand; the other switches
// act where their values are read.
class SettingsUI : public engine::Cloneable<SettingsUI, SettingsPage<PanelHaviourHandler>> {
  public:
    static constexpr float kCloseSeconds = 0.2f;   // scene taps blocked after closing
    static constexpr float kHandSeconds = 1.0f;    // the hint hand follows the switch this late
    static constexpr float kHandBelowButton = 60;  // where it points: under the new-customer button

    engine::Ref<engine::GameObject> restorePanel;  // the restore-purchases row
    engine::Ref<engine::Text> Restore_Text;

    template <class V>
    void Fields(V& v) {
        PageFields(v);
        v("restorePanel", restorePanel);
        v("Restore_Text", Restore_Text);
    }
    template <class M>
    static void Methods(M& m) {
        m("Show", &SettingsUI::Show);
        m("Hide", &SettingsUI::Hide);
    }
    static void RegisterType();

    // Shows the restore row and binds the restore button.
    void Awake() override;
    // Binds the buttons and the tracks, makes the language list and writes the labels.
    void Start() override;

    // Asks the panel queue to show the panel in its turn.
    void Show();
    // The queue's show: the page opens with every switch drawn and its knob sliding in, and the
    // scene's taps are locked.
    void ShowPanel() override;
    void HidePanel() override { Hide(); }
    // Closes the page, blocks scene taps for a moment, frees them and reports to the queue.
    void Hide();
    void HideRestore(bool show);

    void LanguageClick() override;
    void LanguageClose() override;
    void RestoreClick() override;
    void ReloadLanguage() override;

  protected:
    // Places the hint hand under the HUD's new-customer button; while that button shows, the
    // hand shows 1 s later exactly when hints are on.
    void OnGuideSwitched() override;
};
