#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

// The HUD's battle-pass button with the season's time left. It shows once the pass loads as
// live; its first showing hangs the reward badge on the pass's level changes.
class BattlePassShow : public engine::Cloneable<BattlePassShow> {
  public:
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Button> showPanelBtn;
    bool m_bIsInit = false;

    template <class V>
    void Fields(V& v) {
        v("txtTime", txtTime);
        v("showPanelBtn", showPanelBtn);
    }
    static void RegisterType();

    void ShowButton();
    void HideButton();
    void InitValue();
    void UpdateTime(const std::string& text);
};
