"""Helpers of the interface's trees laid out on the 750 x 1334 reference screen, the canvas
units of the screen-space canvases that include them (scene_parts.REFERENCE_SCREEN)."""

from scene_parts import REFERENCE_SCREEN, obj, ui_rect

WIDTH, HEIGHT = REFERENCE_SCREEN["x"], REFERENCE_SCREEN["y"]


def screen_root(name, components=(), children=(), **extra):
    """A root the size of the reference screen at the canvas's centre."""
    return obj(name, [ui_rect(WIDTH, HEIGHT)] + list(components), children, **extra)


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
