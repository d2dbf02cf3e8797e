"""The HUD's star bar, offer buttons and effect templates, placed in the HUD canvas
("PlayCanvas", tools/ui_trees/play_canvas.py): the world's star bar under the top balances with
its five stars, fill and the marker that flashes where a star flight lands; the star's flight
from the screen towards its place on the bar; the experience-ticket offer's button with its
countdown and its window; the gift-bag button; and the hidden templates of the floating gain
texts and of the x2 and VIP head badges. Paths are from the canvas's root."""

from scene_parts import not_built_button, obj, ui_rect

from .reference_screen import colour, image, text

STARS = 5
BAR = "StarProgress/bg"
BAR_Y = 530           # under the top balances, between the side columns
BAR_X = 0
FILL_WIDTH = 280
FILL_Y = -16
STAR_STEP = 56
OFFER_X = 305         # the offer buttons' column at the right edge
OFFER_Y = 330         # below the toast's strip
EFFECTS = "HudEffects"
TICKETS_PANEL = "ExperienceTicketsPanel"
FILLED, HORIZONTAL = 3, 0  # the fill image's type and method
GAIN_ANCHORS = [("MoneyGain", -220), ("DiamondGain", 40)]  # under the balances they float from


def star_bar():
    """The bar: a dark plate holding the row of stars over the fill, the ends of the marker's
    path and the marker with its flash."""
    stars = obj("star", [ui_rect(STAR_STEP * STARS, 44, 20, 18)], [
        obj("Star%d" % (n + 1), image(40, 40, (n - (STARS - 1) / 2) * STAR_STEP, 0, "star_unlit",
                                      raycast=False))
        for n in range(STARS)])
    fill = obj("progressbg", image(FILL_WIDTH, 22, 20, FILL_Y, "bar_bg", image_type=1), [
        obj("progress", [ui_rect(FILL_WIDTH, 22), {
            "type": "Image", "sprite": "bar_fill", "color": colour(1, 0.76, 0.03),
            "raycastTarget": False, "imageType": FILLED, "fillMethod": HORIZONTAL,
            "fillAmount": 0}])])
    left, right = 20 - FILL_WIDTH / 2, 20 + FILL_WIDTH / 2
    marker = obj("Move", [ui_rect(30, 30, left, FILL_Y)], [
        obj("UIFx_FillFlash", image(44, 44, color=colour(1, 1, 0.7, 0.8), raycast=False)
            + [{"type": "ParticleSystem", "loop": False, "playOnAwake": False}], active=False)])
    icon = obj("Icon", image(64, 64, -150, 0, "star_lit", raycast=False))
    plate = obj("bg", image(380, 84, 0, 0, "frame_panel", color=colour(0.12, 0.14, 0.2, 0.85),
                            image_type=1), [
        fill, stars, icon,
        obj("Start", [ui_rect(0, 0, left, FILL_Y)]), obj("End", [ui_rect(0, 0, right, FILL_Y)]),
        marker])
    # A tap on the bar opens the star-reward pop-up.
    return obj("StarProgress", [ui_rect(380, 84, BAR_X, BAR_Y), {"type": "Button"}], [plate])


def star_flight():
    """The star's flight to the bar: two bursts behind a star that flies off once they pop."""
    effect = obj("Effect", [ui_rect(0, 0)], [
        obj("Star_W", image(220, 220, sprite="star_lit", color=colour(1, 1, 1, 0.8),
                            raycast=False)),
        obj("Star_Y", image(160, 160, sprite="star_lit", raycast=False)),
    ], active=False)
    star = obj("Fx", image(110, 110, sprite="star_lit", raycast=False), active=False)
    return obj("StarFx", [ui_rect(0, 0, 0, 120), {
        "type": "StarUIAni", "Star_W": "StarFx/Effect/Star_W", "Star_Y": "StarFx/Effect/Star_Y",
        "fx": "StarFx/Fx", "Effect": "StarFx/Effect"}], [effect, star])


def tickets_button():
    """The experience-ticket offer's button with its countdown, hidden until the offer runs."""
    click = [{"target": ".", "component": "PlayUI", "method": "ShowExperienceTicketsPanel"}]
    face = image(96, 96, OFFER_X, OFFER_Y, "item_bg", image_type=1)
    return obj("ExperienceTicketsButton", face + [{"type": "Button", "onClick": click}], [
        obj("Icon", image(64, 64, 0, 8, "Icon_Ticket", raycast=False)),
        obj("TimeBg", image(120, 30, 0, -64, color=colour(0.12, 0.14, 0.2, 0.85), raycast=False)),
        text("Time", 120, 30, 0, -64, 22, colour(1, 1, 1)),
    ], active=False)


def tickets_panel():
    """The offer's window: the tickets it gives, the text that quotes the price, the buy button
    and the close button. Hidden until the button opens it."""
    close = [{"target": TICKETS_PANEL, "component": "UIPop", "method": "HidePanel"}]
    top = obj("TopImage", image(500, 200, 0, 120, "title_bar", image_type=1), [
        obj("BlackBg", image(460, 150, 0, -10, color=colour(0, 0, 0, 0.35)), [
            obj("TicketsImage", image(96, 96, -60, 0, "Icon_Ticket", raycast=False), [
                text("TicketsReward", 120, 60, 110, 0, 44, colour(1, 1, 1))])])])
    buy = not_built_button(TICKETS_PANEL + "/Panel/Bottom/MoneyButton",
                           "the experience-ticket purchase", 240, 84, 0)
    buy["components"][1].update({"sprite": "button_green", "imageType": 1})
    buy["children"] = [text("Text", 220, 70, 0, 4, 34, colour(1, 1, 1))]
    window = obj("Panel", image(540, 520, 0, 0, "frame_panel", image_type=1), [
        top,
        text("Text", 480, 120, 0, -60, 28, colour(0.2, 0.22, 0.26)),
        obj("Bottom", [ui_rect(540, 100, 0, -190)], [buy]),
        obj("Close", image(64, 64, 240, 230, "button_grey", image_type=1)
            + [{"type": "Button", "onClick": close}],
            [text("X", 60, 60, 0, 0, 32, colour(1, 1, 1), "X")]),
    ])
    mask = obj("Mask", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.5)))
    return obj(TICKETS_PANEL, [ui_rect(750, 1334), {"type": "UIPop"}], [mask, window],
               active=False)


def effect_templates():
    """The hidden templates of the floating gain text and of the head badge, the anchors the
    gain texts float from, and where flying stars start."""
    gain = obj("ProfitText", [ui_rect(200, 50),
                              {"type": "ProfitAni", "text": EFFECTS + "/ProfitText/Text"}],
               [text("Text", 200, 50, 0, 0, 32, colour(1, 1, 1))], active=False)
    badge = obj("X2Ani", [ui_rect(120, 60), {
        "type": "X2HeadAni", "img": EFFECTS + "/X2Ani/Img", "text": EFFECTS + "/X2Ani/Text"}], [
        obj("Img", image(90, 50, color=colour(1, 0.55, 0.1), raycast=False)),
        text("Text", 120, 60, 0, 0, 40, colour(1, 0.85, 0.2)),
    ], active=False)
    anchors = [obj(name, [ui_rect(0, 0, x, BAR_Y + 50)]) for name, x in GAIN_ANCHORS]
    return obj(EFFECTS, [ui_rect(0, 0)],
               [gain, badge, obj("StarPos", [ui_rect(0, 0, 0, -200)])] + anchors)


def hud():
    """The objects this module adds to the HUD itself, in drawing order."""
    return [star_bar(), tickets_button(), effect_templates(), star_flight()]


def windows():
    """The windows this module adds over the HUD's buttons."""
    return [tickets_panel()]


# The HUD component's references to them.
PLAY_UI_FIELDS = {
    "StarEffect": "StarFx", "star_on": "star_lit", "star_off": "star_unlit",
    "Star_progress": BAR + "/progressbg/progress", "move": BAR + "/Move",
    "start": BAR + "/Start", "end": BAR + "/End", "starProgressButton": "StarProgress",
    "starBtn": "StarProgress",
    "starpos": ["HudEffects/StarPos"],
    "experienceTicketsButton": "ExperienceTicketsButton",
    "experienceTicketsSurplusTimeText": "ExperienceTicketsButton/Time",
    "buyExperienceTicketsButton": TICKETS_PANEL + "/Panel/Bottom/MoneyButton",
    "ExperienceTicketsPanel_Text": TICKETS_PANEL + "/Panel/Text",
    "ExperienceTicketsMoneyText": TICKETS_PANEL + "/Panel/Bottom/MoneyButton/Text",
    "Perfabprofitani": "HudEffects/ProfitText", "x2ani": "HudEffects/X2Ani",
    "profitTextTrans": ["HudEffects/" + name for name, _ in GAIN_ANCHORS],
    "profitTextColor": [colour(0.45, 1, 0.45), colour(0.4, 0.9, 1)],
    "AdsBtnOFF": "label_off",
}
