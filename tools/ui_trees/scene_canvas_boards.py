"""The templates of the world-space canvas "SceneCanvas": a venue's progress bar, the timer board
that sells the skip of a wait, and the bubble over a customer or a member of staff.  They are laid
out in canvas units and shrunk to the world by SCALE; the canvas clones them over the venues.

The code finds the parts by name: the bar's fill is its second child; the board's first child is
its content, whose first button holds "TimeText", "Reset", "Diamonds/CostText", "AdImage",
"Tickets", "Free" and "ShowAdImageButton"; a bubble's picture is its child "content"."""

from scene_parts import obj

from .reference_screen import colour, image, text

SCALE = {"x": 0.01, "y": 0.01, "z": 0.01}  # canvas units per world unit: 100
FILLED = 3                                  # the Filled image type
HORIZONTAL = 0                              # its horizontal fill method

BAR_WIDTH, BAR_HEIGHT = 240, 36
BOARD_WIDTH, BOARD_HEIGHT = 260, 170
BUBBLE = 110


def template(name, components, children):
    return obj(name, components, children, active=False, scale=SCALE)


def bar():
    """Its background, then the fill that grows from the left as the service runs."""
    fill = image(BAR_WIDTH - 8, BAR_HEIGHT - 8, sprite="bar_fill", raycast=False,
                 image_type=FILLED)
    fill[1].update({"fillMethod": HORIZONTAL, "fillOrigin": 0, "fillAmount": 0})
    return template("SceneBar", image(BAR_WIDTH, BAR_HEIGHT)[:1], [
        obj("Bg", image(BAR_WIDTH, BAR_HEIGHT, sprite="bar_bg", raycast=False)),
        obj("Fill", fill),
    ])


def board_button():
    """The pay-or-watch button with the time above it and its four faces: the price (the
    diamond and the cost), the ad, the ticket and the free face, and the small ad button at its
    right."""
    white = colour(1, 1, 1)
    price = obj("Diamonds", image(150, 50, raycast=False)[:1], [
        obj("Icon", image(44, 44, -50, 0, sprite="icon_diamond", raycast=False)),
        text("CostText", 100, 50, 25, 0, 34, white),
    ])
    return obj("ResetButton", image(220, 70, 0, -35, sprite="button_green") + [{"type": "Button"}], [
        text("TimeText", 240, 50, 0, 75, 34, white),
        text("Reset", 220, 30, 0, 50, 22, white),
        price,
        obj("AdImage", image(60, 50, color=colour(0.95, 0.75, 0.2), raycast=False),
            [text("Label", 60, 50, 0, 0, 26, colour(0.1, 0.1, 0.1), "AD")], active=False),
        obj("Tickets", image(60, 50, sprite="Icon_Ticket", raycast=False), active=False),
        obj("Free", text("FreeText", 200, 50, 0, 0, 30, white, "FREE")["components"],
            active=False),
        obj("ShowAdImageButton", image(56, 56, 145, 0, color=colour(0.95, 0.75, 0.2)) +
            [{"type": "Button"}], [text("Label", 56, 56, 0, 0, 22, colour(0.1, 0.1, 0.1), "AD")],
            active=False),
    ])


def time_bulletin_board():
    content = obj("Content", image(BOARD_WIDTH, BOARD_HEIGHT, color=colour(0.1, 0.1, 0.12, 0.85),
                                   raycast=False), [board_button()])
    return template("TimeBulletinBoard", image(BOARD_WIDTH, BOARD_HEIGHT)[:1], [content])


def emoji_frame():
    return template("EmojiFrame", image(BUBBLE, BUBBLE, sprite="frame_panel", raycast=False), [
        obj("content", image(BUBBLE - 30, BUBBLE - 30, raycast=False)),
    ])


TREES = {"SceneBar": bar, "TimeBulletinBoard": time_bulletin_board, "EmojiFrame": emoji_frame}


# The templates as the world-space canvas includes them, by the SceneCanvas field that names each.
CANVAS_TEMPLATES = {"barObj": "SceneBar", "timeBulletinBoard": "TimeBulletinBoard",
                    "emojiFrame": "EmojiFrame"}
CANVAS = "SceneCanvas"


def templates():
    """The canvas's hidden template children."""
    import ui_trees
    return [ui_trees.included(name, active=False) for name in CANVAS_TEMPLATES.values()]


def fields():
    """The SceneCanvas fields naming the templates and the bubble pictures."""
    named = {field: CANVAS + "/" + name for field, name in CANVAS_TEMPLATES.items()}
    return {**named, "emoji": CANVAS}


def emoji_pictures():
    """The Emoji component of the canvas: the bubble pictures by kind."""
    single = ["time", "seat", "bus", "parking", "doctor", "gravedigger", "lifter", "cemetery"]
    pictures = {"type": "Emoji", "angryLevel": "emoji_angrylevel"}
    pictures.update({kind: "emoji_" + kind for kind in single})
    for kind in ("angry", "work", "idle"):
        pictures[kind] = ["emoji_%s_%d" % (kind, n) for n in (1, 2)]
    return pictures
