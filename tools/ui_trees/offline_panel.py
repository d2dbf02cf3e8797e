"""The offline-revenue pop-up ("OfflinePanel", with its controller): a dimming "Mask" and a window
("Panel"), both hidden until an offer opens, with the time away, the money to claim, the cap, the
burials and tips of the absence, the offline-manager offer and the x1, x2 and x3 buttons."""

from scene_parts import obj

from .reference_screen import colour, image, screen_root, text

DARK = colour(0.2, 0.22, 0.26)


def button(name, sprite, x, y, label, children=()):
    return obj(name, image(190, 86, x, y, sprite, image_type=1) + [{"type": "Button"}],
               [text("Label", 180, 70, 0, 8, 30, DARK, value=label)] + list(children))


def window():
    return obj("Panel", image(640, 980, 0, 0, "frame_panel", image_type=1), [
        text("OfflineTitle", 560, 64, 0, 430, 44, DARK),
        text("OfflineTime", 300, 40, -120, 360, 26, DARK),
        text("TimeText", 240, 40, 140, 360, 30, DARK),
        text("OfflineexplainTitle", 560, 40, 0, 300, 28, DARK),
        obj("BonusIcon", image(56, 56, -150, 230, "icon_money", raycast=False)),
        text("BonusText", 300, 70, 40, 230, 48, colour(0.15, 0.5, 0.15)),
        text("Offlineexplain", 560, 60, 0, 160, 22, DARK),
        text("OfflineWarning", 400, 36, -60, 110, 22, colour(0.6, 0.2, 0.2)),
        text("MaxTimeText", 160, 36, 210, 110, 22, colour(0.6, 0.2, 0.2)),
        obj("BurialsBg", image(270, 130, -140, 10, "item_bg", image_type=1), [
            text("burialsbgTitleText", 250, 40, 0, 35, 22, DARK),
            text("NumberOfBurialsText", 250, 50, 0, -20, 34, DARK),
        ]),
        obj("VaultBg", image(270, 130, 140, 10, "item_bg", image_type=1), [
            obj("Icon", image(44, 44, 0, 35, "icon_coin", raycast=False)),
            text("NumberOfVaultText", 250, 50, 0, -20, 34, DARK),
        ]),
        obj("ManagerBg", image(560, 170, 0, -160, "item_bg", image_type=1), [
            text("managerbg_Title", 330, 40, -90, 50, 26, DARK),
            text("managerbg_Text", 330, 80, -90, -20, 20, DARK),
            obj("ManagerBtn", image(180, 80, 170, -10, "button_yellow", image_type=1)
                + [{"type": "Button"}],
                [obj("Enough", image(170, 70, color=colour(0, 0, 0, 0), raycast=False),
                     [text("Text", 170, 70, 0, 4, 28, DARK)])]),
        ]),
        button("GainBtn", "button_grey", -205, -380, "x1"),
        button("AdGainBtn", "button_green", 0, -380, "x2", [
            obj("Icon", image(36, 36, 60, 0, "button_plain", raycast=False)),
            text("addText", 80, 30, 0, -30, 18, DARK, value="AD"),
            text("Free", 120, 30, 0, -30, 18, DARK, value="FREE", ) | {"active": False},
            obj("Adcoupon", image(36, 36, 60, 0, "Icon_Ticket", raycast=False), active=False),
        ]),
        button("TripleBtn", "button_yellow", 205, -380, "x3", [
            obj("DiamondIcon", image(30, 30, -30, -28, "icon_diamond", raycast=False)),
            text("DiamondsText", 80, 30, 20, -28, 20, DARK),
        ]),
    ], active=False)


def offline_panel():
    mask = obj("Mask", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.6)), active=False)
    return screen_root("OfflinePanel", [{"type": "OfflinePanel", "Triple_ON": "button_yellow",
                                         "Triple_OFF": "button_grey"},
                                        {"type": "OfllineCtrl"}], [mask, window()])


TREES = {"OfflinePanel": offline_panel}
