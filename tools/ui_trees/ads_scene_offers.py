"""The scene interactions under the ad-offer controller (tools/ui_trees/ads_offers.py): the money,
diamond and coin planes and the VIP car, in the order the controller addresses them (0 money,
1 diamonds, 2 VIP, 3 coins). Each is an AdsSceneInteraction with the row `DataId` of the
ad-message table, its HUD button with the reading ring (one place above the missions button: only
one interaction runs at a time) and its panel: title, explanation, the reward, the watch button
with its three captions and the decline button. The VIP panel shows the money of the visit with
its multiplier and the diamonds in one row, and a hand at the watch button for a first VIP.
Paths are from the canvas's root."""

from ad_plane import PLANE_TEMPLATE
from scene_parts import obj, ui_rect

from .ads_offers import CTRL, INK, WHITE, caption, offer_button
from .reference_screen import HEIGHT, WIDTH, colour, image, text

BUTTONS = "SceneOfferButtons"
BUTTON_X, BUTTON_Y = -WIDTH / 2 + 57, -HEIGHT / 2 + 200  # over the missions button
ORANGE = colour(0.9, 0.45, 0.1)
ROW_W, ROW_Y = 470, -88  # the reward row, between the explanation and the watch button

# (object, its HUD button, ADSTag number, DataId, caption, icon, tint)
INTERACTIONS = [
    ("PlaneMoneyOffer", "PlaneMoneyBtn", 0, 1, "Money", "icon_money", colour(0.3, 0.72, 0.45)),
    ("PlaneDiamondsOffer", "PlaneDiamondsBtn", 5, 2, "Gems", "icon_diamond",
     colour(0.3, 0.6, 0.95)),
    ("VipCarOffer", "VipCarBtn", 1, 6, "VIP", "star_lit", colour(0.85, 0.65, 0.15)),
    ("PlaneCoinOffer", "PlaneCoinBtn", 7, 8, "Coins", "icon_coin", colour(0.95, 0.6, 0.2)),
]
VIP_TAG = 1


def buttons():
    return obj(BUTTONS, [ui_rect(0, 0, BUTTON_X, BUTTON_Y)],
               [offer_button(button, label, tint, icon)
                for _, button, _, _, label, icon, tint in INTERACTIONS])


def left_rect(width, height, x):
    """A rect placed from the left edge of its row."""
    left = {"x": 0, "y": 0.5}
    return {"type": "RectTransform", "anchorMin": left, "anchorMax": left,
            "sizeDelta": {"x": width, "y": height}, "anchoredPosition": {"x": x, "y": 0}}


def amount(name, sprite, width, x):
    """An icon with its amount, placed from the row's left edge."""
    return obj(name, [left_rect(width, 50, x)], [
        obj("Icon", image(44, 44, -width / 2 + 24, 0, sprite, raycast=False)),
        text("Amount", width - 50, 50, 22, 0, 32, ORANGE, "0")])


def vip_row():
    """The visit's money, its multiplier and the diamonds; without the diamonds the multiplier
    and the money move right (the game moves them)."""
    return obj("Row", [ui_rect(ROW_W, 50, 0, ROW_Y)], [
        amount("Money", "icon_money", 180, 100),
        obj("Multiple", [left_rect(90, 50, 240)], [text("Value", 90, 50, 0, 0, 34, INK, "x1")]),
        amount("Diamonds", "icon_diamond", 160, 370),
    ])


def panel(icon, vip):
    reward = vip_row() if vip else obj("Reward", [ui_rect(ROW_W, 50, 0, ROW_Y)], [
        obj("Icon", image(48, 48, -50, 0, icon, raycast=False)),
        text("Amount", 140, 50, 35, 0, 38, ORANGE, "0")])
    children = [
        obj("Top", image(500, 90, 0, 215, "title_bar", image_type=1), [
            text("Title", 440, 70, 0, 0, 36, INK)]),
        obj("Icon", image(100, 100, 0, 105, icon, raycast=False)),
        text("Explain", 470, 90, 0, -10, 28, INK),
        reward,
        obj("WatchBtn", image(280, 84, 0, -160, "button_green", image_type=1)
            + [{"type": "Button"}],
            [caption("Get", "Watch ad", True), caption("Free", "Free", False),
             caption("Ticket", "Use ticket", False)]),
        obj("CloseBtn", image(200, 50, 0, -235, "button_grey", image_type=1)
            + [{"type": "Button"}], [text("Text", 190, 44, 0, 2, 24, WHITE, "No thanks")]),
    ]
    if vip:
        children.append(obj("Hand", image(72, 72, 120, -200, "hand", raycast=False),
                            active=False))
    window = obj("Window", image(540, 560, 0, 0, "frame_panel", image_type=1), children)
    mask = obj("Mask", image(3 * WIDTH, 3 * HEIGHT, color=colour(0, 0, 0, 0.5)))
    return obj("Panel", [ui_rect(WIDTH, HEIGHT)], [mask, window], active=False)


def interaction(name, button, tag, data_id, icon):
    at = CTRL + "/" + name
    win = at + "/Panel/Window"
    vip = tag == VIP_TAG
    fields = {
        "type": "AdsSceneInteraction", "Ads_tag": tag, "DataId": data_id,
        "Btn_Show": CTRL + "/" + BUTTONS + "/" + button,
        "progress": CTRL + "/" + BUTTONS + "/" + button + "/Ring/Fill",
        "Ads_UI": at + "/Panel", "Btn_StartAds": win + "/WatchBtn",
        "Btn_close": win + "/CloseBtn",
        "BtnTextGet": win + "/WatchBtn/Get", "BtnTextFree": win + "/WatchBtn/Free",
        "BtnTextTickts": win + "/WatchBtn/Ticket",
        "UI_AdsTitle": win + "/Top/Title", "UI_AdsExplain": win + "/Explain",
        "UI_AdsReward": win + ("/Row/Money/Amount" if vip else "/Reward/Amount"),
    }
    if vip:
        fields.update({"UI_VIPDiamonds": win + "/Row/Diamonds/Amount",
                       "UI_MoneyMultiple": win + "/Row/Multiple/Value",
                       "HandAni": win + "/Hand"})
    return obj(name, [ui_rect(WIDTH, HEIGHT), fields], [panel(icon, vip)])


def attach(ctrl):
    """Adds the scene interactions to the controller object `ctrl`: its fields of them and of the
    plane template, their button place and each one as its children."""
    component = next(c for c in ctrl["components"] if c["type"] == "AdsCtrl")
    component["adsSceneInteractions"] = [CTRL + "/" + name for name, *_ in INTERACTIONS]
    component["planeperfab"] = PLANE_TEMPLATE
    ctrl["children"] += [buttons()] + [interaction(name, button, tag, data_id, icon)
                                       for name, button, tag, data_id, _, icon, _ in INTERACTIONS]
    return ctrl
