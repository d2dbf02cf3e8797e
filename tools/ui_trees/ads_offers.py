"""The HUD's timed boost offers under the ad-offer controller ("AdsCtrl" on the play canvas,
tools/ui_trees/play_canvas.py): the column of offer buttons, each with its reading ring, which the
controller moves into the HUD at start; the row of clocks of the running effects; and per boost
its offer ("SpeedFast" and the others, an AdsEfficient with the row `DataId` of the ad-message
table) with its panel: title, explanation, figure, the watch button with its three captions and
the two decline buttons. Paths are from the canvas's root."""

from scene_parts import obj, ui_rect

from . import ads_double
from .reference_screen import colour, image, text

CTRL = "AdsCtrl"
BUTTONS = "AdsButtons"
CLOCKS = "EffectClocks"
FILLED, HORIZONTAL = 3, 0  # the ring's image type and fill method
WHITE = colour(1, 1, 1)
INK = colour(0.2, 0.22, 0.26)
BUTTON = 96
COLUMN_X, COLUMN_TOP = 206, 300  # left of the right column of feature buttons
CLOCKS_Y = 455                   # under the star bar, between the settings and map buttons

# (object, ADSTag number, DataId, caption, tint, unlocked at the start); the burst of extra
# customers is the sixth, where the spawner addresses it. The walking, bus and burst offers
# open with their missions.
BOOSTS = [
    ("SpeedFast", 2, 3, "Speed", colour(0.98, 0.6, 0.2), True),
    ("ReduceCosts", 3, 7, "Discount", colour(0.35, 0.75, 0.45), True),
    ("CustomerFlows", 6, 5, "Visitors", colour(0.36, 0.62, 0.95), True),
    ("MoveSpeed", 8, 9, "Walk", colour(0.62, 0.45, 0.85), False),
    ("SpecialEven", 9, 10, "Bus", colour(0.95, 0.42, 0.42), False),
    ("SpecialEven2", 10, 11, "Rush", colour(0.95, 0.35, 0.6), False),
]


def offer_button(name, caption, tint, icon=None):
    """The HUD button of an offer with its reading ring (a bar that empties along the button's
    foot), hidden until the offer is ready; its icon is "icon_" + the lower-case name unless
    given."""
    ring = obj("Ring", image(BUTTON - 12, 10, 0, -BUTTON / 2 + 4, color=colour(0, 0, 0, 0.45),
                             raycast=False), [
        obj("Fill", [ui_rect(BUTTON - 12, 10), {
            "type": "Image", "sprite": "bar_fill", "color": colour(1, 0.85, 0.2),
            "raycastTarget": False, "imageType": FILLED, "fillMethod": HORIZONTAL,
            "fillAmount": 1}])], active=False)
    face = image(BUTTON, BUTTON, sprite="item_bg", color=tint, image_type=1)
    return obj(name, face + [{"type": "Button"}], [
        obj("Icon", image(52, 52, 0, 14, icon or "icon_" + name.lower(), raycast=False)),
        text("Label", BUTTON + 24, 28, 0, -22, 20, WHITE, caption),
        ring,
    ], active=False)


def buttons():
    """The column of offer buttons: only the shown ones take a place in it."""
    return obj(BUTTONS, [ui_rect(BUTTON + 24, 3 * (BUTTON + 20), COLUMN_X,
                                 COLUMN_TOP - 1.5 * (BUTTON + 20)),
                         {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": 1}],
               [offer_button(name, caption, tint) for name, _, _, caption, tint, _ in BOOSTS])


def clock(name, caption, tint):
    """The clock of a running effect: its kind and the time left."""
    return obj(name, image(230, 40, color=colour(0.12, 0.14, 0.2, 0.85), raycast=False), [
        obj("Dot", image(28, 28, -96, 0, color=tint, raycast=False)),
        text("Kind", 90, 36, -32, 0, 18, WHITE, caption),
        text("Time", 100, 36, 58, 0, 20, colour(1, 0.9, 0.4), "00:00:00"),
    ], active=False)


def clocks():
    return obj(CLOCKS, [ui_rect(720, 40, 0, CLOCKS_Y),
                        {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": 4}],
               [clock(name, caption, tint) for name, _, _, caption, tint, _ in BOOSTS])


def caption(name, value, active):
    label = text(name, 260, 70, 0, 4, 32, WHITE, value)
    label["active"] = active
    return label


def panel(name):
    """The offer's panel: a dim mask and its window (the second child, which grows in)."""
    window = obj("Window", image(540, 560, 0, 0, "frame_panel", image_type=1), [
        obj("Top", image(500, 90, 0, 215, "title_bar", image_type=1), [
            text("Title", 440, 70, 0, 0, 36, INK)]),
        obj("Icon", image(110, 110, 0, 95, "icon_" + name.lower(), raycast=False)),
        text("Explain", 470, 110, 0, -30, 28, INK),
        obj("Percent", [ui_rect(200, 50, 0, -105),
                        {"type": "Text", "text": "", "fontSize": 36, "alignment": 4,
                         "raycastTarget": False, "color": colour(0.9, 0.45, 0.1)},
                        {"type": "ContentSizeFitter", "horizontalFit": 2}]),
        obj("WatchBtn", image(280, 84, 0, -160, "button_green", image_type=1)
            + [{"type": "Button"}],
            [caption("Get", "Watch ad", True), caption("Free", "Free", False),
             caption("Ticket", "Use ticket", False)]),
        obj("CloseBtn", image(200, 50, 0, -235, "button_grey", image_type=1)
            + [{"type": "Button"}], [text("Text", 190, 44, 0, 2, 24, WHITE, "No thanks")]),
        obj("XBtn", image(64, 64, 240, 250, "button_grey", image_type=1)
            + [{"type": "Button"}], [text("X", 60, 60, 0, 0, 32, WHITE, "X")]),
    ])
    mask = obj("Mask", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.5)))
    return obj("Panel", [ui_rect(750, 1334)], [mask, window], active=False)


def offer(name, tag, data_id, unlocked):
    at = CTRL + "/" + name
    win = at + "/Panel/Window"
    fields = {
        "type": "AdsEfficient", "Ads_tag": tag, "DataId": data_id, "IsUnlock": unlocked,
        "Btn_Show": CTRL + "/" + BUTTONS + "/" + name,
        "progress": CTRL + "/" + BUTTONS + "/" + name + "/Ring/Fill",
        "Ads_UI": at + "/Panel", "Btn_StartAds": win + "/WatchBtn",
        "Btn_close": win + "/CloseBtn", "XreturnBtn": win + "/XBtn",
        "BtnTextGet": win + "/WatchBtn/Get", "BtnTextFree": win + "/WatchBtn/Free",
        "BtnTextTickts": win + "/WatchBtn/Ticket",
        "UI_AdsTitle": win + "/Top/Title", "UI_AdsExplain": win + "/Explain",
        "UI_Percent": win + "/Percent",
        "UI_EffectTimerObj": CTRL + "/" + CLOCKS + "/" + name,
        "UI_EffectTimer": CTRL + "/" + CLOCKS + "/" + name + "/Time",
    }
    return obj(name, [ui_rect(750, 1334), fields], [panel(name)])


def ads_ctrl():
    """The controller with its offers; its first child is the button column."""
    return obj(CTRL, [ui_rect(0, 0), {
        "type": "AdsCtrl",
        "adsEfficients": [CTRL + "/" + name for name, *_ in BOOSTS],
        "adsDouble": CTRL + "/" + ads_double.NAME}],
        [buttons(), clocks()]
        + [offer(name, tag, data_id, unlocked) for name, tag, data_id, _, _, unlocked in BOOSTS]
        + [ads_double.offer()])
