"""The HUD's double-income offer ("AdsDouble", an AdsDouble under the ad-offer controller of
tools/ui_trees/ads_offers.py, with the row `DataId` 4 of the ad-message table): its HUD button in
the HUD's group of offer buttons (main_hud.offer_buttons, "Ads_Btn/doubleButton", which the
feature gate opens) with the running clock under it, its hint hand and its badge; and its panel:
title, the time bar (the maximum time, and while the effect runs the bar of the time left), the
explanations, the diamond bonus with its row of pips, the claim button that takes the row's
place once it is full, the claim countdown, the watch button with its three captions and its
hand, and the decline. Paths are from the canvas's root."""

from scene_parts import obj, ui_rect

from .reference_screen import colour, image, text

CTRL = "AdsCtrl"
NAME = "AdsDouble"
TAG, DATA_ID = 4, 4  # ADSTag.Ads_Double, its ad-message row
HUD_BUTTON = "Ads_Btn/doubleButton"
BUTTON = 96
PIPS = 5
PIP, PIP_GAP = 48, 64
DOUBLE_REWARD_TIPS = 8  # RedDotTag.DoubleRewardTips
FILLED, HORIZONTAL = 3, 0  # the bar's image type and fill method
SLICED = 1
WHITE = colour(1, 1, 1)
INK = colour(0.2, 0.22, 0.26)
GOLD = colour(1, 0.85, 0.2)
BROWN = colour(0.45, 0.25, 0.05)
DARK = colour(0.12, 0.14, 0.2, 0.85)
TOP = {"x": 0.5, "y": 1}  # anchored and pivoted at the top edge


def top_rect(width, height, x=0, y=0):
    rect = ui_rect(width, height, x, y)
    rect.update({"anchorMin": TOP, "anchorMax": TOP, "pivot": TOP})
    return rect


def picture(name, sprite, width, height, x=0, y=0, color=None, active=True):
    return obj(name, image(width, height, x, y, sprite, color, raycast=False), active=active)


def hud_button():
    """The HUD button (hidden until the feature gate opens it) with the running clock under it,
    the hint hand beside it and the badge of a claimable bonus at its corner."""
    face = image(BUTTON, BUTTON, sprite="button_yellow", image_type=SLICED)
    clock = obj("DoubleClock", image(104, 30, 0, -BUTTON / 2 - 14, color=DARK, raycast=False),
                [text("Time", 104, 30, 0, 0, 19, GOLD, "00:00:00")], active=False)
    badge = obj("RedDot", image(26, 26, BUTTON / 2 - 8, BUTTON / 2 - 8, "red_dot", raycast=False)
                + [{"type": "RedDot", "redDotTag": DOUBLE_REWARD_TIPS}])
    return obj(HUD_BUTTON.rsplit("/", 1)[-1], face + [{"type": "Button"}], [
        text("Label", BUTTON, BUTTON, 0, 4, 40, BROWN, "x2"),
        clock,
        picture("DoubleHand", "hand", 60, 60, -BUTTON / 2 - 20, -10, active=False),
        badge,
    ], active=False)


def time_bar():
    """The maximum time; under it, while the effect runs (the first child), the bar of the time
    left. The code sets the height: 56 without the bar, 92 with it."""
    running = obj("Running", [top_rect(200, 30, 0, -58)], [
        obj("Back", image(200, 26, color=colour(0, 0, 0, 0.35), raycast=False), [
            obj("Fill", [ui_rect(200, 26), {
                "type": "Image", "sprite": "bar_fill", "color": GOLD, "raycastTarget": False,
                "imageType": FILLED, "fillMethod": HORIZONTAL, "fillAmount": 0}])]),
        text("Time", 200, 30, 0, 0, 22, INK, "00:00"),
    ], active=False)
    limit = obj("Limit", [top_rect(216, 56)], [
        text("MaxTimeText", 216, 26, 0, 12, 20, INK),
        text("MaxTime", 216, 28, 0, -13, 26, colour(0.9, 0.45, 0.1)),
    ])
    return obj("TimeBar", [top_rect(216, 56, 0, -270),
                           {"type": "Image", "sprite": "item_bg", "imageType": SLICED,
                            "color": colour(1, 0.93, 0.75), "raycastTarget": False}],
               [running, limit])


def pip(index):
    lit = picture("Lit", "icon_diamond", PIP - 10, PIP - 10)
    lit["active"] = False
    x = (index - (PIPS - 1) / 2) * PIP_GAP
    return obj("Pip%d" % (index + 1),
               image(PIP, PIP, x, 0, "item_bg", colour(0.55, 0.58, 0.65), raycast=False,
                     image_type=SLICED), [lit])


def bonus():
    """The pip row with the claim button that takes its place, and the countdown."""
    pips = obj("DoublePips", [ui_rect(PIPS * PIP_GAP, PIP)], [pip(i) for i in range(PIPS)])
    claim = obj("DoubleClaim", image(220, 64, 0, 0, "button_yellow", image_type=SLICED)
                + [{"type": "Button"}],
                [picture("Icon", "icon_diamond", 40, 40, -70, 2),
                 text("Text", 140, 56, 20, 2, 30, BROWN, "Claim")], active=False)
    row = obj("DoubleRow", [ui_rect(400, 70, 0, -130)], [pips, claim])
    countdown = obj("DoubleCountdown", [ui_rect(400, 70, 0, -130)], [
        text("Text", 400, 30, 0, 16, 22, INK, "Next bonus in"),
        text("Time", 400, 34, 0, -16, 28, colour(0.9, 0.45, 0.1), "00:00:00"),
    ], active=False)
    diamonds = obj("DoubleDiamonds", [ui_rect(200, 50, 0, -75)], [
        picture("Icon", "icon_diamond", 44, 44, -26, 0),
        obj("Amount", [ui_rect(100, 50, 54, 0),
                       {"type": "Text", "text": "", "fontSize": 34, "alignment": 3,
                        "raycastTarget": False, "color": colour(0.3, 0.6, 0.95)}]),
    ])
    return [diamonds, row, countdown]


def caption(name, value, active):
    label = text(name, 260, 70, 0, 4, 32, WHITE, value)
    label["active"] = active
    return label


def panel():
    """The dim mask and the window (the second child, which grows in)."""
    window = obj("Window", image(540, 760, 0, 0, "frame_panel", image_type=SLICED), [
        obj("Top", image(500, 90, 0, 325, "title_bar", image_type=SLICED), [
            text("Title", 440, 70, 0, 0, 36, INK)]),
        obj("Icon", image(110, 110, 0, 220, "button_yellow", image_type=SLICED, raycast=False),
            [text("Label", 110, 110, 0, 4, 48, BROWN, "x2")]),
        text("MoneyExplain", 470, 60, 0, 135, 26, INK),
        time_bar(),
        text("DiamondsExplain", 470, 50, 0, -30, 24, INK),
    ] + bonus() + [
        obj("WatchBtn", image(280, 84, 0, -220, "button_green", image_type=SLICED)
            + [{"type": "Button"}],
            [caption("Get", "Watch ad", True), caption("Free", "Free", False),
             caption("Ticket", "Use ticket", False),
             picture("Hand", "hand", 64, 64, 120, -34, active=False)]),
        obj("CloseBtn", image(200, 50, 0, -315, "button_grey", image_type=SLICED)
            + [{"type": "Button"}], [text("Text", 190, 44, 0, 2, 24, WHITE, "No thanks")]),
    ])
    mask = obj("Mask", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.5)))
    return obj("Panel", [ui_rect(750, 1334)], [mask, window], active=False)


def offer():
    """The offer under the controller, with its panel."""
    at = CTRL + "/" + NAME
    win = at + "/Panel/Window"
    bar = win + "/TimeBar"
    row = win + "/DoubleRow"
    fields = {
        "type": "AdsDouble", "Ads_tag": TAG, "DataId": DATA_ID,
        "Btn_Show": HUD_BUTTON,
        "Ads_UI": at + "/Panel", "Btn_StartAds": win + "/WatchBtn",
        "Btn_close": win + "/CloseBtn",
        "BtnTextGet": win + "/WatchBtn/Get", "BtnTextFree": win + "/WatchBtn/Free",
        "BtnTextTickts": win + "/WatchBtn/Ticket",
        "Title": win + "/Top/Title",
        "MaxTime": bar + "/Limit/MaxTime", "MaxTime_Text": bar + "/Limit/MaxTimeText",
        "UI_MoneyExplain": win + "/MoneyExplain", "UI_DiamonsExplain": win + "/DiamondsExplain",
        "Diamons": win + "/DoubleDiamonds/Amount",
        "UI_EffectTimerObj": HUD_BUTTON + "/DoubleClock",
        "UI_EffectTimer": HUD_BUTTON + "/DoubleClock/Time",
        "DiamonsParent": row + "/DoublePips", "UI_GetDiamnodsBtn": row + "/DoubleClaim",
        "UI_timeObj": bar, "UI_TimeProgress": bar + "/Running/Back/Fill",
        "UI_Time": bar + "/Running/Time",
        "UI_DiamnodsUnlockTimeObj": win + "/DoubleCountdown",
        "UI_UnlockTime": win + "/DoubleCountdown/Time",
        "UI_DiamnodsAdsNumberObj": row,
        "UI_HandAni": win + "/WatchBtn/Hand", "Btn_HandAni": HUD_BUTTON + "/DoubleHand",
    }
    return obj(NAME, [ui_rect(750, 1334), fields], [panel()])
