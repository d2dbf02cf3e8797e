#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/progress_records.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"
#include "ui/icons.hpp"
#include "ui/res_item_ui.hpp"

// The exchange dialog: pays what the player lacks of a resource with another one (coins short
// for a building upgrade, paid with diamonds) and then runs the caller's action.
class ResourcesTips : public engine::Cloneable<ResourcesTips> {
  public:
    engine::Ref<engine::GameObject> tipsObj;
    engine::Ref<engine::GameObject> maskObj;
    engine::Ref<engine::Text> tipsText;
    engine::Ref<engine::Text> countText;  // the price
    engine::Ref<engine::Text> nameText;   // the dialog's title
    engine::Ref<engine::Button> usedBtn;
    engine::Ref<engine::Button> closeBtn;
    std::vector<engine::Ref<ResItemUI>> needResources;  // rows of the needed resources
    engine::Ref<Icons> resourcesIcons;                  // the icon of the paying resource

    static constexpr int MAX_SHOW_COUNT = 2;

    std::optional<ResourcesUsed> curUsed;  // the paying resource and its price
    CallBack<> curBtnCallback;             // run once paid
    ResourcesUsed tranformUsed;            // the need, whole, while the dialog is open

    // The dialog of the scene: the first one that starts; cleared when it is destroyed.
    static inline engine::Ref<ResourcesTips> tips;

    template <class V>
    void Fields(V& v) {
        v("tipsObj", tipsObj);
        v("maskObj", maskObj);
        v("tipsText", tipsText);
        v("countText", countText);
        v("nameText", nameText);
        v("usedBtn", usedBtn);
        v("closeBtn", closeBtn);
        v("needResources", needResources);
        v("resourcesIcons", resourcesIcons);
    }
    static void RegisterType();

    void Start() override;
    void OnDestroy() override;

    // Opens the dialog for the first of `needUsed`, priced in `replaceTyoe`; `usedCallback` runs
    // once the player has paid. A balance that cannot be read logs and opens nothing.
    void ShowTips(CallBack<> usedCallback, ResourcesType replaceTyoe, const std::string& tipsStr,
                  const std::vector<ResourcesUsed>& needUsed);
    // Pays, as the balances stand now, the price of what is short and all that is held of the
    // need, then runs the action. Without enough of the paying resource it toasts and opens the
    // shop; a need that cannot be spent is logged; either way nothing is spent and the action
    // does not run. The dialog closes in every case.
    void UsedBtnOnClick();
    void CloseBtnOnClick();
};
