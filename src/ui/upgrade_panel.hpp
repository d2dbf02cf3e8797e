#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "buildings/building_view_models.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"
#include "framework/logic_interfaces.hpp"
#include "game/panel_haviour_handler.hpp"

class BuildingItem;
class BuffItem;
class Timer;
class UnitItem;
class UpgradeItem;

// The HUD's building-upgrade panel, the player's main control. The selected building's model sends
// its view records (201 to open, 205 to refresh); the panel slides up with the building's header,
// a grid of unit tabs and the selected unit's detail, and turns taps into the model's events. It
// computes no cost or level. It frames the selected unit with the camera, places the building's
// next-upgrade marker and holds the guide hand of the missions. It shows itself on 201 and only
// then registers with the panel queue.
class UpgradePanel : public engine::Cloneable<UpgradePanel, PanelHaviourHandler>,
                     public IEventListener {
  public:
    enum class PanelType { Upgarde = 0, Manager = 1 };

    static constexpr const char* iconPath = "Icons2.0";
    static constexpr float kHiddenOffset = 700;  // below the resting place
    static constexpr float kBannerRaise = 100;
    static constexpr float kSlideInSeconds = 0.22f;
    static constexpr float kSlideOutSeconds = 0.12f;
    static constexpr float kHideButtonDelay = 0.2f;
    static constexpr float kGridScrollSeconds = 0.5f;

    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> upgageUI;  // the sliding body
    engine::Ref<engine::GameObject> guideObj;  // the guide hand
    engine::Ref<engine::GameObject> itemObj;   // unit tabs and detail
    engine::Ref<engine::GameObject> managerObj;
    engine::Ref<engine::Transform> managerCardRoot;
    engine::Ref<engine::Transform> managerCardHide;
    engine::Ref<BuildingItem> buildingItem;
    engine::Ref<UnitItem> unitItem;
    engine::Ref<engine::Button> hideBtn;   // behind the HUD: a tap outside the panel closes it
    engine::Ref<UpgradeItem> upgradeItem;  // the template tab
    engine::Ref<BuffItem> buffItem;        // the template bonus row
    engine::Ref<engine::GameObject> buffObjs;
    engine::Ref<engine::Button> upgradePanelBtn;
    engine::Ref<engine::Button> managerPanelBtn;
    engine::Ref<engine::Text> Manager_Text;

    bool m_bIsShow = false;
    std::vector<engine::Ref<UpgradeItem>> upgradeItems;  // the template first
    std::string itemBgActive, itemBgNotActive, itemBgSelect;
    engine::Vector3 startPosition;
    int forceBuildingId = 0;
    int forceSelecteId = 0;
    bool isForceStatus = false;
    std::vector<engine::Ref<BuffItem>> buffItemsList;  // the template first
    engine::Ref<BuffItem> directorBuffItem;            // the bought income managers' row
    BuildingViewModle buildingViewBuffer;
    std::vector<UnitViewModle> unitViewBuffer;
    int m_iItemIndexID = 0;
    std::shared_ptr<Timer> enableHideTimer;
    PanelType panelType = PanelType::Upgarde;
    std::vector<engine::Ref<engine::Transform>> managerCards;  // borrowed from the manager panel
    engine::Ref<engine::GridLayoutGroup> grid;

    template <class V>
    void Fields(V& v) {
        v("mask", mask);
        v("upgageUI", upgageUI);
        v("guideObj", guideObj);
        v("itemObj", itemObj);
        v("managerObj", managerObj);
        v("managerCardRoot", managerCardRoot);
        v("managerCardHide", managerCardHide);
        v("buildingItem", buildingItem);
        v("unitItem", unitItem);
        v("hideBtn", hideBtn);
        v("upgradeItem", upgradeItem);
        v("buffItem", buffItem);
        v("buffObjs", buffObjs);
        v("upgradePanelBtn", upgradePanelBtn);
        v("managerPanelBtn", managerPanelBtn);
        v("Manager_Text", Manager_Text);
    }
    static void RegisterType();

    // Attaches 201, 205 and 202.
    void Awake() override;
    // Hides the panel, puts the hide button behind the HUD, binds the buttons, attaches the other
    // events.
    void Start() override;
    void OnDestroy() override;
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
    int GetListenerPriority(std::uint32_t /*key*/) override { return 0; }

    // The queue's show does nothing: the panel shows itself on 201.
    void ShowPanel() override {}
    // The back key and the queue close the panel by a queued 202.
    void HidePanel() override;

    void UpgradePanelBtnOnClick();
    void ManagerPanelBtnOnClick();
    // Hides the guide hand and disarms the forced selection.
    void ClickHideGuide();
    // The tab to select for a unit data id: the first in the newbie guide; the last visible tab
    // for an id no visible tab has, except 0, which selects the first.
    int GetIndex(int id) const;
    bool IsExist(int id) const;
    int GetShowCount() const;
    void UpdateBuildingView();

  private:
    // The grid scrolls by whole rows of five: none below tab 10, one row to 14, two beyond.
    static int GridRowsScrolled(int index);

    bool Show(const EventPayload& payload);
    void Refresh(const EventPayload& payload);
    void Hide(bool isActualHide);
    void UpdateItems(bool isUpdate);
    void SelectItem(int index, bool moveCamera);
    void ShowNextUpgradeTip(int index);
    void SetManagerTab(bool openOnManager);
    void ApplyPanelType(PanelType type);
    void PlaceGuide();
    void ArmForcedSelection(const EventPayload& payload);
    void SetManagerText();
    std::string AtlasSprite(const std::string& name) const;
    void SetHeights(float body, float items);
};
