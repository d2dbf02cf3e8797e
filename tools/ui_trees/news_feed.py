"""The HUD's news ticker ("NewFeeds"): four places of lines, 60 units apart, at the left edge
under the top bar, and the hidden line template the ticker copies. A line is a pill-shaped
background with its icon overlapping the pill's left end, its message and, for tips, the amount
at its right end; the code sizes the pill, the icon and the message by the line's type."""

from scene_parts import obj

TOP_LEFT = {"x": 0, "y": 1}
LEFT_MIDDLE = {"x": 0, "y": 0.5}
CENTRE = {"x": 0.5, "y": 0.5}
RIGHT_MIDDLE = {"x": 1, "y": 0.5}

PLACES = 4
PLACE = 60           # the code's distance between two places
TOP_LINE_Y = -330    # the top line's centre, from the screen's top edge
LEFT = 20            # the ticker's left edge, from the screen's left edge
LINE_X = 40          # the pill's left end in the ticker, with room for the largest icon
LINE = {"x": 398, "y": 48}

MIDDLE_CENTRE, MIDDLE_RIGHT = 4, 5  # text alignments
GREEN = {"r": 13 / 255, "g": 91 / 255, "b": 0, "a": 1}

# The line's icons by index: tip money, full vault, lost customer.
CURRENCY_SPRITES = ["feed_tip", "feed_vault_full", "feed_customer_leave"]


def rect(width, height, x, y, anchor, pivot):
    return {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "pivot": pivot,
            "sizeDelta": {"x": width, "y": height}, "anchoredPosition": {"x": x, "y": y}}


def label(name, width, x, anchor, size, alignment):
    return obj(name, [rect(width, LINE["y"], x, 0, anchor, anchor),
                      {"type": "Text", "text": "", "fontSize": size, "alignment": alignment,
                       "color": GREEN, "raycastTarget": False}])


def feed_line(path):
    """The line template at `path` from the canvas's root; hidden, the ticker copies it."""
    back = obj("Back", [rect(LINE["x"], LINE["y"], 0, 0, LEFT_MIDDLE, LEFT_MIDDLE),
                        {"type": "Image", "sprite": "feed_back_green", "raycastTarget": False}], [
        obj("Icon", [rect(40, 40, 10, 0, LEFT_MIDDLE, CENTRE),
                     {"type": "Image", "sprite": "feed_tip", "raycastTarget": False}]),
        label("Message", 210, 0, CENTRE, 18, MIDDLE_CENTRE),
        label("Money", 90, -16, RIGHT_MIDDLE, 22, MIDDLE_RIGHT),
    ])
    line = path + "/FeedLine"
    return obj("FeedLine", [rect(LINE["x"], LINE["y"], LINE_X, 0, TOP_LEFT, LEFT_MIDDLE),
                            {"type": "FeedItem", "RedBack": "feed_back_red",
                             "GreenBack": "feed_back_green", "BackImage": line + "/Back",
                             "IconImage": line + "/Back/Icon",
                             "GetMoneyText": line + "/Back/Money",
                             "MsgText": line + "/Back/Message", "ctrl": path,
                             "CurrencySprites": CURRENCY_SPRITES}], [back], active=False)


def news_feed(name="NewFeeds"):
    """The ticker, named `name` under the canvas's root: its top edge runs through the top
    line's centre, and the places go down from there."""
    height = PLACE * (PLACES - 1)
    return obj(name, [rect(LINE_X + LINE["x"], height, LEFT, TOP_LINE_Y, TOP_LEFT, TOP_LEFT),
                      {"type": "NewFeedsCtrl", "Plane": name, "ObjectPref": name + "/FeedLine"}],
               [feed_line(name)])
