"""The manager panel ("DirectorPlane"): the window with one block per building (its icon and
title, a row of manager cards three a row, and a hint under it) in a scrolling list, the title,
the tips box and the shop button; the detail pop-up of one manager with his bonus, cards, coins
and the hire or upgrade button, and the diamond top-up for what he lacks; the pointer arrows.
The window and the pop-ups are hidden until the HUD's manager button opens the panel."""

from manager_card_animator import CONTROLLER as CARD_ANIMATOR
from scene_parts import obj

from .reference_screen import HEIGHT, WIDTH, colour, image, screen_root, text

INK = colour(0.2, 0.22, 0.26)
WHITE = colour(1, 1, 1)
SLICED, FILLED = 1, 3
TOP = {"x": 0.5, "y": 1}
BOTTOM = {"x": 0.5, "y": 0}

WINDOW_W, WINDOW_H = 720, 1180
LIST_W = 680
BLOCK_H, PRODUCT_H, ROW_H = 526.5, 454, 434  # one row of cards; each further row adds ROW_H
CARD_W, CARD_H, CARD_GAP = 200, 400, 20
LIST_TOP = 110  # the list's top under the window's top edge


def pinned(components, edge):
    """Anchors and pivots the rect of `components` at the top or bottom edge of its parent."""
    components[0].update({"anchorMin": edge, "anchorMax": edge, "pivot": edge})
    return components


def button(name, width, height, x, y, caption, sprite="button_green", size=30, children=(),
           click=None):
    control = {"type": "Button", "onClick": click} if click else {"type": "Button"}
    return obj(name, image(width, height, x, y, sprite, image_type=SLICED) + [control],
               [text("Text", width - 16, height - 8, 0, 2, size, value=caption)] + list(children))


def bar(name, width, height, x, y):
    """A card-progress bar: "Bar" fills from the left and holds the count as its text."""
    fill = image(width, height, 0, 0, "bar_fill", colour(0.35, 0.8, 0.4), raycast=False,
                 image_type=FILLED)
    fill[1].update({"fillMethod": 0, "fillAmount": 0})
    return obj(name, image(width, height, x, y, "bar_bg", colour(0.15, 0.15, 0.18),
                           raycast=False, image_type=SLICED),
               [obj("Bar", fill, [text("Text", width, height, 0, 0, 20)])])


def red_node(x, y, children=(), width=26):
    return obj("RedNode", image(width, 26, x, y, "red_dot", raycast=False), list(children),
               active=False)


def card():
    """The card template of a block: portrait, level badge, bonus, and the state line (lock,
    hire condition, hire button or card progress)."""
    state = obj("State", image(CARD_W, 140, 0, -120, color=colour(0, 0, 0, 0), raycast=False), [
        text("UnlockTipText", CARD_W - 10, 90, 0, 20, 20, INK),
        text("LockText", CARD_W - 10, 40, 0, 20, 26, INK, "Locked"),
        text("MaxText", CARD_W - 10, 40, 0, -30, 30, colour(0.85, 0.55, 0.1), "MAX"),
        obj("StarImage", image(40, 40, -40, 10, "star_lit", raycast=False), [
            text("Text", 60, 40, 50, 0, 26, INK),
            text("Next level need Text", 120, 30, 40, 34, 20, INK)], active=False),
        button("UnlockButton", 150, 56, 0, -40, "Hire", size=26),
        bar("BarBg", 170, 24, 0, -40),
    ])
    # The animator gets the panel's controller (`manager_Animator`) when the card is copied.
    return obj("Manager", image(CARD_W, CARD_H, 0, 0, "frame_panel", image_type=SLICED)
               + [{"type": "Button"}, {"type": "Animator"}], [
        obj("ManagerImageBg", image(170, 170, 0, 90, "frame_panel", colour(0.85, 0.9, 1),
                                    raycast=False, image_type=SLICED), [
            obj("ManagerImage", image(150, 150, 0, 0, "Img_Lock", raycast=False))]),
        obj("LevelImage", image(76, 32, -52, 184, "button_yellow", raycast=False,
                                image_type=SLICED), [text("Text", 76, 32, 0, 0, 20)]),
        obj("GainBgImage", image(180, 40, 0, -24, "bar_bg", colour(0.15, 0.15, 0.18),
                                 raycast=False, image_type=SLICED), [
            obj("Image", image(32, 32, -66, 0, raycast=False)),
            text("Text", 130, 36, 14, 0, 24)]),
        state,
        red_node(CARD_W / 2 - 12, CARD_H / 2 - 12),
    ], active=False)


def block():
    """The block template of one building, copied once per building of the world."""
    product = pinned(image(LIST_W, PRODUCT_H, 0, -50, color=colour(0, 0, 0, 0), raycast=False),
                     TOP) + [{
        "type": "GridLayoutGroup", "cellSize": {"x": CARD_W, "y": CARD_H},
        "spacing": {"x": CARD_GAP, "y": ROW_H - CARD_H}, "constraint": 1, "constraintCount": 3,
        "childAlignment": 1, "padding": {"left": 0, "right": 0, "top": 20, "bottom": 0}}]
    path = "Panel/BG/ManagerBg/CaretPanel/Parking/"
    fields = {"type": "ManagerModule", "manager1": path + "Product/Manager",
              "topText": path + "Top/Text"}
    return obj("Parking", pinned(image(LIST_W, BLOCK_H, 0, 0, None, colour(0.93, 0.9, 0.84),
                                       raycast=False), TOP) + [fields], [
        obj("Top", pinned(image(LIST_W, 50, 0, 0, color=colour(0.36, 0.62, 0.95),
                                raycast=False), TOP), [
            obj("DiamondsImage", image(44, 44, -LIST_W / 2 + 34, 0, raycast=False)),
            text("Text", 500, 44, 0, 0, 30, WHITE)]),
        obj("Product", product, [card()]),
        obj("Bottom", pinned(image(LIST_W, 22, 0, 0, color=colour(0, 0, 0, 0), raycast=False),
                             BOTTOM), [text("Text", LIST_W, 22, 0, 0, 16, INK)]),
    ], active=False)


def window():
    caret = pinned(image(LIST_W, BLOCK_H + 600, 0, -LIST_TOP, color=colour(0, 0, 0, 0),
                         raycast=False), TOP) + [{
        "type": "VerticalLayoutGroup", "spacing": 0, "childAlignment": 1,
        "childControlWidth": False, "childControlHeight": False,
        "childForceExpandWidth": False, "childForceExpandHeight": False}]
    manager_bg = obj("ManagerBg", image(WINDOW_W, WINDOW_H, 0, -20, "frame_panel",
                                        image_type=SLICED)
                     + [{"type": "RectMask"},
                        {"type": "ScrollRect", "content": "Panel/BG/ManagerBg/CaretPanel",
                         "horizontal": False, "vertical": True}], [
        obj("CaretPanel", caret, [block()]),
        obj("Title", pinned(image(WINDOW_W, LIST_TOP - 10, 0, 0, "frame_panel",
                                  image_type=SLICED), TOP), [
            text("TopText", 500, 60, 0, 0, 44, INK, "Managers"),
            button("CloseButton", 64, 64, WINDOW_W / 2 - 50, 0, "X", "button_yellow",
                   click=CLOSE)]),
        obj("Bottom", pinned(image(WINDOW_W, 150, 0, 0, "frame_panel", image_type=SLICED),
                             BOTTOM), [
            text("TipsTopText", 400, 34, -110, 40, 26, INK),
            text("TipsText", 420, 60, -110, -10, 20, INK),
            button("ShopButton", 200, 80, WINDOW_W / 2 - 130, 0, "Get cards", size=28)]),
    ])
    return obj("Panel", [{"type": "RectTransform", "sizeDelta": {"x": WIDTH, "y": HEIGHT}}], [
        obj("BG", image(3 * WIDTH, 3 * HEIGHT, color=colour(0, 0, 0, 0.6)), [manager_bg])],
        active=False)


def line(name, icon, y):
    """A line of the detail pop-up's button: an icon with its count as the first child."""
    return obj(name, image(40, 40, -60, y, icon, raycast=False), [
        text("Text", 140, 40, 90, 0, 26)])


def care_state():
    """The detail pop-up of one manager."""
    manager = obj("Manager", image(220, 300, -130, 140, "frame_panel", image_type=SLICED), [
        obj("ManagerImageBg", image(180, 180, 0, 30, "frame_panel", colour(0.85, 0.9, 1),
                                    raycast=False, image_type=SLICED), [
            obj("ManagerImage", image(160, 160, 0, 0, raycast=False)),
            obj("UIFx_LvUp", image(220, 220, 0, 0, "star_lit", colour(1, 0.9, 0.4, 0.7),
                                   raycast=False), active=False)]),
        obj("LevelImage", image(76, 32, -60, 130, "button_yellow", raycast=False,
                                image_type=SLICED), [text("Text", 76, 32, 0, 0, 20)]),
        red_node(70, 130, [text("Text", 70, 26, 0, 0, 18)], 76),
        obj("State", image(200, 40, 0, -110, color=colour(0, 0, 0, 0), raycast=False), [
            bar("BarBg", 190, 26, 0, 0),
            text("MaxText", 190, 40, 0, 0, 30, colour(0.85, 0.55, 0.1), "MAX")]),
    ])
    effect = obj("EffectBg", image(240, 300, 120, 140, None, colour(0.93, 0.9, 0.84),
                                   raycast=False), [
        text("Explain", 220, 90, 0, 90, 22, INK),
        obj("ExplainBgImage", image(220, 60, 0, 10, color=colour(0, 0, 0, 0), raycast=False),
            [text("ExplainText", 220, 60, 0, 0, 20, INK)]),
        obj("GainBgImage", image(220, 110, 0, -90, "bar_bg", colour(0.15, 0.15, 0.18),
                                 raycast=False, image_type=SLICED), [
            obj("Gain", image(40, 40, -80, 24, raycast=False)),
            text("GainText", 150, 40, 20, 24, 30),
            obj("UpImage", image(160, 36, 20, -26, "button_green", raycast=False,
                                 image_type=SLICED), [text("UpGainText", 150, 36, 0, 0, 24)])]),
    ])
    click = obj("ClickButton", image(260, 100, 0, 0, "button_green", image_type=SLICED)
                + [{"type": "Button"}], [
        obj("Unlock", [{"type": "RectTransform", "sizeDelta": {"x": 260, "y": 100}}], [
            line("CareImage", "card_rare", 0)]),
        obj("Upgrade", [{"type": "RectTransform", "sizeDelta": {"x": 260, "y": 100}}], [
            line("CareImage", "card_rare", 22), line("Coin", "icon_coin", -22)]),
    ])
    gate = obj("NeedBuildLevel", image(440, 100, 0, 0, color=colour(0, 0, 0, 0), raycast=False), [
        text("NeedBuildLevelText", 440, 100, 0, 0, 26, colour(0.58, 0.16, 0.05)),
        obj("StarImage", image(44, 44, -60, 20, "star_lit", raycast=False), [
            text("Text", 80, 44, 60, 0, 28, INK),
            text("NeedBuildLevelText", 400, 36, 60, -44, 24, colour(0.58, 0.16, 0.05))])],
        active=False)
    return obj("CareStateBg", image(580, 820, 0, 0, "frame_panel", image_type=SLICED)
               + [{"type": "DirectorPopUp"}], [
        text("NameText", 440, 60, 0, 360, 40, INK),
        obj("QualityImage", image(110, 40, 0, 310, "button_yellow", raycast=False,
                                  image_type=SLICED), [text("Text", 110, 40, 0, 0, 24)]),
        manager, effect,
        obj("UpgradeState", image(540, 180, 0, -250, color=colour(0, 0, 0, 0), raycast=False),
            [click, gate]),
        button("CloseButton", 64, 64, 250, 370, "X", "button_yellow"),
    ], active=False)


def tips():
    """The diamond top-up of the missing cards and coins."""
    need = obj("NeedBlackImage", image(440, 150, 0, 20, "bar_bg", colour(0.15, 0.15, 0.18),
                                       raycast=False, image_type=SLICED), [
        obj("CareImage", image(56, 56, -120, 36, "card_rare", raycast=False),
            [text("Text", 160, 50, 120, 0, 32)]),
        obj("CoinImage", image(56, 56, -120, -36, "icon_coin", raycast=False),
            [text("Text", 160, 50, 120, 0, 32)]),
    ])
    return obj("TipsBg", image(520, 520, 0, 0, "frame_panel", image_type=SLICED)
               + [{"type": "DirectorPopUp"}], [
        obj("NeedBg", image(480, 300, 0, 40, color=colour(0, 0, 0, 0), raycast=False), [
            obj("Image", image(440, 50, 0, 130, color=colour(0, 0, 0, 0), raycast=False),
                [text("Text", 440, 50, 0, 0, 30, INK)]),
            need]),
        button("ClickButton", 240, 90, 0, -180, "0", size=34,
               children=[obj("Icon", image(40, 40, -80, 0, "icon_diamond", raycast=False))]),
        button("CloseButton", 64, 64, 220, 220, "X", "button_yellow"),
    ], active=False)


CARD_SPRITES = {
    "rareSprite": "bar_bg", "epicSprite": "bar_bg",
    "rareCardSprite": "card_rare", "epicCardSprite": "card_epic",
    "rareLevelSprite": "button_green", "epicLevelSprite": "button_yellow",
    "cardRareBgSprite": "frame_panel", "cardRareSprite": "frame_panel",
    "cardEpicBgSpirte": "frame_panel", "cardEpicSprite": "frame_panel",
}
W = "Panel/BG/ManagerBg/"
FIELDS = dict(CARD_SPRITES, **{
    "ashingMaterial": {"color": colour(0.45, 0.45, 0.45)},
    "TopText": W + "Title/TopText", "TipsTopText": W + "Bottom/TipsTopText",
    "TipsText": W + "Bottom/TipsText", "pointArrows": "PointArrows",
    "manager_Animator": CARD_ANIMATOR,
})

# The HUD button's click, and the window's own close.
OPEN = [{"target": "DirectorPlane", "component": "DirectorPanel", "method": "ShowPanel"}]
CLOSE = [{"target": ".", "component": "DirectorPanel", "method": "HidePanel"}]


def director_panel():
    return screen_root("DirectorPlane", [dict({"type": "DirectorPanel"}, **FIELDS)], [
        window(),
        obj("CareBlackBg", image(3 * WIDTH, 3 * HEIGHT, color=colour(0, 0, 0, 0.6)),
            [care_state(), tips()], active=False),
        obj("PointArrows", image(70, 70, 0, 0, "hand", raycast=False), active=False),
    ])


TREES = {"DirectorPlane": director_panel}
