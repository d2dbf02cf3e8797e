"""The reference screen of the interface's trees: they are laid out in points of a 750 x 1334
portrait screen, centred, and each tree's root scales those points to the units of the canvas
that includes it (scene_parts.UI_LAYOUT_SIZE)."""

from scene_parts import UI_LAYOUT_SIZE, obj, ui_rect

WIDTH, HEIGHT = 750, 1334

# Canvas units per point of the reference screen.
UNITS_PER_POINT = UI_LAYOUT_SIZE["x"] / WIDTH


def screen_root(name, components=(), children=(), **extra):
    """A root the size of the reference screen at the canvas's centre, scaled to the canvas."""
    k = round(UNITS_PER_POINT, 4)
    return obj(name, [ui_rect(WIDTH, HEIGHT)] + list(components), children,
               scale={"x": k, "y": k, "z": 1}, **extra)


def colour(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def image(width, height, x=0, y=0, sprite=None, color=None, raycast=True, image_type=None):
    """The components of an image in a rect."""
    picture = {"type": "Image"}
    if sprite:
        picture["sprite"] = sprite
    if color:
        picture["color"] = color
    if not raycast:
        picture["raycastTarget"] = False
    if image_type is not None:
        picture["imageType"] = image_type
    return [ui_rect(width, height, x, y), picture]


def text(name, width, height, x=0, y=0, size=32, color=None, value=""):
    label = {"type": "Text", "text": value, "fontSize": size, "alignment": 4,
             "raycastTarget": False}
    if color:
        label["color"] = color
    return obj(name, [ui_rect(width, height, x, y), label])
