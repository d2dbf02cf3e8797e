"""The HUD's building-upgrade panel ("UpgradePanel"): a dimmer, the body that slides up from the
bottom of the screen with the building's header, the unit tabs in a grid of five columns and the
selected unit's detail, the manager tab's cards and bonus rows, the guide hand, and the
full-screen button that the panel puts behind the HUD to close itself on a tap outside it. The
play canvas includes it among the HUD's panels; its references run from its own root."""

from scene_parts import TEXT_CENTRE, obj, ui_rect

from .reference_screen import HEIGHT, WIDTH, colour, image

SLICED, FILLED, HORIZONTAL = 1, 3, 0
WHITE = colour(1, 1, 1)
INK = colour(0.2, 0.22, 0.26)
PALE = colour(0.45, 0.47, 0.52)
GREEN = colour(0.18, 0.6, 0.3)

BODY_W, BODY_H = 720, 608  # the short layout; the manager tab makes it taller
BODY_Y = -HEIGHT / 2 + BODY_H / 2
HEADER_H = 110
ITEMS_H = 498
ITEMS_Y = -BODY_H / 2 + ITEMS_H / 2
COLUMNS, CELL_W, CELL_H, GAP = 5, 124, 112, 8
GRID_W, GRID_H = 680, 2 * CELL_H + GAP  # two rows in view
GRID_Y = ITEMS_H / 2 - GRID_H / 2 - 8
DETAIL_W, DETAIL_H = 680, 236
DETAIL_Y = -ITEMS_H / 2 + DETAIL_H / 2 + 8
BUTTON_W, BUTTON_H, BUTTON_X, BUTTON_Y = 220, 84, 210, -70

BODY = "Body"
HEADER = BODY + "/BuildingItem"
ITEMS = BODY + "/Items"
TAB = ITEMS + "/Grid/Content/Tab"
DETAIL = ITEMS + "/UnitItem"
MANAGERS = BODY + "/Managers"


def label(name, width, height, x=0, y=0, size=24, color=INK, value="", alignment=TEXT_CENTRE):
    return obj(name, [ui_rect(width, height, x, y),
                      {"type": "Text", "text": value, "fontSize": size, "alignment": alignment,
                       "color": color, "raycastTarget": False}])


def picture(name, width, height, x=0, y=0, sprite=None, color=None, active=True, children=()):
    return obj(name, image(width, height, x, y, sprite, color, raycast=False), children,
               **({} if active else {"active": False}))


def button(name, width, height, x, y, sprite, children, active=True):
    return obj(name, image(width, height, x, y, sprite, image_type=SLICED) + [{"type": "Button"}],
               children, **({} if active else {"active": False}))


def bar(name, width, x, y, fill_color):
    """A level bar: its plate and the fill, which carries the fill's animation."""
    return obj(name, image(width, 26, x, y, "bar_bg", colour(0.82, 0.84, 0.88), False, SLICED), [
        obj("Fill", [ui_rect(width, 26), {
            "type": "Image", "sprite": "bar_fill", "color": fill_color, "raycastTarget": False,
            "imageType": FILLED, "fillMethod": HORIZONTAL, "fillAmount": 0},
            {"type": "ProgressAnimation"}])])


def building_item():
    fields = {
        "type": "BuildingItem", "nameText": HEADER + "/NameText",
        "levelText": HEADER + "/LevelText", "diamondstext": HEADER + "/UpgradeBtn/CostText",
        "NextLevelNeedText": HEADER + "/Progress/NextLevelNeedText",
        "levelProgressObj": HEADER + "/Progress", "levelProgress": HEADER + "/Progress/Bar/Fill",
        "percentText": HEADER + "/Progress/PercentText", "upgradeBtn": HEADER + "/UpgradeBtn",
        "enableStatus": HEADER + "/UpgradeBtn/Enable",
        "disableStatus": HEADER + "/UpgradeBtn/Disable",
        "maxStatus": HEADER + "/UpgradeBtn/Max", "unlockStatus": HEADER + "/UpgradeBtn/Unlock",
        "stars": HEADER + "/UpgradeBtn/Unlock/Stars",
    }
    stars = obj("Stars", [ui_rect(150, 26, 0, 0)], [
        picture("Star%d" % (n + 1), 24, 24, (n - 2) * 28, 0, "star_lit", active=False)
        for n in range(5)])
    return obj("BuildingItem", [ui_rect(BODY_W - 20, HEADER_H, 0, BODY_H / 2 - HEADER_H / 2),
                                fields], [
        label("NameText", 330, 44, -170, 20, 32, alignment=3),
        label("LevelText", 330, 34, -170, -22, 24, PALE, alignment=3),
        obj("Progress", [ui_rect(300, 80, 180, 0)], [
            label("NextLevelNeedText", 300, 28, 0, 24, 20, PALE),
            bar("Bar", 280, 0, -8, colour(1, 0.76, 0.03)),
            label("PercentText", 280, 26, 0, -8, 18, WHITE),
        ]),
        button("UpgradeBtn", 260, 84, 200, 0, "button_green", [
            label("Enable", 240, 30, 0, 20, 24, WHITE, "Level up"),
            label("Disable", 240, 30, 0, 20, 24, colour(0.9, 0.9, 0.9), "Level up"),
            label("Max", 240, 60, 0, 0, 30, WHITE, "MAX"),
            obj("Unlock", [ui_rect(240, 30, 0, -18)], [stars]),
            picture("CoinIcon", 28, 28, -40, -18, "icon_coin"),
            label("CostText", 140, 30, 30, -18, 24, WHITE),
        ], active=False),
    ])


def unit_tab():
    """The template tab; the panel clones it for every unit after the first."""
    fields = {
        "type": "UpgradeItem", "upgradeBtn": TAB, "upgradeBtnImg": TAB,
        "iconImg": TAB + "/Icon", "levelText": TAB + "/LevelText",
        "NewText": TAB + "/NewTip/Text", "lockEnoughObj": TAB + "/LockEnough",
        "lockNotEnoughObj": TAB + "/LockNotEnough", "unlockObj": TAB + "/Unlock",
        "unlockEnough": TAB + "/Unlock/Enough", "unlockNotEnough": TAB + "/Unlock/NotEnough",
        "newTip": TAB + "/NewTip",
    }
    return obj("Tab", [ui_rect(CELL_W, CELL_H), {"type": "Image", "sprite": "Button_Activation",
                                                "imageType": SLICED},
                       {"type": "Button"}, fields], [
        # The tab's first text carries its index in the list; it does not show.
        label("IndexID", 20, 20, -50, 44, 14, colour(0, 0, 0, 0)),
        picture("Icon", 72, 72, 0, 12, "item_bg"),
        label("LevelText", CELL_W, 26, 0, -40, 22, INK),
        picture("LockEnough", 30, 30, 40, 34, "Img_Lock", colour(0.3, 0.75, 0.35)),
        picture("LockNotEnough", 30, 30, 40, 34, "Img_Lock", colour(0.6, 0.6, 0.62)),
        obj("Unlock", [ui_rect(CELL_W, CELL_H)], [
            picture("Enough", 22, 22, 44, 38, "red_dot"),
            obj("NotEnough", [ui_rect(22, 22, 44, 38)]),
        ]),
        picture("NewTip", 64, 28, -26, 38, "red_dot", active=False,
                children=[label("Text", 64, 28, 0, 0, 18, WHITE, "NEW")]),
    ])


def tab_grid():
    """Two rows of tabs in view; the panel scrolls the content by whole rows."""
    content = obj("Content", [ui_rect(GRID_W, GRID_H), {
        "type": "GridLayoutGroup", "cellSize": {"x": CELL_W, "y": CELL_H},
        "spacing": {"x": GAP, "y": GAP}, "constraint": 1, "constraintCount": COLUMNS}],
        [unit_tab()])
    return obj("Grid", [ui_rect(GRID_W, GRID_H, 0, GRID_Y), {"type": "RectMask"}], [content])


def unit_item():
    fields = {
        "type": "UnitItem", "iconImg": DETAIL + "/Icon", "unlockImg": DETAIL + "/BuildBtn/Icon",
        "nameText": DETAIL + "/NameText", "describeText": DETAIL + "/DescribeText",
        "curEearingText": DETAIL + "/Earning/CurText",
        "nextAddText": DETAIL + "/Earning/NextText", "curLevelText": DETAIL + "/LevelText",
        "costText": DETAIL + "/UpgradeBtn/CostText",
        "buyCostText": DETAIL + "/BuildBtn/CostText", "unlockText": DETAIL + "/BuildBtn/Label",
        "maxText": DETAIL + "/UpgradeBtn/MaxText",
        "DiscountText": DETAIL + "/Discount/DiscountText", "OffText": DETAIL + "/Discount/OffText",
        "upgradeBtn": DETAIL + "/UpgradeBtn", "buildBtn": DETAIL + "/BuildBtn",
        "levelProgressObj": DETAIL + "/Progress", "Discount": DETAIL + "/Discount",
        "levelProgress": DETAIL + "/Progress/Bar/Fill",
        "canUpgrade": "button_green", "canBuy": "button_yellow", "banUpgrade": "button_grey",
        "banBuy": "button_grey", "canUnlock": "icon_money", "banUnlock": "icon_money",
        "adsStatus": DETAIL + "/Faces/Ads", "freeStatus": DETAIL + "/Faces/Free",
        "ticketStatus": DETAIL + "/Faces/Ticket",
        "needManangerUpgrade": DETAIL + "/NeedManager",
        "curText": DETAIL + "/NeedManager/CurText", "nextText": DETAIL + "/NeedManager/NextText",
        "cardLvText": DETAIL + "/NeedManager/Card/LvText",
        "cardTipsText": DETAIL + "/NeedManager/Card/TipsText",
        "cardTipText": DETAIL + "/NeedManager/TipText",
        "cardBtn": DETAIL + "/NeedManager/Card",
    }
    cost_y = -14
    faces = obj("Faces", [ui_rect(BUTTON_W, 34, BUTTON_X, BUTTON_Y + cost_y)], [
        label("Ads", BUTTON_W, 34, 0, 0, 24, WHITE, "Watch ad"),
        label("Free", BUTTON_W, 34, 0, 0, 24, WHITE, "Free"),
        label("Ticket", BUTTON_W, 34, 0, 0, 24, WHITE, "Use ticket"),
    ])
    for face in faces["children"]:
        face["active"] = False
    return obj("UnitItem", [ui_rect(DETAIL_W, DETAIL_H, 0, DETAIL_Y),
                            {"type": "Image", "sprite": "item_bg", "imageType": SLICED,
                             "color": colour(0.95, 0.95, 0.97), "raycastTarget": False},
                            fields], [
        picture("Icon", 116, 116, -262, 30, "item_bg"),
        label("LevelText", 140, 30, -262, -50, 22, PALE),
        label("NameText", 380, 40, 0, 88, 30, alignment=3),
        label("DescribeText", 380, 30, 0, 56, 20, PALE, alignment=3),
        obj("Progress", [ui_rect(380, 30, 0, 18)], [bar("Bar", 380, 0, 0, GREEN)]),
        obj("Earning", [ui_rect(380, 30, 0, -16)], [
            label("CurText", 190, 30, -95, 0, 22, INK, alignment=3),
            label("NextText", 100, 30, 50, 0, 22, GREEN, alignment=3),
        ]),
        button("UpgradeBtn", BUTTON_W, BUTTON_H, BUTTON_X, BUTTON_Y, "button_green", [
            label("Label", BUTTON_W, 30, 0, 18, 24, WHITE, "Upgrade"),
            label("CostText", BUTTON_W, 34, 0, cost_y, 26, WHITE),
            label("MaxText", BUTTON_W, 60, 0, 0, 30, WHITE, "MAX"),
        ]),
        button("BuildBtn", BUTTON_W, BUTTON_H, BUTTON_X, BUTTON_Y, "button_yellow", [
            label("Label", BUTTON_W, 30, 0, 18, 24, WHITE, "Buy"),
            picture("Icon", 26, 26, -60, cost_y, "icon_money"),
            label("CostText", 150, 34, 16, cost_y, 26, WHITE),
        ], active=False),
        faces,
        obj("Discount", image(96, 44, BUTTON_X + 96, BUTTON_Y + 44, "red_dot",
                              colour(0.9, 0.25, 0.2), False), [
            label("OffText", 96, 20, 0, 10, 14, WHITE),
            label("DiscountText", 96, 22, 0, -10, 18, WHITE),
        ], active=False),
        obj("NeedManager", [ui_rect(380, 100, 0, -10)], [
            label("CurText", 180, 28, -100, 30, 20, INK),
            label("NextText", 180, 28, 100, 30, 20, GREEN),
            label("TipText", 380, 26, 0, 2, 18, PALE),
            button("Card", 300, 44, 0, -34, "button_plain", [
                label("LvText", 80, 40, -100, 0, 20, INK),
                label("TipsText", 200, 40, 40, 0, 20, INK),
            ]),
        ], active=False),
    ])


def manager_area():
    """The manager tab: the parent of the borrowed cards and the row of their bonuses."""
    buff = obj("Buff", [ui_rect(110, 40), {"type": "BuffItem", "icon": MANAGERS + "/Buffs/Buff/Icon",
                                           "valueText": MANAGERS + "/Buffs/Buff/Text"}], [
        picture("Icon", 34, 34, -34, 0),
        label("Text", 70, 34, 20, 0, 20, INK),
    ])
    return [
        obj("Managers", [ui_rect(BODY_W - 20, ITEMS_H, 0, ITEMS_Y)], [
            obj("Cards", [ui_rect(BODY_W - 40, ITEMS_H - 60, 0, -30), {
                "type": "GridLayoutGroup", "cellSize": {"x": 200, "y": 200},
                "spacing": {"x": 12, "y": 12}, "constraint": 1, "constraintCount": 3}]),
            obj("Buffs", [ui_rect(BODY_W - 40, 44, 0, ITEMS_H / 2 - 22), {
                "type": "HorizontalLayoutGroup", "spacing": 8}], [buff]),
        ], active=False),
    ]


def tab_button(name, text, x):
    path = BODY + "/" + name
    return obj(name, image(200, 50, x, BODY_H / 2 + 18, "button_plain", image_type=SLICED)
               + [{"type": "Button"},
                  {"type": "ButtonStatus", "selecteObj": path + "/Selected",
                   "noSelecteObj": path + "/NotSelected", "selecteSprite": "button_yellow",
                   "noSelecteSprite": "button_plain"}], [
        picture("Selected", 200, 8, 0, -21, color=colour(0.98, 0.72, 0.2)),
        picture("NotSelected", 200, 8, 0, -21, color=colour(0.8, 0.82, 0.86)),
        label("Label", 200, 50, 0, 0, 24, INK, text),
    ], active=False)


def upgrade_panel():
    body = obj("Body", image(BODY_W, BODY_H, 0, BODY_Y, "frame_panel", image_type=SLICED), [
        building_item(),
        obj("Items", [ui_rect(BODY_W - 20, ITEMS_H, 0, ITEMS_Y)], [tab_grid(), unit_item()]),
    ] + manager_area() + [
        tab_button("UpgradeTabBtn", "Upgrade", -110),
        tab_button("ManagerTabBtn", "", 110),
        obj("Guide", image(64, 64, 0, 0, "hand", raycast=False), active=False),
    ])  # active, so that its place is laid out before the panel hides it and takes it
    fields = {
        "type": "UpgradePanel", "mask": "Mask", "upgageUI": BODY, "guideObj": BODY + "/Guide",
        "itemObj": ITEMS, "managerObj": MANAGERS, "managerCardRoot": MANAGERS + "/Cards",
        "managerCardHide": "CardHide", "buildingItem": HEADER, "unitItem": DETAIL,
        "hideBtn": "HideBtn", "upgradeItem": TAB, "buffItem": MANAGERS + "/Buffs/Buff",
        "buffObjs": MANAGERS + "/Buffs", "upgradePanelBtn": BODY + "/UpgradeTabBtn",
        "managerPanelBtn": BODY + "/ManagerTabBtn",
        "Manager_Text": BODY + "/ManagerTabBtn/Label",
    }
    return obj("UpgradePanel", [ui_rect(WIDTH, HEIGHT), fields], [
        obj("HideBtn", image(3 * WIDTH, 3 * HEIGHT, color=colour(0, 0, 0, 0))
            + [{"type": "Button"}], active=False),
        obj("Mask", image(3 * WIDTH, 3 * HEIGHT, color=colour(0, 0, 0, 0.35), raycast=False),
            active=False),
        body,
        obj("CardHide", [ui_rect(0, 0)], active=False),
    ])


TREES = {"UpgradePanel": upgrade_panel}
