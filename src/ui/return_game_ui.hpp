#pragma once

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "game/panel_haviour_handler.hpp"

// The quit dialog of a world scene, a pop-up: the back key opens it when nothing else is open.
// Yes ends the application; No, Close and the back key again close it.
class ReturnGameUI : public engine::Cloneable<ReturnGameUI, PanelHaviourHandler> {
  public:
    engine::Ref<engine::GameObject> panel;  // "BG": the touch-blocking background
    engine::Ref<engine::Button> yesButton;  // "bg/YesButton" under the panel
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Button> closeButton;

    static constexpr float kCloseSeconds = 0.2f;

    static void RegisterType();
    // The scene's dialog; null where the scene has none.
    static ReturnGameUI* Existing();

    // Finds the parts, binds the buttons and writes the texts, again after a language change.
    void Start() override;
    // Shows the dialog over everything and registers it as a pop-up.
    void ShowPanel() override;
    // Shrinks the window away, blocks scene taps meanwhile and reports the pop-up closed.
    void HidePanel() override;
    void CancelQuit() { HidePanel(); }
    // Asks the platform to end the application.
    void Quit();
    void ReloadLanguage();

  private:
    void SetBackground(bool shown);
};
