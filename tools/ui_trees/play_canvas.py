"""The screen-space canvas of a world scene ("PlayCanvas"): the HUD with its news feed, the
templates of its flying icons, its new-customer button and panels, and the world's dialogs. The
world scenes include it and add the trees shown over it as its children."""

from scene_parts import canvas_scaler, obj, ui_button, ui_rect

import ui_trees
from ui_trees import (ads_offers, ads_pickups, ads_scene_offers, hud_star_offers, main_hud,
                      news_feed, offer_packs, world_dialogs)

# The templates of the flying-icon pools by controller field: the icons that fly from a reward
# to its balance on the HUD, and the municipal token under the municipal button.
FLY_ICONS = [("flyMoneyPrefab", "FlyMoney"), ("flyDiamondPrefab", "FlyDiamond"),
             ("flyStarPrefab", "FlyStar"), ("flyCoinPrefab", "FlyCoin"),
             ("flyTicketPrefab", "FlyTicket"), ("flyTimePrefab", "FlyTime"),
             ("flyMunicipalPrefab", "FlyMunicipal"), ("MunicipalPrefab", "Municipal")]


def fly_icons():
    """The hidden templates of the flying-icon pools."""
    def icon(name):
        components = [ui_rect(42, 42), {"type": "Image"}]
        if name == "Municipal":
            # The "+N" label that rises over the municipal button.
            return obj(name, components + [{"type": "MbuttonUp", "Targety": 60}],
                       [main_hud.label("Text", "+1", 80, 36, 0, 26, x=40)], active=False)
        components.append({"type": "FlyCoin"})
        return obj(name, components, active=False)
    return obj("FlyIcons", [ui_rect(0, 0)], [icon(name) for _, name in FLY_ICONS])


def hud_panels():
    """The HUD's panels that the venues and the missions keep up to date: the missions panel,
    the building-upgrade panel and the municipal panel; and the daily login's, hidden."""
    return [ui_trees.included(name) for name in ["TasksPanel", "UpgradePanel", "MunicipalPanel"]] + [
        ui_trees.included("DailyLogin"), ui_trees.included("OfflinePanel")]


def new_customer_button():
    """The HUD's new-customer button at the bottom right, shown once its cooldown has passed, and
    the hint hand that points at it (both hidden at the start). They come before the offers, so
    that an offer's window covers them."""
    button = main_hud.tinted(ui_button("NewGuest", 97, 97, -292, 181), "button_green",
                             main_hud.colour(1, 1, 1),
                             [main_hud.label("Label", "+1", 97, 97, 0, 36)], active=False)
    hand = main_hud.picture("HandGuide", "hand", 56, 56)
    hand["active"] = False
    return [button, hand]


def ads_ctrl():
    """The ad-offer controller, which shows the HUD's map controls once the guide is over, with
    its timed boosts and its scene interactions."""
    return ads_scene_offers.attach(ads_offers.ads_ctrl())


def play_canvas():
    return obj("PlayCanvas", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 10},
                              canvas_scaler(),
                              {"type": "PlayUI", "adsCtrl": "AdsCtrl", "feedsCtrl": "NewFeeds",
                               "buildUnlockPanel": "BuildUnlockPanel",
                               "newGuest": "NewGuest", "handGuideImage": "HandGuide",
                               "handBookCtrl": "HandBookPanel",
                               **main_hud.FIELDS, **hud_star_offers.PLAY_UI_FIELDS,
                               **ads_pickups.PLAY_UI_FIELDS, **offer_packs.PLAY_UI_FIELDS}],
               main_hud.parts() + new_customer_button()
               + [ads_ctrl(), news_feed.news_feed(), fly_icons()] + hud_star_offers.hud()
               + [offer_packs.buttons()] + hud_panels() + hud_star_offers.windows()
               + offer_packs.windows()
               + [world_dialogs.repair_dialog(), world_dialogs.exchange_dialog(),
                  world_dialogs.unlock_dialog(), ui_trees.included("SettingsUI"),
                  ui_trees.included("WorldMapPanel"), ui_trees.included("RoulettePanel"),
                  ui_trees.included("BattlePassPanel"), ui_trees.included("StarRewardPanel"),
                  ui_trees.included("HandBookPanel")]
               + ads_pickups.popups() + main_hud.neighbours())


TREES = {"PlayCanvas": play_canvas}
