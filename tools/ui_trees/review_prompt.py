"""The store-review prompt ("ReviewUI", under the HUD's "Additional"): a dimmed background (the
prompt's own image) over a window with the question, a row of five stars, the rate button and the
close button. Inactive until the panel queue shows it. Its references run from the root of the
canvas that holds it, `PATH` below it."""

from scene_parts import obj, ui_rect

from .reference_screen import colour, image, text

PATH = "Additional/ReviewUI"
STARS = 5
STAR_SIZE, STAR_GAP = 84, 14
DARK_TEXT = colour(0.2, 0.22, 0.26)


def star(index):
    """A star button: the grey star, and over it the gold one (child 0) shown once chosen."""
    x = (index - (STARS - 1) / 2) * (STAR_SIZE + STAR_GAP)
    return obj("Star%d" % index, image(STAR_SIZE, STAR_SIZE, x, 0, "star_unlit")
               + [{"type": "Button"}, {"type": "ReviewStarBtn"}],
               [obj("Fill", image(STAR_SIZE, STAR_SIZE, sprite="star_lit", raycast=False),
                    active=False)])


def window():
    rate = [{"target": PATH, "component": "ReviewUI", "method": "ShowReview"}]
    return obj("Bg", image(600, 440, 0, 40, "frame_panel", image_type=1), [
        text("Text", 540, 90, 0, 130, 40, DARK_TEXT),
        obj("Stars", [ui_rect(500, STAR_SIZE, 0, 10)], [star(i) for i in range(STARS)]),
        obj("RateButton", image(260, 90, 0, -130, "button_green", image_type=1)
            + [{"type": "Button", "onClick": rate}],
            [text("Text", 240, 80, 0, 4, 36, colour(1, 1, 1), "Rate")]),
        obj("HideButton", image(72, 72, 270, 190, color=colour(0.85, 0.3, 0.3))
            + [{"type": "Button"}], [text("Text", 60, 60, 0, 0, 36, value="X")]),
    ])


def review_ui():
    plane = obj("Plane", [ui_rect(600, 440)], [window()])
    return obj("ReviewUI", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.6))
               + [{"type": "ReviewUI", "ReviewStarBtnParent": PATH + "/Plane/Bg/Stars"}],
               [plane], active=False)
