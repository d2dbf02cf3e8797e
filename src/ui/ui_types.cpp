#include "ui/ui_types.hpp"

#include "ui/animations/btn_ani.hpp"
#include "ui/animations/double_pg_ani.hpp"
#include "ui/animations/profit_ani.hpp"
#include "ui/animations/radomani.hpp"
#include "ui/animations/star_ui_ani.hpp"
#include "ui/animations/x2_head_ani.hpp"
#include "ui/build_unlock_panel.hpp"
#include "ui/capacity_text.hpp"
#include "ui/icons.hpp"
#include "ui/new_feeds_ctrl.hpp"
#include "ui/play_ui.hpp"
#include "ui/repair_panel.hpp"
#include "ui/res_item_ui.hpp"
#include "ui/resources_tips.hpp"
#include "ui/return_game_ui.hpp"
#include "ui/scene_canvas.hpp"
#include "ui/tasks_panel.hpp"
#include "ui/tips_panel.hpp"
#include "ui/toast.hpp"
#include "ui/ui_animation.hpp"
#include "ui/upgrade_panel.hpp"

void RegisterUiTypes() {
    BtnAni::RegisterType();
    DoublePgAni::RegisterType();
    ProfitAni::RegisterType();
    radomani::RegisterType();
    StarUIAni::RegisterType();
    X2HeadAni::RegisterType();
    SceneCanvas::RegisterType();
    CapacityText::RegisterType();
    BuildUnlockPanel::RegisterType();
    RepairPanel::RegisterType();
    ResourcesTips::RegisterType();
    Icons::RegisterType();
    ResItemUI::RegisterType();
    PlayUI::RegisterType();
    NewFeedsCtrl::RegisterType();
    TasksPanel::RegisterType();
    UpgradePanel::RegisterType();
    UIAnimation::RegisterType();
    ReturnGameUI::RegisterType();
    Toast::RegisterType();
    TipsPanel::RegisterType();
}
