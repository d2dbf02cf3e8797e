#pragma once

#include <cstdint>
#include <vector>

#include "data/progress_records.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"
#include "framework/logic_interfaces.hpp"
#include "game/panel_haviour_handler.hpp"
#include "rewards/chest.hpp"
#include "ui/chest/chest_item_show_ui.hpp"

// How the offer pop-up's open button works.
enum class ChestStatus { Free = 0, Used = 1, Ads = 2 };

// The chest panel: the offer pop-up of a chest (event 210), whose open pays the price, reveals
// and grants the chest, and the reveal (event 209): the items one by one on a large card, then
// all of them in a grid.
class ChestPanel : public engine::Cloneable<ChestPanel, PanelHaviourHandler>,
                   public IEventListener {
  public:
    // The reveal.
    engine::Ref<engine::GameObject> panelUI;
    engine::Ref<engine::Transform> chestUI;  // the grid's cells fly in from above it
    engine::Ref<engine::Image> chestIcon;
    engine::Ref<engine::Text> itemCountText;
    engine::Ref<ChestItemShowUI> showItem;  // the large card
    engine::Ref<engine::Button> openChestBtn, closeShowBtn, btnSkip;
    engine::Ref<engine::Text> skipText;
    std::vector<engine::Ref<ChestItemShowUI>> chestItemShowUIs;  // the grid's cells
    // The offer pop-up.
    engine::Ref<engine::GameObject> popupUI;
    engine::Ref<engine::Image> chestIc;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> openBtn, clostBtn;
    std::vector<engine::Ref<engine::Text>> chestItemUIs;  // money, rare cards, epic cards, coins
    engine::Ref<engine::GameObject> freeStatusObj, resourcesStatusObj;
    engine::Ref<engine::Text> useText;
    std::vector<engine::Ref<engine::GameObject>> iconObjs;  // money, diamonds, coins, tickets

    ChestViewModle curChestViewModle;
    int chestItemCount = 0;
    bool isNextStip = false;
    bool isSkipOpen = false;
    CallBack<> saveChestMsgCallback;
    ChestStatus chestStatus = ChestStatus::Free;
    ResourcesUsed used;
    CallBack<> showFinishCallback;

    static constexpr std::size_t SHOW_ITEM_COUNT = 6;

    template <class V>
    void Fields(V& v) {
        v("panelUI", panelUI);
        v("chestUI", chestUI);
        v("chestIcon", chestIcon);
        v("itemCountText", itemCountText);
        v("showItem", showItem);
        v("openChestBtn", openChestBtn);
        v("closeShowBtn", closeShowBtn);
        v("btnSkip", btnSkip);
        v("skipText", skipText);
        v("chestItemShowUIs", chestItemShowUIs);
        v("popupUI", popupUI);
        v("chestIc", chestIc);
        v("titleText", titleText);
        v("openBtn", openBtn);
        v("clostBtn", clostBtn);
        v("chestItemUIs", chestItemUIs);
        v("freeStatusObj", freeStatusObj);
        v("resourcesStatusObj", resourcesStatusObj);
        v("useText", useText);
        v("iconObjs", iconObjs);
    }
    template <class M>
    static void Methods(M& m) {
        m("OpenChestOnClick", &ChestPanel::OpenChestOnClick);
        m("HideTipPanel", &ChestPanel::HideTipPanel);
        m("NextChestBtnOnClick", &ChestPanel::NextChestBtnOnClick);
        m("CloseBtnOnClick", &ChestPanel::CloseBtnOnClick);
        m("SkipBtnOnClick", &ChestPanel::SkipBtnOnClick);
    }
    static void RegisterType();

    void Start() override;
    void OnDestroy() override;
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;

    void ShowTipPanel();
    void OpenChestOnClick();
    void HideTipPanel();
    // Starts the reveal of `curChestViewModle`.
    void ShowPanelReveal();
    void NextChestBtnOnClick();
    void SkipBtnOnClick();
    void CloseBtnOnClick();
    void HidePanelUI();
    void ReloadLanguge();

    // The panel queue: the panel shows itself.
    void ShowPanel() override {}
    // The back key: skips while the skip button shows, else closes what is open.
    void HidePanel() override;

    // The cells the reveal filled, in grid order (inspection).
    std::vector<const ChestItemShowUI*> FilledCells() const;

  private:
    engine::Routine Reveal();
    engine::Routine SkipButtonIn();
    void LayOutGrid();
    ChestItemShowUI* CellAt(std::size_t index);

    engine::RoutineHandle reveal_, skipIn_;
};
