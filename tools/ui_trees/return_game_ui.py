"""The quit dialog: a dimmed full-screen background ("BG", hidden until the back key opens it)
over a window with the title, the question and the Yes, No and Close buttons."""

from scene_parts import obj

from .reference_screen import colour, image, screen_root, text

WINDOW_Y = 40  # the window's centre above the screen's


def window():
    return obj("bg", image(620, 500, 0, WINDOW_Y, "frame_panel", image_type=1), [
        text("Title", 560, 70, 0, 190, 44, colour(0.2, 0.22, 0.26)),
        obj("Bg2", image(560, 200, 0, 40, color=colour(0.85, 0.88, 0.92)), [
            obj("Bg3", image(540, 180, color=colour(0.96, 0.97, 0.98)), [
                text("Content", 520, 160, 0, 0, 32, colour(0.2, 0.22, 0.26)),
            ]),
        ]),
        obj("YesButton", image(220, 90, -130, -160, "button_green", image_type=1)
            + [{"type": "Button"}], [text("YesText", 200, 80, 0, 4, 36)]),
        obj("NoButton", image(220, 90, 130, -160, "button_grey", image_type=1)
            + [{"type": "Button"}], [text("NoText", 200, 80, 0, 4, 36)]),
        obj("CloseButton", image(72, 72, 280, 220, color=colour(0.85, 0.3, 0.3))
            + [{"type": "Button"}], [text("Text", 60, 60, 0, 0, 36, value="X")]),
    ])


def return_game_ui():
    background = obj("BG", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.6)), [window()],
                     active=False)
    return screen_root("ReturnGameUI", [{"type": "ReturnGameUI"}], [background])


TREES = {"ReturnGameUI": return_game_ui}
