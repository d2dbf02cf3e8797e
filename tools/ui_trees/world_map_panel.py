"""The world map ("WorldMapPanel") under the play canvas: a dimmed page with the window of the
world cards (the template card, which the panel clones once per configured world, and the
coming-soon card after them), the total of stars and the close button; the two new-world tips,
pop-ups the back key closes, with the hand that points at their go buttons; and the loading tip
of a switch, hidden. The HUD's map button opens it. References run from the panel's own root."""

from scene_parts import obj, ui_rect

from .reference_screen import HEIGHT, WIDTH, colour, image, text

SLICED = 1
LEFT = 3  # text alignment: middle left
INK = colour(0.2, 0.22, 0.26)
MUTED = colour(0.45, 0.48, 0.53)
WHITE = colour(1, 1, 1)
GOLD = colour(1, 0.76, 0.03)
UI_ANIMATION_LOCAL_SCALE, UI_ANIMATION_CLAMP = 3, 0

ROOT = "Root"
WINDOW = ROOT + "/Window"
WINDOW_W, WINDOW_H = 660, 960
LIST_W, LIST_H = 620, 760
CONTENT = WINDOW + "/Cards/Content"
CARD_W, CARD_H = 600, 250
CARD = CONTENT + "/WorldCard"
STARS = 5
WORLD_ICONS = ["world_card_1", "world_card_2", "world_card_3"]


def label(name, width, height, x, y, size, color=INK, value="", alignment=4):
    made = text(name, width, height, x, y, size, color, value)
    for component in made["components"]:
        if component["type"] == "Text":
            component["alignment"] = alignment
            component["raycastTarget"] = False
    return made


def picture(name, width, height, x=0, y=0, sprite=None, color=None, active=True):
    return obj(name, image(width, height, x, y, sprite, color, raycast=False),
               **({} if active else {"active": False}))


def button(name, width, height, x, y, tint, caption, active=True):
    return obj(name, image(width, height, x, y, "button_plain", tint, image_type=SLICED)
               + [{"type": "Button"}], [label("Text", width, height, 0, 0, 30, WHITE, caption)],
               **({} if active else {"active": False}))


def card():
    fields = {"type": "WorldSelecteItem", "icon": CARD + "/Icon", "nameText": CARD + "/NameText",
              "descText": CARD + "/DescText", "unlockText": CARD + "/Lock/NeedText",
              "Unlock": CARD + "/Lock/UnlockText", "inWorldTip": CARD + "/HereTip/Text",
              "lockObj": CARD + "/Lock", "starObjs": CARD + "/Stars",
              "showStar": CARD + "/Stars/ShowStar", "hereTip": CARD + "/HereTip",
              "selecteBtn": CARD + "/SelecteBtn"}
    stars = obj("Stars", [ui_rect(330, 50, 80, -40)], [
        obj("Unlit", [ui_rect(330, 50)], [picture("Star%d" % (n + 1), 40, 40, (n - 2) * 46 - 80,
                                                  0, "star_unlit") for n in range(STARS)]),
        obj("ShowStar", [ui_rect(330, 50)], [picture("Star%d" % (n + 1), 40, 40,
                                                     (n - 2) * 46 - 80, 0, "star_lit")
                                             for n in range(STARS)]),
    ])
    lock = obj("Lock", [ui_rect(330, 60, 80, -40)], [
        picture("LockIcon", 44, 44, -140, 0, "Img_Lock"),
        label("UnlockText", 120, 44, -60, 0, 26, MUTED, alignment=LEFT),
        picture("StarIcon", 36, 36, 20, 0, "star_lit"),
        label("NeedText", 100, 44, 95, 0, 28, INK, alignment=LEFT),
    ])
    here = obj("HereTip", image(180, 44, 190, 90, "button_plain", GOLD, False, SLICED),
               [label("Text", 180, 44, 0, 0, 22, WHITE)], active=False)
    return obj("WorldCard", image(CARD_W, CARD_H, sprite="item_bg", color=colour(0.95, 0.95, 0.97),
                                  raycast=False, image_type=SLICED) + [fields], [
        picture("Icon", 190, 190, -190, 0),
        label("NameText", 330, 44, 80, 80, 32, INK, alignment=LEFT),
        label("DescText", 330, 70, 80, 24, 20, MUTED, alignment=LEFT),
        lock, stars, here,
        button("SelecteBtn", 150, 64, 200, -40, colour(0.18, 0.6, 0.3), "Go", active=False),
    ])


def coming_soon():
    return obj("ComingSoon", image(CARD_W, 160, sprite="item_bg", color=colour(0.86, 0.88, 0.92),
                                   raycast=False, image_type=SLICED), [
        label("NewWorldText", CARD_W - 40, 44, 0, 40, 30, MUTED, "Coming soon"),
        label("NewWorldTitle", CARD_W - 40, 36, 0, -6, 26, INK),
        label("NewWorldexplain", CARD_W - 40, 36, 0, -46, 22, MUTED),
    ])


def window():
    content = obj("Content", [ui_rect(LIST_W, LIST_H),
                              {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": 1,
                               "childForceExpandWidth": False, "childForceExpandHeight": False}],
                  [card(), coming_soon()])
    cards = obj("Cards", [ui_rect(LIST_W, LIST_H, 0, -80), {"type": "RectMask"},
                          {"type": "ScrollRect", "content": CONTENT, "horizontal": False,
                           "vertical": False}], [content])
    top = WINDOW_H / 2
    return obj("Window", image(WINDOW_W, WINDOW_H, sprite="frame_panel", image_type=SLICED), [
        obj("TitleBar", image(WINDOW_W - 60, 90, 0, top - 60, "title_bar", image_type=SLICED),
            [label("WorldTitle", 400, 70, 0, 0, 40)]),
        button("CloseBtn", 72, 72, WINDOW_W / 2 - 30, top - 30, colour(0.85, 0.3, 0.3), "X"),
        obj("AllStar", [ui_rect(300, 50, 0, top - 140)], [
            picture("StarIcon", 44, 44, -60, 0, "star_lit"),
            label("AllStarText", 160, 50, 40, 0, 32, INK, alignment=LEFT)]),
        cards,
    ])


def tip(name, world):
    body = obj("Body", image(560, 520, sprite="frame_panel", image_type=SLICED), [
        obj("TitleBar", image(500, 90, 0, 190, "title_bar", image_type=SLICED),
            [label("TitleText", 440, 70, 0, 0, 38)]),
        picture("Icon", 200, 200, 0, 40, WORLD_ICONS[world - 1]),
        label("SceneText", 480, 80, 0, -110, 26, INK),
        button("GoBtn", 220, 76, -120, -200, colour(0.18, 0.6, 0.3), "Go"),
        button("CloseBtn", 220, 76, 120, -200, colour(0.6, 0.62, 0.66), "Later"),
    ])
    return obj(name, image(3 * WIDTH, 3 * HEIGHT, color=colour(0, 0, 0, 0.55))
               + [{"type": "UIPop"}], [body], active=False)


def load_tip():
    return obj("LoadTip", [ui_rect(WIDTH, HEIGHT),
                           {"type": "LoadWorldTip", "bgImage": "LoadTip/Bg",
                            "loadText": "LoadTip/LoadText", "worldIcons": WORLD_ICONS}], [
        picture("Bg", WIDTH, HEIGHT),
        label("LoadText", 400, 60, 0, -500, 34, WHITE, "Loading"),
    ], active=False)


def world_map_panel():
    grow = [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
            {"time": 0.2, "value": 1, "inTangent": 0, "outTangent": 0}]
    one = {"x": 1, "y": 1, "z": 1}
    root = obj(ROOT, image(3 * WIDTH, 3 * HEIGHT, color=colour(0, 0, 0, 0.55))
               + [{"type": "UIAnimation", "animationType": UI_ANIMATION_LOCAL_SCALE,
                   "animationMoveType": UI_ANIMATION_CLAMP, "initialV3": {"x": 0, "y": 0, "z": 0},
                   "targetV3": one, "animationCurveShow": {"keys": grow}}], [window()])
    fields = {
        "type": "WorldMapPanel", "allStarText": WINDOW + "/AllStar/AllStarText",
        "NewWorldText": CONTENT + "/ComingSoon/NewWorldText",
        "TipPanelScene2Text": "TipPanel/Body/SceneText",
        "TipPanelScene3Text": "TipPanel3/Body/SceneText",
        "TipPanelTitle2Text": "TipPanel/Body/TitleBar/TitleText",
        "TipPanelTitle3Text": "TipPanel3/Body/TitleBar/TitleText",
        "closeBtn": WINDOW + "/CloseBtn", "tipGoBtn": "TipPanel/Body/GoBtn",
        "tip3GoBtn": "TipPanel3/Body/GoBtn", "tipClose": "TipPanel/Body/CloseBtn",
        "tip3Close": "TipPanel3/Body/CloseBtn", "selecteItems": WINDOW + "/Cards",
        "panelRoot": ROOT, "worldCard": CARD, "comingSoonCard": CONTENT + "/ComingSoon",
        "WorldTitle": WINDOW + "/TitleBar/WorldTitle",
        "NewWorldexplain": CONTENT + "/ComingSoon/NewWorldexplain",
        "NewWorldTitle": CONTENT + "/ComingSoon/NewWorldTitle",
        "tipPanel": "TipPanel", "tipPanel3": "TipPanel3", "tipObj": "TipPanel/Body",
        "tip3Obj": "TipPanel3/Body", "loadTip": "LoadTip", "HandAni": "HandAni",
    }
    hand = picture("HandAni", 70, 70, -80, -250, "hand", active=False)
    return obj("WorldMapPanel", [ui_rect(WIDTH, HEIGHT), fields],
               [root, tip("TipPanel", 2), tip("TipPanel3", 3), hand, load_tip()])


TREES = {"WorldMapPanel": world_map_panel}
