#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

// The shop's wait panel: a message with a spinner while something is awaited, or a message with
// an accept button once it failed.
class TipsPanel : public engine::Cloneable<TipsPanel> {
  public:
    engine::Ref<engine::GameObject> panel;  // the child "Panel", found at start
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::GameObject> loadingImage;  // the spinner
    engine::Ref<engine::Text> tipsText;
    float angle = 0;  // the spinner's turn so far, in degrees

    static constexpr float kSpinDegreesPerSecond = 50;

    template <class V>
    void Fields(V& v) {
        v("acceptButton", acceptButton);
        v("loadingImage", loadingImage);
        v("tipsText", tipsText);
    }
    static void RegisterType();

    // Finds the panel, binds the accept button and writes the title, again after a language
    // change.
    void Start() override;
    // Turns the spinner clockwise while it shows.
    void Update() override;

    void ShowTips(const std::string& tips);
    void LoadFail(const std::string& tips);
    void HideTips();
    void ReloadLanguage();
};
