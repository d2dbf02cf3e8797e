/*
 * Gathers the registration of the interface components into one call. Most lines call a class's
 * own static RegisterType, while the hand book and battle pass go through a function for the whole
 * group. A class needs both its declaration from the includes and its line here to be registered
 * by this call.
 */
#include "ui/ui_types.hpp"

#include "ui/ads_pickup_ui.hpp"
#include "ui/animations/btn_ani.hpp"
#include "ui/animations/double_pg_ani.hpp"
#include "ui/animations/profit_ani.hpp"
#include "ui/animations/radomani.hpp"
#include "ui/animations/star_ui_ani.hpp"
#include "ui/animations/ui_curve_animation.hpp"
#include "ui/animations/x2_head_ani.hpp"
#include "ui/battle_pass/battle_pass_types.hpp"
#include "ui/build_unlock_panel.hpp"
#include "ui/capacity_text.hpp"
#include "ui/chest/chest_item_show_ui.hpp"
#include "ui/chest/chest_panel.hpp"
#include "ui/daily_login_panel.hpp"
#include "ui/feed_item.hpp"
#include "ui/hand_book/hand_book_types.hpp"
#include "ui/hand_guide.hpp"
#include "ui/icons.hpp"
#include "ui/item_box/box_mask.hpp"
#include "ui/item_box/button_click_change_image.hpp"
#include "ui/item_box/button_switch.hpp"
#include "ui/item_box/item.hpp"
#include "ui/item_box/page.hpp"
#include "ui/item_box/page_sign.hpp"
#include "ui/item_box/ui_box.hpp"
#include "ui/layout/children_size_fitter.hpp"
#include "ui/layout/screen_masks.hpp"
#include "ui/layout/scroll_view_limit.hpp"
#include "ui/layout/ui_order.hpp"
#include "ui/layout/ui_pop.hpp"
#include "ui/layout/ui_scale.hpp"
#include "ui/municipal/mayor_ui.hpp"
#include "ui/municipal/municipal_panel.hpp"
#include "ui/municipal/municipal_reward_tip.hpp"
#include "ui/new_feeds_ctrl.hpp"
#include "ui/new_setting.hpp"
#include "ui/newbie_guide.hpp"
#include "ui/offline/offline_ctrl.hpp"
#include "ui/offline/offline_panel.hpp"
#include "ui/packs/manager_bundle.hpp"
#include "ui/packs/newbie_pack_panel.hpp"
#include "ui/packs/no_ads_skip.hpp"
#include "ui/packs/seasonal_pack_panel.hpp"
#include "ui/packs/t3_ad_manager_shop_btn.hpp"
#include "ui/panel_not_built.hpp"
#include "ui/play_ui.hpp"
#include "ui/repair_panel.hpp"
#include "ui/res_item_ui.hpp"
#include "ui/resource_pack_panel.hpp"
#include "ui/resources_tips.hpp"
#include "ui/result_ui.hpp"
#include "ui/return_game_ui.hpp"
#include "ui/review_star_btn.hpp"
#include "ui/review_ui.hpp"
#include "ui/safe_area_all.hpp"
#include "ui/scene_canvas.hpp"
#include "ui/settings_ui.hpp"
#include "ui/star_reward_panel.hpp"
#include "ui/tasks_panel.hpp"
#include "ui/tips_panel.hpp"
#include "ui/toast.hpp"
#include "ui/ui_animation.hpp"
#include "ui/ui_stack/ui_manager.hpp"
#include "ui/upgrade/building_item.hpp"
#include "ui/upgrade/unit_item.hpp"
#include "ui/upgrade/upgrade_item.hpp"
#include "ui/upgrade/upgrade_parts.hpp"
#include "ui/upgrade_panel.hpp"
#include "ui/widgets/bullet_char_panel.hpp"
#include "ui/widgets/change_text_air.hpp"
#include "ui/widgets/emoji.hpp"
#include "ui/widgets/pointer_event_relay.hpp"
#include "ui/widgets/progress_animation.hpp"
#include "ui/widgets/trends_text.hpp"
#include "ui/world_map/load_world_tip.hpp"
#include "ui/world_map/world_map_panel.hpp"
#include "ui/world_map/world_selecte_item.hpp"

// In BuildingItem, UnitItem and UIManager, RegisterType hands the class to
// engine::ComponentRegistry together with a name written as a string. That string is separate from
// the C++ name, so renaming the class alone leaves the registered name as it was.
void RegisterUiTypes() {
    DailyLogin::RegisterType();
    // A free function, not a class: the hand book's components are registered behind it and do not
    // appear in this list.
    RegisterHandBookTypes();
    OfllineCtrl::RegisterType();
    OfflinePanel::RegisterType();
    BtnAni::RegisterType();
    DoublePgAni::RegisterType();
    ProfitAni::RegisterType();
    radomani::RegisterType();
    StarUIAni::RegisterType();
    X2HeadAni::RegisterType();
    // A different class from the UIAnimation registered further down. Only the underscore tells
    // them apart, so dropping it would still compile, but would register UIAnimation twice and
    // leave this one out.
    UI_Animation::RegisterType();
    SceneCanvas::RegisterType();
    CapacityText::RegisterType();
    ResultUI::RegisterType();
    BuildUnlockPanel::RegisterType();
    RepairPanel::RegisterType();
    ResourcesTips::RegisterType();
    Icons::RegisterType();
    ResItemUI::RegisterType();
    PlayUI::RegisterType();
    NewFeedsCtrl::RegisterType();
    FeedItem::RegisterType();
    TasksPanel::RegisterType();
    // TaskItem, like several classes below, has no header of its own name among the includes and
    // is declared through another one. An include that seems to match no line here may therefore
    // still be needed.
    TaskItem::RegisterType();
    BatchTaskItem::RegisterType();
    TaskTips::RegisterType();
    UpgradePanel::RegisterType();
    BuildingItem::RegisterType();
    UnitItem::RegisterType();
    UpgradeItem::RegisterType();
    BuffItem::RegisterType();
    ButtonStatus::RegisterType();
    // The keyframed show animation, which derives from ShowTween; its animation type and move type
    // are read from content as numbers.
    UIAnimation::RegisterType();
    SafeArea_All::RegisterType();
    UIPop::RegisterType();
    UIOrder::RegisterType();
    UIScale::RegisterType();
    MaskWH::RegisterType();
    MaskCover::RegisterType();
    ScrollViewLimit::RegisterType();
    ChildrenSizeFitter::RegisterType();
    ProgressAnimation::RegisterType();
    Emoji::RegisterType();
    BulletCharPanel::RegisterType();
    TrendsText::RegisterType();
    ChangeTextAir::RegisterType();
    UIBox::RegisterType();
    Page::RegisterType();
    Item::RegisterType();
    PageSign::RegisterType();
    BoxMask::RegisterType();
    ButtonClickChangeImage::RegisterType();
    ButtonSwitch::RegisterType();
    // Registered although it is also a singleton: its Fields read UIList and the panel path from
    // content, so a scene object can carry the component with its own values.
    UIManager::RegisterType();
    PanelNotBuilt::RegisterType();
    ReturnGameUI::RegisterType();
    ReviewUI::RegisterType();
    ReviewStarBtn::RegisterType();
    Toast::RegisterType();
    TipsPanel::RegisterType();
    ChestPanel::RegisterType();
    ChestItemShowUI::RegisterType();
    Ads_CoinUI::RegisterType();
    Ads_DiamondsUI::RegisterType();
    Ads_MoneyUI::RegisterType();
    SettingsUI::RegisterType();
    NewSetting::RegisterType();
    PointerEventRelay::RegisterType();
    WorldMapPanel::RegisterType();
    WorldSelecteItem::RegisterType();
    LoadWorldTip::RegisterType();
    // The three seasonal panels are separate classes, so each needs its own call; a further one
    // would need its line as well.
    HalloweenPackPanel::RegisterType();
    ValentinePackPanel::RegisterType();
    EasterPackPanel::RegisterType();
    NewbiePackPanel::RegisterType();
    NewbieGuide::RegisterType();
    HandGuide::RegisterType();
    ResourcePackPanel::RegisterType();
    ManagerBundle::RegisterType();
    NoAdsSkip::RegisterType();
    T3AdManagerShopBtn::RegisterType();
    // Registers the battle pass components as a group, so a class belonging to them is looked for
    // behind this function first and not in this list.
    RegisterBattlePassTypes();
    StarRewardPanel::RegisterType();
    MunicipalPanel::RegisterType();
    MunicipalRewardTip::RegisterType();
    MayorUI::RegisterType();
}
