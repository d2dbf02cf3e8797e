"""The battle-pass panel ("BattlePassPanel"): a dimmed "Root", hidden until the HUD's pass button
opens it, over a window with the time left, the current and next level with the experience bar,
the premium button and a scrolling list of level rows. Each row ("PassItem", the template and
first row) shows its level and its normal and premium reward (icon, amount, lock and claimed
marks, lock cover and claim button). The level-skip button with its diamond price moves into the
row of the next level. Over the window stand the claim pop-up ("GetRewardPanel": both tracks of
pending rewards, claim and premium buttons) and the premium offer ("BuyPremiumPanel": the
season's premium rewards summed by type, the price and the buy button)."""

from scene_parts import obj

from .reference_screen import HEIGHT, WIDTH, colour, image, screen_root, text

DARK = colour(0.2, 0.22, 0.26)
WHITE = colour(1, 1, 1)
SLICED, FILLED, HORIZONTAL = 1, 3, 0
ROW_W, ROW_H, ROW_GAP = 620, 180, 10  # a row and the gap below it: 190 per level
LIST_H = 700
VIEW = 150  # a reward view
LOCK_PREMIUM = 1  # the badge of the premium track not bought

W = "Root/Window/"
ROW = W + "RowScroll/Content/PassItem"
CLAIM = "Root/GetRewardPanel/"
OFFER = "Root/BuyPremiumPanel/"

# The icons a reward view can show: (object, resource type number, sprite).
REWARD_ICONS = [("Money", 1, "icon_money"), ("Diamond", 2, "icon_diamond"),
                ("Coin", 3, "icon_coin"), ("Ticket", 4, "Icon_Ticket"),
                ("FreeChest", 8, "chest_free"), ("RareChest", 9, "chest_rare"),
                ("EpicChest", 10, "chest_epic"), ("RareCard", 11, "RareCard"),
                ("EpicCard", 12, "EpicCard")]


def button(name, width, height, x, y, sprite, children, active=True):
    return obj(name, image(width, height, x, y, sprite, image_type=SLICED) + [{"type": "Button"}],
               children, **({} if active else {"active": False}))


def icons(path, size):
    return obj("Icons", image(size, size, 0, 12, color=colour(0, 0, 0, 0), raycast=False) + [{
        "type": "Icons", "resourcesIcons": [{"resourcesType": n, "iconObj": path + "/Icons/" + o}
                                            for o, n, _ in REWARD_ICONS]}],
        [obj(o, image(size, size, 0, 0, sprite, raycast=False), active=False)
         for o, _, sprite in REWARD_ICONS])


def reward_view(path, x=0, y=0):
    """A reward view (`BattlePassReward`) at `path`: icon, amount, lock and claimed marks."""
    name = path.rsplit("/", 1)[-1]
    return obj(name, image(VIEW, VIEW, x, y, "item_bg", image_type=SLICED) + [{
        "type": "BattlePassReward", "lockObj": path + "/Lock", "gotObj": path + "/Got",
        "txtCount": path + "/Count", "icons": path + "/Icons"}], [
        icons(path, 84),
        text("Count", VIEW, 36, 0, -50, 26, DARK),
        obj("Lock", image(40, 40, VIEW / 2 - 22, VIEW / 2 - 22, "Img_Lock",
                          raycast=False), active=False),
        obj("Got", image(VIEW, VIEW, color=colour(0, 0, 0, 0.45), raycast=False),
            [text("Mark", VIEW, 60, 0, 0, 44, WHITE, "OK")], active=False),
    ])


def track(row, side, x):
    """One track of a row: the reward view, its lock cover and its claim button."""
    return [
        reward_view("%s/%sReward" % (row, side), x),
        obj(side + "Mask", image(VIEW, VIEW, x, 0, color=colour(0, 0, 0, 0.35), raycast=False)),
        obj(side + "Btn", image(VIEW, VIEW, x, 0, color=colour(0, 0, 0, 0)) + [{"type": "Button"}],
            active=False),
    ]


def pass_item():
    """The template row, also the row of level 0."""
    fields = {"type": "BattlePassItem", "imgLv": ROW + "/LvBg", "txtLv": ROW + "/LvBg/Text",
              "objTips": ROW + "/Tips", "normalReward": ROW + "/NormalReward",
              "normalMask": ROW + "/NormalMask", "btnGetRewardNormal": ROW + "/NormalBtn",
              "premiumReward": ROW + "/PremiumReward", "premiumMask": ROW + "/PremiumMask",
              "btnGetRewardPremium": ROW + "/PremiumBtn"}
    return obj("PassItem", image(ROW_W, ROW_H, 0, 0, "frame_panel", colour(0.96, 0.97, 0.99),
                                 image_type=SLICED) + [fields],
               track(ROW, "Normal", -190) + track(ROW, "Premium", 190) + [
                   obj("LvBg", image(96, 96, 0, 0, "button_plain", raycast=False,
                                     image_type=SLICED), [text("Text", 96, 96, 0, 0, 40, DARK)]),
                   obj("Tips", image(24, 24, 0, 64, "red_dot", colour(0.35, 0.8, 0.4),
                                     raycast=False), active=False)])


def row_list():
    content = obj("Content", [{
        "type": "RectTransform", "sizeDelta": {"x": ROW_W, "y": LIST_H},
        "anchorMin": {"x": 0.5, "y": 1}, "anchorMax": {"x": 0.5, "y": 1},
        "pivot": {"x": 0.5, "y": 1}, "anchoredPosition": {"x": 0, "y": 0}}, {
        "type": "GridLayoutGroup", "cellSize": {"x": ROW_W, "y": ROW_H},
        "spacing": {"x": 0, "y": ROW_GAP}, "constraint": 1, "constraintCount": 1},
        {"type": "ContentSizeFitter", "verticalFit": 2}], [pass_item()])
    return obj("RowScroll", image(ROW_W + 20, LIST_H, 0, -150, color=colour(0, 0, 0, 0))
               + [{"type": "RectMask"},
                  {"type": "ScrollRect", "content": W + "RowScroll/Content", "horizontal": False,
                   "vertical": True}], [content])


def skip_button():
    return button("UnlockNextBtn", 140, 70, 0, 0, "button_green", [
        obj("Diamond", image(36, 36, -40, 0, "icon_diamond", raycast=False)),
        text("Cost", 80, 50, 18, 0, 30, WHITE)])


def window():
    return obj("Window", image(700, 1180, 0, 0, "frame_panel", image_type=SLICED), [
        text("Title", 500, 60, 0, 540, 44, DARK, "Battle Pass"),
        text("TimeText", 400, 40, 0, 490, 28, DARK),
        button("CloseBtn", 72, 72, 300, 540, "button_yellow", [text("X", 60, 60, 0, 2, 34,
                                                                    value="X")]),
        text("CurLevel", 90, 60, -270, 410, 40, DARK),
        obj("Progress", image(380, 34, 0, 410, "bar_bg", colour(0.82, 0.84, 0.88), False,
                              SLICED), [
            obj("Fill", image(380, 34, 0, 0, "bar_fill", colour(0.35, 0.8, 0.4), False, FILLED)),
            text("Text", 380, 34, 0, 0, 22, WHITE)]),
        text("NextLevel", 90, 60, 270, 410, 40, DARK),
        button("BuyPremiumBtn", 300, 70, 0, 330, "button_yellow",
               [text("Text", 280, 60, 0, 2, 28, DARK, "Unlock premium"),
                obj("RedDot", image(26, 26, 142, 27, "red_dot", raycast=False)
                    + [{"type": "RedDot", "redDotTag": LOCK_PREMIUM}])]),
        text("FreeTitle", 200, 40, -190, 270, 28, DARK, "Free"),
        text("PremiumTitle", 200, 40, 190, 270, 28, DARK, "Premium"),
        row_list(),
        skip_button(),
    ])


def claim_track(name, y):
    path = CLAIM + "Window/" + name
    content = obj("Content", [{"type": "RectTransform", "sizeDelta": {"x": 0, "y": VIEW},
                               "anchorMin": {"x": 0, "y": 0.5}, "anchorMax": {"x": 0, "y": 0.5},
                               "pivot": {"x": 0, "y": 0.5}}, {
        "type": "GridLayoutGroup", "cellSize": {"x": VIEW, "y": VIEW},
        "spacing": {"x": 10, "y": 0}, "constraint": 2, "constraintCount": 1}],
        [reward_view(path + "/Content/Reward")])
    return obj(name, image(480, VIEW + 10, 0, y, color=colour(0, 0, 0, 0.05)) + [
        {"type": "RectMask"},
        {"type": "ScrollRect", "content": path + "/Content", "horizontal": False,
         "vertical": False}], [content])


def claim_panel():
    fields = {"type": "BattlePassGetRewardPanel", "btnClose": CLAIM + "Window/CloseBtn",
              "btnGetReward": CLAIM + "Window/GetRewardBtn",
              "btnBuyPremium": CLAIM + "Window/BuyPremiumBtn", "txtLv": CLAIM + "Window/LvText",
              "normalReward": CLAIM + "Window/NormalTrack/Content/Reward",
              "premiumReward": CLAIM + "Window/PremiumTrack/Content/Reward"}
    return obj("GetRewardPanel", image(3 * WIDTH, 3 * HEIGHT, color=colour(0, 0, 0, 0.6))
               + [fields], [
        obj("Window", image(600, 760, 0, 0, "frame_panel", image_type=SLICED), [
            text("Title", 500, 60, 0, 330, 40, DARK, "Rewards"),
            text("LvText", 300, 40, 0, 280, 28, DARK),
            text("NormalTitle", 300, 36, 0, 220, 26, DARK, "Free"),
            claim_track("NormalTrack", 120),
            text("PremiumTitle", 300, 36, 0, 10, 26, DARK, "Premium"),
            claim_track("PremiumTrack", -90),
            button("GetRewardBtn", 220, 84, -130, -290, "button_green",
                   [text("Text", 200, 70, 0, 2, 32, WHITE, "Claim")]),
            button("BuyPremiumBtn", 220, 84, 130, -290, "button_yellow",
                   [text("Text", 200, 70, 0, 2, 28, DARK, "Premium")]),
            button("CloseBtn", 72, 72, 260, 340, "button_yellow",
                   [text("X", 60, 60, 0, 2, 34, value="X")]),
        ])], active=False)


def offer_panel():
    item = OFFER + "Window/Items/PremiumItem"
    fields = {"type": "BattlePassBuyPremiumPanel", "btnClose": OFFER + "Window/CloseBtn",
              "btnBuy": OFFER + "Window/BuyBtn", "txtBuyCost": OFFER + "Window/BuyBtn/Text",
              "txtTime": OFFER + "Window/TimeText", "itemTemplate": item}
    premium_item = obj("PremiumItem", image(VIEW, VIEW, 0, 0, "item_bg", image_type=SLICED) + [{
        "type": "BattlePassPremiumItem", "icons": item + "/Icons", "txtCount": item + "/Count"}],
        [icons(item, 84), text("Count", VIEW, 36, 0, -50, 26, DARK)])
    items = obj("Items", [{"type": "RectTransform", "sizeDelta": {"x": 500, "y": 320},
                           "anchoredPosition": {"x": 0, "y": 40}}, {
        "type": "GridLayoutGroup", "cellSize": {"x": VIEW, "y": VIEW},
        "spacing": {"x": 10, "y": 10}, "constraint": 1, "constraintCount": 3}], [premium_item])
    return obj("BuyPremiumPanel", image(3 * WIDTH, 3 * HEIGHT, color=colour(0, 0, 0, 0.6))
               + [fields], [
        obj("Window", image(600, 760, 0, 0, "frame_panel", image_type=SLICED), [
            text("Title", 500, 60, 0, 330, 40, DARK, "Premium pass"),
            text("TimeText", 400, 40, 0, 280, 28, DARK),
            text("Desc", 520, 40, 0, 230, 24, DARK, "Every premium reward of the season"),
            items,
            button("BuyBtn", 260, 90, 0, -290, "button_green",
                   [text("Text", 240, 70, 0, 2, 32, WHITE)]),
            button("CloseBtn", 72, 72, 260, 340, "button_yellow",
                   [text("X", 60, 60, 0, 2, 34, value="X")]),
        ])], active=False)


FIELDS = {
    "root": "Root", "itemTemplate": ROW, "btnClose": W + "CloseBtn",
    "btnBuyPremium": W + "BuyPremiumBtn", "txtTime": W + "TimeText",
    "btnUnlockNext": W + "UnlockNextBtn", "txtUnlockCost": W + "UnlockNextBtn/Cost",
    "getRewardPanel": "Root/GetRewardPanel", "buyPremiumPanel": "Root/BuyPremiumPanel",
    "txtCurLevel": W + "CurLevel", "txtNextLevel": W + "NextLevel",
    "txtProgress": W + "Progress/Text", "imgProgress": W + "Progress/Fill",
    "m_cItemParent": W + "RowScroll/Content",
}

# The HUD button's click.
OPEN = [{"target": "BattlePassPanel", "component": "BattlePassPanel", "method": "ShowBtnOnClick"}]


def battle_pass_panel():
    root = obj("Root", image(3 * WIDTH, 3 * HEIGHT, color=colour(0, 0, 0, 0.6)),
               [window(), claim_panel(), offer_panel()], active=False)
    return screen_root("BattlePassPanel", [dict({"type": "BattlePassPanel"}, **FIELDS)], [root])


TREES = {"BattlePassPanel": battle_pass_panel}
