"""The HUD's pop-ups of the scene's reward pickups ("Ads_Coin", "Ads_Diamonds", "Ads_Money" on the
play canvas, tools/ui_trees/play_canvas.py): each a dim mask and a window with the title and the
explanation under "AdsBg", the pickup's icon, the amount on offer, the watch button with its
three captions and the close button. The HUD reaches them through PLAY_UI_FIELDS; each pop-up
binds its own buttons. Paths are from the canvas's root."""

from scene_parts import obj, ui_rect

from .reference_screen import colour, image, text

WHITE = colour(1, 1, 1)
INK = colour(0.2, 0.22, 0.26)
RESOURCES_COIN, RESOURCES_DIAMOND, RESOURCES_MONEY = 3, 2, 1  # ResourcesType, the HUD burst

# (object, component, HUD field, icon, ResourcesType)
POPUPS = [
    ("Ads_Coin", "Ads_CoinUI", "ads_CoinUI", "icon_coin", RESOURCES_COIN),
    ("Ads_Diamonds", "Ads_DiamondsUI", "ads_DiamondsUI", "icon_diamond", RESOURCES_DIAMOND),
    ("Ads_Money", "Ads_MoneyUI", "ads_MoneyUI", "icon_money", RESOURCES_MONEY),
]


def caption(name, value, active):
    label = text(name, 260, 70, 0, 4, 32, WHITE, value)
    label["active"] = active
    return label


def window(icon):
    ads_bg = obj("AdsBg", image(540, 560, 0, 0, "frame_panel", image_type=1), [
        obj("title", image(500, 90, 0, 215, "title_bar", image_type=1),
            [text("Text", 440, 70, 0, 0, 36, INK)]),
        obj("explain", [image(470, 110, 0, -10)[0]], [text("Text", 470, 110, 0, 0, 28, INK)]),
    ])
    return obj("Window", [ui_rect(540, 560)], [
        ads_bg,
        obj("Icon", image(110, 110, 0, 110, icon, raycast=False)),
        text("Count", 400, 60, 0, -90, 40, colour(0.9, 0.45, 0.1)),
        obj("WatchBtn", image(280, 84, 0, -165, "button_green", image_type=1)
            + [{"type": "Button"}],
            [caption("Get", "Watch ad", True), caption("Free", "Free", False),
             caption("Ticket", "Use ticket", False)]),
        obj("CloseBtn", image(64, 64, 240, 250, "button_grey", image_type=1)
            + [{"type": "Button"}], [text("X", 60, 60, 0, 0, 32, WHITE, "X")]),
    ], active=False)


def popup(name, component, icon, resources_type):
    win = name + "/Window"
    fields = {
        "type": component, "maskObj": name + "/Mask", "panelObj": win,
        "resourcesType": resources_type, "getBtn": win + "/WatchBtn",
        "closeBtn": win + "/CloseBtn", "getCountText": win + "/Count",
        "BtnTextGet": win + "/WatchBtn/Get", "BtnTextTickts": win + "/WatchBtn/Ticket",
        "BtnTextFree": win + "/WatchBtn/Free",
    }
    mask = obj("Mask", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.5)), active=False)
    return obj(name, [image(750, 1334)[0], fields], [mask, window(icon)])


def popups():
    """The three pop-ups, over the HUD's buttons and windows."""
    return [popup(name, component, icon, kind) for name, component, _, icon, kind in POPUPS]


# The HUD component's references to them.
PLAY_UI_FIELDS = {field: name for name, _, field, _, _ in POPUPS}
