"""The municipal track's panel ("MunicipalPanel"): hidden until the HUD's municipal button opens
it, a dimmed "Root" over a window with the title, the mayor (head, name, talk bubble), the burials
counted, the horizontal strip of reward markers along the progress bar (the template marker
"Tip" is the first; the code copies it once per reward and places the copies from "Start" to
"End"), the next reward, the claim and x2 buttons and the close button. Paths are from the tree's
root."""

from scene_parts import RESOURCE_ICONS, obj, ui_rect

from .reference_screen import colour, image, screen_root, text

DARK = colour(0.2, 0.22, 0.26)
WHITE = colour(1, 1, 1)
GREEN = colour(0.2, 0.6, 0.3)
FILLED, HORIZONTAL = 3, 0
W = "Root/Window/"
STRIP = W + "Strip"
CONTENT = STRIP + "/Content"
TIP = CONTENT + "/Tip"
NEXT = W + "Next"
MISSIONS = 12            # markers the strip is laid out for
SPACING = 126            # the code's bar width per mission
STRIP_W, STRIP_H = 640, 240
BAR_LEFT = 60            # the bar's left end in the content
CONTENT_W = BAR_LEFT + SPACING * MISSIONS + 80
LEFT = {"x": 0, "y": 0.5}
# Diamond first: the panel gives the next reward's first icon the diamond's type.
ICONS = sorted([(name, number, "Icon_" + name) for name, number in RESOURCE_ICONS],
               key=lambda icon: icon[0] != "Diamond") + [
    ("FreeChest", 8, "chest_free"), ("RareChest", 9, "chest_rare"),
    ("EpicChest", 10, "chest_epic"), ("RareCard", 11, "card_rare"),
    ("EpicCard", 12, "card_epic")]
MAYOR_HEADS = ["Card_Who"]  # placeholders of the mayor's heads


def left_rect(width, height, x, y=0):
    return {"type": "RectTransform", "anchorMin": LEFT, "anchorMax": LEFT, "pivot": LEFT,
            "sizeDelta": {"x": width, "y": height}, "anchoredPosition": {"x": x, "y": y}}


def icon_set(path, size, x=0, y=0, heads=False):
    """One icon per reward type; a card's icon holds the manager's head as its first child."""
    def icon(name, sprite):
        children = []
        if heads and name.endswith("Card"):
            children = [obj("Head", image(size * 0.6, size * 0.6, 0, 0, raycast=False))]
        return obj(name, image(size, size, 0, 0, sprite, raycast=False), children)
    return obj("Icons", [ui_rect(size, size, x, y), {
        "type": "Icons",
        "resourcesIcons": [{"resourcesType": number, "iconObj": path + "/Icons/" + name}
                           for name, number, _ in ICONS]}],
        [icon(name, sprite) for name, _, sprite in ICONS])


def marker():
    """The template marker: its card above the bar with the reward and the target under it."""
    return obj("Tip", [left_rect(110, 200, BAR_LEFT + SPACING, 0), {
        "type": "MunicipalRewardTip", "rewardValueText": TIP + "/Resource/Value",
        "countText": TIP + "/Count", "resourceTip": TIP + "/Resource", "chestTip": TIP + "/Chest",
        "completeStatus": TIP + "/Complete", "iconSprites": TIP + "/Card/Icons"}], [
        obj("Card", image(100, 110, 0, 40, "item_bg", image_type=1),
            [icon_set(TIP + "/Card", 60, 0, 10)]),
        obj("Resource", [ui_rect(100, 30, 0, -2)],
            [text("Value", 100, 30, 0, 0, 22, DARK)], active=False),
        obj("Chest", [ui_rect(100, 30, 0, -2)], [text("Label", 100, 30, 0, 0, 20, DARK, "Chest")],
            active=False),
        obj("Pin", image(14, 30, 0, -40, color=DARK, raycast=False)),
        text("Count", 100, 30, 0, -80, 22, DARK),
        obj("Complete", [ui_rect(100, 110, 0, 40)], [
            obj("CanGet", image(100, 110, color=colour(1, 0.85, 0.2, 0.45), raycast=False),
                [text("Text", 100, 40, 0, 0, 24, DARK, "!")], active=False),
            obj("Got", image(100, 110, color=colour(0.15, 0.15, 0.15, 0.8), raycast=False),
                [text("Text", 100, 40, 0, 0, 24, WHITE, "OK")], active=False)]),
    ])


def strip():
    bar = obj("ProgressBg", [left_rect(SPACING * MISSIONS, 20, BAR_LEFT, -40),
                             {"type": "Image", "sprite": "bar_bg", "imageType": 1,
                              "raycastTarget": False}], [
        obj("Progress", [left_rect(SPACING * MISSIONS, 20, 0), {
            "type": "Image", "sprite": "bar_fill", "color": colour(0.35, 0.8, 0.4),
            "raycastTarget": False, "imageType": FILLED, "fillMethod": HORIZONTAL,
            "fillAmount": 0}])])
    content = obj("Content", [left_rect(CONTENT_W, STRIP_H, 0)], [
        bar,
        obj("Start", [left_rect(0, 0, BAR_LEFT, 0)]),
        obj("End", [left_rect(0, 0, BAR_LEFT + SPACING * MISSIONS, 0)]),
        marker(),
        text("ComingSoon", 200, 40, CONTENT_W / 2 - 110, 100, 22, DARK),
    ])
    return obj("Strip", image(STRIP_W, STRIP_H, 0, 40, color=colour(0, 0, 0, 0.08))
               + [{"type": "RectMask"},
                  {"type": "ScrollRect", "content": CONTENT, "vertical": False}], [content])


def mayor():
    m = W + "Mayor/"
    return obj("Mayor", [ui_rect(640, 200, 0, 330), {
        "type": "MayorUI", "mayorIcon": m + "Head", "nameObj": m + "Name",
        "nameText": m + "Name/Text", "tallObj": m + "Tall", "tallShowText": m + "Tall/Show",
        "tallText": m + "Tall/Text", "icons": MAYOR_HEADS}], [
        obj("Head", image(150, 150, -230, 10, MAYOR_HEADS[0], raycast=False), active=False),
        obj("Name", image(160, 40, -230, -80, color=DARK, raycast=False),
            [text("Text", 160, 40, 0, 0, 22, WHITE)], active=False),
        obj("Tall", image(420, 150, 70, 10, "item_bg", image_type=1, raycast=False), [
            text("Show", 390, 130, 0, 0, 24, DARK),
            obj("Text", [ui_rect(390, 130), {"type": "Text", "text": "", "fontSize": 24,
                                             "alignment": 0, "color": DARK,
                                             "raycastTarget": False},
                         {"type": "TrendsText", "m_ShowSpeed": 30}])], active=False),
    ])


def next_reward():
    return obj("Next", [ui_rect(300, 120, -160, -200)], [
        text("Label", 200, 36, 0, 56, 24, DARK),
        obj("Reward", [ui_rect(200, 80, 0, -10)], [
            obj("Resource", [ui_rect(200, 80)], [
                icon_set(NEXT + "/Reward/Resource", 64, -50, 0, heads=True),
                text("Count", 110, 50, 40, 0, 30, DARK)])], active=False),
    ])


def claim_buttons():
    claim = obj("GetRewardBtn", image(220, 90, 150, -190, "button_green", image_type=1)
                + [{"type": "Button"}], [
        text("GetTip", 200, 80, 0, 4, 32, WHITE, "Claim"),
        text("NextTip", 200, 80, 0, 4, 28, WHITE, "Keep burying")])
    double = obj("DoubleRewardBtn", image(220, 90, 150, -300, "button_yellow", image_type=1)
                 + [{"type": "Button"}], [
        text("Label", 120, 80, -30, 4, 32, WHITE, "x2"),
        obj("Ads", image(40, 40, 70, 0, "button_plain", raycast=False)),
        obj("Ticket", image(40, 40, 70, 0, "Icon_Ticket", raycast=False), active=False),
        obj("Free", [ui_rect(60, 40, 70, 0)], [text("Text", 60, 40, 0, 0, 20, WHITE, "Free")],
            active=False)], active=False)
    return [claim, double]


def window():
    return obj("Window", image(700, 1040, 0, 0, "frame_panel", image_type=1), [
        text("Title", 500, 60, 0, 470, 40, DARK),
        obj("CloseBtn", image(64, 64, 300, 470, "button_grey", image_type=1)
            + [{"type": "Button"}], [text("X", 60, 60, 0, 0, 32, WHITE, "X")]),
        mayor(),
        text("Count", 300, 50, 0, 200, 34, GREEN),
        strip(),
        text("RewardTitle", 500, 40, 0, -120, 28, DARK),
        next_reward(),
        obj("None", [ui_rect(600, 80, 0, -420)], [
            text("Tip", 600, 36, 0, 18, 22, DARK), text("Text", 600, 36, 0, -18, 22, DARK)],
            active=False),
    ] + claim_buttons() + [
        obj("FirstGuide", image(80, 80, 260, -230, "hand", raycast=False), active=False)])


FIELDS = {
    "root": "Root", "tipText": W + "Count", "Titletext_Text": W + "Title",
    "Titletext_Reward_Text": W + "RewardTitle", "NextReward_Text": NEXT + "/Label",
    "COMINGSOON_Text": CONTENT + "/ComingSoon", "NoneRewardTip_Text": W + "None/Tip",
    "NoneReward_Text": W + "None/Text", "closeBtn": W + "CloseBtn", "rewardTip": TIP,
    "mayorUI": W + "Mayor", "firstGuide": W + "FirstGuide", "scrollRect": STRIP,
    "progressBg": CONTENT + "/ProgressBg", "progress": CONTENT + "/ProgressBg/Progress",
    "start": CONTENT + "/Start", "end": CONTENT + "/End",
    "rewardObj": NEXT + "/Reward", "resourceObj": NEXT + "/Reward/Resource",
    "rewardCountText": NEXT + "/Reward/Resource/Count",
    "getRewardBtn": W + "GetRewardBtn", "getRewardBtnImg": W + "GetRewardBtn",
    "getRewardSprite": "button_green", "nextRewardSprite": "button_grey",
    "getRewardBtnTip": W + "GetRewardBtn/GetTip", "nextRewardBtnTip": W + "GetRewardBtn/NextTip",
    "doubleRewardBtn": W + "DoubleRewardBtn", "adsRewardBtnTip": W + "DoubleRewardBtn/Ads",
    "ticketRewardBtnTip": W + "DoubleRewardBtn/Ticket",
    "freeRewardBtnTip": W + "DoubleRewardBtn/Free",
    "rewardIcons": NEXT + "/Reward/Resource/Icons",
}


def municipal_panel():
    root = obj("Root", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.6)), [window()],
               active=False)
    return screen_root("MunicipalPanel", [dict({"type": "MunicipalPanel"}, **FIELDS)], [root])


TREES = {"MunicipalPanel": municipal_panel}
