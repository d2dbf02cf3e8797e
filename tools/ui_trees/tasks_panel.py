"""The HUD's missions panel ("TasksPanel"): a dimmer over a window with the title, the close
button, the scrolling list of mission rows (the template row first, in a one-column grid), the
batch row with its normal and ad-doubled claim buttons, the no-missions face, the newbie guide's
hand and button. The play canvas includes it among the HUD's panels; its references run from its
own root. `open_button` gives the HUD's missions button its bubble (`TaskTips`) and its click."""

from scene_parts import icon_set, obj, ui_rect

from .reference_screen import HEIGHT, WIDTH, colour, image, text

SLICED, FILLED, HORIZONTAL = 1, 3, 0
LEFT = 3
WHITE = colour(1, 1, 1)
INK = colour(0.2, 0.22, 0.26)
PALE = colour(0.45, 0.47, 0.52)
GREEN = colour(0.18, 0.6, 0.3)

WINDOW_W, WINDOW_H = 660, 880
ROW_W, ROW_H, ROW_GAP = 600, 150, 12
LIST_H = 3 * ROW_H + 2 * ROW_GAP + 8  # three rows in view
LIST_Y = WINDOW_H / 2 - 110 - LIST_H / 2
BATCH_H = 200
BATCH_Y = -WINDOW_H / 2 + 30 + BATCH_H / 2

WINDOW = "BG"
LIST = "Root/" + WINDOW + "/TaskScroll"
CONTENT = LIST + "/Content"
ROW = CONTENT + "/TaskItem"
BATCH = "Root/" + WINDOW + "/BatchTaskItem"

# What the HUD's missions button calls, by its path from the play canvas.
OPEN = [{"target": "TasksPanel", "component": "TasksPanel", "method": "OpenBtnOnClick"}]

BUBBLE_SPRITES = ["button_plain", "button_green", "button_yellow"]  # by bubble status - 1
BUBBLE_ICONS = ["item_bg", "star_lit", "star_lit"]


def label(name, width, height, x=0, y=0, size=24, color=INK, value="", alignment=4):
    made = text(name, width, height, x, y, size, color, value)
    made["components"][1]["alignment"] = alignment
    return made


def picture(name, width, height, x=0, y=0, sprite=None, color=None, active=True, children=()):
    return obj(name, image(width, height, x, y, sprite, color, raycast=False), children,
               **({} if active else {"active": False}))


def button(name, width, height, x, y, sprite, children, active=True):
    return obj(name, image(width, height, x, y, sprite, image_type=SLICED) + [{"type": "Button"}],
               children, **({} if active else {"active": False}))


def task_item():
    """The template mission row: status icon, description, progress bar, reward and its button
    (claim, go or not-yet, with its glow), and the claimed face."""
    fields = {
        "type": "TaskItem", "statusIcon": ROW + "/StatusIcon", "taskDesc": ROW + "/Desc",
        "rewardDesc": ROW + "/reward/Icons/Text", "rewardImg": ROW + "/reward/Icons/Money",
        "rewardIcons": ROW + "/reward/Icons", "rewardTitleText": ROW + "/reward/RewardTitleText",
        "getRewardsBtn": ROW + "/Btn", "rewardBtnImg": ROW + "/Btn",
        "rewardBtnText": ROW + "/Btn/ClaimText", "btnText": ROW + "/Btn/GoText",
        "BtnLight": ROW + "/Btn/Light", "progress": ROW + "/Progress/Fill",
        "progressStr": ROW + "/Progress/Text", "gotRewards": ROW + "/Got",
        "rewardBtnActive": "button_green", "rewardBtnNotActive": "button_grey",
        "rewardBtnGo": "button_yellow", "statusIconActive": "star_lit",
        "statusIconNotActive": "item_bg",
    }
    reward = obj("reward", [ui_rect(200, 60, -60, -40)], [
        label("RewardTitleText", 90, 30, -60, 0, 20, PALE, alignment=LEFT),
        obj("Icons", [ui_rect(39, 39, 10, 0),
                      {"type": "Icons", "resourcesIcons": [
                          {"resourcesType": number, "iconObj": "%s/reward/Icons/%s" % (ROW, icon)}
                          for icon, number in [("Money", 1), ("Diamond", 2), ("Coin", 3),
                                               ("Ticket", 4)]]}],
            [obj(icon, [ui_rect(39, 39), {"type": "Image", "sprite": "Icon_" + icon}])
             for icon in ["Money", "Diamond", "Coin", "Ticket"]]
            + [label("Text", 120, 36, 84, 0, 24, INK, alignment=LEFT)]),
    ])
    progress = obj("Progress", image(300, 26, -95, 4, "bar_bg", colour(0.82, 0.84, 0.88), False,
                                     SLICED), [
        obj("Fill", [ui_rect(300, 26), {
            "type": "Image", "sprite": "bar_fill", "color": GREEN, "raycastTarget": False,
            "imageType": FILLED, "fillMethod": HORIZONTAL, "fillAmount": 0}]),
        label("Text", 300, 26, 0, 0, 18, WHITE),
    ])
    claim = button("Btn", 170, 72, 200, -6, "button_grey", [
        obj("Light", image(186, 88, 0, 0, "button_plain", colour(1, 1, 0.7, 0.3), False, SLICED),
            active=False),
        label("ClaimText", 160, 60, 0, 0, 26, WHITE),
        dict(label("GoText", 160, 60, 0, 0, 26, WHITE, "Go"), active=False),
    ])
    got = picture("Got", 170, 72, 200, -6, "button_plain", colour(0.85, 0.87, 0.9), False,
                  [label("Text", 160, 60, 0, 0, 26, PALE, "\u2714")])
    return obj("TaskItem", image(ROW_W, ROW_H, 0, 0, "frame_panel", colour(0.96, 0.97, 0.99),
                                 image_type=SLICED) + [fields], [
        picture("StatusIcon", 44, 44, -ROW_W / 2 + 36, 36, "item_bg"),
        label("Desc", 420, 44, -20, 40, 26, INK, alignment=LEFT),
        progress, reward, claim, got,
    ])


def batch_item():
    """The batch row: its description and reward, the normal claim and the ad claim with its
    four faces (ad ready, no ad, free with no-ads, an ad ticket), and the fly-up text."""
    fields = {
        "type": "BatchTaskItem", "taskDesc": BATCH + "/Desc",
        "RewardTitleText": BATCH + "/RewardTitleText", "rewardDesc": BATCH + "/Icons/Text",
        "rewardTip": BATCH + "/RewardTip", "rewardImg": BATCH + "/Icons/Money",
        "rewardIcons": BATCH + "/Icons", "getRewardsBtn": BATCH + "/GetBtn",
        "getRewardsByAdsBtn": BATCH + "/AdsBtn", "adsLoadFinish": BATCH + "/AdsBtn/AdReady",
        "adsNotLoad": BATCH + "/AdsBtn/AdNotLoaded", "freeStatus": BATCH + "/AdsBtn/Free",
        "ticketStatus": BATCH + "/AdsBtn/Ticket",
    }
    icons = obj("Icons", [ui_rect(39, 39, -100, 10), {"type": "Icons", "resourcesIcons": [
        {"resourcesType": number, "iconObj": "%s/Icons/%s" % (BATCH, icon)}
        for icon, number in [("Money", 1), ("Diamond", 2), ("Coin", 3), ("Ticket", 4)]]}],
        [obj(icon, [ui_rect(39, 39), {"type": "Image", "sprite": "Icon_" + icon}])
         for icon in ["Money", "Diamond", "Coin", "Ticket"]]
        + [label("Text", 160, 40, 104, 0, 28, INK, alignment=LEFT)])

    def face(name, caption, active=False):
        return obj(name, [ui_rect(190, 72)], [label("Text", 190, 60, 0, 0, 22, WHITE, caption)],
                   **({} if active else {"active": False}))

    return obj("BatchTaskItem", image(ROW_W, BATCH_H, 0, BATCH_Y, "frame_panel",
                                      colour(1, 0.96, 0.85), image_type=SLICED) + [fields], [
        label("Desc", 560, 40, 0, 66, 26, INK),
        label("RewardTitleText", 120, 34, -200, 10, 22, PALE, alignment=LEFT),
        icons,
        button("GetBtn", 190, 72, -110, -56, "button_green",
               [label("Text", 180, 60, 0, 0, 26, WHITE, "Claim")], active=False),
        button("AdsBtn", 190, 72, 110, -56, "button_yellow", [
            face("AdReady", "x2 (ad)"), face("AdNotLoaded", "No ad"),
            face("Free", "x2 free"), face("Ticket", "x2 ticket")], active=False),
        label("RewardTip", 200, 50, 110, 10, 34, GREEN),
    ])


def task_list():
    content = obj("Content", [{
        "type": "RectTransform", "sizeDelta": {"x": ROW_W, "y": LIST_H},
        "anchorMin": {"x": 0.5, "y": 1}, "anchorMax": {"x": 0.5, "y": 1},
        "pivot": {"x": 0.5, "y": 1}, "anchoredPosition": {"x": 0, "y": -4}}, {
        "type": "GridLayoutGroup", "cellSize": {"x": ROW_W, "y": ROW_H},
        "spacing": {"x": 0, "y": ROW_GAP}, "constraint": 1, "constraintCount": 1},
        {"type": "ContentSizeFitter", "verticalFit": 2}], [task_item()])
    return obj("TaskScroll", image(ROW_W + 20, LIST_H, 0, LIST_Y, color=colour(0, 0, 0, 0))
               + [{"type": "RectMask"},
                  {"type": "ScrollRect", "content": CONTENT, "horizontal": False,
                   "vertical": False}], [content])


def tasks_panel():
    window = obj(WINDOW, image(WINDOW_W, WINDOW_H, 0, 0, "frame_panel", image_type=SLICED), [
        label("Title", 400, 60, 0, WINDOW_H / 2 - 50, 38, INK),
        button("CloseBtn", 72, 72, WINDOW_W / 2 - 50, WINDOW_H / 2 - 50, "button_grey",
               [label("X", 60, 60, 0, 0, 36, WHITE, "X")]),
        task_list(),
        obj("NotMission", [ui_rect(ROW_W, 200, 0, 60)],
            [label("Text", ROW_W, 80, 0, 0, 30, PALE)], active=False),
        batch_item(),
        # Shown under the guide while the hand points at a claim; it catches no tap, so the
        # tap reaches the row's own button under the hand.
        obj("GetBtn", image(170, 72, 0, 0, color=colour(0, 0, 0, 0), raycast=False)
            + [{"type": "Button"}], active=False),
        picture("TaskGuide", 64, 64, 0, 0, "hand", active=False),
    ])
    fields = {
        "type": "TasksPanel", "panelRoot": "Root", "bgPanel": "Root/" + WINDOW,
        "taskItem": ROW, "batchTaskItem": BATCH,
        "closeBtn": "Root/" + WINDOW + "/CloseBtn", "getBtn": "Root/" + WINDOW + "/GetBtn",
        "taskScroll": LIST, "notMission": "Root/" + WINDOW + "/NotMission",
        "taskItemRoot": LIST, "taskGuide": "Root/" + WINDOW + "/TaskGuide",
        "titleText": "Root/" + WINDOW + "/Title",
    }
    root = obj("Root", [ui_rect(WIDTH, HEIGHT)], [
        obj("Mask", image(3 * WIDTH, 3 * HEIGHT, color=colour(0, 0, 0, 0.45))), window])
    return obj("TasksPanel", [ui_rect(WIDTH, HEIGHT), fields], [root])


def open_button(button):
    """The HUD's missions button opens the panel and carries its bubble; `button` is the
    button's tree, its references running from its own root."""
    button["components"] = [dict(c, onClick=OPEN) if c["type"] == "Button" else c
                            for c in button["components"] if c["type"] != "PanelNotBuilt"]
    button["components"].append({
        "type": "TaskTips", "icon": "TaskOpenBtn/Tips/Icon", "tipsBg": "TaskOpenBtn/Tips",
        "taskDes": "TaskOpenBtn/Tips/Text", "bgIcons": BUBBLE_ICONS, "bgSprites": BUBBLE_SPRITES})
    button["children"] += [
        picture("Icon", 40, 40, -62, 0, "item_bg"),
        obj("Tips", image(300, 64, 150, 70, "button_plain", image_type=SLICED, raycast=False), [
            picture("Icon", 36, 36, -124, 0),
            label("Text", 240, 56, 20, 0, 20, INK, alignment=LEFT)], active=False),
    ]
    return button


TREES = {"TasksPanel": tasks_panel}
