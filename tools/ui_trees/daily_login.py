"""The daily-login panel under the HUD ("DailyLogin"): a dimmed full-screen "Panel", hidden until
the panel opens, over a window ("Bg") with the title, six day slots in two rows, the seventh day
across the bottom, the claim and double buttons and the close button. Each slot has its icon
("GoodsImage"), its claimed mark ("ClaimBg"), its amount ("RewardText") and its day ("DayText")."""

from scene_parts import obj

from .reference_screen import colour, image, screen_root, text

DARK = colour(0.2, 0.22, 0.26)
ICON_SCALE = {"x": 0.3, "y": 0.3, "z": 1}  # the icon sizes the code sets are those of big slots

# The sprites of the slot backgrounds and of the reward icons the code picks from, in its order:
# income, diamond, ticket, free chest, rare chest, epic chest, coin.
FIELDS = {"rewardBgClaimed": "button_grey", "rewardBgStayClaim": "item_bg",
          "rewardBgCanClaim": "button_green", "rewardBgCanClaim7": "button_yellow",
          "rewardIcons": ["icon_money", "icon_diamond", "Icon_Ticket", "Img_Iconbg",
                          "Img_Iconbg", "Img_Iconbg", "icon_coin"]}


def slot(name, width, height, x, y):
    return obj(name, image(width, height, x, y, "item_bg", image_type=1), [
        text("DayText", width, 36, 0, height / 2 - 24, 24, DARK),
        obj("GoodsImage", image(220, 366, 0, 4, raycast=False), scale=ICON_SCALE),
        text("RewardText", width, 36, 0, -height / 2 + 26, 26, DARK),
        obj("ClaimBg", image(width, height, color=colour(0, 0, 0, 0.45), raycast=False),
            [text("Mark", width, 60, 0, 0, 40, value="OK")], active=False),
    ])


def double_button():
    return obj("DoubleButton", image(220, 90, 130, -330, "button_yellow", image_type=1)
               + [{"type": "Button"}], [
        text("Label", 140, 80, -20, 4, 34, DARK, value="x2"),
        obj("AdImage", image(40, 40, 80, 0, "button_plain", raycast=False)),
        obj("TicketImage", image(40, 40, 80, 0, "Icon_Ticket", raycast=False), active=False),
        obj("TicketsImage", image(44, 30, 80, -30, color=colour(0.1, 0.1, 0.1, 0.6),
                                  raycast=False),
            [text("Text", 44, 30, 0, 0, 20)], active=False),
    ], active=False)


def window():
    days = [slot("Day" + str(j + 1), 170, 190, -180 + 180 * (j % 3), 150 - 200 * (j // 3))
            for j in range(6)]
    return obj("Bg", image(620, 920, 0, 20, "frame_panel", image_type=1), [
        text("TopText", 560, 60, 0, 418, 40, DARK),
        obj("From_1_To_6_day", image(560, 400, 0, 130, color=colour(0, 0, 0, 0)), days),
        slot("Day7", 530, 170, 0, -170),
        obj("ClaimButton", image(220, 90, -130, -330, "button_green", image_type=1)
            + [{"type": "Button"}], [text("Label", 200, 80, 0, 4, 34, value="x1")],
            active=False),
        double_button(),
        obj("CloseButton", image(72, 72, 280, 430, color=colour(0.85, 0.3, 0.3))
            + [{"type": "Button"}], [text("Text", 60, 60, 0, 0, 36, value="X")]),
    ])


def daily_login():
    background = obj("Panel", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.6)), [window()],
                     active=False)
    return screen_root("DailyLogin", [{"type": "DailyLogin", **FIELDS}], [background])


TREES = {"DailyLogin": daily_login}
