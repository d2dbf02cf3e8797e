"""The main HUD's own parts on the play canvas: the currency row along the top (money, diamonds,
coins and tickets, each bar with its icon, its balance and a shop button), the level text, the
feature buttons down both sides that the feature gate opens, the group of offer buttons, the
new-world hint, the guide's hand layer, the manager panel's place and the touch mask. `FIELDS`
wires them to the HUD component; the play canvas lists `parts()` among its children."""

from scene_parts import TEXT_CENTRE, not_built_button, obj, ui_button, ui_rect

import ui_trees

from . import ads_double, newbie_guide, tasks_panel
from .battle_pass_panel import OPEN as BATTLE_PASS_OPEN
from .director_panel import OPEN as DIRECTOR_OPEN
from .reference_screen import HEIGHT, WIDTH, colour
from .review_prompt import review_ui
from .roulette_panel import OPEN as ROULETTE_OPEN
from .settings_panel import OPEN as OPEN_SETTINGS
from .hand_book import OPEN as OPEN_BOOK

SLICED = 1
WHITE = colour(1, 1, 1)
DARK = colour(0.08, 0.09, 0.12, 0.55)

# The currency row across the top of the screen and its four bars, left to right.
ROW = "Currency"
ROW_Y = HEIGHT / 2 - 62
BAR_W, BAR_H = 172, 56
BARS = [  # (bar, text, icon object, sprite, x, shown at the start)
    ("Money", "MoneyText", "MoneyIcon", "icon_money", -279, True),
    ("Diamonds", "DiamondsText", "DiamondIcon", "icon_diamond", -93, False),
    ("Coin", "CoinText", "CoinIcon", "icon_coin", 93, False),
    ("Tickets", "TicketsText", "TicketIcon", "Icon_Ticket", 279, False),
]
# The bars' shop buttons: the money and diamond ones have fields of their own, the coin and
# ticket ones are found as "ShopBtn" beside the balance.
BAR_SHOP_BUTTONS = {"Money": "MoneyShopBtn", "Diamonds": "DiamondShopBtn", "Coin": "ShopBtn",
                    "Tickets": "ShopBtn"}
# The bars' shop buttons the gate shows (the ticket one shows with its bar).
HIDDEN_SHOP_BUTTONS = {"Money", "Diamonds", "Coin"}

# The feature buttons: two columns along the screen's edges, clear of the news feed at the upper
# left, and the missions button at the lower left.
BUTTON = 96
LEFT_X, RIGHT_X = -WIDTH / 2 + 57, WIDTH / 2 - 57
LEFT = [  # (object, panel it opens, label, tint, y, shown at the start)
    ("SettingButton", "settings", "Settings", colour(0.55, 0.6, 0.68), 470, False),
    ("ShopButton", "shop", "Shop", colour(0.98, 0.72, 0.2), 20, False),
    ("ManagerButton", "managers", "Managers", colour(0.36, 0.62, 0.95), -100, False),
    ("CollectionBtn", "collection book", "Book", colour(0.62, 0.45, 0.85), -220, False),
    ("T3AdManagerShopBtn", "ad managers", "Hire", colour(0.36, 0.62, 0.95), -340, False),
]
RIGHT = [
    ("MapButton", "world map", "Map", colour(0.3, 0.72, 0.52), 470, False),
    ("MunicipalShowBtn", "municipal track", "City", colour(0.4, 0.55, 0.75), 350, False),
    ("TurntableBtn", "roulette", "Spin", colour(0.92, 0.42, 0.42), 230, False),
    ("PassShowBtn", "battle pass", "Pass", colour(0.85, 0.55, 0.2), 110, False),
    ("ManagerBundle", "manager bundle", "Offer", colour(0.95, 0.35, 0.6), -10, False),
    ("NewGiftBag", "gift bag", "Gift", colour(0.95, 0.5, 0.3), -130, False),
]
MISSIONS = ("TaskOpenBtn", "missions", "Missions", colour(0.3, 0.72, 0.52))
MISSIONS_W, MISSIONS_H, MISSIONS_X, MISSIONS_Y = 180, 84, -WIDTH / 2 + 110, -HEIGHT / 2 + 90
OFFERS_Y = -280  # the offer buttons' group, at the right above the lower edge
MANAGER_REWARD_TIPS = 5  # RedDotTag.ManagerRewardTips


def label(name, text, width, height, y=0, size=22, color=WHITE, x=0):
    return obj(name, [ui_rect(width, height, x, y),
                      {"type": "Text", "text": text, "fontSize": size, "alignment": TEXT_CENTRE,
                       "color": color, "raycastTarget": False}])


def picture(name, sprite, width, height, x=0, y=0, color=None):
    component = {"type": "Image", "sprite": sprite, "raycastTarget": False}
    if color:
        component["color"] = color
    return obj(name, [ui_rect(width, height, x, y), component])


def tinted(button, sprite, tint, children, active=True):
    """A button with its picture tinted and its parts as children."""
    for component in button["components"]:
        if component["type"] == "Image":
            component.update({"sprite": sprite, "imageType": SLICED, "color": tint})
    button["children"] = children
    if not active:
        button["active"] = False
    return button


def feature_button(path, panel, text, tint, x, y, active, width=BUTTON, height=BUTTON):
    """A rounded button of a feature whose panel the game does not have yet, labelled."""
    button = not_built_button(path, panel, width, height, y, x)
    return tinted(button, "button_plain", tint,
                  [label("Label", text, width + 24, 30, -height / 2 + 26, 19)], active)


def bar(name, text, icon, sprite, x, shown):
    path = ROW + "/" + name
    shop_name = BAR_SHOP_BUTTONS[name]
    # The HUD binds each bar's shop button to its tab of the shop.
    shop = opens(not_built_button(path + "/" + shop_name, "shop", 40, 40, 0, BAR_W / 2 - 24), [])
    tinted(shop, "button_green", colour(1, 1, 1), [label("Plus", "+", 40, 40, 2, 32)],
           name not in HIDDEN_SHOP_BUTTONS)
    return obj(name, [ui_rect(BAR_W, BAR_H, x),
                      {"type": "Image", "sprite": "bar_bg", "imageType": SLICED, "color": DARK,
                       "raycastTarget": False}],
               [picture(icon, sprite, 50, 50, -BAR_W / 2 + 22),
                label(text, "0", 96, BAR_H, 0, 28, x=-6), shop], active=shown)


def currency_row():
    return obj(ROW, [ui_rect(WIDTH, 120, 0, ROW_Y)],
               [bar(*spec) for spec in BARS])


def opens(button, click):
    """A feature button whose panel is built: its click calls `click` instead of noting that
    the panel is not built."""
    button["components"] = [dict(c, onClick=click) if c["type"] == "Button" else c
                            for c in button["components"] if c["type"] != "PanelNotBuilt"]
    return button


def columns():
    left = [feature_button("LeftButtons/" + name, panel, text, tint, 0, y, shown)
            for name, panel, text, tint, y, shown in LEFT]
    opens(left[0], OPEN_SETTINGS)
    manager = opens(left[2], DIRECTOR_OPEN)
    manager["children"].insert(0, obj("RedDot", [
        ui_rect(26, 26, BUTTON / 2 - 8, BUTTON / 2 - 8),
        {"type": "Image", "sprite": "red_dot", "raycastTarget": False},
        {"type": "RedDot", "redDotTag": MANAGER_REWARD_TIPS}]))
    opens(left[3], OPEN_BOOK)
    right = [feature_button("RightButtons/" + name, panel, text, tint, 0, y, shown)
             for name, panel, text, tint, y, shown in RIGHT]
    opens(right[0], [])  # the world map binds its button itself
    shop = opens(left[1], [])  # the HUD binds the shop button to the shop's chest tab
    # The shop's badge is the button's first child.
    shop["children"].insert(0, picture("RedDot", "red_dot", 26, 26, BUTTON / 2 - 8,
                                       BUTTON / 2 - 8))
    shop["children"][0]["active"] = False
    # The HUD binds the bundle button to its pop-up (tools/ui_trees/offer_packs.py).
    opens(right[4], [])
    opens(right[2], ROULETTE_OPEN)
    battle_pass(right[3])
    gift = opens(right[5], [])  # the HUD binds the gift-bag button to its tab of the shop
    gift["children"].insert(0, picture("Icon", "item_bg", 56, 56, 0, 10,
                                       colour(1, 0.9, 0.6)))
    ad_managers(left[4])
    municipal = opens(right[1], [])  # the municipal panel binds its button itself
    municipal["children"].append(obj("FirstGuide", [ui_rect(60, 60, -70, 0)], [
        picture("Hand", "hand", 60, 60)], active=False))
    # The badge of a claimable municipal reward (RedDotTag MunicipalRewardTips).
    badge = picture("RedDot", "red_dot", 26, 26, BUTTON / 2 - 8, BUTTON / 2 - 8)
    badge["components"].append({"type": "RedDot", "redDotTag": 4})
    municipal["children"].append(badge)
    return [obj("LeftButtons", [ui_rect(BUTTON, HEIGHT, LEFT_X)], left),
            obj("RightButtons", [ui_rect(BUTTON, HEIGHT, RIGHT_X)], right)]


BATTLE_PASS_REWARD_TIPS = 2  # the badge of rewards to claim


def battle_pass(button):
    """The battle pass's button: it opens the pass panel and shows the season's time left, with
    the badge of rewards to claim."""
    path = "RightButtons/PassShowBtn"
    opens(button, BATTLE_PASS_OPEN)
    button["components"].append({"type": "BattlePassShow", "txtTime": path + "/Time",
                                 "showPanelBtn": path})
    button["children"].append(label("Time", "", BUTTON, 24, BUTTON / 2 + 4, 18))
    button["children"].append(obj("RedDot", [ui_rect(26, 26, BUTTON / 2 - 8, BUTTON / 2 - 8), {
        "type": "Image", "sprite": "red_dot", "raycastTarget": False},
        {"type": "RedDot", "redDotTag": BATTLE_PASS_REWARD_TIPS}]))


# The pictures of the managers that watched ads unlock, in the shop's order of them: the offline
# managers, then the income managers (the catalogue's ads needed keep that order).
AD_MANAGER_SPRITES = ["Icon_Coin"] * 4 + ["Icon_Money"] * 2
FILLED, HORIZONTAL = 3, 0


def ad_managers(button):
    """The button of the managers that watched ads unlock: the next one's picture over a bar of
    the ads watched, with the numbers of ads watched and needed; it opens the shop itself."""
    path = "LeftButtons/T3AdManagerShopBtn"
    opens(button, [])
    button["components"].append({
        "type": "T3AdManagerShopBtn", "ManagerSprites": AD_MANAGER_SPRITES,
        "Manager": path + "/Manager", "Slider": path + "/Bar/Fill",
        "Number1": path + "/Numbers/Number1", "Number2": path + "/Numbers/Number2"})
    bar = obj("Bar", [ui_rect(84, 14, 0, 0), {"type": "Image", "sprite": "bar_bg",
                                                 "imageType": SLICED, "color": DARK,
                                                 "raycastTarget": False}], [
        obj("Fill", [ui_rect(84, 14), {"type": "Image", "sprite": "bar_fill",
                                       "color": colour(0.4, 0.85, 0.4), "raycastTarget": False,
                                       "imageType": FILLED, "fillMethod": HORIZONTAL,
                                       "fillAmount": 0}])])
    numbers = obj("Numbers", [ui_rect(84, 22, 0, 0)], [
        label("Number1", "0", 36, 22, 0, 16, x=-20),
        label("Slash", "/", 10, 22, 0, 16),
        label("Number2", "0", 36, 22, 0, 16, x=20)])
    button["children"] = [picture("Manager", AD_MANAGER_SPRITES[0], 36, 36, 0, 26), bar,
                          numbers] + button["children"]


def missions_button():
    name, panel, text, tint = MISSIONS
    button = not_built_button(name, panel, MISSIONS_W, MISSIONS_H, MISSIONS_Y, MISSIONS_X)
    return tasks_panel.open_button(tinted(button, "button_plain", tint,
                                          [label("Label", text, MISSIONS_W - 50, MISSIONS_H, 0, 30,
                                                 x=22)]))


def level_text():
    return label("LevelText", "Level 1", 160, 36, ROW_Y - 62, 24, x=-WIDTH / 2 + 95)


def offer_buttons():
    """The group of ad-offer buttons; the double-income offer's button (tools/ui_trees/
    ads_double.py) opens with its feature."""
    return obj("Ads_Btn", [ui_rect(BUTTON, BUTTON, RIGHT_X, OFFERS_Y)], [ads_double.hud_button()])


def add_visitor_button():
    """The developer's add-visitor button, hidden unless a developer switch shows it."""
    button = ui_button("UpgradeBtn", 80, 80, -HEIGHT / 2 + 90, 40)
    button["active"] = False
    return button


def world_tip():
    """The hint beside the map button that a new world has opened."""
    return obj("WordTip", [ui_rect(220, 56, RIGHT_X - 170, 470),
                           {"type": "Image", "sprite": "bar_bg", "imageType": SLICED,
                            "color": DARK, "raycastTarget": False}],
               [label("Text", "A new world awaits!", 220, 56, 0, 20)], active=False)


def hand_guide():
    """The pointing overlay: the dark "Bg" (a tap on it closes the overlay) and on it the
    transparent spot "PointHand" under the hand, the only other thing a tap reaches."""
    spot = obj("PointHand", [ui_rect(200, 200), {"type": "Image", "color": colour(1, 1, 1, 0)},
                             {"type": "Button"}], [picture("Hand", "hand", 80, 80, 30, -40)])
    dark = obj("Bg", [ui_rect(3 * WIDTH, 3 * HEIGHT), {"type": "Image", "color": DARK},
                      {"type": "Button"}], [spot], active=False)
    return obj("HandGuide", [ui_rect(WIDTH, HEIGHT), {"type": "HandGuide"}], [dark])


def neighbours():
    """The manager panel's place (its first child is what a banner raises), the newbie guide's
    overlay and the guide's hand layer with the review prompt; the play canvas lists them last,
    over the rest of the HUD."""
    plane = ui_trees.included("DirectorPlane")
    additional = obj("Additional", [ui_rect(WIDTH, HEIGHT)], [
        hand_guide(),
        review_ui()])
    return [plane, newbie_guide.overlay(), additional]


def mouse_mask():
    """Over the whole HUD, invisible, taking every touch while it shows."""
    return obj("MouseMask", [ui_rect(WIDTH, HEIGHT), {"type": "Image",
                                                      "color": colour(0, 0, 0, 0)}],
               active=False)


def parts():
    return [currency_row(), level_text()] + columns() + [
        missions_button(), offer_buttons(), add_visitor_button(), world_tip(),
    ] + [mouse_mask()]


def bar_path(name, part):
    return "%s/%s/%s" % (ROW, name, part)


FIELDS = {
    "mouseMask": "MouseMask",
    "moneyText": bar_path("Money", "MoneyText"),
    "diamondsText": bar_path("Diamonds", "DiamondsText"),
    "coinText": bar_path("Coin", "CoinText"),
    "ticketsText": bar_path("Tickets", "TicketsText"),
    "moneyIcon": bar_path("Money", "MoneyIcon"),
    "moneyShopBtn": bar_path("Money", "MoneyShopBtn"),
    "diamondShopBtn": bar_path("Diamonds", "DiamondShopBtn"),
    "ticketsShopBtn": bar_path("Tickets", "ShopBtn"),
    "levelText": "LevelText",
    "settingButton": "LeftButtons/SettingButton",
    "shopButton": "LeftButtons/ShopButton",
    "managerButton": "LeftButtons/ManagerButton",
    "CollectionBtn": "LeftButtons/CollectionBtn",
    "mapButton": "RightButtons/MapButton",
    "municipalShowBtn": "RightButtons/MunicipalShowBtn",
    "turntableBtn": "RightButtons/TurntableBtn",
    "passShowBtn": "RightButtons/PassShowBtn",
    "managerBundle": "RightButtons/ManagerBundle",
    "newGiftBag": "RightButtons/NewGiftBag",
    "newGiftImg": "RightButtons/NewGiftBag/Icon",
    "t3AdManagerShopBtn": "LeftButtons/T3AdManagerShopBtn",
    "taskOpenBtn": "TaskOpenBtn",
    "adsBtns": "Ads_Btn",
    "UpgradeBtn": "UpgradeBtn",
    "WordTip": "WordTip",
    "newbieGuide": "NewbieGuide",
}
