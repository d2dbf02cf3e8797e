"""The HUD's toast: a dark strip in the upper half of the screen with the message, an icon of a
resource type at the message's left and, for the refusals without one, a sprite in its place.
Hidden and transparent until a toast is asked for."""

from scene_parts import obj

from .reference_screen import colour, image, screen_root, text

STRIP_Y = 420  # the strip's centre above the screen's, clear of the dialogs
ICON = 48

# The icons by resource type: money, diamonds, coins, tickets and stars.
ICONS = [("Money", 1, "icon_money"), ("Diamond", 2, "icon_diamond"), ("Coin", 3, "icon_coin"),
         ("Ticket", 4, "Icon_Ticket"), ("Star", 13, "star_lit")]


def left_of_text(name, sprite, active=False):
    """A picture just left of the message, whatever the message's width."""
    rect = {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0.5},
            "anchorMax": {"x": 0, "y": 0.5}, "sizeDelta": {"x": ICON, "y": ICON},
            "anchoredPosition": {"x": -ICON / 2 - 8, "y": 0}}
    picture = {"type": "Image", "raycastTarget": False}
    if sprite:
        picture["sprite"] = sprite
    return obj(name, [rect, picture], active=active)


def toast():
    message = text("Text", 560, 70, 0, 0, 32, colour(1, 1, 1))
    message["children"] = [left_of_text("Image", None)] + [
        left_of_text("Icon" + name, sprite) for name, _, sprite in ICONS]
    strip = obj("Strip", image(640, 90, 0, STRIP_Y, color=colour(0.1, 0.1, 0.12, 0.8),
                               raycast=False), [message])
    return screen_root("Toast", [
        {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
        {"type": "Toast", "cg": ".", "toastText": "Strip/Text", "diamond": "icon_diamond",
         "money": "icon_money",
         "tipIcons": [{"rewardType": number, "iconObj": "Strip/Text/Icon" + name}
                      for name, number, _ in ICONS]},
    ], [strip], active=False)


TREES = {"Toast": toast}
