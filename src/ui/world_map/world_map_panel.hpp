#pragma once

#include <cstdint>
#include <vector>

#include "data/world_records.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/logic_interfaces.hpp"
#include "game/panel_haviour_handler.hpp"
#include "ui/world_map/load_world_tip.hpp"
#include "ui/world_map/world_selecte_item.hpp"

// The world map, a main panel of the panel queue opened by the HUD's map button: one card per
// configured world with its stars, the total of stars, and the switch to an open world. When the
// stars of all worlds reach the need of the second or third world it pops up a tip announcing
// it, whose go button switches there. It also holds the loading tip of a switch (event 124).
class WorldMapPanel : public engine::Cloneable<WorldMapPanel, PanelHaviourHandler>,
                      public IEventListener {
  public:
    static constexpr int kStarsPerWorld = 5;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kTipGrowSeconds = 0.5f;
    static constexpr float kTipPollSeconds = 0.5f;

    engine::Ref<engine::Text> allStarText;
    engine::Ref<engine::Text> NewWorldText;
    engine::Ref<engine::Text> TipPanelScene2Text;
    engine::Ref<engine::Text> TipPanelScene3Text;
    engine::Ref<engine::Text> TipPanelTitle2Text;
    engine::Ref<engine::Text> TipPanelTitle3Text;
    engine::Ref<engine::Button> showBtn;  // the HUD's map button; found on the HUD when unset
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> tipGoBtn;
    engine::Ref<engine::Button> tip3GoBtn;
    engine::Ref<engine::Button> tipClose;
    engine::Ref<engine::Button> tip3Close;
    engine::Ref<engine::ScrollRect> selecteItems;
    engine::Ref<engine::GameObject> panelRoot;
    engine::Ref<WorldSelecteItem> worldCard;  // the template card
    engine::Ref<engine::GameObject> comingSoonCard;
    engine::Ref<engine::Text> WorldTitle;
    engine::Ref<engine::Text> NewWorldexplain;
    engine::Ref<engine::Text> NewWorldTitle;
    engine::Ref<engine::GameObject> tipPanel;   // the world-2 tip
    engine::Ref<engine::GameObject> tipPanel3;  // the world-3 tip
    engine::Ref<engine::GameObject> tipObj;
    engine::Ref<engine::GameObject> tip3Obj;
    engine::Ref<LoadWorldTip> loadTip;
    engine::Ref<engine::GameObject> HandAni;

    std::vector<engine::Ref<WorldSelecteItem>> worldSelecteItems;  // the template first
    bool m_bIsInitItem = false;
    int m_iMaxStar = 0;

    template <class V>
    void Fields(V& v) {
        v("allStarText", allStarText);
        v("NewWorldText", NewWorldText);
        v("TipPanelScene2Text", TipPanelScene2Text);
        v("TipPanelScene3Text", TipPanelScene3Text);
        v("TipPanelTitle2Text", TipPanelTitle2Text);
        v("TipPanelTitle3Text", TipPanelTitle3Text);
        v("showBtn", showBtn);
        v("closeBtn", closeBtn);
        v("tipGoBtn", tipGoBtn);
        v("tip3GoBtn", tip3GoBtn);
        v("tipClose", tipClose);
        v("tip3Close", tip3Close);
        v("selecteItems", selecteItems);
        v("panelRoot", panelRoot);
        v("worldCard", worldCard);
        v("comingSoonCard", comingSoonCard);
        v("WorldTitle", WorldTitle);
        v("NewWorldexplain", NewWorldexplain);
        v("NewWorldTitle", NewWorldTitle);
        v("tipPanel", tipPanel);
        v("tipPanel3", tipPanel3);
        v("tipObj", tipObj);
        v("tip3Obj", tip3Obj);
        v("loadTip", loadTip);
        v("HandAni", HandAni);
    }
    static void RegisterType();

    // The tips (0 for world 2, 1 for world 3) due when the stars of all worlds go from `before`
    // to `after`: those whose world's need lies above `before` and no higher than `after`.
    static std::vector<int> TipsReached(const std::vector<WorldConfig>& worlds, int before,
                                        int after);

    // Hides the panel, binds the buttons, attaches 123 and 124 and writes the texts.
    void Start() override;
    void OnDestroy() override;
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
    int GetListenerPriority(std::uint32_t /*key*/) override { return 0; }

    // Asks the panel queue to show the panel in its turn.
    void ShowBtnOnClick();
    void ShowPanel() override;
    void HidePanel() override { CloseBtnOnClick(); }
    void CloseBtnOnClick();
    // Builds the cards, once.
    void InitValue();
    // Redraws every card's lock and stars and the total.
    void UpdateItemView();
    void TextShow();
    void ShowNewWorldPlane(int index);

  private:
    int AllStar() const;
    engine::Routine NewWorldTipRoutine(std::vector<int> tips);
    void CloseTip(int index);
    void LockWorldTaps(bool locked);

    int seenStar_ = 0;  // the stars of all worlds when the tips were last considered
};
