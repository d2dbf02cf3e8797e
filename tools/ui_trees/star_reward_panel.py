"""The star-reward pop-up ("StarRewardPanel"): a dark backdrop ("Mask") and a window ("Panel")
with its title, the star level, the rewards (one row per reward, copied from the template row
"Items/Item"), the hint, the claim and x2 claim buttons (the x2 one with its free, ad and ticket
looks), the button shown while the level cannot be claimed and the close button. Hidden until a
star level or the star bar opens it; paths are from the tree's root."""

from scene_parts import RESOURCE_ICONS, obj, ui_rect

from .reference_screen import colour, image, screen_root, text

DARK = colour(0.2, 0.22, 0.26)
WHITE = colour(1, 1, 1)
PANEL = "Panel"
ITEM = PANEL + "/Items/Item"
# The reward types a star level pays beyond the currencies: the chests and the manager cards.
EXTRA_ICONS = [("FreeChest", 8, "chest_free"), ("RareChest", 9, "chest_rare"),
               ("EpicChest", 10, "chest_epic"), ("RareCard", 11, "card_rare"),
               ("EpicCard", 12, "card_epic")]


def icon_set(path):
    icons = [(name, number, "Icon_" + name) for name, number in RESOURCE_ICONS] + EXTRA_ICONS
    return obj("Icons", [ui_rect(56, 56, -90, 0), {
        "type": "Icons",
        "resourcesIcons": [{"resourcesType": number, "iconObj": path + "/Icons/" + name}
                           for name, number, _ in icons]}],
        [obj(name, image(56, 56, 0, 0, sprite, raycast=False)) for name, _, sprite in icons])


def reward_row():
    return obj("Item", [ui_rect(300, 64), {"type": "ResItemUI", "icons": ITEM + "/Icons",
                                            "tipText": ITEM + "/Text"}],
               [icon_set(ITEM), text("Text", 180, 56, 40, 0, 32, DARK)])


def button(name, width, x, y, sprite, label, children=(), active=True):
    return obj(name, image(width, 90, x, y, sprite, image_type=1) + [{"type": "Button"}],
               [text("Label", width - 20, 80, 0, 4, 32, WHITE, label)] + list(children),
               active=active)


def ads_looks():
    return [
        obj("Free", [ui_rect(0, 0)], [text("Text", 80, 30, 0, -58, 20, DARK, "Free")],
            active=False),
        obj("Normal", image(40, 40, 80, 0, "button_plain", raycast=False), active=False),
        obj("Ticket", image(40, 40, 80, 0, "Icon_Ticket", raycast=False), active=False),
    ]


def window():
    return obj(PANEL, image(560, 660, 0, 0, "frame_panel", image_type=1), [
        obj("titleBg", image(500, 90, 0, 270, "title_bar", image_type=1),
            [text("title", 460, 80, 0, 0, 40, DARK)]),
        obj("Star", image(80, 80, -40, 170, "star_lit", raycast=False)),
        text("StarLv", 120, 60, 50, 170, 40, DARK),
        obj("Itembg", image(480, 260, 0, -10, "item_bg", image_type=1),
            [text("tips", 440, 40, 0, 100, 26, DARK)]),
        obj("Items", [ui_rect(300, 200, 0, -40),
                      {"type": "VerticalLayoutGroup", "spacing": 4}], [reward_row()]),
        text("NameTips", 480, 44, 0, -170, 24, DARK),
        button("ClaimBtn", 200, -120, -250, "button_green", "Claim"),
        button("AdsClaimBtn", 200, 120, -250, "button_yellow", "x2", ads_looks()),
        button("NoClaimBtn", 260, 0, -250, "button_grey", "Locked", active=False),
        obj("HideBtn", image(64, 64, 250, 300, "button_grey", image_type=1) + [{"type": "Button"}],
            [text("X", 60, 60, 0, 0, 32, WHITE, "X")]),
    ], active=False)


FIELDS = {
    "panelObj": PANEL, "mask": "Mask", "itemPrefab": ITEM,
    "hideBtn": PANEL + "/HideBtn", "claimBtn": PANEL + "/ClaimBtn",
    "adsClaimBtn": PANEL + "/AdsClaimBtn", "noClaimBtn": PANEL + "/NoClaimBtn",
    "adsFreeStatus": PANEL + "/AdsClaimBtn/Free", "adsNormalStatus": PANEL + "/AdsClaimBtn/Normal",
    "adsTicketStatus": PANEL + "/AdsClaimBtn/Ticket",
    "starLvText": PANEL + "/StarLv", "namtipsText": PANEL + "/NameTips",
}


def star_reward_panel():
    mask = obj("Mask", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.6)), active=False)
    return screen_root("StarRewardPanel", [dict({"type": "StarRewardPanel"}, **FIELDS)],
                       [mask, window()])


TREES = {"StarRewardPanel": star_reward_panel}
