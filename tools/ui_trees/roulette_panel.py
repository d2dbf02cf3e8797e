"""The roulette panel ("RoulettePanel"): the wheel with one slice per slot (the prize's icon and
amount and the won mark), the pointer, the spin button with its free, price and ad looks, the
spin counter, the reset button, the time to the daily renewal and the prize pop-up. Hidden until
the HUD's roulette button opens it."""

from scene_parts import obj

from .reference_screen import colour, image, screen_root, text

DARK = colour(0.2, 0.22, 0.26)
WHEEL = 560
SLICE = int(WHEEL * 0.7)  # a square whose corners stay on the wheel
PLANE = "Plane"


def button(name, width, height, x, y, sprite, children):
    return obj(name, image(width, height, x, y, sprite, image_type=1) + [{"type": "Button"}],
               children)


def looks(prefix_x=0):
    """The free, price and ad looks of a button."""
    return [
        obj("Free", [], [text("Text", 220, 70, 0, 4, 34, value="Free")]),
        obj("Cost", [], [obj("Icon", image(44, 44, -50 + prefix_x, 0, "icon_diamond",
                                           raycast=False)),
                         text("Text", 120, 60, 30, 0, 34)], active=False),
        obj("Ads", [], [obj("Tick", image(44, 44, -60, 0, "Icon_Ticket", raycast=False)),
                        obj("Normal", image(44, 44, -60, 0, "Icon_Ticket", raycast=False),
                            active=False),
                        text("Text", 140, 60, 20, 0, 30, value="Watch")], active=False),
    ]


def slice_image(color=None):
    """A slice of the wheel: a radial fill from the top, clockwise, kept within the wheel."""
    parts = image(SLICE, SLICE, 0, 0, None, color, raycast=False, image_type=3)
    parts[1]["fillOrigin"] = 2
    return parts


def slot_template():
    return obj("Slot", [{"type": "RectTransform"}], [
        obj("Rote", slice_image()),
        obj("ICON", image(56, 56, 0, WHEEL * 0.27, raycast=False), [
            obj("Who", image(40, 50, 0, 0, raycast=False), active=False)]),
        text("NumberText", 120, 36, 0, WHEEL * 0.18, 26, DARK),
        obj("Unlock", image(SLICE, SLICE, 0, 0, color=colour(0, 0, 0, 0), raycast=False), [
            obj("Fill", slice_image(colour(0.1, 0.1, 0.1, 0.55)))]),
    ], active=False)


def prize_popup():
    return obj("RewardBg", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.6)), [
        obj("Window", image(520, 560, 0, 0, "frame_panel", image_type=1), [
            text("GetRewardText", 480, 60, 0, 220, 40, DARK, "You won"),
            obj("Director", [], [
                obj("Card", image(200, 260, 0, 40, raycast=False)),
                text("Name", 400, 40, 0, -110, 28, DARK),
                text("Level", 120, 36, -140, 160, 24, DARK),
                obj("New", image(80, 34, 140, 160, color=colour(0.92, 0.3, 0.3),
                                 raycast=False), [text("Text", 80, 34, 0, 0, 20, value="NEW")]),
                obj("Exp", image(360, 26, 0, -150, color=colour(0.2, 0.2, 0.2), raycast=False),
                    [obj("Bar", image(360, 26, 0, 0, color=colour(0.35, 0.8, 0.4),
                                      raycast=False, image_type=3)),
                     text("Text", 360, 26, 0, 0, 20)])], active=False),
            obj("Thing", [], [obj("Icon", image(160, 160, 0, 40, raycast=False))],
                active=False),
            text("Number", 300, 60, 0, -190, 40, DARK),
            button("CloseButton", 220, 80, 0, -250, "button_green",
                   [text("Text", 200, 70, 0, 4, 32, value="OK")]),
        ]),
    ], active=False)


def plane():
    return obj(PLANE, image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.6)), [
        obj("Window", image(700, 1100, 0, 0, "frame_panel", image_type=1), [
            text("Title", 600, 70, 0, 480, 48, DARK, "Lucky Wheel"),
            text("RefreshText", 640, 40, 0, 420, 26, DARK),
            obj("WheelBg", image(WHEEL + 30, WHEEL + 30, 0, 100, None,
                                 colour(0.95, 0.78, 0.3), raycast=False), [
                obj("Wheel", [{"type": "RectTransform"}], [slot_template()]),
                obj("Pointer", image(40, 60, 0, WHEEL / 2 + 10, None,
                                     colour(0.9, 0.2, 0.2), raycast=False)),
            ]),
            text("SpinsText", 640, 44, 0, -240, 28, DARK),
            button("SpinButton", 260, 96, 0, -330, "button_green", looks()),
            button("ResetButton", 220, 80, 0, -440, "button_yellow",
                   [text("Label", 200, 30, 0, 56, 22, DARK, "Reset wheel")] + looks()),
            obj("ResetText", [], [text("Text", 400, 50, 0, 100, 36, DARK, "Resetting")],
                active=False),
            button("CloseButton", 70, 70, 310, 510, "button_yellow",
                   [text("Text", 60, 60, 0, 2, 32, value="X")]),
            obj("GuideFinger", image(60, 60, 120, -360, "hand", raycast=False), active=False),
        ]),
        prize_popup(),
    ], active=False)


W = PLANE + "/Window/"
R = PLANE + "/RewardBg/Window/"
FIELDS = {
    "plane": PLANE, "spinButton": W + "SpinButton", "closeButton": W + "CloseButton",
    "resetButton": W + "ResetButton", "rewardCloseButton": R + "CloseButton",
    "btnFree": W + "SpinButton/Free", "btnCost": W + "SpinButton/Cost",
    "btnAds": W + "SpinButton/Ads", "btnAdsTick": W + "SpinButton/Ads/Tick",
    "btnAdsNormal": W + "SpinButton/Ads/Normal",
    "resetFree": W + "ResetButton/Free", "resetCost": W + "ResetButton/Cost",
    "resetAds": W + "ResetButton/Ads",
    "spinsText": W + "SpinsText", "needText": W + "SpinButton/Cost/Text",
    "resetNeedText": W + "ResetButton/Cost/Text", "refreshText": W + "RefreshText",
    "needImage": W + "SpinButton/Cost/Icon", "resetNeedImage": W + "ResetButton/Cost/Icon",
    "wheel": W + "WheelBg/Wheel", "slotTemplate": W + "WheelBg/Wheel/Slot",
    "rewardBg": PLANE + "/RewardBg", "rewardDirector": R + "Director", "rewardThing": R + "Thing",
    "newMark": R + "Director/New", "rewardIcon": R + "Thing/Icon", "rewardCard": R + "Director/Card",
    "rewardNumber": R + "Number", "nameText": R + "Director/Name", "lvText": R + "Director/Level",
    "expText": R + "Director/Exp/Text", "expSlider": R + "Director/Exp/Bar",
    "guideFinger": W + "GuideFinger", "resetTx": W + "ResetText",
    "getRewardTx": R + "GetRewardText",
}

# The HUD button's click.
OPEN = [{"target": "RoulettePanel", "component": "RouletteManager", "method": "OpenPanel"}]


def roulette_panel():
    return screen_root("RoulettePanel", [dict({"type": "RouletteManager"}, **FIELDS)], [plane()])


TREES = {"RoulettePanel": roulette_panel}
