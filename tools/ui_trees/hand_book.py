"""The collection book under the HUD ("HandBookPanel", with the book's controller): the notice of
a new entry over the scene ("Tips", with its hidden template), and the book ("Book"), hidden until
the HUD's collection button opens it: the title, the customer and relic tabs with their
reward-waiting marks, the collected count, the two grids of entries (three to a row, 350 units
a row, shown at a smaller scale) and the reward track of the open tab with its claim buttons.
The entry and marker templates are hidden children the code copies."""

from scene_parts import obj

from .reference_screen import colour, image, screen_root, text

DARK = colour(0.2, 0.22, 0.26)
WHITE = colour(1, 1, 1)
GRID_SCALE = {"x": 0.55, "y": 0.55, "z": 1}
TRACK_SCALE = {"x": 0.75, "y": 0.75, "z": 1}
CELL_W, CELL_H, SPACING = 380, 330, 20  # one row is CELL_H + SPACING = 350 units
GRID_W = 3 * CELL_W + 2 * SPACING
MARKER = 134
MOST_REWARDS = 6  # the longer track's markers, which set the track's width
UPPER_LEFT, FIXED_COLUMNS = 0, 1
BOOK = "Book"
W = BOOK + "/Window/"
T = W + "Track/"
ENTRY = W + "Entry"
MARKER_PATH = T + "Marker"
TIP = "Tips/Tip"


def rooted(path, fields):
    """Fields of a part's component as paths from the tree's root (where the code's copies find
    their own children)."""
    return {k: (path + "/" + v if v else path) if isinstance(v, str) else v
            for k, v in fields.items()}

# The icon each reward type shows on a marker: (ResourcesType value, name, sprite, tint).
REWARD_ICONS = [
    (1, "Money", "icon_money", None),
    (2, "Diamond", "icon_diamond", None),
    (3, "Coin", "icon_coin", None),
    (4, "Ticket", "Icon_Ticket", None),
    (8, "FreeChest", "item_bg", colour(0.6, 0.8, 0.5)),
    (9, "RareChest", "item_bg", colour(0.45, 0.6, 0.95)),
    (10, "EpicChest", "item_bg", colour(0.75, 0.45, 0.9)),
    (11, "RareCard", "button_plain", colour(0.45, 0.6, 0.95)),
    (12, "EpicCard", "button_plain", colour(0.75, 0.45, 0.9)),
]


def button(name, width, height, x, y, sprite, children, active=True, color=None):
    return obj(name, image(width, height, x, y, sprite, color, image_type=1)
               + [{"type": "Button"}], children, active=active)


def close_button():
    close = button("CloseButton", 70, 70, 320, 590, "button_yellow",
                   [text("Text", 60, 60, 0, 2, 32, value="X")])
    for component in close["components"]:
        if component["type"] == "Button":
            component["onClick"] = CLOSE
    return close


def entry_template():
    """One entry of a grid: picture, silhouette, name, and the building or star condition."""
    return obj("Entry", [{"type": "RectTransform", "sizeDelta": {"x": CELL_W, "y": CELL_H}},
                         {"type": "Image", "color": colour(1, 1, 1, 0)},
                         {"type": "Button"},
                         dict({"type": "HandBookItem"}, **rooted(ENTRY, {
                             "IntroductionBtn": "", "iconImg": "Icon", "MaskImg": "Cover/Mask",
                             "NameText": "Name", "ConditionText": "Condition",
                             "ConditionTextStar": "Star/Text", "itemBGIcon": "Bg",
                             "itemBGMask": "Cover", "itemLock": "Cover/Lock",
                             "StarIcon": "Star"}))], [
        obj("Bg", image(CELL_W, CELL_H - 60, 0, 30, "Img_Iconbg", raycast=False, image_type=1)),
        obj("Icon", image(220, 220, 0, 30, raycast=False)),
        obj("Cover", image(CELL_W, CELL_H - 60, 0, 30, "Img_Maskbg",
                           colour(0.25, 0.25, 0.3), raycast=False, image_type=1), [
            obj("Mask", image(220, 220, 0, 0, color=colour(0, 0, 0), raycast=False)),
            obj("Lock", image(70, 70, 0, 0, "Img_Lock", raycast=False))]),
        text("Name", CELL_W, 50, 0, -CELL_H / 2 + 28, 38, DARK),
        text("Condition", CELL_W, 44, 0, -CELL_H / 2 + 100, 30, WHITE),
        obj("Star", image(60, 60, -40, -CELL_H / 2 + 100, "star_lit", raycast=False),
            [text("Text", 120, 50, 80, 0, 34, WHITE)], active=False),
    ], active=False)


def grid(name, view, active):
    """A tab's view: its grid of entries, scaled to fit the window."""
    layout = {"type": "GridLayoutGroup", "cellSize": {"x": CELL_W, "y": CELL_H},
              "spacing": {"x": SPACING, "y": SPACING}, "startCorner": UPPER_LEFT,
              "constraint": FIXED_COLUMNS, "constraintCount": 3}
    return obj(view, [{"type": "RectTransform", "sizeDelta": {"x": GRID_W, "y": 1400},
                       "anchoredPosition": {"x": 0, "y": 90}}], [
        obj(name, [{"type": "RectTransform", "sizeDelta": {"x": GRID_W, "y": 1400}}, layout])],
        scale=GRID_SCALE, active=active)


def tab(name, label, x):
    return button(name, 300, 84, x, 0, "button_plain", [
        obj("Icon", image(56, 56, -100, 0, raycast=False)),
        text("Label", 200, 60, 30, 0, 34, value=label),
        obj("RedDot", image(30, 30, 136, 30, "red_dot", raycast=False), active=False)])


def marker_template():
    """One reward marker: its icon by reward type, amount, condition and lock."""
    icons = [obj(name, image(70, 70, 0, 20, sprite, tint, raycast=False))
             for _, name, sprite, tint in REWARD_ICONS]
    fields = dict({"type": "RewardItem", "unlockStatus": "button_green",
                   "lockStatus": "button_grey",
                   "iconSprites": [{"rewardType": value, "iconObj": MARKER_PATH + "/Icons/" + name}
                                   for value, name, _, _ in REWARD_ICONS]},
                  **rooted(MARKER_PATH, {"RewardText": "Amount", "ConditionText": "Need/Text",
                                         "lockObj": "Lock", "unlockObj": "Claimed"}))
    return obj("Marker", [{"type": "RectTransform", "sizeDelta": {"x": 110, "y": 130}}, fields], [
        obj("Lock", image(110, 120, 0, 10, "button_grey", image_type=1, raycast=False)),
        # The claimed look: the "OK" badge sits on the button's top edge, clear of the icon
        # and the amount below it.
        obj("Claimed", image(110, 120, 0, 10, "button_yellow", image_type=1, raycast=False),
            [obj("Mark", image(64, 30, 0, 62, "button_green", image_type=1, raycast=False),
                 [text("Text", 64, 30, 0, 0, 22, WHITE, "OK")])], active=False),
        obj("Icons", [{"type": "RectTransform", "sizeDelta": {"x": 70, "y": 70}}], icons),
        text("Amount", 110, 36, 0, -30, 28, DARK),
        obj("Need", image(56, 36, 0, -80, color=colour(0.2, 0.2, 0.25, 0.8), raycast=False),
            [text("Text", 56, 36, 0, 0, 24, WHITE)]),
    ], active=False)


def track_view(name, active):
    """A track: the bar with its fill, the markers' parent, in a scroll view."""
    width = MOST_REWARDS * MARKER
    content = T + name + "/Content"
    bar = obj("Bar", image(width, 20, 0, 0, "bar_bg", raycast=False, image_type=1), [
        obj("Fill", image(width, 20, 0, 0, "bar_fill", colour(0.4, 0.85, 0.4), raycast=False,
                          image_type=3))])
    bar["children"][0]["components"][1].update({"fillMethod": 0, "fillAmount": 0})
    return obj(name, [{"type": "RectTransform", "sizeDelta": {"x": width, "y": 200}},
                      {"type": "ScrollRect", "content": content, "horizontal": True,
                       "vertical": False}], [
        obj("Content", [{"type": "RectTransform", "sizeDelta": {"x": width, "y": 200}}], [
            bar])],
        scale=TRACK_SCALE, active=active)


def track():
    t = T
    claim = button("ClaimButton", 200, 80, -120, 0, "button_green",
                   [text("Label", 180, 70, 0, 2, 32, value="x1")])
    double = button("DoubleButton", 200, 80, 120, 0, "button_yellow", [
        obj("Get", [], [text("Label", 180, 70, 0, 2, 30, DARK, "x2 Ad")]),
        obj("Free", [], [text("Label", 180, 70, 0, 2, 30, DARK, "x2 Free")], active=False),
        obj("Tickets", [], [text("Label", 180, 70, 0, 2, 30, DARK, "x2 Ticket")],
            active=False)])
    fields = {"type": "RewardCtrl", "GetBtn": t + "Buttons", "GetText": t + "GetText",
              "rewardItem": t + "Marker",
              "CustomerView": t + "CustomerTrack", "RelicsView": t + "RelicsTrack",
              "CustomerProgress": t + "CustomerTrack/Content/Bar",
              "CustomerParent": t + "CustomerTrack/Content/Bar/Fill",
              "RelicsProgress": t + "RelicsTrack/Content/Bar",
              "RelicsParent": t + "RelicsTrack/Content/Bar/Fill",
              "ClaimBtn": t + "Buttons/ClaimButton", "DoubleBtn": t + "Buttons/DoubleButton",
              "typeicon": t + "TypeIcon", "BtnTextGet": t + "Buttons/DoubleButton/Get",
              "BtnTextFree": t + "Buttons/DoubleButton/Free",
              "BtnTextTickts": t + "Buttons/DoubleButton/Tickets"}
    return obj("Track", [{"type": "RectTransform", "sizeDelta": {"x": 660, "y": 300},
                          "anchoredPosition": {"x": 0, "y": -470}}], [
        obj("TypeIcon", image(60, 60, -300, 40, raycast=False)),
        track_view("CustomerTrack", True),
        track_view("RelicsTrack", False),
        obj("Buttons", [{"type": "RectTransform", "anchoredPosition": {"x": 0, "y": -100}}],
            [claim, double], active=False),
        text("GetText", 600, 60, 0, -100, 30, DARK, "Collect more for rewards"),
        marker_template(),
    ]), fields


def book():
    track_part, track_fields = track()
    fields = {"type": "HandBookPanel", "handbookItem": W + "Entry",
              "ViewCustomerParent": W + "CustomerView", "ViewRelicsParent": W + "RelicsView",
              "ViewCustomerTip": W + "Tabs/CustomerTab/RedDot",
              "ViewRelicsTip": W + "Tabs/RelicsTab/RedDot",
              "CustomerParent": W + "CustomerView/CustomerGrid",
              "RelicsParent": W + "RelicsView/RelicsGrid",
              "CustomerBtn": W + "Tabs/CustomerTab", "RelicsBtn": W + "Tabs/RelicsTab",
              "CustomerBtnIcon": W + "Tabs/CustomerTab/Icon",
              "RelicsBtnIcon": W + "Tabs/RelicsTab/Icon",
              "CustomerBtntext": W + "Tabs/CustomerTab/Label",
              "RelicsBtntext": W + "Tabs/RelicsTab/Label", "DataText": W + "DataText",
              "rewardCtrl": W + "Track"}
    window = obj("Window", image(720, 1280, 0, 0, "frame_panel", image_type=1), [
        text("Title", 600, 70, 0, 590, 48, DARK, "Collection"),
        close_button(),
        obj("Tabs", [{"type": "RectTransform", "anchoredPosition": {"x": 0, "y": 500}}], [
            tab("CustomerTab", "Customers", -160), tab("RelicsTab", "Relics", 160)]),
        text("DataText", 300, 50, 0, 430, 34, DARK),
        grid("CustomerGrid", "CustomerView", True),
        grid("RelicsGrid", "RelicsView", False),
        entry_template(),
        track_part,
    ])
    return obj(BOOK, [{"type": "RectTransform"}, dict(fields)], [
        obj("Dim", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.6))), window],
        active=False), track_fields


def tips():
    """The notices' parent and the hidden notice template, below the currency row."""
    tip = obj("Tip", image(460, 110, 0, 0, "frame_panel", image_type=1) + [
        {"type": "Button"},
        dict({"type": "TipItem"}, **rooted(TIP, {
            "Btn": "", "iconImg": "Icon", "JewelIconImg": "JewelBg/Icon", "Jewelbg": "JewelBg",
            "NameText": "Name"}))], [
        obj("Icon", image(90, 90, -170, 0, raycast=False)),
        obj("JewelBg", image(90, 90, -170, 0, "item_bg", raycast=False),
            [obj("Icon", image(80, 80, 0, 0, raycast=False))]),
        text("New", 300, 40, 40, 24, 28, colour(0.85, 0.3, 0.3), "New in the collection"),
        text("Name", 300, 44, 40, -22, 32, DARK),
    ], active=False)
    return obj("Tips", [{"type": "RectTransform", "anchoredPosition": {"x": 0, "y": 420}}],
               [tip])


# The HUD button's click.
OPEN = [{"target": "HandBookPanel", "component": "HandBookCtrl", "method": "ShowPanel"}]
CLOSE = [{"target": ".", "component": "HandBookCtrl", "method": "HidePanel"}]


def hand_book():
    book_part, track_fields = book()
    # The track's controller sits on the track object inside the book.
    book_part["children"][1]["children"][-1]["components"].append(track_fields)
    controller = {"type": "HandBookCtrl", "handBookPanel": BOOK, "tipitem": TIP,
                  "Tipparent": "Tips",
                  "TitleText": W + "Title", "CustomerText": W + "Tabs/CustomerTab/Label",
                  "RelicsText": W + "Tabs/RelicsTab/Label", "GetText": W + "Track/GetText"}
    return screen_root("HandBookPanel", [controller], [tips(), book_part])


TREES = {"HandBookPanel": hand_book}
