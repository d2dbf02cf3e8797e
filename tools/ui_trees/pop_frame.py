"""The generic pop-up frame: a pop-up on the panel queue's pop-up list (`UIPop`) on its own
screen-space canvas scaled for the 750 x 1334 reference screen (`UIScale`), with a dimmed
backdrop over the whole screen that takes the touches meant for what lies beneath (`MaskWH`) and a
framed window with a title bar and a content text for its owner to fill. It starts closed; the
owner shows it with `UIPop.ShowPanel` and the back key closes it."""

from scene_parts import TEXT_CENTRE, obj, ui_rect

NAME = "PopFrame"

SORTING_ORDER = 20            # above the HUD's canvas
CONSTANT_PIXEL_SIZE = 0       # the scale factor is the one UIScale sets
SLICED = 1                    # an image type: the frame's corners keep their size
BACKDROP = {"r": 0, "g": 0, "b": 0, "a": 0.6}

WINDOW_WIDTH, WINDOW_HEIGHT = 620, 700
TITLE_BAR_HEIGHT = 96
FRAME_BORDER = 30             # the frame's border, drawn at the window's size


def image(sprite=None, **fields):
    component = {"type": "Image", **fields}
    if sprite:
        component.update({"sprite": sprite, "imageType": SLICED})
    return component


def text(name, width, height, y, size):
    return obj(name, [ui_rect(width, height, 0, y),
                      {"type": "Text", "text": "", "fontSize": size, "alignment": TEXT_CENTRE,
                       "color": {"r": 0.2, "g": 0.22, "b": 0.26, "a": 1}}])


def pop_frame():
    title_y = (WINDOW_HEIGHT - TITLE_BAR_HEIGHT) / 2
    return obj(NAME, [
        ui_rect(750, 1334),
        {"type": "Canvas", "sortingOrder": SORTING_ORDER},
        {"type": "CanvasScaler", "uiScaleMode": CONSTANT_PIXEL_SIZE},
        {"type": "UIScale"},
        {"type": "UIPop"},
    ], [
        obj("Mask", [ui_rect(750, 1334), image(color=BACKDROP), {"type": "MaskWH"}]),
        obj("Window", [ui_rect(WINDOW_WIDTH, WINDOW_HEIGHT), image("frame_panel")], [
            obj("TitleBar", [ui_rect(WINDOW_WIDTH - 2 * FRAME_BORDER, TITLE_BAR_HEIGHT, 0,
                                     title_y - FRAME_BORDER),
                             image("title_bar")],
                [text("Title", WINDOW_WIDTH - 80, 80, 0, 40)]),
            text("Content", WINDOW_WIDTH - 80, WINDOW_HEIGHT - TITLE_BAR_HEIGHT - 80, -40, 30),
        ]),
    ], active=False)


TREES = {NAME: pop_frame}
