"""The settings panels: "SettingsUI", the queue's settings panel under the play canvas, and
"NewSetting", the second panel outside the queue, which no scene carries. Each has the settings
page (a dimmed background over a window with the five switches, the language button, the two
web-page buttons and, for SettingsUI, the restore row) and the language page with its list and
the template of one entry. A switch is a track (its image and pointer-event relay) with its knob
as child, anchored at the track's left edge: x 4 is the off end, 64 the on end; the knob's
picture takes no taps, so every tap on a switch reaches its track. References run from the
panel's own root."""

from scene_parts import obj, ui_rect

from .reference_screen import colour, image, screen_root, text

INK = colour(0.2, 0.22, 0.26)
MUTED = colour(0.45, 0.48, 0.53)
WHITE = colour(1, 1, 1)
FRAME = colour(0.83, 0.85, 0.89)
PALE = colour(0.86, 0.9, 0.96)
LINK = colour(0.36, 0.55, 0.85)
EDGE = 8
SLICED = 1
LEFT, RIGHT = 3, 5  # text alignments, middle left and middle right

PAGE, WINDOW = "SettingPage", "SettingPage/SettingWindow"
LANGUAGE_PAGE, LANGUAGE_WINDOW = "LanguagePage", "LanguagePage/LanguageWindow"
WINDOW_W, WINDOW_H = 620, 1040
TRACK_W, TRACK_H, KNOB_W, KNOB_H = 124, 60, 56, 52
KNOB_OFF = 4
LABEL_X, TRACK_X = -70, 190

# (row, knob field, track field, label field, caption field or None, y), the tracks' order of
# the page from the top
SWITCHES = [
    ("MusicRow", "bgmSwitch", "BgmSwitch", "Music_Text", None, 340),
    ("SoundRow", "audioSwitch", "AudioSwith", "Sound_Text", None, 230),
    ("HapticsRow", "hapticsSwitch", "HapticSwitch", "Haptic_Text", None, 120),
    ("GuideRow", "guideSwitch", "GuideSwitch", "Guide_Text", "NoGuide_Text", 10),
    ("CameraRow", "cameraSwitch", "CameraSwitch", "Camera_Text", "NoMoving_Text", -100),
]
LANGUAGE_Y, LINKS_Y, RESTORE_Y, RESULT_Y = -210, -310, -400, -478

# What the HUD's settings button calls, by its path from the play canvas.
OPEN = [{"target": "SettingsUI", "component": "SettingsUI", "method": "Show"}]

SPRITES = {"siwtchON": "Button_Activation", "siwtchOFF": "Button_Not activated",
           "languageON": "Button_Light up", "LanguageOFF": "Button_Not activated"}


def label(name, width, height, x, y, size, color, alignment=4):
    made = text(name, width, height, x, y, size, color)
    for component in made["components"]:
        if component["type"] == "Text":
            component["alignment"] = alignment
    return made


def button(name, width, height, x, y, sprite, children, tint=None):
    return obj(name, image(width, height, x, y, sprite, tint, image_type=SLICED)
               + [{"type": "Button"}], children)


def close_button(name, x, y, click):
    return obj(name, image(72, 72, x, y, color=colour(0.85, 0.3, 0.3))
               + [{"type": "Button", "onClick": click}], [text("X", 60, 60, 0, 0, 36, WHITE, "X")])


def knob():
    rect = {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0.5},
            "anchorMax": {"x": 0, "y": 0.5}, "pivot": {"x": 0, "y": 0.5},
            "sizeDelta": {"x": KNOB_W, "y": KNOB_H}, "anchoredPosition": {"x": KNOB_OFF, "y": 0}}
    return obj("Knob", [rect, {"type": "Image", "sprite": "button_plain", "imageType": SLICED,
                               "raycastTarget": False}, {"type": "Button"}])


def switch_row(row, caption, y):
    """A switch's row: its label (with the caption of what on means under it) and its track."""
    name = row[:-3]
    children = [label(name + "Text", 300, 50, LABEL_X, 14 if caption else 0, 34, INK, LEFT)]
    if caption:
        children.append(label(name + "Caption", 300, 36, LABEL_X, -26, 24, MUTED, LEFT))
    track = obj(name + "Track", image(TRACK_W, TRACK_H, TRACK_X, 0, SPRITES["siwtchOFF"],
                                      image_type=SLICED) + [{"type": "PointerEventRelay"}],
                [knob()])
    return obj(row, [ui_rect(WINDOW_W - 60, 100, 0, y)], children + [track])


def settings_window(root, restore):
    close = [{"target": ".", "component": root, "method": "Hide"}]
    rows = [switch_row(row, caption, y) for row, _, _, _, caption, y in SWITCHES]
    language = obj("LanguageRow", [ui_rect(WINDOW_W - 60, 90, 0, LANGUAGE_Y)], [
        label("LanguageText", 260, 50, -140, 0, 34, INK, LEFT),
        button("LanguageButton", 240, 76, 150, 0, "button_plain",
               [text("CurrentLanguage", 220, 64, 0, 2, 30, INK)], PALE),
    ])
    links = obj("LinksRow", [ui_rect(WINDOW_W - 60, 90, 0, LINKS_Y)], [
        button("PrivacyPolicyButton", 260, 76, -140, 0, "button_plain",
               [text("PrivacyText", 240, 64, 0, 2, 28, WHITE)], LINK),
        button("UserTermsButton", 260, 76, 140, 0, "button_plain",
               [text("UserTermsText", 240, 64, 0, 2, 28, WHITE)], LINK),
    ])
    children = [
        obj("Face", image(WINDOW_W - 2 * EDGE, WINDOW_H - 2 * EDGE, color=WHITE, raycast=False)),
        obj("TitleBar", image(WINDOW_W - 60, 90, 0, WINDOW_H / 2 - 60, "title_bar",
                              image_type=SLICED), [text("SettingTitle", 500, 70, 0, 0, 40, INK)]),
        close_button("SettingClose", WINDOW_W / 2 - 30, WINDOW_H / 2 - 30, close),
    ] + rows + [language, links]
    if restore:
        children.append(obj("RestoreRow", [ui_rect(WINDOW_W - 60, 90, 0, RESTORE_Y)], [
            button("RestoreButton", 320, 76, 0, 0, "button_green",
                   [text("RestoreText", 300, 64, 0, 2, 30, WHITE)])]))
    children.append(label("ResultText", WINDOW_W - 80, 36, 0, RESULT_Y, 22, MUTED))
    # A flat frame: the picture of the smaller windows would be stretched out of shape here.
    return obj("SettingWindow", image(WINDOW_W, WINDOW_H, color=FRAME), children)


def dim():
    return image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.5))


def language_page(root, queued):
    if queued:
        close = [{"target": LANGUAGE_PAGE, "component": "UIPop", "method": "HidePanel"}]
    else:
        close = [{"target": ".", "component": root, "method": "LanguageClose"}]
    entry = button("LanguageEntry", 400, 84, 0, 0, SPRITES["LanguageOFF"],
                   [text("EntryText", 380, 70, 0, 2, 34, INK)])
    entry["active"] = False
    window = obj("LanguageWindow", image(560, 460, sprite="frame_panel", image_type=SLICED), [
        obj("TitleBar", image(500, 90, 0, 165, "title_bar", image_type=SLICED),
            [text("LanguageTitle", 440, 70, 0, 0, 40, INK)]),
        close_button("LanguageClose", 250, 200, close),
        obj("LanguageList", [ui_rect(460, 280, 0, -45),
                             {"type": "VerticalLayoutGroup", "spacing": 24,
                              "childAlignment": 1, "childForceExpandHeight": False}]),
        entry,
    ])
    components = dim() + ([{"type": "UIPop"}] if queued else [])
    return obj(LANGUAGE_PAGE, components, [window], active=False)


def fields(restore):
    at = {"panel": PAGE, "LanguagePanel": LANGUAGE_PAGE,
          "privacyPolicy": WINDOW + "/LinksRow/PrivacyPolicyButton",
          "userTerms": WINDOW + "/LinksRow/UserTermsButton",
          "Language": WINDOW + "/LanguageRow/LanguageButton",
          "Language_content": LANGUAGE_WINDOW + "/LanguageList",
          "Lang_Btn": LANGUAGE_WINDOW + "/LanguageEntry",
          "Setting_Text": WINDOW + "/TitleBar/SettingTitle",
          "Language_Text": WINDOW + "/LanguageRow/LanguageText",
          "LanguagePanel_Title_Text": LANGUAGE_WINDOW + "/TitleBar/LanguageTitle",
          "PrivacyPolocy_Text": WINDOW + "/LinksRow/PrivacyPolicyButton/PrivacyText",
          "UserTerms_Text": WINDOW + "/LinksRow/UserTermsButton/UserTermsText",
          "RESULT_Text": WINDOW + "/ResultText"}
    for row, knob_field, track_field, label_field, caption_field, _ in SWITCHES:
        name = row[:-3]
        track = WINDOW + "/" + row + "/" + name + "Track"
        at[knob_field] = track + "/Knob"
        at[track_field] = track
        at[label_field] = WINDOW + "/" + row + "/" + name + "Text"
        if caption_field:
            at[caption_field] = WINDOW + "/" + row + "/" + name + "Caption"
    if restore:
        at.update({"restorePanel": WINDOW + "/RestoreRow",
                   "restore": WINDOW + "/RestoreRow/RestoreButton",
                   "Restore_Text": WINDOW + "/RestoreRow/RestoreButton/RestoreText"})
    return dict(at, **SPRITES)


def panel(root, queued):
    page = obj(PAGE, dim(), [settings_window(root, queued)], active=False)
    return screen_root(root, [dict({"type": root}, **fields(queued))],
                       [page, language_page(root, queued)])


TREES = {"SettingsUI": lambda: panel("SettingsUI", True),
         "NewSetting": lambda: panel("NewSetting", False)}
