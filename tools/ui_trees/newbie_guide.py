"""The newbie guide's overlay on the play canvas ("NewbieGuide"): the pastor's talk panel in the
upper half (portrait, name, the typed text in its frame, the finished marker, the next and close
buttons), the hand that points at a scene spot, the holes that mark the upgrade panel's buy and
close buttons (the buy hole is also the tap prompt over the guided coffin), the speed-up button
that is held down and the skip button. Everything but the overlay itself starts hidden."""

from scene_parts import obj

from .reference_screen import HEIGHT, WIDTH, colour, image, text

SLICED = 1
INK = colour(0.2, 0.22, 0.26)
WHITE = colour(1, 1, 1)
HOLE = colour(1, 0.85, 0.2, 0.45)

ROOT = "NewbieGuide"
PANEL = "GuideTallPanel"
WINDOW = PANEL + "/Window"
FRAME = WINDOW + "/TextFrame"
PANEL_Y = 250
# The upgrade panel's buy button and the free space above the panel, where a tap closes it.
BUY_X, BUY_Y = 210, -611
CLOSE_X, CLOSE_Y = 0, 120


def button(name, width, height, x, y, sprite, label, size=34, relay=False):
    components = image(width, height, x, y, sprite, image_type=SLICED) + [{"type": "Button"}]
    if relay:
        components.append({"type": "PointerEventRelay"})
    return obj(name, components, [text("Label", width, height, 0, 2, size, WHITE, label)],
               active=False)


def hole(name, x, y, width, height):
    """A marker around a control of the panel below; taps pass through it to the control."""
    return obj(name, image(width, height, x, y, "item_bg", HOLE, raycast=False),
               [obj("Hand", image(72, 72, width / 2 - 10, -height / 2 + 10, "hand",
                                  raycast=False))], active=False)


def talk_panel():
    frame = obj("TextFrame", [{"type": "RectTransform", "sizeDelta": {"x": 470, "y": 170},
                               "anchoredPosition": {"x": 95, "y": -10}}], [
        obj("ShowText", [{"type": "RectTransform", "sizeDelta": {"x": 470, "y": 170}},
                         {"type": "Text", "text": "", "fontSize": 30, "alignment": 0,
                          "color": INK, "raycastTarget": False},
                         {"type": "TrendsText", "m_ShowSpeed": 30}]),
    ])
    window = obj("Window", image(700, 280, 0, 0, "frame_panel", image_type=SLICED), [
        obj("ManHead", image(150, 150, -255, 10, "Img_Iconbg", colour(0.55, 0.6, 0.75),
                             raycast=False)),
        text("PastorText", 180, 44, -255, -100, 28, INK),
        frame,
        obj("TallFinishTag", image(36, 36, 315, -105, "red_dot", raycast=False), active=False),
        button("NextButton", 170, 64, 230, -150, "button_green", "OK", 30),
        button("CloseButton", 170, 64, 230, -150, "button_plain", "OK", 30),
    ])
    return obj(PANEL, image(WIDTH, 300, 0, PANEL_Y, color=colour(0, 0, 0, 0), raycast=False),
               [window], active=False)


def overlay():
    fields = {
        "type": "NewbieGuide", "tallPanel": PANEL, "tallFinishTag": WINDOW + "/TallFinishTag",
        "manHead": WINDOW + "/ManHead", "PastorText": WINDOW + "/PastorText",
        "showText": FRAME + "/ShowText", "trendsText": FRAME + "/ShowText",
        "closeBtn": WINDOW + "/NextButton", "stipTallBtn": WINDOW + "/CloseButton",
        "guideHand": "GuideHandPoint", "buyHole": "GuideBuyHole", "closeHole": "GuideCloseHole",
        "SpeedUp": "GuideSpeedUp", "skip": "GuideSkip",
    }
    # Paths are found from the canvas, the root of the tree.
    fields = {k: v if k == "type" else ROOT + "/" + v for k, v in fields.items()}
    return obj(ROOT, [{"type": "RectTransform", "sizeDelta": {"x": WIDTH, "y": HEIGHT}},
                               fields], [
        talk_panel(),
        obj("GuideHandPoint", image(80, 80, 0, 0, "hand", raycast=False), active=False),
        hole("GuideBuyHole", BUY_X, BUY_Y, 240, 104),
        hole("GuideCloseHole", CLOSE_X, CLOSE_Y, 300, 120),
        button("GuideSpeedUp", 120, 120, WIDTH / 2 - 80, -HEIGHT / 2 + 420, "button_yellow",
               ">>", 44, relay=True),
        button("GuideSkip", 150, 64, WIDTH / 2 - 95, HEIGHT / 2 - 150, "button_grey", ">>|"),
    ])
