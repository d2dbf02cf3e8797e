#pragma once

#include "engine/component.hpp"
#include "ui/settings_page.hpp"

// A second settings panel, outside the panel queue: the same page, switches and language list as
// SettingsUI, shown and hidden by the scene's own controls. The camera switch is only drawn, not
// stored; nothing is restored. No code opens it: it runs where a scene carries it.
class NewSetting : public engine::Cloneable<NewSetting, SettingsPage<engine::Component>> {
  public:
    template <class V>
    void Fields(V& v) {
        PageFields(v);
    }
    template <class M>
    static void Methods(M& m) {
        m("Show", &NewSetting::Show);
        m("Hide", &NewSetting::Hide);
        m("LanguageClose", &NewSetting::LanguageClose);
    }
    static void RegisterType();

    void Start() override;

    // Opens the page over whatever shows, with the scene's taps locked.
    void Show();
    // Closes the page; the taps stay locked while a queue panel it opened over still shows.
    void Hide();

    void LanguageClick() override;
    void LanguageClose() override;
    // This panel restores nothing.
    void RestoreClick() override {}

  protected:
    bool Stored(SettingSwitch which) const override { return which != SettingSwitch::Camera; }
    // A showing hint hand hides when hints are turned off and stays when they are turned on.
    void OnGuideSwitched() override;

  private:
    bool raisedPopUpFlag_ = false;  // the scene's taps were free when the page opened
};
