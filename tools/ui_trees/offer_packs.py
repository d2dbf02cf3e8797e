"""The HUD's offer packs on the play canvas: the column of pack buttons (hidden until a pack is
offered), the windows of the new-player, resource and seasonal packs, each over a dimmed
backdrop that closes it, and the manager-bundle pop-up "Manager_Bundle". Paths are from the
canvas's root; `PLAY_UI_FIELDS` wires the packs to the HUD component."""

from scene_parts import obj, ui_rect

from .reference_screen import HEIGHT, WIDTH, colour, image, text

BUTTONS = "PackButtons"
BUTTON = 96
BUTTONS_X = WIDTH / 2 - 57 - 112   # beside the right column of feature buttons
BUTTON_Y = [350, 230, 110]         # under the top balances: new player, resource, season
WINDOW_W, WINDOW_H = 600, 720
WHITE = colour(1, 1, 1)
INK = colour(0.2, 0.22, 0.26)
GOLD = colour(1, 0.85, 0.2)
BACKDROP = colour(0, 0, 0, 0.6)
SEASONS = [  # (component, HUD button, tint)
    ("HalloweenPackPanel", "HalloweenPackBtn", colour(0.95, 0.55, 0.15)),
    ("ValentinePackPanel", "ValentinePackBtn", colour(0.95, 0.4, 0.55)),
    ("EasterPackPanel", "EasterPackBtn", colour(0.55, 0.8, 0.4)),
]


def hud_button(name, tint, y, timed):
    """A pack's button: a tinted face with a gift icon and, for a timed pack, its countdown."""
    parts = [obj("Icon", image(56, 56, 0, 10, "item_bg", colour(1, 0.9, 0.6), raycast=False))]
    if timed:
        parts += [obj("TimeBg", image(120, 28, 0, -BUTTON / 2 + 6, color=colour(0.12, 0.14, 0.2,
                                                                                 0.85),
                                      raycast=False)),
                  text("Time", 120, 28, 0, -BUTTON / 2 + 6, 20, WHITE)]
    else:
        parts.append(text("Text", BUTTON + 24, 28, 0, -BUTTON / 2 + 6, 18, WHITE))
    return obj(name, image(BUTTON, BUTTON, 0, y, "button_plain", tint, image_type=1)
               + [{"type": "Button"}], parts, active=False)


def buttons():
    column = [hud_button("NewbiePackBtn", colour(0.3, 0.72, 0.95), BUTTON_Y[0], True),
              hud_button("ResourcePackBtn", colour(0.62, 0.45, 0.85), BUTTON_Y[1], False)]
    column += [hud_button(button, tint, BUTTON_Y[2], True) for _, button, tint in SEASONS]
    return obj(BUTTONS, [ui_rect(BUTTON, HEIGHT, BUTTONS_X)], column)


def backdrop():
    """The full-screen dimmed button behind a window, which closes it; hidden with it."""
    return obj("MaskBtn", image(WIDTH, HEIGHT, color=BACKDROP) + [{"type": "Button"}],
               active=False)


def reward(name, sprite, x, y):
    """An icon with its amount beneath it."""
    return obj(name, [ui_rect(150, 150, x, y)], [
        obj("Icon", image(84, 84, 0, 20, sprite, raycast=False)),
        text("Number", 150, 40, 0, -48, 32, INK)])


def buy_button(name, y, width=260, price_y=0, struck=False):
    """A green buy button with its price and, for a discounted pack, the former price above."""
    parts = [text("Money", width - 20, 60, 0, price_y, 34, WHITE)]
    if struck:
        parts.append(text("FullMoney", width - 20, 34, 0, 62, 26, colour(0.55, 0.57, 0.6)))
    return obj(name, image(width, 84, 0, y, "button_green", image_type=1) + [{"type": "Button"}],
               parts)


def discount(y):
    return obj("Discount", image(130, 46, WINDOW_W / 2 - 90, y, "button_yellow", image_type=1,
                                 raycast=False), [text("Text", 126, 44, 0, 0, 24, INK)])


def window(parts):
    return obj("Panel", image(WINDOW_W, WINDOW_H, 0, 0, "frame_panel", image_type=1),
               [obj("TitleBar", image(WINDOW_W - 60, 96, 0, WINDOW_H / 2 - 78, "title_bar",
                                      image_type=1, raycast=False),
                    [text("Title", WINDOW_W - 100, 80, 0, 0, 38, INK)])] + parts,
               active=False)


def seasonal(component, button, _tint):
    root = component
    panel = window([
        text("Time", 300, 40, 0, WINDOW_H / 2 - 150, 28, INK),
        discount(WINDOW_H / 2 - 150),
        reward("Diamonds", "icon_diamond", -110, 40),
        reward("Coins", "icon_coin", 110, 40),
        buy_button("BuyBtn", -WINDOW_H / 2 + 90),
    ])
    refs = {"TitleText": "Panel/TitleBar/Title", "PanelTimeText": "Panel/Time",
            "DNumberText": "Panel/Diamonds/Number", "CNumberText": "Panel/Coins/Number",
            "BuyBtnMoneyText": "Panel/BuyBtn/Money", "OffNumberText": "Panel/Discount/Text",
            "BuyBtn": "Panel/BuyBtn", "MaskBtn": "MaskBtn", "Panel": "Panel"}
    fields = {k: root + "/" + v for k, v in refs.items()}
    fields["HalloweenPackBtn"] = BUTTONS + "/" + button
    fields["ButtonTimeText"] = BUTTONS + "/" + button + "/Time"
    return obj(root, [ui_rect(WIDTH, HEIGHT), {"type": component, **fields}],
               [backdrop(), panel])


def newbie_pack(n, y):
    return obj("Pack%d" % n, image(WINDOW_W - 60, 270, 0, y, color=colour(0, 0, 0, 0.12)), [
        text("Title", 300, 40, -30, 105, 30, INK),
        text("Time", 200, 34, 150, 105, 24, INK),
        text("Des", WINDOW_W - 100, 34, 0, 66, 22, INK),
        obj("Discount", image(96, 40, -(WINDOW_W - 60) / 2 + 60, 105, "button_yellow",
                              image_type=1, raycast=False),
            [text("Text", 92, 38, 0, 0, 22, INK)]),
        reward("Diamonds", "icon_diamond", -190, -40),
        reward("Money", "icon_money", -40, -40),
        obj("BuyBtn", image(200, 84, 160, -60, "button_green", image_type=1)
            + [{"type": "Button"}],
            [text("Money", 190, 50, 0, -8, 32, WHITE),
             text("FullMoney", 190, 30, 0, 28, 22, colour(0.85, 0.9, 0.85))]),
    ])


def newbie():
    root = "NewbiePackPanel"
    panel = window([newbie_pack(1, 110), newbie_pack(2, -190)])
    fields = {"TitleText": root + "/Panel/TitleBar/Title", "MaskBtn": root + "/MaskBtn",
              "Panel": root + "/Panel", "NewbiePackBtn": BUTTONS + "/NewbiePackBtn",
              "ButtonTimeText": BUTTONS + "/NewbiePackBtn/Time"}
    for n in (1, 2):
        pack = "%s/Panel/Pack%d/" % (root, n)
        fields.update({
            "TitleText_%d" % n: pack + "Title", "DesText_%d" % n: pack + "Des",
            "DNumberText_%d" % n: pack + "Diamonds/Number",
            "MNumberText_%d" % n: pack + "Money/Number",
            "PanelTimeText_%d" % n: pack + "Time",
            "BuyBtnOffMoneyText_%d" % n: pack + "BuyBtn/Money",
            "BuyBtnMoneyText_%d" % n: pack + "BuyBtn/FullMoney",
            "OffNumberText_%d" % n: pack + "Discount/Text", "BuyBtn_%d" % n: pack + "BuyBtn"})
    return obj(root, [ui_rect(WIDTH, HEIGHT), {"type": "NewbiePackPanel", **fields}],
               [backdrop(), panel])


def resource():
    root = "ResourcePackPanel"
    panel = window([
        discount(WINDOW_H / 2 - 150),
        reward("Diamonds", "icon_diamond", -180, 60),
        reward("Coins", "icon_coin", 0, 60),
        obj("Chest", [ui_rect(150, 150, 180, 60)], [
            obj("Icon", image(84, 84, 0, 20, "item_bg", colour(0.8, 0.6, 1), raycast=False)),
            text("Text", 170, 40, 0, -48, 26, INK)]),
        buy_button("BuyBtn", -WINDOW_H / 2 + 90),
    ])
    refs = {"TitleText": "Panel/TitleBar/Title", "DNumberText": "Panel/Diamonds/Number",
            "MNumberText": "Panel/Coins/Number", "RareChestText": "Panel/Chest/Text",
            "BuyBtnMoneyText": "Panel/BuyBtn/Money", "OffNumberText": "Panel/Discount/Text",
            "BuyBtn": "Panel/BuyBtn", "MaskBtn": "MaskBtn", "Panel": "Panel"}
    fields = {k: root + "/" + v for k, v in refs.items()}
    fields["ResourcePackBtn"] = BUTTONS + "/ResourcePackBtn"
    fields["ButtonText"] = BUTTONS + "/ResourcePackBtn/Text"
    return obj(root, [ui_rect(WIDTH, HEIGHT), {"type": "ResourcePackPanel", **fields}],
               [backdrop(), panel])


def manager_bundle():
    """The bundle pop-up: the backdrop is its first child and closes it; the window holds the
    texts the pop-up writes by path, the rewards and the buy button with its price."""
    root = "Manager_Bundle"
    close = obj("Close", image(WIDTH, HEIGHT, color=BACKDROP) + [{"type": "Button"}], [
        obj("X", image(64, 64, WINDOW_W / 2 - 10, WINDOW_H / 2 + 20, "button_grey",
                       image_type=1, raycast=False), [text("Text", 60, 60, 0, 0, 32, WHITE,
                                                           "X")])])
    box = colour(0, 0, 0, 0.12)
    bg = obj("PanelBg", image(WINDOW_W, WINDOW_H, 0, 0, "frame_panel", image_type=1), [
        obj("TitleBar", image(WINDOW_W - 60, 96, 0, WINDOW_H / 2 - 78, "title_bar",
                              image_type=1, raycast=False)),
        text("TopText", WINDOW_W - 100, 80, 0, WINDOW_H / 2 - 78, 30, INK),
        obj("Discount", image(200, 46, 0, WINDOW_H / 2 - 160, "button_yellow", image_type=1,
                              raycast=False), [text("Text", 196, 44, 0, 0, 24, INK)]),
        obj("BlackBgImage_2", image(WINDOW_W - 80, 80, 0, 130, color=box), [
            text("NoAdsText", WINDOW_W - 100, 70, 0, 0, 30, INK)]),
        obj("BlackBgImage_1", image(WINDOW_W - 80, 130, 0, 10, color=box), [
            text("NoAdsText", WINDOW_W - 100, 50, 0, 30, 28, INK),
            text("ExplainText", WINDOW_W - 100, 50, 0, -28, 22, INK)]),
        reward("Diamonds", "icon_diamond", -110, -140),
        reward("Coins", "icon_coin", 110, -140),
        text("IntroduceText", WINDOW_W - 100, 40, 0, -235, 22, INK),
        buy_button("BuyButton", -WINDOW_H / 2 + 60),
    ])
    fields = {"buyButton": root + "/PanelBg/BuyButton",
              "rewardDiamond": root + "/PanelBg/Diamonds/Number",
              "rewardCoin": root + "/PanelBg/Coins/Number"}
    return obj(root, [ui_rect(WIDTH, HEIGHT), {"type": "ManagerBundle", **fields}],
               [close, bg], active=False)


def windows():
    """The packs' windows over the HUD, in drawing order."""
    return [newbie(), resource()] + [seasonal(*s) for s in SEASONS] + [manager_bundle()]


PLAY_UI_FIELDS = {
    "newbiePackPanel": "NewbiePackPanel", "resourcePackPanel": "ResourcePackPanel",
    "halloweenPackPanel": "HalloweenPackPanel", "valentinePackPanel": "ValentinePackPanel",
    "EasterPackPanel": "EasterPackPanel",
}
