"""The shop's wait panel ("TipsBg"): a dimmed background with a window holding the title, the
message, a spinner while waiting and an accept button once waiting failed. Hidden until shown."""

from scene_parts import obj

from .reference_screen import colour, image, screen_root, text

WINDOW = "Panel/Window"


def tips_panel():
    window = obj("Window", image(560, 380, 0, 0, "frame_panel", image_type=1), [
        text("TopText", 500, 64, 0, 140, 40, colour(0.2, 0.22, 0.26)),
        text("TipsText", 500, 120, 0, 30, 30, colour(0.2, 0.22, 0.26)),
        obj("Loading", image(64, 64, 0, -110, color=colour(0.16, 0.5, 0.85), raycast=False)),
        obj("AcceptButton", image(220, 80, 0, -115, "button_green", image_type=1)
            + [{"type": "Button"}], [text("Text", 200, 70, 0, 4, 34, value="OK")], active=False),
    ])
    panel = obj("Panel", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.5)), [window],
                active=False)
    return screen_root("TipsBg", [{
        "type": "TipsPanel", "acceptButton": WINDOW + "/AcceptButton",
        "loadingImage": WINDOW + "/Loading", "tipsText": WINDOW + "/TipsText"}], [panel])


TREES = {"TipsBg": tips_panel}
